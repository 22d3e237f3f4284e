#pragma once
// The desk on the tournament's broker: subscribed to everything of the tournament
// (sukoran/1/<tournament>/#) on every connect, so that the retained messages rebuild the whole
// picture after any start or reconnect; and the one writer of the courts' `next` topics. The
// connection is set up with the court program's network dialog (without a court) and its
// password rules: the keyring, else asked at each start and kept in memory only.

#include "desk/board/desk_settings.h"
#include "network/mqtt_client.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class DeskFiles;
class NetworkDialog;
class PasswordDialog;
class QAction;
class QLabel;
class QWidget;

namespace network {
class PasswordKeeper;
}  // namespace network

namespace toolkit {
class Dialogs;
}  // namespace toolkit

namespace tournament {
struct NextMatch;
}  // namespace tournament

class DeskNetwork : public QObject {
    Q_OBJECT

public:
    DeskNetwork(DeskFiles& files, toolkit::Dialogs& dialogs, QWidget& window, QObject* parent);
    ~DeskNetwork() override;

    // "オプション → 大会ネットワーク".
    QAction* networkAction() const { return networkAction_; }
    // 接続中, 未接続, 認証エラー ... at the right of the menu bar; hidden while off.
    QLabel* statusLabel() const { return statusLabel_; }
    const network::MqttClient& client() const { return client_; }
    // The tournament the desk follows (UTF-8); empty while off.
    const std::string& tournament() const { return tournament_; }

    // Once the window is made: connects when a broker is set.
    void setUp();
    void stop();

    // The court's `next` topic: the offer (retained), or none (an empty retained message).
    // False when it was not sent (no connection).
    bool offer(const std::string& court, const tournament::NextMatch& next);
    bool withdraw(const std::string& court);

signals:
    // A new tournament (or none) is followed: whatever was known of another is gone.
    void tournamentChanged();
    // Every connect: the broker is about to send what it retains.
    void connected();
    void messageReceived(const QString& topic, const QByteArray& payload, bool retained);

private:
    void configure();
    void start();
    void startWithPassword(const QString& password);
    void askPassword(bool storeInKeyring);
    void showStatus();

    DeskFiles& files_;
    toolkit::Dialogs& dialogs_;
    QWidget& window_;
    QAction* networkAction_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    NetworkDialog* networkDialog_ = nullptr;
    PasswordDialog* passwordDialog_ = nullptr;
    network::MqttClient client_;
    std::unique_ptr<network::PasswordKeeper> passwords_;
    desk::DeskSettings running_;
    std::string tournament_;
    QString password_;  // in memory only
    bool hasPassword_ = false;
    bool namesTold_ = false;
    QString refusal_;
};
