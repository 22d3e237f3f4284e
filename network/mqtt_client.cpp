/*
 * Keeps one broker connection alive from the Qt event loop and reconnects after each loss until
 * stopped. connectNow hands a new handle to a ConnectAttempt; connectFinished turns the opened
 * handle into an MqttConnection watched by two socket notifiers and a keep-alive timer. Their
 * slots pass results through afterCall, which delivers the connection's events and, once the
 * socket is gone, leads to connectionEnded and retryLater. Slots may stop or restart the client in
 * mid-delivery, so generation_ marks connections and attemptNumber_ marks attempts, letting late
 * callbacks recognise that they are stale.
 */
#include "network/mqtt_client.h"

#include "network/connect_attempt.h"
#include "network/mqtt_connection.h"

#include <QMetaObject>
#include <QSocketNotifier>

#include <mosquitto.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace network {

namespace {

using std::chrono::milliseconds;

constexpr int MinKeepAliveSeconds = 5;  // libmosquitto refuses less
// Fine enough for the shortest keep-alive allowed, 5 seconds, to see several ticks.
constexpr milliseconds KeepAliveStep{1000};

// Room beside the payload for the topic (at most 65535 bytes), the headers and the properties,
// in the maximum packet size the broker is told.
constexpr qint64 PacketHeadroom = 65536 + 1024;
constexpr qint64 LargestMqttPacket = 268435455;

quint32 MaxPacketSize(qsizetype maxPayload)
{
    // Summed in 64 bits before narrowing. The default cap of 16777216 bytes gives 16777216 + 66560
    // = 16843776. The lower bound of 1 matters because ConnectAttempt takes 0 as "do not tell the
    // broker".
    return static_cast<quint32>(std::clamp<qint64>(qint64{maxPayload} + PacketHeadroom, 1,
                                                   LargestMqttPacket));
}

bool IsQos(int qos)
{
    return qos >= 0 && qos <= 2;
}

}  // namespace

MqttClient::MqttClient(QObject* parent) : QObject(parent)
{
    retryTimer_.setSingleShot(true);
    attemptTimer_.setSingleShot(true);
    keepAliveTimer_.setInterval(KeepAliveStep);
    connect(&retryTimer_, &QTimer::timeout, this, &MqttClient::connectNow);
    connect(&attemptTimer_, &QTimer::timeout, this, &MqttClient::attemptTimedOut);
    connect(&keepAliveTimer_, &QTimer::timeout, this, &MqttClient::keepAlive);
}

MqttClient::~MqttClient()
{
    // Stopping emits signals, and receivers must not be called with a client that is being
    // destroyed.
    blockSignals(true);
    stop();
}

void MqttClient::setWill(const LastWill& will)
{
    // Takes effect with the next connection; the current one keeps the will it was opened with,
    // held in connectionWill_.
    will_ = will;
}

void MqttClient::start(const BrokerSettings& settings)
{
    stop();
    settings_ = settings;
    // Out-of-range settings are raised rather than refused. longestRetry is compared after
    // firstRetry has been corrected, so the back-off's upper limit is not below its first wait.
    settings_.keepAliveSeconds = std::max(settings_.keepAliveSeconds, MinKeepAliveSeconds);
    settings_.connectTimeout = std::max(settings_.connectTimeout, milliseconds{1});
    settings_.firstRetry = std::max(settings_.firstRetry, milliseconds{1});
    settings_.longestRetry = std::max(settings_.longestRetry, settings_.firstRetry);
    settings_.maxIncomingPayload = std::max<qsizetype>(settings_.maxIncomingPayload, 0);
    nextRetry_ = settings_.firstRetry;
    running_ = true;
    setStatus(Status::Connecting);
    connectNow();
}

void MqttClient::stop()
{
    if (!running_)
        return;
    // Cleared first, so that connectNow and retryLater do nothing from here on.
    running_ = false;
    retryTimer_.stop();
    if (attempt_ != nullptr) {
        attempt_->abandon();
        attempt_.reset();
    }
    const bool wasConnected = status_ == Status::Connected;
    if (connection_ != nullptr) {
        // With ending_ set the socket is already gone, so there is no clean close to make.
        if (!ending_)
            connection_->close(connectionWill_);
        dropConnection();
    }
    attemptTimer_.stop();
    setStatus(Status::Off);
    // Emitted last, when the old connection is torn down. The state was read earlier because
    // setStatus has overwritten it by now.
    if (wasConnected)
        emit disconnected();
}

