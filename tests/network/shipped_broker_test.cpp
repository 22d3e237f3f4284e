// The broker configuration the project ships (network/broker/, written by scripts/broker.sh),
// run for real: who may write and read what, who is let in at all, and TLS with certificates
// made by network/broker/make-certificates.sh.

#include "network/mqtt_client.h"

#include "tests/network/client_log.h"
#include "tests/network/client_settings.h"
#include "tests/network/network_test_paths.h"
#include "tests/network/wait_until.h"
#include "tests/support/mosquitto_broker.h"
#include "tests/support/test_mqtt_client.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using network::MqttClient;
using networktest::WaitUntil;
using testsupport::MosquittoBroker;
using testsupport::ReceivedMessage;
using testsupport::RunProgram;
using testsupport::TestMqttClient;

// A name with a blank and Japanese ones, as the desk may well type them.
const std::string Tournament = "市民 大会";
// Holds the same name as Tournament, written out again: the scripts are given that one and the
// topics are built from this one, so the two must change together.
const std::string Base = "sukoran/1/市民 大会";
const std::string CourtA = "A";
// Katakana and a full-width digit, to see a name outside ASCII through the script, the login and
// the topic rules.
const std::string CourtB = "コート１";

// The script derives the user name from the court: add-court with "A" makes the login "court-A",
// and add-desk makes "desk". The names below must follow that pattern.
struct Login {
    std::string user;
    std::string password;
};
const Login CourtALogin{"court-A", "pass-a"};
const Login CourtBLogin{"court-コート１", "pass-b"};
const Login DeskLogin{"desk", "pass-desk"};

// mosquitto 2.0 answers a wrong password or an unknown user with this CONNACK reason too, as it
// does an anonymous client and a refused PUBLISH (not 0x86, bad user name or password).
constexpr int NotAuthorized = 0x87;

std::string Script()
{
    return std::string(networktest::SourceDir()) + "/scripts/broker.sh";
}

std::string CertificateScript()
{
    return std::string(networktest::SourceDir()) + "/network/broker/make-certificates.sh";
}

// For "A" and "state" this gives "sukoran/1/市民 大会/courts/A/state".
std::string CourtTopic(const std::string& court, const std::string& leaf)
{
    return Base + "/courts/" + court + "/" + leaf;
}

// The tournament's folder inside the broker's own, as --dir gives it to the script.
std::string TournamentFolder(const std::string& folder)
{
    return folder + "/" + Tournament;
}

// True when the script (or any program) succeeded; what it said is shown only when it failed.
bool RunScript(const std::vector<std::string>& argv, const std::string& input = {})
{
    // Takes at least a program and one argument, as the failure message reads both with at(),
    // which throws if one is missing.
    std::string output;
    const bool succeeded = RunProgram(argv, input, &output) == 0;
    // ADD_FAILURE marks the test as failed but goes on, so this can still return false to a caller
    // that has to stop; the ASSERT macros need a function returning void.
    if (!succeeded)
        ADD_FAILURE() << argv.at(0) << " " << argv.at(1) << ": " << output;
    return succeeded;
}

// Stops at the first login that cannot be added. The password file test expects the users in this
// same order.
bool AddUsers(const std::string& folder)
{
    const std::string dir = TournamentFolder(folder);
    // The password as one line of the standard input; the desk's without a line end.
    return RunScript({Script(), "add-court", Tournament, CourtA, "--dir", dir}, CourtALogin.password + "\n")
        && RunScript({Script(), "add-court", Tournament, CourtB, "--dir", dir}, CourtBLogin.password + "\n")
        && RunScript({Script(), "add-desk", Tournament, "--dir", dir}, DeskLogin.password);
}

