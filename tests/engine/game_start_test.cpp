/*
 * Checks how the engine places the players in record 0 of the rally log when a game starts, and
 * how a change of ends mirrors a record. First games come from the driver's toss. Later games are
 * mostly staged by setting GameNo and LastRallyLeft on a fresh match and calling StartAGame with
 * names, which saves playing a whole game.
 */
#include "match_driver.h"

#include "engine/courts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using engine::LB;
using engine::LF;
using engine::RB;
using engine::RF;
using Courts = std::array<std::uint8_t, 4>;

TEST(GameStart, FirstGamePlacesBothFirstPlayersInEvenCourtsDiagonally)
{
    struct Case {
        bool pair1OnLeft;
        std::uint8_t server, receiver;
        Courts courts;
        std::uint8_t serverCourt;
        engine::PlayerTable order;
    };
    // Courts are listed by player, 0 and 1 being one pair, 2 and 3 the other. In the first row
    // server 1 stands in LF and receiver 3 in RF, with their partners 0 and 2 in LB and RB.
    // Serving 1 to 3 gives OrderTableB from either end.
    const Case cases[] = {
        {true, 1, 3, {LB, LF, RB, RF}, LF, engine::OrderTableB},
        {true, 0, 2, {LF, LB, RF, RB}, LF, engine::OrderTableB},
        {false, 2, 0, {RF, RB, LF, LB}, LF, engine::OrderTableA},
        {false, 1, 3, {RB, RF, LB, LF}, RF, engine::OrderTableB},
        {true, 3, 0, {LF, LB, RB, RF}, RF, engine::OrderTableB},
    };
    for (const Case& c : cases) {
        // Without the casts the 8-bit player numbers would print as characters.
        SCOPED_TRACE(testing::Message() << c.pair1OnLeft << " " << int(c.server) << " to "
                                        << int(c.receiver));
        const auto s = driver::NewMatch({c.pair1OnLeft, c.server, c.receiver});
        const auto& r = s.RallyLog[0];
        EXPECT_EQ(r.Position, c.courts);
        EXPECT_EQ(r.ServerPlayer, c.server);
        EXPECT_EQ(r.ServerPosition, c.serverCourt);
        EXPECT_EQ(r.LeftScore, 0);
        EXPECT_EQ(r.RightScore, 0);
        EXPECT_EQ(s.ServiceOrder, c.order);
        EXPECT_EQ(s.GameFirstServer, c.server);
        EXPECT_EQ(s.GameFirstReceiver, c.receiver);
    }
}

TEST(GameStart, EveryGameStartsFromAnEmptyLog)
{
    auto s = driver::NewMatch();
    driver::PlayTo(s, 20, 3);
    driver::Play(s, "L");  // 21-3: game over, GameNo 1
    driver::StartProposedGame(s);
    EXPECT_EQ(s.CurrentRally, 0);
    EXPECT_FALSE(s.IntervalPointReached);
    EXPECT_FALSE(s.WinningPointsReached);
    // The 24 rallies of the 21-3 game filled records 1 to 24, which must be blank again. Record 0
    // is left out because it holds the new game's start.
    for (std::size_t k = 1; k < s.RallyLog.size(); ++k)
        EXPECT_EQ(s.RallyLog[k], engine::RallyRecord{}) << k;
}

// The winners of the previous game's last rally serve first, from the other end.
TEST(GameStart, LaterGamesPutTheFirstServerAtTheEndOppositeTheLastRallysWinner)
{
    struct Case {
        bool lastRallyLeft;
        Courts courts;
        std::uint8_t serverCourt;
    };
    const Case cases[] = {
        {true, {RB, RF, LB, LF}, RF},
        {false, {LB, LF, RB, RF}, LF},
    };
    for (const Case& c : cases) {
        engine::MatchState s = driver::NewMatch();
        s.GameNo = 1;
        s.LastRallyLeft = c.lastRallyLeft;
        // A name without an index is looked up among the players: "B" is player 1 and "D" player
        // 3.
        ASSERT_TRUE(engine::StartAGame(s, {"B"}, {"D"}));
        EXPECT_EQ(s.RallyLog[0].Position, c.courts);
        EXPECT_EQ(s.RallyLog[0].ServerPosition, c.serverCourt);
        EXPECT_EQ(s.RallyLog[0].ServerPlayer, 1);
        EXPECT_EQ(s.RallyLog[0].LeftScore + s.RallyLog[0].RightScore, 0);
        EXPECT_EQ(s.StartLog[0], s.RallyLog[0]);
        EXPECT_EQ(s.ServiceOrder, engine::OrderTableB);  // 1 to 3
    }
}

