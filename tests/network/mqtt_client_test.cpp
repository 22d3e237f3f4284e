// The client against a real mosquitto: connect, subscribe, publish, retained messages, QoS 1
// acknowledgements, the clean stop, and what it refuses or drops.

#include "network/mqtt_client.h"

#include "tests/network/client_log.h"
#include "tests/network/client_settings.h"
#include "tests/network/wait_until.h"
#include "tests/support/mosquitto_broker.h"
#include "tests/support/test_mqtt_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using network::MqttClient;
using networktest::ClientLog;
using networktest::ClientSettings;
using networktest::WaitUntil;
using testsupport::MosquittoBroker;
using testsupport::ReadRetained;
using testsupport::TestMqttClient;

const QString OwnFilter = QStringLiteral("sukoran/1/t/courts/1/#");
const QString StateTopic = QStringLiteral("sukoran/1/t/courts/1/state");
const QString OnlineTopic = QStringLiteral("sukoran/1/t/courts/1/online");

class MqttClientTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running against a broker that did not start.
    void SetUp() override { ASSERT_TRUE(broker.isRunning()) << broker.error(); }

    // The ASSERT returns from this helper only, so after a timeout the calling test still goes on,
    // with the failure recorded.
    void StartAndWaitConnected(const QString& clientId = "court-1")
    {
        client.start(ClientSettings(broker.port(), clientId));
        ASSERT_TRUE(WaitUntil([&] { return client.status() == MqttClient::Status::Connected; }))
            << broker.log();
    }

    // The order matters: the log connects to the client and so needs it constructed first, and on
    // destruction the broker goes last.
    MosquittoBroker broker;
    MqttClient client;
    ClientLog log{client};
};

TEST_F(MqttClientTest, ReceivesWhatIsPublishedOnItsFilters)
{
    ASSERT_TRUE(client.subscribe(OwnFilter, 1));  // remembered before the start
    StartAndWaitConnected();
    // Subscribing and unsubscribing on a live connection, beside the filter given before the
    // start, which has to be sent on connecting.
    ASSERT_TRUE(client.subscribe(QStringLiteral("sukoran/1/t/results/#"), 1));
    ASSERT_TRUE(client.subscribe(QStringLiteral("sukoran/1/t/courts/2/#"), 0));
    client.unsubscribe(QStringLiteral("sukoran/1/t/courts/2/#"));
    EXPECT_EQ(log.statuses, (std::vector{MqttClient::Status::Connecting, MqttClient::Status::Connected}));
    EXPECT_EQ(log.connects, 1);

    const int own = client.publish(StateTopic, "rally 3", 1, false);
    ASSERT_NE(own, MqttClient::NotPublished);
    // The client's own filter covers StateTopic, so the broker sends its message back to it.
    ASSERT_TRUE(WaitUntil([&] { return !log.on(StateTopic).empty(); }));
    TestMqttClient desk(broker.port());
    // 0x10, no matching subscribers: the broker holds no subscription of the client there.
    EXPECT_EQ(desk.publish("sukoran/1/t/courts/2/state", "elsewhere", false), 0x10);
    EXPECT_EQ(desk.publish("sukoran/1/t/results/m1", "2-0", false), 0);
    // "2-0" is published after "elsewhere", so once it has arrived, an empty list for court 2
    // means not delivered rather than not yet delivered.
    ASSERT_TRUE(WaitUntil([&] { return !log.on("sukoran/1/t/results/m1").empty(); }));

    EXPECT_EQ(log.on(StateTopic).front().payload, "rally 3");
    EXPECT_FALSE(log.on(StateTopic).front().retained);
    EXPECT_EQ(log.on("sukoran/1/t/results/m1").front().payload, "2-0");
    EXPECT_TRUE(log.on("sukoran/1/t/courts/2/state").empty()) << "unsubscribed";
    // The acknowledgement and the echoed message arrive independently, so this one needs a wait of
    // its own.
    EXPECT_TRUE(WaitUntil([&] { return log.hasPublished(own); }));
}

