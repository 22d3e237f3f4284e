/*
 * Turns the signals of an MqttClient into plain lists and counters that a test can check after
 * running the event loop. The constructor connects one lambda to each signal it follows, and each
 * lambda appends or counts, so a list keeps the order of arrival. Tests usually wait on a lookup
 * such as hasPublished() and then compare the lists directly. Nothing is cleared, so the numbers
 * cover the log's whole life.
 */
#pragma once
// Everything an MqttClient told, in order, for the tests to look at.

#include "network/mqtt_client.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace networktest {

struct Received {
    QString topic;
    QByteArray payload;
    bool retained = false;
};

struct ClientLog {
    // The lambdas write through `this`, so the log must stay at one address while the client
    // emits. Signals sent before it is constructed are not recorded.
    explicit ClientLog(network::MqttClient& client)
    {
        using network::MqttClient;
        QObject::connect(&client, &MqttClient::statusChanged,
                         [this](MqttClient::Status status) { statuses.push_back(status); });
        QObject::connect(&client, &MqttClient::connected, [this] { ++connects; });
        QObject::connect(&client, &MqttClient::disconnected, [this] { ++disconnects; });
        QObject::connect(&client, &MqttClient::published, [this](int id) { published.push_back(id); });
        QObject::connect(&client, &MqttClient::publishRefused, [this](int id, const QString& reason) {
            refused.emplace_back(id, reason);
        });
        QObject::connect(&client, &MqttClient::messageReceived,
                         [this](const QString& topic, const QByteArray& payload, bool retained) {
                             messages.push_back({topic, payload, retained});
                         });
        QObject::connect(&client, &MqttClient::messageDropped,
                         [this](const QString& topic, qint64 size) { dropped.emplace_back(topic, size); });
    }

    bool hasPublished(int id) const
    {
        for (int each : published) {
            if (each == id)
                return true;
        }
        return false;
    }

    // The messages received on `topic`.
    std::vector<Received> on(const QString& topic) const
    {
        // Returns copies in order of arrival, empty if nothing came; check that before calling
        // front().
        std::vector<Received> found;
        for (const Received& message : messages) {
            if (message.topic == topic)
                found.push_back(message);
        }
        return found;
    }

    std::vector<network::MqttClient::Status> statuses;
    int connects = 0;
    int disconnects = 0;
    std::vector<int> published;
    std::vector<std::pair<int, QString>> refused;
    std::vector<Received> messages;
    // Topic and payload size in bytes; the payload itself is not reported.
    std::vector<std::pair<QString, qint64>> dropped;
};

}  // namespace networktest
