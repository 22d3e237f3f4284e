/*
 * Plays thousands of random matches with undos and checks the engine's state after every step
 * against rules written out here. PlayRandomMatch draws the toss, then rallies or undos until each
 * game ends, and starts the next game from the engine's proposal. CheckLog inspects the whole
 * rally log after each step and hands singles records to CheckSinglesRecord, while IsWon decides
 * independently whether the game should be over. Every draw comes from one seeded generator, so
 * adding, removing or reordering a draw changes all the matches after it.
 */
#include "match_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

namespace {

bool atLeft(std::uint8_t court) { return court == engine::LF || court == engine::LB; }
bool isEven(std::uint8_t court) { return court == engine::LF || court == engine::RF; }

// The laws' own wording: the first to the points to win with a two-point lead, or to the cap.
bool IsWon(engine::ScoringSystem scoring, int a, int b)
{
    // These limits are written out instead of read from the engine's RulesOf, so a wrong value
    // there shows up as a mismatch.
    const int win = scoring == engine::ScoringSystem::Points15 ? 15 : 21;
    const int cap = scoring == engine::ScoringSystem::Points15 ? 21 : 30;
    const int high = std::max(a, b);
    // At 21 points, 21-20 is not won and 22-20 is, while 30-29 is won by the cap alone.
    return high >= win && (high - std::min(a, b) >= 2 || high == cap);
}

// Singles: the winner of each rally serves the next, both players in the courts of the server's
// score parity, diagonally opposite; players 1 and 3 mark the empty courts.
void CheckSinglesRecord(const engine::RallyRecord& r, const engine::RallyRecord* before)
{
    const std::uint8_t server = r.ServerPlayer;
    ASSERT_TRUE(server == 0 || server == 2);
    const std::uint8_t receiver = 2 - server;
    if (before != nullptr) {
        // This also holds when the ends change in a deciding game. A left player going from 10-3
        // to 11 is recorded as 3-11: the left score did not rise, and the server is now at the
        // right.
        ASSERT_EQ(atLeft(r.ServerPosition), r.LeftScore > before->LeftScore);
    }
    ASSERT_EQ(isEven(r.Position[receiver]), isEven(r.ServerPosition));
    ASSERT_NE(atLeft(r.Position[receiver]), atLeft(r.ServerPosition));
    ASSERT_NE(isEven(r.Position[1]), isEven(r.Position[0]));
    ASSERT_NE(isEven(r.Position[3]), isEven(r.Position[2]));
}

// The invariants every operation keeps on records 0..CurrentRally; later records are empty.
void CheckLog(const engine::MatchState& s)
{
    ASSERT_GE(s.CurrentRally, 0);
    // The longest games end 21-20 and 30-29, which puts the last record at 41 or 59.
    ASSERT_LT(s.CurrentRally, s.Scoring == engine::ScoringSystem::Points15 ? 42 : 60);
    for (int k = 0; k <= s.CurrentRally; ++k) {
        const auto& r = s.RallyLog[static_cast<std::size_t>(k)];
        SCOPED_TRACE(testing::Message() << "record " << k);
        // Sorting a copy shows that the four players fill four different courts and leaves the
        // record itself unchanged.
        std::array<std::uint8_t, 4> courts = r.Position;
        std::sort(courts.begin(), courts.end());
        ASSERT_EQ(courts, (std::array<std::uint8_t, 4>{0, 1, 2, 3}));
        ASSERT_EQ(atLeft(r.Position[0]), atLeft(r.Position[1]));
        ASSERT_EQ(atLeft(r.Position[2]), atLeft(r.Position[3]));
        ASSERT_EQ(r.Position[r.ServerPlayer], r.ServerPosition);
        const int serversScore = atLeft(r.ServerPosition) ? r.LeftScore : r.RightScore;
        ASSERT_EQ(isEven(r.ServerPosition), serversScore % 2 == 0);
        // Each rally adds one point, so the record index equals the total score; changing ends
        // swaps the two scores and keeps the sum.
        ASSERT_EQ(r.LeftScore + r.RightScore, k);
        if (s.Discipline == engine::Discipline::Singles)
            CheckSinglesRecord(r, k == 0 ? nullptr : &s.RallyLog[static_cast<std::size_t>(k - 1)]);
    }
    // An undo or a new game therefore has to clear the records it leaves behind, not just move
    // CurrentRally back.
    for (std::size_t k = static_cast<std::size_t>(s.CurrentRally) + 1; k < s.RallyLog.size(); ++k)
        ASSERT_EQ(s.RallyLog[k], engine::RallyRecord{});
}

// Plays one match at random, with undos, through to its end; returns the winner.
int PlayRandomMatch(std::mt19937& rng, engine::ScoringSystem scoring, engine::Discipline discipline)
{
    std::uniform_int_distribution<int> percent(0, 99);
    engine::MatchState s;
    // About a fifth of the matches run with a mid-game interval of zero.
    s.IntervalMidGame = percent(rng) < 20 ? 0 : 60;
    s.IntervalInterGame = 120;
    s.IntervalBeforeFinal = 120;
    const bool singles = discipline == engine::Discipline::Singles;
    // Singles draws only player 0 or 2; doubles draws any of the four.
    const auto server = static_cast<std::uint8_t>(singles ? percent(rng) % 2 * 2 : percent(rng) % 4);
    const auto receivers = engine::ReceiverCandidates(discipline, server);
    const auto receiver = receivers[static_cast<std::size_t>(percent(rng)) % receivers.size()];
    // Braced arguments are evaluated left to right, so these draws keep a fixed order.
    driver::StartMatch(s, {percent(rng) < 50, server, receiver, percent(rng) < 30, scoring, discipline});
    EXPECT_EQ(s.Discipline, discipline);
    const bool oneGame = s.OneGameMatch;

    for (int games = 0; games < 3; ++games) {
        // A fresh judgement for each game keeps the finished game's gameOver from ending the loop
        // at once.
        engine::Judgement j;
        while (!j.gameOver) {
            const int roll = percent(rng);
            // Rolls 0-11 undo, 12-55 give the rally to the left and 56-99 to the right. An undo
            // can also come up at 0-0, where the log must still pass CheckLog. None follows the
            // end of a game, because the loop stops there.
            if (roll < 12)
                j = driver::Undo(s);
            else
                j = driver::Rally(s, roll < 56 ? 'L' : 'R');
            CheckLog(s);
            // A failed ASSERT leaves only the helper it stands in, so the failure has to be looked
            // for here to stop the match.
            if (testing::Test::HasFatalFailure())
                return 0;
            // A game ends exactly when the score first wins it, and never sooner.
            const auto& now = driver::Current(s);
            if (j.gameOver != IsWon(scoring, now.LeftScore, now.RightScore)) {
                ADD_FAILURE() << "game over " << j.gameOver << " at " << now.LeftScore << "-" << now.RightScore;
                return 0;
            }
        }
        const int won = std::max(s.GamesWonPair1, s.GamesWonPair2);
        const int lost = std::min(s.GamesWonPair1, s.GamesWonPair2);
        EXPECT_EQ(s.GamesWonPair1 + s.GamesWonPair2, games + 1);
        if (j.matchOver) {
            // A three-game match ends 2-0 or 2-1, a one-game match 1-0.
            EXPECT_EQ(won, oneGame ? 1 : 2);
            EXPECT_LT(lost, won);
            EXPECT_FALSE(j.nextGame);
            return s.GamesWonPair1 > s.GamesWonPair2 ? 1 : 2;
        }
        EXPECT_FALSE(oneGame);
        EXPECT_TRUE(j.nextGame);
        EXPECT_EQ(s.GameNo, games + 1);
        // The umpire sometimes changes the proposed server or receiver (in singles there is none
        // to change to).
        const auto p = engine::ProposeNextGame(s);
        EXPECT_EQ(p.servers.size(), singles ? 1U : 2U);
        // The two items are 0 and 1, so 1 - proposed picks the other one. In singles the test
        // stops before drawing a number.
        const auto pick = [&](int proposed) { return !singles && percent(rng) < 25 ? 1 - proposed : proposed; };
        const std::uint8_t nextServer = p.servers[static_cast<std::size_t>(pick(p.serverItem))];
        const std::uint8_t nextReceiver = p.receivers[static_cast<std::size_t>(pick(p.receiverItem))];
        EXPECT_TRUE(engine::StartAGame(s, {{}, nextServer}, {{}, nextReceiver}));
        // The winners of the last game serve first.
        EXPECT_EQ(nextServer / 2 + 1, j.creditedPair);
        // The new game must start with record 0 in order and nothing left over from the game
        // before.
        CheckLog(s);
    }
    ADD_FAILURE() << "a match went past three games";
    return 0;
}

TEST(RandomMatches, EveryStepKeepsTheLogConsistentAndEveryMatchHasOneWinner)
{
    for (const auto discipline : {engine::Discipline::Doubles, engine::Discipline::Singles}) {
        for (const auto scoring : {engine::ScoringSystem::Points21, engine::ScoringSystem::Points15}) {
            // Seeding inside the loops gives each combination its own sequence, whatever the other
            // combinations drew.
            std::mt19937 rng(20261214);
            // Indexed by the returned winner; slot 0 counts matches abandoned after a failure.
            std::array<int, 3> winners{};
            for (int match = 0; match < 3000; ++match) {
                SCOPED_TRACE(testing::Message()
                             << "match " << match << " of " << (scoring == engine::ScoringSystem::Points15 ? 15 : 21)
                             << (discipline == engine::Discipline::Singles ? ", singles" : ", doubles"));
                const int winner = PlayRandomMatch(rng, scoring, discipline);
                ++winners[static_cast<std::size_t>(winner)];
                // Stops at the first match with any failure, including a non-fatal one, so the
                // trace names that match and later ones add no noise.
                if (HasFailure())
                    return;
            }
            EXPECT_EQ(winners[0], 0);
            // Both pairs must win at least once in 3000 matches, which an engine crediting one
            // pair every time would not pass.
            EXPECT_GT(winners[1], 0);
            EXPECT_GT(winners[2], 0);
        }
    }
}

}  // namespace