TEST_F(MqttClientTest, AcknowledgesEachQos1MessageOnceWithItsOwnId)
{
    StartAndWaitConnected();
    std::vector<int> ids;
    for (int i = 0; i < 30; ++i) {  // more than the broker lets be in flight at once
        const int id = client.publish(StateTopic, QByteArray::number(i), 1, true);
        ASSERT_NE(id, MqttClient::NotPublished);
        ids.push_back(id);
    }
    ASSERT_TRUE(WaitUntil([&] { return log.published.size() >= ids.size(); }));
    // Leaves time for a surplus acknowledgement to arrive; without it a duplicate could come after
    // the comparison.
    networktest::RunEventsFor(std::chrono::milliseconds(100));
    std::vector<int> acknowledged = log.published;
    std::sort(acknowledged.begin(), acknowledged.end());
    // Only the acknowledgements are sorted, so this also needs the client to hand out rising ids.
    // A repeated or missing id makes the lists differ.
    EXPECT_EQ(acknowledged, ids);
    EXPECT_TRUE(log.refused.empty());
    // The payloads run from 0 to 29, so a retained "29" shows that the last one published was also
    // the last one stored.
    EXPECT_EQ(ReadRetained(broker.port(), StateTopic.toStdString()), "29");
}

TEST_F(MqttClientTest, RetainedMessagesReachALateSubscriber)
{
    StartAndWaitConnected();
    const int id = client.publish(StateTopic, "game 1 11-9", 1, true);
    // The acknowledgement shows that the broker has the message before the late subscriber
    // appears.
    ASSERT_TRUE(WaitUntil([&] { return log.hasPublished(id); }));

    EXPECT_EQ(ReadRetained(broker.port(), StateTopic.toStdString()), "game 1 11-9");
    MqttClient desk;
    ClientLog deskLog(desk);
    ASSERT_TRUE(desk.subscribe(QStringLiteral("sukoran/1/t/#"), 1));
    desk.start(ClientSettings(broker.port(), "desk"));
    ASSERT_TRUE(WaitUntil([&] { return !deskLog.on(StateTopic).empty(); }));
    EXPECT_EQ(deskLog.on(StateTopic).front().payload, "game 1 11-9");
    // The flag is set because the message was stored before the subscription; one delivered live
    // to an existing subscriber carries false, as in the first test.
    EXPECT_TRUE(deskLog.on(StateTopic).front().retained);
}

TEST_F(MqttClientTest, CleanStopPublishesTheWillItselfBeforeDisconnecting)
{
    // The will is part of the CONNECT packet, so it has to be set before the start.
    client.setWill({OnlineTopic, "0", 1, true});
    StartAndWaitConnected("court-1-stop");
    const int id = client.publish(OnlineTopic, "1", 1, true);
    ASSERT_TRUE(WaitUntil([&] { return log.hasPublished(id); }));
    ASSERT_EQ(ReadRetained(broker.port(), OnlineTopic.toStdString()), "1");

    // The status and the disconnect count are checked straight after this call with no event loop
    // run between, so stop() must have finished both when it returns.
    client.stop();

    EXPECT_EQ(client.status(), MqttClient::Status::Off);
    EXPECT_EQ(log.disconnects, 1);
    EXPECT_EQ(client.publish(StateTopic, "late", 1, true), MqttClient::NotPublished);
    ASSERT_TRUE(WaitUntil([&] { return broker.log().find("Received DISCONNECT from court-1-stop") != std::string::npos; }));
    EXPECT_EQ(ReadRetained(broker.port(), OnlineTopic.toStdString()), "0");
    // Sent by the client, not the broker's will: its PUBLISH of "0" comes before its DISCONNECT.
    const std::string brokerLog = broker.log();
    // Searching from the end skips the earlier PUBLISH of "1", which has the same flags: no
    // duplicate, QoS 1, retained. The log shows only the payload's length, so that the value is
    // "0" is known from the retained message read above.
    const std::size_t last = brokerLog.rfind("Received PUBLISH from court-1-stop (d0, q1, r1");
    ASSERT_NE(last, std::string::npos) << brokerLog;
    EXPECT_NE(brokerLog.find("sukoran/1/t/courts/1/online', ... (1 bytes))", last), std::string::npos);
    EXPECT_LT(last, brokerLog.find("Received DISCONNECT from court-1-stop"));
}

