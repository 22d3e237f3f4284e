// The client finds its way back by itself: to a broker that was down when it started, to one
// killed mid-session and restarted with its persistence, and past one that never answers.

#include "network/mqtt_client.h"

#include "tests/network/client_log.h"
#include "tests/network/client_settings.h"
#include "tests/network/wait_until.h"
#include "tests/support/mosquitto_broker.h"
#include "tests/support/test_mqtt_client.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace {

using network::MqttClient;
using networktest::ClientLog;
using networktest::ClientSettings;
using networktest::WaitUntil;
using testsupport::MosquittoBroker;
using testsupport::TestMqttClient;

// The trailing # matches every topic below sukoran/1/t, so this one subscription covers the
// court's next topic as well as StateTopic.
const QString Filter = QStringLiteral("sukoran/1/t/#");
const QString StateTopic = QStringLiteral("sukoran/1/t/courts/1/state");

// Where the first line of `text` holding both `first` and `second` starts, or npos.
std::size_t LineWith(const std::string& text, const std::string& first, const std::string& second)
{
    // Tries each occurrence of `first`, since an early one may stand on a line without `second`.
    // Only the rest of the line after `first` begins is searched, so `second` must follow it. In
    // "ab\ncd ef" with "cd" and "ef", `at` is 3, the line break before it is at 2, and 3 is
    // returned.
    for (std::size_t at = text.find(first); at != std::string::npos; at = text.find(first, at + 1)) {
        // On a last line without a line end this is npos; substr() then cuts at the end of the
        // text, so that line is searched as well.
        const std::size_t end = text.find('\n', at);
        if (text.substr(at, end - at).find(second) != std::string::npos)
            return text.rfind('\n', at) + 1;
    }
    // Not found is npos and not 0, because 0 is a real answer: on the first line rfind() gives
    // npos, and adding 1 wraps it to 0.
    return std::string::npos;
}

bool IsConnected(const MqttClient& client)
{
    return client.status() == MqttClient::Status::Connected;
}

// The broker is run once and killed before the client exists, which leaves a port number that
// nobody listens on. The client must fail there, keep trying, and connect once the broker is back
// on it.
TEST(Reconnect, ConnectsToABrokerStartedAfterTheClientAndSubscribes)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    broker.kill();
    MqttClient client;
    ClientLog log(client);
    // Asked for before start(), with no connection to send it on; the message received at the end
    // shows that the broker got the subscription after all.
    ASSERT_TRUE(client.subscribe(Filter, 1));
    client.start(ClientSettings(broker.port(), "late"));
    ASSERT_TRUE(WaitUntil([&] { return client.status() == MqttClient::Status::Disconnected; }));
    // Without a connection a publication is refused at once, not kept for later.
    EXPECT_EQ(client.publish(StateTopic, "nobody", 1, true), MqttClient::NotPublished);
    networktest::RunEventsFor(std::chrono::milliseconds(400));  // a few attempts meanwhile

    ASSERT_TRUE(broker.restart()) << broker.error();
    ASSERT_TRUE(WaitUntil([&] { return IsConnected(client); })) << broker.log();
    // A second client does the publishing, so what the log receives has travelled through the
    // broker.
    TestMqttClient desk(broker.port());
    EXPECT_EQ(desk.publish("sukoran/1/t/courts/1/next", "match 7", false), 0);

    ASSERT_TRUE(WaitUntil([&] { return !log.on("sukoran/1/t/courts/1/next").empty(); }));
    // The attempts made in between leave no trace: the status stays Disconnected while the client
    // retries, and a second Connecting here would mean that every attempt is announced.
    EXPECT_EQ(log.statuses, (std::vector{MqttClient::Status::Connecting, MqttClient::Status::Disconnected,
                                         MqttClient::Status::Connected}));
    EXPECT_EQ(log.connects, 1);
    // A failed attempt is not a lost connection, so it must not be counted as one.
    EXPECT_EQ(log.disconnects, 0);
}

