// Courts on a real broker as real processes: the last will says when a court's program dies,
// and another laptop takes the court's match over from the journal the broker retains, going
// on to the same score sheet as the match played straight through.

#include "driven_program.h"

#include "tests/support/mosquitto_broker.h"
#include "tests/support/test_mqtt_client.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string Court = "sukoran/1/t/courts/1/";

bool WriteNetworkSettings(const DrivenProgram& program, std::uint16_t port)
{
    QFile ini(program.Path("sukoran.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    const std::string bytes = "[Network]\r\nBroker=127.0.0.1\r\nPort=" + std::to_string(port)
        + "\r\nTournament=t\r\nCourt=1\r\n";
    return ini.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Polls the broker until `topic` retains `wanted`; false after ten seconds.
bool Retains(std::uint16_t port, const std::string& topic, const std::string& wanted)
{
    for (int i = 0; i < 100; ++i) {
        if (testsupport::ReadRetained(port, topic) == wanted)
            return true;
        QThread::msleep(100);
    }
    return false;
}

std::vector<Press> TwoGamesToNone()
{
    std::vector<Press> p;
    Add(p, "toss");
    Add(p, "server 0");
    Add(p, "receiver 0");
    Add(p, "love");
    Add(p, "L", 11);
    Add(p, "R", 5);
    Add(p, "L", 10);  // 21-5
    Add(p, "love");
    Add(p, "R", 21);  // pair 1 at the right end: 2-0
    Add(p, "save");
    return p;
}

TEST(CourtOnTheNetwork, ALaptopThatDiesIsOfflineAndAnotherTakesItsMatchToTheSameSheet)
{
    testsupport::MosquittoBroker broker;
    ASSERT_TRUE(broker.isRunning()) << broker.error();
    const std::vector<Press> presses = TwoGamesToNone();
    const int count = static_cast<int>(presses.size());

    // Straight through, on a court of another tournament's broker: the sheet to match.
    std::string straight;
    {
        DrivenProgram alone;
        ASSERT_TRUE(alone.Start(0));
        ASSERT_TRUE(alone.Make(presses, 0, count)) << alone.Output();
        straight = ReadAll(alone.SheetPath());
    }
    ASSERT_TRUE(straight.starts_with("\x8A\xFA\x93\xFA\t2026")) << straight;

    DrivenProgram first;
    ASSERT_TRUE(WriteNetworkSettings(first, broker.port()));
    ASSERT_TRUE(first.Start(0)) << first.Output();
    ASSERT_TRUE(Retains(broker.port(), Court + "online", "1"));
    const int killedAt = 40;
    ASSERT_TRUE(first.Make(presses, 0, killedAt)) << first.Output();
    const std::string journal = ReadAll(QDir(first.Path("matches")).filePath(
        QDir(first.Path("matches")).entryList({QStringLiteral("*.journal")}, QDir::Files).value(0)));
    ASSERT_TRUE(Retains(broker.port(), Court + "journal", journal));
    first.Kill();
    // The broker tells the desk at once: its last will.
    EXPECT_TRUE(Retains(broker.port(), Court + "online", "0"));

    DrivenProgram second;  // another laptop: a folder of its own
    ASSERT_TRUE(WriteNetworkSettings(second, broker.port()));
    ASSERT_TRUE(second.Start(killedAt)) << second.Output();
    bool asked = false;
    for (int i = 0; i < 100 && !asked; ++i) {
        second.ReadOutput(100);
        for (const std::string& box : second.Boxes())
            asked = asked || box == reinterpret_cast<const char*>(u8"コート 1 の試合を引き継ぎますか？");
    }
    ASSERT_TRUE(asked) << second.Output();
    ASSERT_TRUE(second.Make(presses, killedAt, count)) << second.Output();
    EXPECT_EQ(ReadAll(second.SheetPath()), straight);
}

}  // namespace