// The script's configuration on 127.0.0.1, with a TLS listener on the second port when asked.
MosquittoBroker::ConfigWriter ShippedConfig(bool tls)
{
    // Only the choice of TLS is captured, by value, since the writer runs after this function has
    // returned. The folder and the ports are known only when the broker calls it.
    return [tls](const std::string& folder, const std::vector<std::uint16_t>& ports) {
        if (!AddUsers(folder))
            return std::string();
        std::vector<std::string> argv{Script(), "config", Tournament, "--dir", TournamentFolder(folder),
                                      "--listen", "127.0.0.1", "--port", std::to_string(ports.at(0))};
        if (tls) {
            const std::string certificates = folder + "/certificates";
            if (!RunScript({CertificateScript(), certificates, "server", "127.0.0.1"}))
                return std::string();
            // at(1) throws if the broker was given a single port, so a TLS configuration has to be
            // used with two.
            argv.insert(argv.end(), {"--tls", certificates, "--tls-port", std::to_string(ports.at(1))});
        }
        if (!RunScript(argv))
            return std::string();
        // The path of the file the script has just written, for the broker to be started with.
        return TournamentFolder(folder) + "/mosquitto.conf";
    };
}

// Uses a connection of its own for this one message. The result has no value when no reason code
// was obtained, which Succeeded() counts as a failure.
std::optional<int> PublishAs(const MosquittoBroker& broker, const Login& login,
                             const std::string& topic, const std::string& payload = "x")
{
    TestMqttClient client(broker.port(), login.user, login.password);
    return client.publish(topic, payload);
}

// Sorted, so that a test does not depend on the order in which the broker sends its messages. The
// expected lists must be in byte order too: "courts" before "results", and "A" before "コート１".
std::vector<std::string> Topics(const std::vector<ReceivedMessage>& messages)
{
    std::vector<std::string> topics;
    for (const ReceivedMessage& message : messages)
        topics.push_back(message.topic);
    std::sort(topics.begin(), topics.end());
    return topics;
}

// MQTT 5 reason codes from 0x80 up are failures. Below that lies not only 0 but also 0x10, which
// says that nobody is subscribed to the topic, so comparing with 0 would be too strict.
// NotAuthorized, 0x87, fails.
bool Succeeded(std::optional<int> reason)
{
    return reason.has_value() && *reason < 0x80;
}

// Each test gets a new broker with its own folder and users, so retained messages and changed
// logins do not carry over to the next test.
class ShippedBrokerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp() makes googletest skip the test's body, so the tests can rely on a
    // running broker.
    void SetUp() override { ASSERT_TRUE(broker.isRunning()) << broker.error(); }

    MosquittoBroker broker{ShippedConfig(false), 1};
};

TEST_F(ShippedBrokerTest, ACourtWritesItsOwnTopicsAndResultsAndNothingElse)
{
    TestMqttClient court(broker.port(), CourtALogin.user, CourtALogin.password);
    ASSERT_TRUE(court.isConnected()) << broker.log();
    // The three topics that a court reports on; the leaf doubles as the payload.
    for (const char* leaf : {"state", "journal", "online"})
        EXPECT_TRUE(Succeeded(court.publish(CourtTopic(CourtA, leaf), leaf))) << leaf;
    EXPECT_TRUE(Succeeded(court.publish(Base + "/results/m1", "2-0")));

    // Four ways to overstep: another court's state, another court's online flag, its own next
    // match, which is the desk's to set, and a court of the same name in another tournament.
    EXPECT_EQ(court.publish(CourtTopic(CourtB, "state"), "forged"), NotAuthorized);
    EXPECT_EQ(court.publish(CourtTopic(CourtB, "online"), "0"), NotAuthorized);
    EXPECT_EQ(court.publish(CourtTopic(CourtA, "next"), "self-chosen"), NotAuthorized);
    EXPECT_EQ(court.publish("sukoran/1/other/courts/A/state", "x"), NotAuthorized);
    // A refusal arrives as the answer to that one message, and the connection survives it.
    EXPECT_TRUE(court.isConnected());

    TestMqttClient desk(broker.port(), DeskLogin.user, DeskLogin.password);
    // The desk sees exactly the four accepted topics, so none of the refused ones got through to
    // it.
    EXPECT_EQ(Topics(desk.read(Base + "/#", 4)),
              (std::vector{CourtTopic(CourtA, "journal"), CourtTopic(CourtA, "online"),
                           CourtTopic(CourtA, "state"), Base + "/results/m1"}));
}

