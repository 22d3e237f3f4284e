/*
 * Turns a connection state and a refusal flag into the text and colour of a label, and makes the
 * label visible.
 */
#include "app/dialogs/network_status.h"

#include "app/screen_texts.h"

#include <QLabel>

void ShowConnectionStatus(QLabel& label, network::MqttClient::Status status, bool refused)
{
    QString text;
    // A state counts as a fault unless its case says otherwise, so the three failure cases set
    // only their text. `refused` matters only while connected; Off reads the same as Connecting.
    bool bad = true;
    switch (status) {
    case network::MqttClient::Status::Off:
    case network::MqttClient::Status::Connecting:
        text = ui::NetworkConnecting.toString();
        bad = false;
        break;
    case network::MqttClient::Status::Connected:
        text = refused ? ui::NetworkRefused.toString() : ui::NetworkConnected.toString();
        bad = refused;
        break;
    case network::MqttClient::Status::Disconnected:
        text = ui::NetworkDisconnected.toString();
        break;
    case network::MqttClient::Status::AuthFailed:
        text = ui::NetworkAuthFailed.toString();
        break;
    case network::MqttClient::Status::TlsFailed:
        text = ui::NetworkTlsFailed.toString();
        break;
    }
    label.setText(text);
    label.setStyleSheet(bad ? QStringLiteral("color: #c00000") : QStringLiteral("color: #006000"));
    label.show();
}