int MqttClient::publish(const QString& topic, const QByteArray& payload, int qos, bool retain)
{
    // Nothing is queued for later: before the broker's acceptance, or while a loss is waiting to
    // be reported, the message is turned down. The size check is there because libmosquitto takes
    // payload lengths as int.
    if (connection_ == nullptr || ending_ || !connection_->isAccepted() || !IsQos(qos)
        || payload.size() > std::numeric_limits<int>::max())
        return NotPublished;
    const int id = nextId_;
    if (!connection_->publish(id, topic, payload, qos, retain)) {
        checkSoon();
        return NotPublished;
    }
    // Advanced after a success alone, so a failed publish uses up no id. It wraps to 1 and carries
    // on across reconnects.
    nextId_ = nextId_ == std::numeric_limits<int>::max() ? 1 : nextId_ + 1;
    checkSoon();
    return id;
}

bool MqttClient::subscribe(const QString& filter, int qos)
{
    const QByteArray bytes = filter.toUtf8();
    if (!IsQos(qos) || mosquitto_sub_topic_check2(bytes.constData(), size_t(bytes.size()))
                           != MOSQ_ERR_SUCCESS)
        return false;
    // Remembered even while offline, since connectFinished gives the filters to each new
    // connection. The same filter again replaces its qos. The true returned means the filter is
    // valid and kept, not that the broker granted it.
    filters_.insert(filter, qos);
    if (connection_ != nullptr && !ending_ && connection_->isAccepted()) {
        connection_->subscribe(filter, qos);
        checkSoon();
    }
    return true;
}

void MqttClient::unsubscribe(const QString& filter)
{
    if (filters_.remove(filter) == 0)
        return;
    if (connection_ != nullptr && !ending_ && connection_->isAccepted()) {
        connection_->unsubscribe(filter);
        checkSoon();
    }
}

void MqttClient::connectNow()
{
    // A slot on statusChanged may have called stop() just before start() gets here.
    if (!running_)
        return;
    int error = MOSQ_ERR_SUCCESS;
    mosquitto* handle = MqttConnection::newHandle(settings_, will_, error);
    // Copied beside the handle made with it, so that a clean close uses the will this connection
    // was given even if setWill is called meanwhile.
    connectionWill_ = will_;
    if (handle == nullptr) {
        retryLater(settings_.tls && error == MOSQ_ERR_INVAL ? ConnectionFailure::Tls
                                                            : ConnectionFailure::Lost);
        return;
    }
    ConnectAttempt::Target target;
    target.host = settings_.host.toStdString();
    target.port = settings_.port;
    target.keepAliveSeconds = settings_.keepAliveSeconds;
    target.maxPacketSize = MaxPacketSize(settings_.maxIncomingPayload);
    // Abandoning an attempt cannot recall a report already posted to the event loop. The number
    // lets connectFinished ignore such a report when a newer attempt is under way.
    const quint64 number = ++attemptNumber_;
    attempt_ = ConnectAttempt::start(handle, std::move(target), this,
                                     [this, number] { connectFinished(number); });
    // Not stopped when the connection opens: it goes on to cover the wait for CONNACK, and
    // handle() stops it on acceptance.
    attemptTimer_.start(settings_.connectTimeout);
}

void MqttClient::connectFinished(quint64 attemptNumber)
{
    if (attempt_ == nullptr || attemptNumber != attemptNumber_)
        return;
    // Emptying attempt_ moves attemptTimedOut on to its second case, waiting for CONNACK. The
    // local pointer keeps the attempt alive until its handle is taken.
    const std::shared_ptr<ConnectAttempt> attempt = std::move(attempt_);
    const int rc = attempt->result();
    if (rc != MOSQ_ERR_SUCCESS) {
        attemptTimer_.stop();
        retryLater(rc == MOSQ_ERR_TLS ? ConnectionFailure::Tls : ConnectionFailure::Lost);
        return;
    }
    connection_ = std::make_unique<MqttConnection>(attempt->takeHandle(),
                                                   settings_.maxIncomingPayload, filters_);
    ending_ = false;
    readNotifier_ = new QSocketNotifier(connection_->socket(), QSocketNotifier::Read, this);
    writeNotifier_ = new QSocketNotifier(connection_->socket(), QSocketNotifier::Write, this);
    connect(readNotifier_, &QSocketNotifier::activated, this, &MqttClient::readReady);
    connect(writeNotifier_, &QSocketNotifier::activated, this, &MqttClient::writeReady);
    keepAliveTimer_.start();
    // Sets the write notifier to what is pending and handles a socket already lost.
    afterCall(connection_->socket() >= 0);
}

void MqttClient::attemptTimedOut()
{
    if (attempt_ != nullptr) {
        // The lookup or the connect hangs: left to end on its own thread.
        attempt_->abandon();
        attempt_.reset();
        retryLater(ConnectionFailure::Lost);
    } else if (connection_ != nullptr && !connection_->isAccepted()) {
        dropConnection();  // no CONNACK in time
        retryLater(ConnectionFailure::Lost);
    }
}

void MqttClient::readReady()
{
    if (connection_ != nullptr && !ending_)
        afterCall(connection_->read());
}

void MqttClient::writeReady()
{
    if (connection_ != nullptr && !ending_)
        afterCall(connection_->write());
}

