// Fifty simulated courts publishing real journals at a tournament's peak rate, a press per court
// every two seconds, to a real broker on the loopback: the desk takes every state of every
// court, in order, and each tile shows a state as that state arrives. Bounded: twelve presses a
// court, about 25 seconds. (The benchmark runs it longer and with 200 courts.)

#include "desk_harness.h"

#include "network/tournament_topics.h"
#include "tournament/court_state.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace desktest {
namespace {

constexpr int CourtCount = 50;
constexpr int PressesPerCourt = 12;
constexpr auto PressEvery = std::chrono::seconds(2);

TEST_F(DeskTest, FiftyCourtsAtThePeakRateLoseNothingAndComeInOrder)
{
    Start();
    std::mutex sentMutex;
    std::map<std::string, std::vector<std::int64_t>> sent;  // court -> the journal lengths of its states, in order
    std::atomic<bool> published{false};
    std::atomic<bool> failed{false};
    std::thread courts([&] {
        testsupport::TestMqttClient client(broker.port());
        std::deque<testsupport::SimulatedCourt> simulated;
        for (int c = 1; c <= CourtCount; ++c)
            simulated.emplace_back("t", std::to_string(c), static_cast<std::uint32_t>(c), LocalNow);
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < PressesPerCourt && !failed; ++round) {
            for (int c = 0; c < CourtCount && !failed; ++c) {
                // Each court's presses two seconds apart, the courts spread over the two seconds.
                std::this_thread::sleep_until(start + round * PressEvery + c * PressEvery / CourtCount);
                for (const testsupport::CourtMessage& m : simulated[static_cast<std::size_t>(c)].press()) {
                    if (!Taken(client.publish(m.topic, m.payload.toStdString(), true)))
                        failed = true;
                    if (m.topic.ends_with("/state")) {
                        const std::lock_guard<std::mutex> lock(sentMutex);
                        sent[std::to_string(c + 1)].push_back(tournament::ReadCourtState(m.payload)->journalBytes);
                    }
                }
            }
        }
        published = true;
    });

    // After the desk has taken each message (connected after its own handler): the state it took,
    // and whether the tile shows it.
    std::map<std::string, std::vector<std::int64_t>> taken;
    int tilesBehind = 0;
    QObject::connect(desk->network(), &DeskNetwork::messageReceived, desk.get(), [&](const QString& topic, const QByteArray& payload, bool) {
        const auto parsed = network::ParseTournamentTopic(topic.toStdString());
        if (!parsed || parsed->kind != network::TournamentTopic::Kind::Court || parsed->leaf != network::CourtLeaf::State)
            return;
        const desk::Court* court = desk->board().court(parsed->name);
        const auto state = tournament::ReadCourtState(payload);
        if (!court || !state || court->state != state) {
            ++tilesBehind;
            return;
        }
        taken[parsed->name].push_back(state->journalBytes);
        const CourtTileWidget* tile = desk->courts()->tile(parsed->name);
        if (!tile || tile->texts().gamesWon != desk::TileTextsOf(*court, QDateTime::currentDateTime(), 5).gamesWon
            || tile->texts().scores != desk::TileTextsOf(*court, QDateTime::currentDateTime(), 5).scores)
            ++tilesBehind;
    });
    const bool allIn = WaitUntil(
        [&] {
            if (!published)
                return false;
            const std::lock_guard<std::mutex> lock(sentMutex);
            for (const auto& [court, lengths] : sent) {
                if (taken[court].size() < lengths.size())
                    return false;
            }
            return true;
        },
        PressesPerCourt * 2000 + 30000);
    courts.join();
    ASSERT_FALSE(failed);
    ASSERT_TRUE(allIn);
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(CourtCount));
    for (const auto& [court, lengths] : sent) {
        SCOPED_TRACE(court);
        EXPECT_EQ(lengths.size(), static_cast<std::size_t>(PressesPerCourt));
        EXPECT_EQ(taken[court], lengths);  // every one, in the order sent
    }
    EXPECT_EQ(tilesBehind, 0);
    EXPECT_EQ(desk->courts()->tiles().size(), static_cast<std::size_t>(CourtCount));
    EXPECT_EQ(desk->board().unreadable(), 0u);
}

}  // namespace
}  // namespace desktest
