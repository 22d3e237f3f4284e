#pragma once
// A plain blocking MQTT 5 client for tests, over libmosquitto: it reads what a broker holds
// and publishes as another court or the desk would. Every wait is bounded. Never for the
// program itself, which must not block.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct mosquitto;
typedef struct mqtt5__property mosquitto_property;

namespace testsupport {

struct ReceivedMessage {
    std::string topic;
    std::string payload;
    bool retained = false;
};

class TestMqttClient {
public:
    // Connects to 127.0.0.1:`port` and waits for the broker's CONNACK; an empty user connects
    // without a user name.
    explicit TestMqttClient(std::uint16_t port, const std::string& user = {},
                            const std::string& password = {});
    TestMqttClient(const TestMqttClient&) = delete;
    TestMqttClient& operator=(const TestMqttClient&) = delete;
    ~TestMqttClient();

    bool isConnected() const { return connected_; }
    // The CONNACK's reason code (0: accepted), or -1 when none came.
    int connackReason() const { return connackReason_; }

    // Subscribes to `filter` and returns what arrives until `count` messages came, or until
    // `quiet` passed with none (the broker sends what it retains right after the SUBACK).
    std::vector<ReceivedMessage> read(const std::string& filter, std::size_t count,
                                      std::chrono::milliseconds quiet = std::chrono::milliseconds(300));

    // Publishes at QoS 1 and returns the PUBACK's reason code, or nothing when none came.
    std::optional<int> publish(const std::string& topic, const std::string& payload,
                               bool retain = true);

private:
    bool loopUntil(const bool& done, std::chrono::milliseconds limit);

    mosquitto* handle_ = nullptr;
    bool connected_ = false;
    bool answered_ = false;
    int connackReason_ = -1;
    int subscribedMid_ = -1;
    bool subscribed_ = false;
    int publishedMid_ = -1;
    std::optional<int> pubackReason_;
    std::vector<ReceivedMessage> messages_;
};

// What `topic` retains on the broker at `port`, or nothing; waits a little for it.
std::optional<std::string> ReadRetained(std::uint16_t port, const std::string& topic,
                                        const std::string& user = {},
                                        const std::string& password = {});

}  // namespace testsupport
