#pragma once
// A subscriber of its own, on a thread of its own, that notes when each message of one topic
// arrives: the other end of a court's publishing, as the desk sees it.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct mosquitto;

class StateListener {
public:
    // Subscribes to `topic` on 127.0.0.1:`port`; ready() once the broker has taken the
    // subscription.
    StateListener(std::uint16_t port, const std::string& topic);
    ~StateListener();
    StateListener(const StateListener&) = delete;
    StateListener& operator=(const StateListener&) = delete;

    bool ready() const;
    // How many messages came, and when the first after `ns` did (steady clock, nanoseconds; 0:
    // none yet).
    std::size_t count() const;
    std::int64_t arrivedAfterNs(std::int64_t ns) const;

private:
    mosquitto* handle_ = nullptr;
    std::string topic_;
    mutable std::mutex mutex_;
    bool subscribed_ = false;
    std::vector<std::int64_t> arrivals_;
};