TEST(GameStart, LaterGamesMatchNamesWithTheHighestIndexWinningAndNoMatchKeepingTheOldValue)
{
    engine::MatchState s = driver::NewMatch({true, 0, 2});  // game 1: A serves to C
    s.GameNo = 1;
    s.PlayerNames = {"X", "X", "C", "D"};
    // "X" fits players 0 and 1, so 1 is taken. "nobody" fits none, so receiver 2 stays from game
    // 1.
    ASSERT_TRUE(engine::StartAGame(s, {"X"}, {"nobody"}));
    EXPECT_EQ(s.GameFirstServer, 1);
    EXPECT_EQ(s.GameFirstReceiver, 2);

    // A pick from the list names its player even where names repeat.
    ASSERT_TRUE(engine::StartAGame(s, {"X", 0}, {"D", 3}));
    EXPECT_EQ(s.GameFirstServer, 0);
    EXPECT_EQ(s.GameFirstReceiver, 3);
}

TEST(GameStart, TypedNamesFromOnePairKeepThePreviousFirstPlayers)
{
    engine::MatchState s = driver::NewMatch({true, 0, 2});
    s.GameNo = 1;
    // A and B are partners and cannot serve to each other, so both names are dropped and 0 to 2
    // stays.
    ASSERT_TRUE(engine::StartAGame(s, {"A"}, {"B"}));
    EXPECT_EQ(s.GameFirstServer, 0);
    EXPECT_EQ(s.GameFirstReceiver, 2);
    EXPECT_EQ(s.RallyLog[0].Position[0], engine::LF);  // LastRallyLeft false
    EXPECT_EQ(s.RallyLog[0].Position[2], engine::RF);
}

TEST(GameStart, GameNumberOutsideTheMatchTouchesNothing)
{
    engine::MatchState s = driver::NewMatch();
    driver::Play(s, "LLR");
    // Games count from 0, so 2 is the last valid number. The refusal has to come before the log is
    // cleared, or the three rallies would be lost.
    s.GameNo = 3;
    const engine::MatchState before = s;
    EXPECT_FALSE(engine::StartAGame(s, {"A"}, {"C"}));
    EXPECT_EQ(s.RallyLog, before.RallyLog);
    EXPECT_EQ(s.CurrentRally, 3);
}

TEST(ChangeEnds, MirrorsEveryoneAndSwapsTheScores)
{
    EXPECT_EQ(engine::OppositeSide(LF), RF);
    EXPECT_EQ(engine::OppositeSide(LB), RB);
    EXPECT_EQ(engine::OppositeSide(RF), LF);
    EXPECT_EQ(engine::OppositeSide(RB), LB);
    for (std::uint8_t court = 0; court < 4; ++court)
        EXPECT_EQ(engine::OppositeSide(engine::OppositeSide(court)), court);

    engine::MatchState s;
    // Player 2 serves from LB at 11-7. After the change the same player serves from RB at 7-11:
    // courts and scores swap, the server's number does not.
    s.RallyLog[18] = {{LF, RF, LB, RB}, LB, 2, 11, 7};
    engine::ChangeEnds(s, 18);
    const engine::RallyRecord expected{{RF, LF, RB, LB}, RB, 2, 7, 11};
    EXPECT_EQ(s.RallyLog[18], expected);
    engine::ChangeEnds(s, 18);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(s.RallyLog[18], (engine::RallyRecord{{LF, RF, LB, RB}, LB, 2, 11, 7}));
}

}  // namespace
