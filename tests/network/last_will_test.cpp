// The broker's side of the last will: a court's program killed outright (no DISCONNECT, no
// close of its own) turns its `online` to 0.

#include "tests/network/network_test_paths.h"
#include "tests/network/wait_until.h"
#include "tests/support/mosquitto_broker.h"
#include "tests/support/test_mqtt_client.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using networktest::WaitUntil;
using testsupport::MosquittoBroker;
using testsupport::ReadRetained;

TEST(LastWill, TurnsOnlineToZeroWhenTheProgramIsKilled)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    const std::string online = "sukoran/1/t/courts/1/online";
    QProcess court;
    // The child process gets the port, its client id and the topic it is to keep at "1".
    court.start(QString::fromUtf8(networktest::WillHolderPath()),
                {QString::number(broker.port()), "court-1", QString::fromStdString(online)});
    ASSERT_TRUE(court.waitForStarted());
    // The child's line is the sign that it has finished setting up; killing it earlier could come
    // before the broker holds its will. The retained "1" is then checked so that a later "0" is a
    // real change.
    ASSERT_TRUE(WaitUntil([&] { return court.canReadLine(); })) << broker.log();
    ASSERT_EQ(court.readLine(), "online\n");
    ASSERT_EQ(ReadRetained(broker.port(), online), "1");

    court.kill();  // SIGKILL
    ASSERT_TRUE(court.waitForFinished());
    EXPECT_EQ(court.exitStatus(), QProcess::CrashExit);

    // The broker publishes the will only once it notices the lost connection, so the value is
    // polled.
    EXPECT_TRUE(WaitUntil([&] { return ReadRetained(broker.port(), online) == "0"; }))
        << broker.log();
    // This log line ties the "0" to a connection that broke off, not to an orderly disconnect.
    EXPECT_NE(broker.log().find("Client court-1 closed its connection"), std::string::npos)
        << broker.log();
}

}  // namespace