TEST_F(ShippedBrokerTest, TheDeskReadsEverythingAndWritesOnlyTheNextMatches)
{
    // Written by the courts first, so that the desk has something of both to read and a real state
    // that it might overwrite.
    ASSERT_TRUE(Succeeded(PublishAs(broker, CourtALogin, CourtTopic(CourtA, "state"), "a")));
    ASSERT_TRUE(Succeeded(PublishAs(broker, CourtBLogin, CourtTopic(CourtB, "state"), "b")));
    TestMqttClient desk(broker.port(), DeskLogin.user, DeskLogin.password);
    ASSERT_TRUE(desk.isConnected()) << broker.log();

    EXPECT_TRUE(Succeeded(desk.publish(CourtTopic(CourtA, "next"), "match 7")));
    EXPECT_TRUE(Succeeded(desk.publish(CourtTopic(CourtB, "next"), "match 8")));
    // Reading a topic does not give the right to write it: the desk sees states and results but
    // may change neither.
    EXPECT_EQ(desk.publish(CourtTopic(CourtA, "state"), "forged"), NotAuthorized);
    EXPECT_EQ(desk.publish(Base + "/results/m1", "forged"), NotAuthorized);

    EXPECT_EQ(Topics(desk.read(Base + "/#", 4)),
              (std::vector{CourtTopic(CourtA, "next"), CourtTopic(CourtA, "state"),
                           CourtTopic(CourtB, "next"), CourtTopic(CourtB, "state")}));
}

TEST_F(ShippedBrokerTest, ACourtReadsOnlyItsOwnNextMatch)
{
    // Three messages are stored, and just one of them is for court A. The other two are another
    // court's next match and another court's state.
    ASSERT_TRUE(Succeeded(PublishAs(broker, DeskLogin, CourtTopic(CourtA, "next"), "match 7")));
    ASSERT_TRUE(Succeeded(PublishAs(broker, DeskLogin, CourtTopic(CourtB, "next"), "match 8")));
    ASSERT_TRUE(Succeeded(PublishAs(broker, CourtBLogin, CourtTopic(CourtB, "state"), "b")));

    TestMqttClient court(broker.port(), CourtALogin.user, CourtALogin.password);
    // Asks for the whole tournament and for as many messages as are stored, so the two that stay
    // away were held back by the broker and not by a narrow filter or a low count.
    const std::vector<ReceivedMessage> seen = court.read(Base + "/#", 3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().topic, CourtTopic(CourtA, "next"));
    EXPECT_EQ(seen.front().payload, "match 7");
}

TEST_F(ShippedBrokerTest, LetsInNoOneWithoutTheRightPassword)
{
    // An anonymous client, a wrong password and an unknown user all get the same reason, so the
    // answer does not tell which names exist.
    EXPECT_EQ(TestMqttClient(broker.port()).connackReason(), NotAuthorized);  // anonymous
    EXPECT_EQ(TestMqttClient(broker.port(), CourtALogin.user, "wrong").connackReason(),
              NotAuthorized);
    // The password belongs to court A, but it does not count under another name.
    EXPECT_EQ(TestMqttClient(broker.port(), "court-Z", "pass-a").connackReason(),
              NotAuthorized);
    // The counterpart: the same broker accepts the right pair, so the refusals above are due to
    // the login and not to a broker that turns everyone away.
    EXPECT_EQ(TestMqttClient(broker.port(), CourtALogin.user, CourtALogin.password).connackReason(), 0);
}

TEST_F(ShippedBrokerTest, KeepsOnlyHashesOfThePasswords)
{
    std::ifstream file(TournamentFolder(broker.folder()) + "/passwd");
    std::vector<std::string> users;
    // Each line is "<user>:<hash>". The name ends at the first colon, and the hash must start
    // right after it.
    for (std::string line; std::getline(file, line);) {
        const std::size_t colon = line.find(':');
        ASSERT_NE(colon, std::string::npos) << line;
        users.push_back(line.substr(0, colon));
        EXPECT_EQ(line.compare(colon, 4, ":$7$"), 0) << "not a PBKDF2-SHA512 hash: " << line;
        // Every password is looked for in every line, not just in its owner's.
        for (const Login& login : {CourtALogin, CourtBLogin, DeskLogin})
            EXPECT_EQ(line.find(login.password), std::string::npos) << line;
    }
    // Also catches an empty or missing file, for which the loop above would have checked nothing.
    EXPECT_EQ(users, (std::vector{CourtALogin.user, CourtBLogin.user, DeskLogin.user}));
    std::string listed;
    ASSERT_EQ(RunProgram({Script(), "users", Tournament, "--dir", TournamentFolder(broker.folder())}, {}, &listed), 0);
    // The script's own listing gives the names alone, without the hashes.
    EXPECT_EQ(listed, "court-A\ncourt-コート１\ndesk\n");
}

