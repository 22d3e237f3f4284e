#pragma once
// One connection to the broker: a libmosquitto handle made from the settings, driven by its
// owner (read, write and the keep-alive), and what its callbacks told since they were last
// taken. No signal is emitted from inside libmosquitto, so whoever is told may stop or
// restart the client at once. Used on one thread at a time.

#include "network/broker_settings.h"
#include "network/last_will.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <unordered_map>
#include <vector>

struct mosquitto;
struct mosquitto_message;
typedef struct mqtt5__property mosquitto_property;

namespace network {

struct ConnectionEvent {
    enum class Kind {
        Accepted,  // CONNACK with success; the remembered filters are subscribed again
        Refused,  // CONNACK with an error: `code` is its reason
        Acknowledged,  // message `id` taken by the broker
        Rejected,  // message `id` answered with error reason `code`, told in `text`
        Message,  // `text` is the topic
        Dropped,  // a message on topic `text` of `size` bytes, over the cap
    };
    Kind kind = Kind::Accepted;
    int id = 0;
    int code = 0;
    QString text;
    QByteArray payload;
    bool retained = false;
    qint64 size = 0;
};

// Why a connection ended or never came up.
enum class ConnectionFailure { Lost, Auth, Tls };

class MqttConnection {
public:
    // A handle set up for `settings` (MQTT 5, user and password, TLS) and `will`, not connected
    // yet; nullptr when libmosquitto refuses the settings, and then `error` is its code (a
    // certificate file that cannot be read gives MOSQ_ERR_INVAL).
    static mosquitto* newHandle(const BrokerSettings& settings, const LastWill& will, int& error);

    // Takes over a handle whose connection is open and whose CONNECT is sent. On acceptance
    // every filter of `filters` (filter to QoS; it must outlive the connection) is subscribed.
    MqttConnection(mosquitto* handle, qsizetype maxIncomingPayload,
                   const QMap<QString, int>& filters);
    MqttConnection(const MqttConnection&) = delete;
    MqttConnection& operator=(const MqttConnection&) = delete;
    // Closes the socket without a DISCONNECT: the broker publishes the will.
    ~MqttConnection();

    int socket() const;
    bool wantsWrite() const;
    bool isAccepted() const { return accepted_; }

    // Each returns false when the connection has ended; failure() then tells why.
    bool read();
    bool write();
    bool keepAlive();  // sends a ping or ends a connection the broker no longer answers
    ConnectionFailure failure() const;

    // False when not accepted yet or libmosquitto refused the message; `id` is the client's
    // own number for it, told back by Acknowledged or Rejected (QoS 1 and 2).
    bool publish(int id, const QString& topic, const QByteArray& payload, int qos, bool retain);
    bool subscribe(const QString& filter, int qos);
    bool unsubscribe(const QString& filter);

    // Publishes `will` (when it has a topic) and disconnects cleanly, writing what the socket
    // takes at once and never waiting; what it does not take is lost with the connection, and
    // then the broker publishes the will itself.
    void close(const LastWill& will);

    std::vector<ConnectionEvent> takeEvents();

private:
    static void onConnect(mosquitto*, void* self, int reason, int flags,
                          const mosquitto_property* properties);
    static void onPublish(mosquitto*, void* self, int mid, int reason,
                          const mosquitto_property* properties);
    static void onMessage(mosquitto*, void* self, const mosquitto_message* message,
                          const mosquitto_property* properties);

    bool ended(int rc);

    mosquitto* handle_ = nullptr;
    qsizetype maxIncomingPayload_ = 0;
    const QMap<QString, int>& filters_;
    bool accepted_ = false;
    int refusal_ = 0;  // the CONNACK's error reason, 0 when none came
    int error_ = 0;  // libmosquitto's code of the end
    std::unordered_map<int, int> pending_;  // libmosquitto's message id to the client's
    std::vector<ConnectionEvent> events_;
};

}  // namespace network