TEST_F(MqttClientTest, SendsNothingWhileNotConnectedAndRefusesWhatIsNotValid)
{
    EXPECT_EQ(client.publish(StateTopic, "x", 1, true), MqttClient::NotPublished);  // Off
    // '#' may stand only as the last level, '+' must fill a whole level, and QoS ends at 2.
    EXPECT_FALSE(client.subscribe(QStringLiteral("sukoran/#/x"), 1));
    EXPECT_FALSE(client.subscribe(QStringLiteral("a/b+"), 1));
    EXPECT_FALSE(client.subscribe(OwnFilter, 3));
    StartAndWaitConnected();
    // Wildcards belong in filters, not in the topic of a message. The status stays Connected
    // because the client turns these down itself, and the valid publish that follows shows the
    // connection still works.
    EXPECT_EQ(client.publish(QStringLiteral("sukoran/+/x"), "x", 1, true), MqttClient::NotPublished);
    EXPECT_EQ(client.publish(QStringLiteral("sukoran/#"), "x", 1, true), MqttClient::NotPublished);
    EXPECT_EQ(client.publish(StateTopic, "x", 3, true), MqttClient::NotPublished);
    EXPECT_EQ(client.status(), MqttClient::Status::Connected);
    const int id = client.publish(StateTopic, "fine", 1, true);
    EXPECT_NE(id, MqttClient::NotPublished);
    EXPECT_TRUE(WaitUntil([&] { return log.hasPublished(id); }));
}

TEST(MqttClientRefusals, WrongPasswordIsAuthFailedAndRetriedWithoutFlapping)
{
    MosquittoBroker broker({{{"court-1", "right"}}, {}});
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    MqttClient client;
    ClientLog log(client);
    network::BrokerSettings settings = ClientSettings(broker.port(), "court-1");
    settings.user = "court-1";
    settings.password = "wrong";
    client.start(settings);

    // Counts the refusals in the broker's log so far; moving `at` one past each hit keeps find()
    // from returning the same one for ever.
    const auto refusals = [&] {
        std::size_t count = 0;
        const std::string text = broker.log();
        for (std::size_t at = 0; (at = text.find("not authorised", at)) != std::string::npos; ++at)
            ++count;
        return count;
    };
    ASSERT_TRUE(WaitUntil([&] { return refusals() >= 3; })) << broker.log();
    EXPECT_EQ(client.status(), MqttClient::Status::AuthFailed);
    // Three refusals, yet just two status changes: the retries do not switch back to Connecting
    // each time, which would make a display flicker.
    EXPECT_EQ(log.statuses, (std::vector{MqttClient::Status::Connecting, MqttClient::Status::AuthFailed}));
    EXPECT_EQ(log.connects, 0);
    EXPECT_EQ(log.disconnects, 0);

    settings.password = "right";
    // Starting again with new settings needs no stop() in between, even while the client is
    // retrying.
    client.start(settings);
    EXPECT_TRUE(WaitUntil([&] { return client.status() == MqttClient::Status::Connected; }));
}

