#include "network/connect_attempt.h"

#include <QMetaObject>
#include <QObject>

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <system_error>
#include <thread>
#include <utility>

namespace network {

std::shared_ptr<ConnectAttempt> ConnectAttempt::start(mosquitto* handle, Target target,
                                                      QObject* receiver,
                                                      std::function<void()> finished)
{
    std::shared_ptr<ConnectAttempt> attempt(new ConnectAttempt(handle));
    auto run = [attempt, target = std::move(target), receiver, finished]() {
        attempt->connect(target);
        // Reported under the lock, so that a receiver that abandons the attempt before it is
        // destroyed is never posted to afterwards.
        const std::lock_guard lock(attempt->mutex_);
        if (!attempt->abandoned_)
            QMetaObject::invokeMethod(receiver, finished, Qt::QueuedConnection);
    };
    try {
        // Detached: a lookup or a connect that hangs must not hold up whoever gives up on it.
        std::thread(std::move(run)).detach();
    } catch (const std::system_error&) {
        attempt->result_ = MOSQ_ERR_NOMEM;
        QMetaObject::invokeMethod(receiver, std::move(finished), Qt::QueuedConnection);
    }
    return attempt;
}

ConnectAttempt::ConnectAttempt(mosquitto* handle) : handle_(handle) {}

ConnectAttempt::~ConnectAttempt()
{
    if (handle_ != nullptr)
        mosquitto_destroy(handle_);
}

void ConnectAttempt::connect(const Target& target)
{
    mosquitto_property* properties = nullptr;
    if (target.maxPacketSize > 0)
        mosquitto_property_add_int32(&properties, MQTT_PROP_MAXIMUM_PACKET_SIZE,
                                     target.maxPacketSize);
    result_ = mosquitto_connect_bind_v5(handle_, target.host.c_str(), target.port,
                                        target.keepAliveSeconds, nullptr, properties);
    mosquitto_property_free_all(&properties);
}

int ConnectAttempt::result() const
{
    return result_;
}

mosquitto* ConnectAttempt::takeHandle()
{
    return std::exchange(handle_, nullptr);
}

void ConnectAttempt::abandon()
{
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
}

}  // namespace network
