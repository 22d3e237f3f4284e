/*
 * Speaks to a broker through libmosquitto on the caller's own thread, with no network thread
 * behind it, so an answer arrives only while a method runs mosquitto_loop. The constructor
 * registers callbacks that store each answer in the client's fields, then connects. The
 * constructor, read and publish send a request and turn the loop until the matching field changes,
 * the library reports an error or a deadline passes. Without an accepted connection, read returns
 * an empty list and publish returns nothing.
 */
#include "tests/support/test_mqtt_client.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <csignal>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto AnswerLimit = std::chrono::seconds(5);
// Bounds a whole read, even when messages keep coming too fast for its quiet time to run out.
constexpr auto ReadLimit = std::chrono::seconds(10);

// Null makes libmosquitto send no password, where "" would be one of zero length. The pointer is
// good only while `text` lives.
const char* OrNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

}  // namespace

TestMqttClient::TestMqttClient(std::uint16_t port, const std::string& user,
                               const std::string& password)
{
    // libmosquitto writes with write(): a broker gone mid-write must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    mosquitto_lib_init();
    // The null id lets each client have an id of its own, so two clients at once do not push each
    // other off the broker. The callbacks get `this` back as `self`.
    handle_ = mosquitto_new(nullptr, true, this);
    if (handle_ == nullptr)
        return;
    mosquitto_int_option(handle_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    if (!user.empty())
        mosquitto_username_pw_set(handle_, user.c_str(), OrNull(password));
    // A refusal also sets answered_, which ends the constructor's wait at once: reason 135 gives
    // connackReason_ 135 and leaves connected_ false.
    mosquitto_connect_v5_callback_set(
        handle_, [](mosquitto*, void* self, int reason, int, const mosquitto_property*) {
            auto* client = static_cast<TestMqttClient*>(self);
            client->answered_ = true;
            client->connackReason_ = reason;
            client->connected_ = reason == MQTT_RC_SUCCESS;
        });
    mosquitto_subscribe_v5_callback_set(
        handle_, [](mosquitto*, void* self, int mid, int, const int*, const mosquitto_property*) {
            auto* client = static_cast<TestMqttClient*>(self);
            client->subscribed_ = client->subscribed_ || mid == client->subscribedMid_;
        });
    // Comparing ids keeps a late PUBACK of an earlier publish from counting as the answer to this
    // one.
    mosquitto_publish_v5_callback_set(
        handle_, [](mosquitto*, void* self, int mid, int reason, const mosquitto_property*) {
            auto* client = static_cast<TestMqttClient*>(self);
            if (mid == client->publishedMid_)
                client->pubackReason_ = reason;
        });
    mosquitto_message_v5_callback_set(
        handle_, [](mosquitto*, void* self, const mosquitto_message* message,
                    const mosquitto_property*) {
            auto* client = static_cast<TestMqttClient*>(self);
            // The library frees the message after the callback, so it is copied, by length because
            // a payload may hold zero bytes.
            client->messages_.push_back(
                {message->topic,
                 std::string(static_cast<const char*>(message->payload),
                             static_cast<std::size_t>(message->payloadlen)),
                 message->retain});
        });
    if (mosquitto_connect_bind_v5(handle_, "127.0.0.1", port, 10, nullptr, nullptr)
        == MOSQ_ERR_SUCCESS)
        loopUntil(answered_, AnswerLimit);
}

TestMqttClient::~TestMqttClient()
{
    if (handle_ != nullptr) {
        if (connected_)
            mosquitto_disconnect(handle_);
        mosquitto_destroy(handle_);
    }
    mosquitto_lib_cleanup();
}

// `done` is a reference to a field that a callback sets during mosquitto_loop; a copy would never
// change.
bool TestMqttClient::loopUntil(const bool& done, std::chrono::milliseconds limit)
{
    const Clock::time_point end = Clock::now() + limit;
    while (!done && Clock::now() < end) {
        if (mosquitto_loop(handle_, 20, 1) != MOSQ_ERR_SUCCESS)
            break;
    }
    return done;
}

std::vector<ReceivedMessage> TestMqttClient::read(const std::string& filter, std::size_t count,
                                                  std::chrono::milliseconds quiet)
{
    messages_.clear();
    subscribed_ = false;
    if (!connected_
        || mosquitto_subscribe_v5(handle_, &subscribedMid_, filter.c_str(), 1, 0, nullptr)
            != MOSQ_ERR_SUCCESS
        || !loopUntil(subscribed_, AnswerLimit))
        return {};
    const Clock::time_point end = Clock::now() + ReadLimit;
    // Retained messages can arrive together with the SUBACK, so those already here count as seen.
    std::size_t seen = messages_.size();
    Clock::time_point lastNew = Clock::now();
    while (messages_.size() < count && Clock::now() < end && Clock::now() - lastNew < quiet) {
        if (mosquitto_loop(handle_, 20, 1) != MOSQ_ERR_SUCCESS)
            break;
        if (messages_.size() != seen) {
            seen = messages_.size();
            lastNew = Clock::now();
        }
    }
    // Keeps this filter's later messages out of the next read.
    mosquitto_unsubscribe_v5(handle_, nullptr, filter.c_str(), nullptr);
    return messages_;
}

std::optional<int> TestMqttClient::publish(const std::string& topic, const std::string& payload,
                                           bool retain)
{
    pubackReason_.reset();
    if (!connected_
        || mosquitto_publish_v5(handle_, &publishedMid_, topic.c_str(),
                                static_cast<int>(payload.size()), payload.data(), 1, retain,
                                nullptr)
            != MOSQ_ERR_SUCCESS)
        return std::nullopt;
    const Clock::time_point end = Clock::now() + AnswerLimit;
    while (!pubackReason_ && Clock::now() < end) {
        if (mosquitto_loop(handle_, 20, 1) != MOSQ_ERR_SUCCESS)
            break;
    }
    return pubackReason_;
}

std::optional<std::string> ReadRetained(std::uint16_t port, const std::string& topic,
                                        const std::string& user, const std::string& password)
{
    TestMqttClient client(port, user, password);
    const std::vector<ReceivedMessage> messages = client.read(topic, 1);
    // The broker sets the retain flag only on what it held before the subscription, so a message
    // published live just now gives nothing.
    if (messages.empty() || !messages.front().retained)
        return std::nullopt;
    return messages.front().payload;
}

}  // namespace testsupport