// Follows one retained message through a crash: published and acknowledged, saved to disk by the
// broker, then delivered again to the client that reconnects by itself. Each wait closes a gap in
// which the kill or the check would come too early.
TEST(Reconnect, ComesBackAfterTheBrokerIsKilledAndFindsItsRetainedMessages)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    MqttClient client;
    ClientLog log(client);
    ASSERT_TRUE(client.subscribe(Filter, 1));
    client.start(ClientSettings(broker.port(), "court-1"));
    ASSERT_TRUE(WaitUntil([&] { return IsConnected(client); }));
    const int id = client.publish(StateTopic, "before the crash", 1, true);
    ASSERT_TRUE(WaitUntil([&] { return log.hasPublished(id); }));
    // The broker saves on every change (the subscription was one too): wait for the save that
    // follows the PUBLISH, which comes after its PUBACK.
    ASSERT_TRUE(WaitUntil([&] {
        // The log is fetched again on each poll, as the broker goes on writing it. The save is
        // searched for from the PUBLISH line onwards, otherwise the earlier save made for the
        // subscription would end the wait too soon.
        const std::string text = broker.log();
        const std::size_t received = LineWith(text, "Received PUBLISH from court-1", "courts/1/state");
        return received != std::string::npos
            && text.find("Saving in-memory database", received) != std::string::npos;
    })) << broker.log();

    broker.kill();
    // The client learns of the kill through its event loop, so the status is checked only after
    // the disconnection has been reported.
    ASSERT_TRUE(WaitUntil([&] { return log.disconnects == 1; }));
    EXPECT_EQ(client.status(), MqttClient::Status::Disconnected);
    // Refused and not queued: if it were sent after the reconnection, "during" would replace the
    // retained payload expected below.
    EXPECT_EQ(client.publish(StateTopic, "during", 1, true), MqttClient::NotPublished);
    // Anything received on StateTopic before the crash would satisfy the wait below at once, so
    // the log has to start empty here.
    log.messages.clear();
    ASSERT_TRUE(broker.restart()) << broker.error();

    ASSERT_TRUE(WaitUntil([&] { return log.connects == 2; })) << broker.log();
    // Subscribed again: the broker sends what it kept through the crash as retained.
    ASSERT_TRUE(WaitUntil([&] { return !log.on(StateTopic).empty(); }));
    EXPECT_EQ(log.on(StateTopic).front().payload, "before the crash");
    // The flag tells a stored message, sent because of a new subscription, from one passed on
    // live.
    EXPECT_TRUE(log.on(StateTopic).front().retained);
    TestMqttClient desk(broker.port());
    EXPECT_EQ(desk.publish("sukoran/1/t/courts/1/next", "after", false), 0);
    EXPECT_TRUE(WaitUntil([&] { return !log.on("sukoran/1/t/courts/1/next").empty(); }));
    // The way back goes straight from Disconnected to Connected, without a second Connecting.
    EXPECT_EQ(log.statuses,
              (std::vector{MqttClient::Status::Connecting, MqttClient::Status::Connected,
                           MqttClient::Status::Disconnected, MqttClient::Status::Connected}));
}

// Covers leaving while the broker cannot answer: stop() must return at once, and the will has to
// correct the retained "1" afterwards.
TEST(Reconnect, StopsAtOnceWhenTheBrokerIsFrozenAndOnlineTurnsZeroWhenItWakes)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    MqttClient client;
    ClientLog log(client);
    const QString online = QStringLiteral("sukoran/1/t/courts/1/online");
    // Set before start(), because MQTT hands the will to the broker in the CONNECT packet.
    client.setWill({online, "0", 1, true});
    client.start(ClientSettings(broker.port(), "court-1"));
    ASSERT_TRUE(WaitUntil([&] { return IsConnected(client); }));
    const int id = client.publish(online, "1", 1, true);
    // The "1" must be acknowledged before the freeze, so that the "0" read at the end has really
    // replaced something.
    ASSERT_TRUE(WaitUntil([&] { return log.hasPublished(id); }));

    broker.freeze();
    client.stop();  // returns: nothing waits for an answer
    EXPECT_EQ(client.status(), MqttClient::Status::Off);
    // Stopping a live connection counts as a disconnection too, even though the client asked for
    // it.
    EXPECT_EQ(log.disconnects, 1);
    broker.thaw();

    // The test itself publishes only "1", so a "0" here can only be the will's payload.
    EXPECT_EQ(testsupport::ReadRetained(broker.port(), online.toStdString()), "0");
}