void MqttClient::keepAlive()
{
    if (connection_ != nullptr && !ending_)
        afterCall(connection_->keepAlive());
}

void MqttClient::checkSoon()
{
    if (connection_ == nullptr)
        return;
    if (connection_->socket() >= 0) {
        // A writable socket would wake the event loop constantly, so the notifier is on just while
        // there is something to write.
        writeNotifier_->setEnabled(connection_->wantsWrite());
        return;
    }
    // A write inside publish() or subscribe() found the connection gone: told from the event
    // loop, not from inside the caller's call.
    ending_ = true;
    readNotifier_->setEnabled(false);
    writeNotifier_->setEnabled(false);
    QMetaObject::invokeMethod(
        this,
        [this, generation = generation_] {
            // By the time this runs the client may have been stopped or have a new connection,
            // which must not be ended for its predecessor's loss.
            if (generation == generation_ && connection_ != nullptr)
                afterCall(false);
        },
        Qt::QueuedConnection);
}

void MqttClient::afterCall(bool open)
{
    const quint64 generation = generation_;
    if (open) {
        writeNotifier_->setEnabled(connection_->wantsWrite());
    } else {
        // libmosquitto has closed the socket: the notifiers must not watch its number any more.
        ending_ = true;
        readNotifier_->setEnabled(false);
        writeNotifier_->setEnabled(false);
    }
    for (ConnectionEvent& event : connection_->takeEvents()) {
        handle(event);
        // A changed generation means connection_ was destroyed or replaced, so neither it nor the
        // remaining events may be used.
        if (generation != generation_)
            return;  // stopped or restarted by a slot
    }
    // Comes after the events, so acknowledgements and messages received before the loss are still
    // delivered.
    if (!open)
        connectionEnded();
}

void MqttClient::handle(ConnectionEvent& event)
{
    switch (event.kind) {
    case ConnectionEvent::Kind::Accepted:
        if (ending_)
            return;  // accepted and lost at once: not worth a connected()
        attemptTimer_.stop();
        // Reset on acceptance, not on an open socket, so a broker that opens connections but does
        // not accept them still meets growing waits.
        nextRetry_ = settings_.firstRetry;
        setStatus(Status::Connected);
        emit connected();
        return;
    case ConnectionEvent::Kind::Refused:
        return;  // told as the connection's end
    case ConnectionEvent::Kind::Acknowledged:
        emit published(event.id);
        return;
    case ConnectionEvent::Kind::Rejected:
        emit publishRefused(event.id, event.text);
        return;
    case ConnectionEvent::Kind::Message:
        emit messageReceived(event.text, event.payload, event.retained);
        return;
    case ConnectionEvent::Kind::Dropped:
        ++droppedMessages_;
        emit messageDropped(event.text, event.size);
        return;
    }
}

void MqttClient::connectionEnded()
{
    // Both values must be read first: dropConnection destroys the connection and retryLater
    // changes the status.
    const ConnectionFailure failure = connection_->failure();
    const bool wasConnected = status_ == Status::Connected;
    dropConnection();
    attemptTimer_.stop();
    retryLater(failure);
    if (wasConnected)
        emit disconnected();
}

void MqttClient::retryLater(ConnectionFailure failure)
{
    if (!running_)
        return;
    milliseconds wait = nextRetry_;
    Status status = Status::Disconnected;
    if (failure == ConnectionFailure::Auth || failure == ConnectionFailure::Tls) {
        // The same settings will fail the same way: ask seldom, but keep asking, as the desk may
        // fix the user or the certificate meanwhile.
        wait = settings_.longestRetry;
        status = failure == ConnectionFailure::Auth ? Status::AuthFailed : Status::TlsFailed;
    }
    // With the default settings the waits run 1, 2, 4, 8, 16, then 30 seconds, as 32 is cut to the
    // longest. Auth and TLS failures also advance this sequence, although they wait the longest
    // themselves.
    nextRetry_ = std::min(nextRetry_ * 2, settings_.longestRetry);
    // Started before the status is announced, so a slot that calls stop() in response also cancels
    // this retry.
    retryTimer_.start(wait);
    setStatus(status);
}

void MqttClient::dropConnection()
{
    // Makes queued callbacks and a running afterCall loop see that their connection is gone.
    ++generation_;
    keepAliveTimer_.stop();
    // Not deleted here: this may run inside a notifier's own signal.
    for (QSocketNotifier* notifier : {readNotifier_, writeNotifier_}) {
        if (notifier != nullptr) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    readNotifier_ = nullptr;
    writeNotifier_ = nullptr;
    connection_.reset();
    ending_ = false;
}

void MqttClient::setStatus(Status status)
{
    if (status == status_)
        return;
    // Stored before the signal, so slots that ask for the status get the new one.
    status_ = status;
    emit statusChanged(status);
}

}  // namespace network
