/*
 * Checks how the rally log grows and shrinks. Record 0 is the state at love all and record k the
 * state after rally k, with courts, server and score, and CurrentRally is the index of the latest
 * record. Winning a rally appends a record, while undo blanks the latest one and steps back. The
 * tests also cover both limits of the log, empty and full, and the score flags that undo may have
 * to clear.
 */
#include "match_driver.h"

#include <gtest/gtest.h>

namespace {

using engine::LB;
using engine::LF;
using engine::RB;
using engine::RF;

TEST(Rally, WorkedExampleRecordByRecord)
{
    // Pair 1 at the left, player 1 serves first to player 3.
    auto s = driver::NewMatch({true, 1, 3});
    struct Step {
        char end;
        engine::RallyRecord record;
    };
    // Player 1 starts in LF. The left wins, so players 0 and 1 swap and player 1 serves at 1-0
    // from LB. At 2-0 the right wins: nobody moves, and player 2 serves from RB because the
    // right's score, 1, is odd. Service passes 1, 2, 0, 3 and back to 1.
    const Step steps[] = {
        {'L', {{LF, LB, RB, RF}, LB, 1, 1, 0}}, {'L', {{LB, LF, RB, RF}, LF, 1, 2, 0}},
        {'R', {{LB, LF, RB, RF}, RB, 2, 2, 1}}, {'R', {{LB, LF, RF, RB}, RF, 2, 2, 2}},
        {'L', {{LB, LF, RF, RB}, LB, 0, 3, 2}}, {'L', {{LF, LB, RF, RB}, LF, 0, 4, 2}},
        {'R', {{LF, LB, RF, RB}, RB, 3, 4, 3}}, {'L', {{LF, LB, RF, RB}, LB, 1, 5, 3}},
    };
    EXPECT_EQ(s.RallyLog[0], (engine::RallyRecord{{LB, LF, RB, RF}, LF, 1, 0, 0}));
    int k = 0;
    for (const Step& step : steps) {
        ++k;
        driver::Rally(s, step.end);
        EXPECT_EQ(s.CurrentRally, k);
        EXPECT_EQ(s.RallyLog[static_cast<std::size_t>(k)], step.record) << "record " << k;
        EXPECT_EQ(s.LastRallyLeft, step.end == 'L');
    }
}

TEST(Undo, AtLoveAllChangesNothing)
{
    auto s = driver::NewMatch();
    const auto before = s;
    EXPECT_EQ(engine::Undo(s), 0);
    EXPECT_EQ(s.RallyLog, before.RallyLog);
    EXPECT_EQ(s.CurrentRally, 0);
}

TEST(Undo, RemovesTheLatestRecordAndRestoresTheOneBefore)
{
    auto s = driver::NewMatch({true, 1, 3});
    driver::Play(s, "LLR");
    const auto afterTwo = s.RallyLog[2];
    // The result is the number of the rally taken back, which is why undo at love all gives 0.
    EXPECT_EQ(engine::Undo(s), 3);
    EXPECT_EQ(s.CurrentRally, 2);
    EXPECT_EQ(s.RallyLog[2], afterTwo);
    // The removed record must be blank again, since records past CurrentRally are kept empty.
    EXPECT_EQ(s.RallyLog[3], engine::RallyRecord{});
    driver::Play(s, "R");
    EXPECT_EQ(s.RallyLog[3], (engine::RallyRecord{{LB, LF, RB, RF}, RB, 2, 2, 1}));
}

TEST(Undo, ClearsTheIntervalAndWinningFlagsOnlyBelowTheirScores)
{
    struct Case {
        engine::ScoringSystem scoring;
        int left, right;
        bool intervalAfter, winningAfter;
    };
    const auto P21 = engine::ScoringSystem::Points21;
    const auto P15 = engine::ScoringSystem::Points15;
    // Undo from left-right back by the left side's last point.
    const Case cases[] = {
        {P21, 11, 9, false, false}, {P21, 12, 10, true, false}, {P21, 21, 20, true, false}, {P21, 22, 21, true, true},
        {P15, 8, 6, false, false},  {P15, 9, 7, true, false},   {P15, 15, 14, true, false}, {P15, 16, 15, true, true},
    };
    // The flags follow the score that remains. From 11-9 undo leaves 10-9, below 11, so the
    // interval flag clears; from 12-10 it leaves 11-10 and the flag stays. From 22-21 it leaves
    // 21-21, where the winning flag stays although nobody has won the game.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "-" << c.right << (c.scoring == P15 ? " of 15" : " of 21"));
        auto s = driver::NewMatch({true, 0, 2, false, c.scoring}, 60, 0, 0);
        driver::PlayTo(s, c.left - 1, c.right);
        driver::Rally(s, 'L');
        driver::Undo(s);
        EXPECT_EQ(s.IntervalPointReached, c.intervalAfter);
        EXPECT_EQ(s.WinningPointsReached, c.winningAfter);
    }
}

TEST(Rally, AFullLogIsRefusedWithoutChange)
{
    auto s = driver::NewMatch();
    // Moving only the index to the last slot imitates a full log without playing that many
    // rallies; one more record would fall outside the array.
    s.CurrentRally = engine::LogLength - 1;
    const auto before = s.RallyLog;
    EXPECT_FALSE(engine::LeftWins(s));
    EXPECT_FALSE(engine::RightWins(s));
    EXPECT_EQ(s.CurrentRally, engine::LogLength - 1);
    EXPECT_EQ(s.RallyLog, before);
}

}  // namespace
