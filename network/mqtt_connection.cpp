/*
 * Configures a libmosquitto handle, drives it in small steps and turns what its callbacks tell
 * into a queue of events. newHandle() only prepares a handle; the constructor takes it over once
 * the connection is open and makes itself the callbacks' target. After that read(), write() and
 * keepAlive() let libmosquitto work, the callbacks append to events_, and the owner collects them
 * with takeEvents(). Publishing and subscribing are refused until onConnect() has set accepted_.
 * When a step returns false, failure() sorts the end from refusal_ and error_.
 */
#include "network/mqtt_connection.h"

#include "network/mosquitto_library.h"

#include <QFile>

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <cstdlib>
#include <utility>

namespace network {

namespace {

// The CONNACK reasons that say the user name or the password (or the client's right to
// connect) is wrong: trying again with the same settings will not help.
bool IsAuthRefusal(int reason)
{
    return reason == MQTT_RC_BAD_USERNAME_OR_PASSWORD || reason == MQTT_RC_NOT_AUTHORIZED
        || reason == MQTT_RC_BAD_AUTHENTICATION_METHOD;
}

// "Not authorized (0x87)", with the broker's own reason string when it gave one.
QString ReasonText(int reason, const mosquitto_property* properties)
{
    QString text = QString::fromUtf8(mosquitto_reason_string(reason))
        + QStringLiteral(" (0x%1)").arg(reason, 2, 16, QLatin1Char('0'));
    char* brokerReason = nullptr;
    // The call returns the property it found or null, so brokerReason is set only inside this
    // branch. The string is allocated for the caller, who has to free it.
    if (mosquitto_property_read_string(properties, MQTT_PROP_REASON_STRING, &brokerReason, false)
        != nullptr) {
        text += QStringLiteral(": ") + QString::fromUtf8(brokerReason);
        std::free(brokerReason);
    }
    return text;
}

QByteArray FileName(const QString& path)
{
    return QFile::encodeName(path);
}

// The pointer leads into `bytes`, so it is good only as long as they live. The temporaries passed
// below last until the whole libmosquitto call has returned.
const char* OrNull(const QByteArray& bytes)
{
    return bytes.isEmpty() ? nullptr : bytes.constData();
}

}  // namespace

// Each step runs only while rc is still success, so `error` ends up as the code of the first step
// that failed and the later ones are skipped.
mosquitto* MqttConnection::newHandle(const BrokerSettings& settings, const LastWill& will,
                                     int& error)
{
    UseMosquittoLibrary();
    const QByteArray clientId = settings.clientId.toUtf8();
    // A clean start every time: the desk rebuilds from retained messages, and nothing of a
    // lost connection is sent again behind the program's back.
    mosquitto* handle = mosquitto_new(OrNull(clientId), true, nullptr);
    if (handle == nullptr) {
        error = MOSQ_ERR_NOMEM;
        return nullptr;
    }
    // Has to be set before the connection is opened: libmosquitto speaks MQTT 3.1.1 by default,
    // without the reason codes and properties the callbacks here work with.
    int rc = mosquitto_int_option(handle, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    if (rc == MOSQ_ERR_SUCCESS)
        rc = mosquitto_int_option(handle, MOSQ_OPT_TCP_NODELAY, 1);
    // With no user name the password is not used at all. With a user but an empty password, null
    // is passed: a login by name alone.
    if (rc == MOSQ_ERR_SUCCESS && !settings.user.isEmpty()) {
        QByteArray password = settings.password.toUtf8();
        rc = mosquitto_username_pw_set(handle, settings.user.toUtf8().constData(),
                                       OrNull(password));
        password.fill('\0');  // libmosquitto keeps its own copy
    }
    if (rc == MOSQ_ERR_SUCCESS && settings.tls) {
        // libmosquitto wants a CA file here, and the certificate and its key either both or not at
        // all; otherwise it answers MOSQ_ERR_INVAL.
        rc = mosquitto_tls_set(handle, OrNull(FileName(settings.caFile)), nullptr,
                               OrNull(FileName(settings.certFile)),
                               OrNull(FileName(settings.keyFile)), nullptr);
    }
    if (rc == MOSQ_ERR_SUCCESS && !will.topic.isEmpty()) {
        rc = mosquitto_will_set_v5(handle, will.topic.toUtf8().constData(),
                                   static_cast<int>(will.payload.size()), will.payload.constData(),
                                   will.qos, will.retain, nullptr);
    }
    if (rc != MOSQ_ERR_SUCCESS) {
        // The handle still belongs to this function, so a half configured one is destroyed here
        // and the caller has nothing to release.
        mosquitto_destroy(handle);
        error = rc;
        return nullptr;
    }
    mosquitto_connect_v5_callback_set(handle, &MqttConnection::onConnect);
    mosquitto_publish_v5_callback_set(handle, &MqttConnection::onPublish);
    mosquitto_message_v5_callback_set(handle, &MqttConnection::onMessage);
    error = MOSQ_ERR_SUCCESS;
    return handle;
}

MqttConnection::MqttConnection(mosquitto* handle, qsizetype maxIncomingPayload,
                               const QMap<QString, int>& filters)
    : handle_(handle), maxIncomingPayload_(maxIncomingPayload), filters_(filters)
{
    // Every callback gets this pointer as `self`, so it must be set before the first read(), and
    // the object must stay at its address while the handle lives.
    mosquitto_user_data_set(handle_, this);
}

MqttConnection::~MqttConnection()
{
    mosquitto_destroy(handle_);
}

int MqttConnection::socket() const
{
    return mosquitto_socket(handle_);
}

bool MqttConnection::wantsWrite() const
{
    return mosquitto_want_write(handle_);
}

bool MqttConnection::read()
{
    // The callbacks run inside this call, so new events may wait after it, also when it returns
    // false: a refused CONNACK is told that way.
    return !ended(mosquitto_loop_read(handle_, 1));
}

bool MqttConnection::write()
{
    return !ended(mosquitto_loop_write(handle_, 1));
}

bool MqttConnection::keepAlive()
{
    return !ended(mosquitto_loop_misc(handle_));
}

// Success alone is not enough: libmosquitto may have closed the socket and still return it. A
// success with socket() at -1 is recorded as MOSQ_ERR_CONN_LOST, while any other code is kept as
// it is for failure().
bool MqttConnection::ended(int rc)
{
    if (rc == MOSQ_ERR_SUCCESS && socket() >= 0)
        return false;
    error_ = rc == MOSQ_ERR_SUCCESS ? MOSQ_ERR_CONN_LOST : rc;
    return true;
}

ConnectionFailure MqttConnection::failure() const
{
    // Asked first, because a refused connection also ends with an error code, which would hide the
    // login as the cause. Refusals for other reasons count as Lost.
    if (IsAuthRefusal(refusal_))
        return ConnectionFailure::Auth;
    if (error_ == MOSQ_ERR_TLS || error_ == MOSQ_ERR_TLS_HANDSHAKE)
        return ConnectionFailure::Tls;
    return ConnectionFailure::Lost;
}

bool MqttConnection::publish(int id, const QString& topic, const QByteArray& payload, int qos,
                             bool retain)
{
    if (!accepted_)
        return false;
    int mid = 0;
    const int rc = mosquitto_publish_v5(handle_, &mid, topic.toUtf8().constData(),
                                        static_cast<int>(payload.size()), payload.constData(), qos,
                                        retain, nullptr);
    if (rc != MOSQ_ERR_SUCCESS)
        return false;
    // The answer is read only in a later read(), so noting the pair after the call is early
    // enough. MQTT message ids have 16 bits and come round again, which is why the client's own id
    // is kept beside them and onPublish() erases each pair once answered.
    if (qos > 0)
        pending_[mid] = id;
    return true;
}

// True means that libmosquitto took the request, not that the broker granted it.
bool MqttConnection::subscribe(const QString& filter, int qos)
{
    return accepted_
        && mosquitto_subscribe_v5(handle_, nullptr, filter.toUtf8().constData(), qos, 0, nullptr)
        == MOSQ_ERR_SUCCESS;
}

bool MqttConnection::unsubscribe(const QString& filter)
{
    return accepted_
        && mosquitto_unsubscribe_v5(handle_, nullptr, filter.toUtf8().constData(), nullptr)
        == MOSQ_ERR_SUCCESS;
}

void MqttConnection::close(const LastWill& will)
{
    // The will gets no entry in pending_, so its acknowledgement makes no event. Before acceptance
    // only the disconnect is tried.
    if (accepted_ && !will.topic.isEmpty()) {
        mosquitto_publish_v5(handle_, nullptr, will.topic.toUtf8().constData(),
                             static_cast<int>(will.payload.size()), will.payload.constData(),
                             will.qos, will.retain, nullptr);
    }
    // Written at once behind the will, as far as the socket takes it: the broker handles the
    // PUBLISH before the DISCONNECT and needs no PUBACK to be read back.
    mosquitto_disconnect_v5(handle_, MQTT_RC_NORMAL_DISCONNECTION, nullptr);
}

std::vector<ConnectionEvent> MqttConnection::takeEvents()
{
    // Leaves an empty queue behind, so each event is handed out once and those arriving while the
    // caller works through this batch go into the next.
    return std::exchange(events_, {});
}

void MqttConnection::onConnect(mosquitto*, void* self, int reason, int,
                               const mosquitto_property*)
{
    auto* connection = static_cast<MqttConnection*>(self);
    if (connection == nullptr)
        return;
    ConnectionEvent event;
    if (reason != MQTT_RC_SUCCESS) {
        // Kept besides the event, since failure() is asked after the connection has ended.
        connection->refusal_ = reason;
        event.kind = ConnectionEvent::Kind::Refused;
        event.code = reason;
        connection->events_.push_back(std::move(event));
        return;
    }
    // Must come before the loop: subscribe() sends nothing while this is false.
    connection->accepted_ = true;
    // Here, on every connect: a clean start leaves the broker with no subscription.
    for (auto it = connection->filters_.cbegin(); it != connection->filters_.cend(); ++it)
        connection->subscribe(it.key(), it.value());
    event.kind = ConnectionEvent::Kind::Accepted;
    connection->events_.push_back(std::move(event));
}

void MqttConnection::onPublish(mosquitto*, void* self, int mid, int reason,
                               const mosquitto_property* properties)
{
    auto* connection = static_cast<MqttConnection*>(self);
    if (connection == nullptr)
        return;
    const auto pending = connection->pending_.find(mid);
    if (pending == connection->pending_.end())
        return;  // QoS 0, or the will sent at a close
    ConnectionEvent event;
    // Read before the erase, which makes the iterator invalid.
    event.id = pending->second;
    connection->pending_.erase(pending);
    // Below 0x80 is success, "no matching subscribers" (0x10) among them.
    if (reason < 0x80) {
        event.kind = ConnectionEvent::Kind::Acknowledged;
    } else {
        event.kind = ConnectionEvent::Kind::Rejected;
        event.code = reason;
        event.text = ReasonText(reason, properties);
    }
    connection->events_.push_back(std::move(event));
}

void MqttConnection::onMessage(mosquitto*, void* self, const mosquitto_message* message,
                               const mosquitto_property*)
{
    auto* connection = static_cast<MqttConnection*>(self);
    if (connection == nullptr)
        return;
    ConnectionEvent event;
    event.text = QString::fromUtf8(message->topic);
    // A payload of exactly the cap still passes: with a cap of 1000, 1000 bytes are delivered and
    // 1001 are dropped.
    if (message->payloadlen > connection->maxIncomingPayload_) {
        // libmosquitto frees its buffer after this call: the payload is never copied.
        event.kind = ConnectionEvent::Kind::Dropped;
        event.size = message->payloadlen;
    } else {
        event.kind = ConnectionEvent::Kind::Message;
        // Makes a deep copy, needed because the event outlives libmosquitto's buffer.
        event.payload = QByteArray(static_cast<const char*>(message->payload), message->payloadlen);
        event.retained = message->retain;
    }
    connection->events_.push_back(std::move(event));
}

}  // namespace network
