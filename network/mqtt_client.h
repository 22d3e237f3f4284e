#pragma once
// The program's client of the tournament's broker (MQTT 5 over libmosquitto). It connects by
// itself and keeps reconnecting with a growing wait, subscribes again to every remembered
// filter on every connect, and never waits on the network: a broker that is down, unreachable
// or slow never holds up the caller.
//
// Driven from Qt's event loop on the thread the client lives on (the user interface's): the
// socket through QSocketNotifier, libmosquitto's read, write and keep-alive steps on its
// events and a timer, so that every libmosquitto callback runs here and no locking is needed.
// Only the opening of a connection (the name lookup and the TCP connect, which libmosquitto
// does blocking) runs on a short-lived thread of its own, which owns the handle until the
// connection is open. libmosquitto's own thread (loop_start) was not taken: it gives up for
// good after a failed lookup or TLS handshake, stopping it waits for it, and its reconnects
// send again what was unacknowledged on a lost connection.

#include "network/broker_settings.h"
#include "network/last_will.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <memory>

class QSocketNotifier;

namespace network {

class ConnectAttempt;
class MqttConnection;
struct ConnectionEvent;
enum class ConnectionFailure;

class MqttClient final : public QObject {
    Q_OBJECT

public:
    enum class Status {
        Off,  // not started, or stopped
        Connecting,  // the first attempt after start() is under way
        Connected,
        Disconnected,  // the last attempt failed or the connection was lost; it retries, and a
                       // failing status stays so through the attempts until one succeeds
        AuthFailed,  // the broker refused the user name or password; it retries at the longest wait
        TlsFailed,  // the TLS handshake or the certificate files failed; retried likewise
    };
    Q_ENUM(Status)

    // What publish() returns when nothing was sent.
    static constexpr int NotPublished = -1;

    explicit MqttClient(QObject* parent = nullptr);
    // Closes as stop() does, without telling anyone.
    ~MqttClient() override;

    // The will of every connection from the next one on (the broker holds a connection's will
    // from its start); a will with no topic means none.
    void setWill(const LastWill& will);

    // Starts connecting with `settings` (stopping first when running). Returns at once.
    void start(const BrokerSettings& settings);

    // When connected, publishes the will's message itself (online = 0) and disconnects cleanly;
    // then Off. Never waits: what the socket does not take at once is dropped, and the broker,
    // seeing the connection end without a DISCONNECT, publishes the will instead.
    void stop();

    Status status() const { return status_; }

    // Sends a message and returns its id (positive, counting up from 1 across connections), or
    // NotPublished when not connected or the message is not valid (topic, QoS 0..2, size).
    // Nothing is kept for later: a message not sent, or not acknowledged when the connection is
    // lost, is not sent again, and no answer is told for it; publish again on connected().
    // A QoS 1 or 2 message is answered once by published() or publishRefused().
    int publish(const QString& topic, const QByteArray& payload, int qos, bool retain);

    // Remembers `filter` (replacing its QoS) and subscribes to it now when connected and on
    // every connect. False when the filter or the QoS is not valid.
    bool subscribe(const QString& filter, int qos);
    void unsubscribe(const QString& filter);

    // Messages dropped because their payload was over the cap, since the client was made.
    qint64 droppedMessages() const { return droppedMessages_; }

signals:
    void statusChanged(network::MqttClient::Status status);
    void connected();  // every filter is subscribed again; publish what the broker must hold
    void disconnected();  // a connection that was up ended (or stop() closed it)
    void published(int id);  // the broker took the message (PUBACK with success)
    void publishRefused(int id, const QString& reason);  // an error reason, e.g. "Not authorized (0x87)"
    void messageReceived(const QString& topic, const QByteArray& payload, bool retained);
    void messageDropped(const QString& topic, qint64 size);  // its payload was over the cap

private:
    void connectNow();
    void connectFinished(quint64 attemptNumber);
    void attemptTimedOut();
    void readReady();
    void writeReady();
    void keepAlive();
    void afterCall(bool open);
    void checkSoon();
    void handle(ConnectionEvent& event);
    void connectionEnded();
    void retryLater(ConnectionFailure failure);
    void dropConnection();
    void setStatus(Status status);

    BrokerSettings settings_;
    LastWill will_;
    LastWill connectionWill_;  // the will the current connection was opened with
    QMap<QString, int> filters_;
    Status status_ = Status::Off;
    bool running_ = false;
    std::chrono::milliseconds nextRetry_{0};

    std::shared_ptr<ConnectAttempt> attempt_;
    quint64 attemptNumber_ = 0;
    std::unique_ptr<MqttConnection> connection_;
    bool ending_ = false;  // the connection has ended; its last events are being told
    quint64 generation_ = 0;  // changes whenever a connection is dropped
    QSocketNotifier* readNotifier_ = nullptr;
    QSocketNotifier* writeNotifier_ = nullptr;

    QTimer retryTimer_;
    QTimer attemptTimer_;  // the lookup, the connect and the broker's CONNACK together
    QTimer keepAliveTimer_;

    int nextId_ = 1;
    qint64 droppedMessages_ = 0;
};

}  // namespace network