// Changes the logins behind a running broker, without restarting it: one court is added, one is
// removed, and both must show in new connections.
TEST_F(ShippedBrokerTest, UsersAddedOrRemovedWhileItRunsCountAtOnce)
{
    const std::string dir = TournamentFolder(broker.folder());
    ASSERT_TRUE(RunScript({Script(), "add-court", Tournament, "C", "--dir", dir}, "pass-c\n"));
    ASSERT_TRUE(RunScript({Script(), "remove-user", Tournament, CourtALogin.user, "--dir", dir}));

    // The broker reloads on the script's SIGHUP; give it a moment to have done so.
    ASSERT_TRUE(WaitUntil([&] {
        // Logs in anew on each poll, because the login is checked when a client connects.
        return TestMqttClient(broker.port(), "court-C", "pass-c").connackReason() == 0;
    })) << broker.log();
    // Court C did not exist when the configuration was written, yet the rules fit it: it may write
    // its own state and not court A's.
    EXPECT_TRUE(Succeeded(PublishAs(broker, {"court-C", "pass-c"}, CourtTopic("C", "state"))));
    EXPECT_EQ(PublishAs(broker, {"court-C", "pass-c"}, CourtTopic(CourtA, "state")), NotAuthorized);
    // The very login that the other tests get in with is refused once its user has been removed.
    EXPECT_EQ(TestMqttClient(broker.port(), CourtALogin.user, CourtALogin.password).connackReason(),
              NotAuthorized);
}

TEST(ShippedBrokerTls, ACourtConnectsOverTlsWithTheTournamentsCa)
{
    // Two ports: 0 is the plain listener and 1 the TLS one.
    MosquittoBroker broker(ShippedConfig(true), 2);
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    network::BrokerSettings settings = networktest::ClientSettings(broker.port(1), "court-A");
    settings.user = QString::fromStdString(CourtALogin.user);
    settings.password = QString::fromStdString(CourtALogin.password);
    settings.tls = true;
    // The client checks the broker's certificate against this CA, which the certificate script has
    // put beside it.
    settings.caFile = QString::fromStdString(broker.folder() + "/certificates/ca.crt");
    MqttClient court;
    networktest::ClientLog log(court);
    court.start(settings);
    ASSERT_TRUE(WaitUntil([&] { return court.status() == MqttClient::Status::Connected; }))
        << broker.log();
    const int id = court.publish(QString::fromStdString(CourtTopic(CourtA, "state")), "over TLS", 1, true);
    ASSERT_TRUE(WaitUntil([&] { return log.hasPublished(id); }));
    // Read back through the plain port by the desk: both listeners belong to one broker and share
    // its retained messages.
    EXPECT_EQ(testsupport::ReadRetained(broker.port(0), CourtTopic(CourtA, "state"), DeskLogin.user,
                                        DeskLogin.password),
              "over TLS");

    // A CA that did not sign the broker's certificate: the handshake fails, and says so.
    const std::string otherCa = broker.folder() + "/other";
    // Made by the same script for the same address, so that the CA is the one thing that does not
    // match.
    ASSERT_TRUE(RunScript({CertificateScript(), otherCa, "server", "127.0.0.1"}));
    settings.caFile = QString::fromStdString(otherCa + "/ca.crt");
    // An id of its own, as a broker drops the older of two clients using the same one; the last
    // check needs the court's connection to be left alone.
    settings.clientId = "court-A-stranger";
    MqttClient stranger;
    stranger.start(settings);
    // Has a status of its own, apart from Disconnected, so a certificate problem can be told from
    // a broker that is merely away.
    EXPECT_TRUE(WaitUntil([&] { return stranger.status() == MqttClient::Status::TlsFailed; }));
    EXPECT_EQ(court.status(), MqttClient::Status::Connected);
}

}  // namespace