TEST(MqttClientRefusals, AclRefusalIsToldOnceAndTheClientStaysConnected)
{
    // The first part holds users and passwords, the second the access list: court1 may write below
    // courts/1 and nowhere else.
    MosquittoBroker broker({{{"court1", "pw1"}},
                            "user court1\ntopic write sukoran/1/t/courts/1/#\n"});
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    MqttClient client;
    ClientLog log(client);
    network::BrokerSettings settings = ClientSettings(broker.port(), "court1-client");
    settings.user = "court1";
    settings.password = "pw1";
    client.start(settings);
    ASSERT_TRUE(WaitUntil([&] { return client.status() == MqttClient::Status::Connected; }))
        << broker.log();

    const int foreign = client.publish(QStringLiteral("sukoran/1/t/courts/2/state"), "not mine", 1, true);
    // The client knows nothing of the access list, so it sends the message and gives it an id; the
    // refusal comes later, from the broker.
    ASSERT_NE(foreign, MqttClient::NotPublished);
    ASSERT_TRUE(WaitUntil([&] { return !log.refused.empty(); }));
    const int own = client.publish(StateTopic, "mine", 1, true);
    ASSERT_TRUE(WaitUntil([&] { return log.hasPublished(own); }));
    // Gives a repeated send or a second refusal time to show up before the counts are checked.
    networktest::RunEventsFor(std::chrono::milliseconds(300));

    ASSERT_EQ(log.refused.size(), 1u);
    EXPECT_EQ(log.refused.front().first, foreign);
    // 0x87 is MQTT 5's "Not authorized"; the broker's log below gives the same code in decimal, 8
    // * 16 + 7 = 135.
    EXPECT_TRUE(log.refused.front().second.contains("0x87")) << log.refused.front().second.toStdString();
    EXPECT_FALSE(log.hasPublished(foreign));
    EXPECT_EQ(client.status(), MqttClient::Status::Connected);
    EXPECT_EQ(log.connects, 1);
    EXPECT_EQ(log.disconnects, 0);
    const std::string brokerLog = broker.log();
    const std::string denied = "Denied PUBLISH from court1-client";
    ASSERT_NE(brokerLog.find(denied), std::string::npos) << brokerLog;
    // The second search starts one past the first hit, so finding nothing means the message was
    // denied a single time.
    EXPECT_EQ(brokerLog.find(denied, brokerLog.find(denied) + 1), std::string::npos) << "sent again";
    EXPECT_NE(brokerLog.find("Sending PUBACK to court1-client (m1, rc135)"), std::string::npos)
        << brokerLog;
}

TEST(MqttClientCap, MessagesOverThePayloadCapAreDroppedAndCounted)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    MqttClient client;
    ClientLog log(client);
    ASSERT_TRUE(client.subscribe(QStringLiteral("big/#"), 1));
    network::BrokerSettings settings = ClientSettings(broker.port(), "capped");
    // The cap includes its own value: 1024 bytes are delivered, 1025 are dropped.
    settings.maxIncomingPayload = 1024;
    client.start(settings);
    ASSERT_TRUE(WaitUntil([&] { return client.status() == MqttClient::Status::Connected; }));

    TestMqttClient other(broker.port());
    EXPECT_EQ(other.publish("big/exact", std::string(1024, 'a'), false), 0);
    EXPECT_EQ(other.publish("big/over", std::string(1025, 'b'), false), 0);
    // Far over the cap: the broker, told the client's maximum packet size, does not send it.
    EXPECT_EQ(other.publish("big/huge", std::string(1 << 20, 'c'), false), 0);
    EXPECT_EQ(other.publish("big/after", "small", false), 0);
    // "big/after" is published last, so its arrival shows that the messages before it have been
    // dealt with.
    ASSERT_TRUE(WaitUntil([&] { return !log.on("big/after").empty(); }));

    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0].topic, "big/exact");
    EXPECT_EQ(log.messages[0].payload.size(), 1024);
    EXPECT_EQ(log.messages[1].topic, "big/after");
    // Only "big/over" is counted. It is small enough for the broker to send, so the client drops
    // it itself, while "big/huge" with its 1048576 bytes never reaches the client and leaves no
    // trace in the log.
    ASSERT_EQ(log.dropped.size(), 1u);
    EXPECT_EQ(log.dropped.front().first, "big/over");
    EXPECT_EQ(log.dropped.front().second, 1025);
    EXPECT_EQ(client.droppedMessages(), 1);
    EXPECT_EQ(client.status(), MqttClient::Status::Connected);
    EXPECT_EQ(log.disconnects, 0);
}

}  // namespace