// A broker that stops answering without closing anything (a cable pulled, a laptop asleep) is
// noticed by the keep-alive: two intervals without an answer to a ping.
TEST(Reconnect, NoticesABrokerThatNoLongerAnswersAndComesBackWhenItDoes)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    MqttClient client;
    ClientLog log(client);
    ASSERT_TRUE(client.subscribe(Filter, 1));
    client.start(ClientSettings(broker.port(), "court-1"));
    ASSERT_TRUE(WaitUntil([&] { return IsConnected(client); }));

    broker.freeze();
    // Nothing closes the connection, so the client has to sit out the unanswered pings; hence a
    // longer limit than the other waits have.
    ASSERT_TRUE(WaitUntil([&] { return log.disconnects == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(client.status(), MqttClient::Status::Disconnected);
    broker.thaw();

    ASSERT_TRUE(WaitUntil([&] { return log.connects == 2; })) << broker.log();
    TestMqttClient desk(broker.port());
    EXPECT_EQ(desk.publish("sukoran/1/t/courts/1/next", "match 9", false), 0);
    // Being connected again is not enough: this arrives only if the subscription holds on the new
    // connection as well.
    EXPECT_TRUE(WaitUntil([&] { return !log.on("sukoran/1/t/courts/1/next").empty(); }));
}

// A listener on 127.0.0.1 that takes connections and never says a word: a hung broker.
class SilentListener {
public:
    // Any step that fails leaves port_ at 0, which the test checks before using the listener.
    SilentListener()
    {
        // Non-blocking, so that accepted() returns when no connection is waiting instead of
        // holding up the test and the client's events.
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        // Zeroed, so sin_port is 0 and the system picks a free port; getsockname() then reads back
        // which one it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(socket_, 16) == 0
            && ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    // A copy would close the same descriptors a second time.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    ~SilentListener()
    {
        for (int client : clients_)
            ::close(client);
        if (socket_ >= 0)
            ::close(socket_);
    }

    std::uint16_t port() const { return port_; }

    // Takes the connections waiting; returns how many were taken so far.
    std::size_t accepted()
    {
        // Empties the queue of waiting connections until accept4() fails. They are kept open and
        // nothing is read or written, since closing one would tell the client something.
        for (int client; (client = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            clients_.push_back(client);
        // A running total: one connection taken in a first call and two in a second make 3.
        return clients_.size();
    }

private:
    int socket_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> clients_;
};

// The TCP connection succeeds here, unlike with a dead broker, and only the MQTT answer is
// missing. So it is the client's own timeout that must end each attempt.
TEST(Reconnect, GivesUpOnABrokerThatNeverAnswersAndTriesAgain)
{
    SilentListener listener;
    ASSERT_NE(listener.port(), 0);
    MqttClient client;
    ClientLog log(client);
    network::BrokerSettings settings = ClientSettings(listener.port(), "patient");
    // Short, because the test waits for several attempts to run out.
    settings.connectTimeout = std::chrono::milliseconds(200);
    client.start(settings);
    EXPECT_EQ(client.status(), MqttClient::Status::Connecting);  // start() did not wait
    EXPECT_EQ(client.publish(StateTopic, "x", 1, true), MqttClient::NotPublished);

    // Three connections are the first attempt and two more, so the client gave up at least twice
    // and went on by itself.
    ASSERT_TRUE(WaitUntil([&] { return listener.accepted() >= 3; }));
    EXPECT_EQ(client.status(), MqttClient::Status::Disconnected);
    EXPECT_EQ(log.statuses, (std::vector{MqttClient::Status::Connecting, MqttClient::Status::Disconnected}));
    client.stop();
    EXPECT_EQ(client.status(), MqttClient::Status::Off);
    EXPECT_EQ(log.disconnects, 0);  // it never was connected
}

}  // namespace
