/*
 * Times each message of one topic as it reaches a client of the broker. The constructor sets the
 * callbacks, connects and starts mosquitto's network thread; from there the connect callback
 * subscribes, the subscribe callback raises the flag that ready() reads, and the message callback
 * appends a time. The network thread writes and the bench's threads read, so the flag and the
 * times are touched only under mutex_.
 */
#include "bench/state_listener.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>

StateListener::StateListener(std::uint16_t port, const std::string& topic) : topic_(topic)
{
    mosquitto_lib_init();
    handle_ = mosquitto_new(nullptr, true, this);
    if (!handle_)
        return;
    mosquitto_int_option(handle_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    mosquitto_connect_v5_callback_set(handle_, [](mosquitto* m, void* self, int reason, int, const mosquitto_property*) {
        // Subscribing here rather than in the constructor means a reconnect subscribes again.
        if (reason == 0)
            mosquitto_subscribe_v5(m, nullptr, static_cast<StateListener*>(self)->topic_.c_str(), 1, 0, nullptr);
    });
    mosquitto_subscribe_v5_callback_set(handle_, [](mosquitto*, void* self, int, int, const int*, const mosquitto_property*) {
        auto* listener = static_cast<StateListener*>(self);
        const std::lock_guard<std::mutex> lock(listener->mutex_);
        listener->subscribed_ = true;
    });
    mosquitto_message_v5_callback_set(handle_, [](mosquitto*, void* self, const mosquitto_message* message,
                                                  const mosquitto_property*) {
        // Taken before the lock, so that waiting for a reader cannot make the arrival look later.
        const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
        // What the broker retained from before the subscription is no press of the match.
        if (message->retain)
            return;
        auto* listener = static_cast<StateListener*>(self);
        const std::lock_guard<std::mutex> lock(listener->mutex_);
        listener->arrivals_.push_back(now);
    });
    // When connecting fails no thread starts: ready() stays false and count() 0.
    if (mosquitto_connect(handle_, "127.0.0.1", port, 30) == MOSQ_ERR_SUCCESS)
        mosquitto_loop_start(handle_);
}

StateListener::~StateListener()
{
    if (!handle_)
        return;
    mosquitto_disconnect(handle_);
    // The thread ends before the handle is destroyed, since its callbacks use the handle and this
    // object.
    mosquitto_loop_stop(handle_, true);
    mosquitto_destroy(handle_);
}

bool StateListener::ready() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return subscribed_;
}

std::size_t StateListener::count() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return arrivals_.size();
}

std::int64_t StateListener::arrivedAfterNs(std::int64_t ns) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const std::int64_t arrival : arrivals_) {
        // With arrivals 100 and 250, 200 or 250 gives 250, and 251 gives 0.
        if (arrival >= ns)
            return arrival;
    }
    return 0;
}
