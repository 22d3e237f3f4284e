#include "match_driver.h"

#include "engine/courts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::LB;
using engine::LF;
using engine::RB;
using engine::RF;

const auto Singles = engine::Discipline::Singles;
const auto P21 = engine::ScoringSystem::Points21;
const auto P15 = engine::ScoringSystem::Points15;

driver::TossChoice SinglesToss(bool pair1OnLeft, std::uint8_t server, bool oneGame = false,
                               engine::ScoringSystem scoring = P21)
{
    return {pair1OnLeft, server, static_cast<std::uint8_t>(2 - server), oneGame, scoring, Singles};
}

bool AtLeft(std::uint8_t court) { return court == LF || court == LB; }
bool IsEven(std::uint8_t court) { return court == LF || court == RF; }

// The laws of singles for one record after rally k: the winner of the rally serves, both
// players stand in their even courts when his score is even and in their odd courts when it
// is odd, diagonally opposite, and the players who do not play mark the empty courts.
void ExpectSinglesCourts(const engine::RallyRecord& r, const engine::RallyRecord* before)
{
    const std::uint8_t server = r.ServerPlayer;
    ASSERT_TRUE(server == 0 || server == 2);
    if (before != nullptr) {
        const bool leftWon = r.LeftScore > before->LeftScore;
        EXPECT_EQ(AtLeft(r.Position[server]), leftWon);
    }
    const int serversScore = AtLeft(r.Position[server]) ? r.LeftScore : r.RightScore;
    EXPECT_EQ(IsEven(r.Position[server]), serversScore % 2 == 0);
    EXPECT_EQ(r.Position[2 - server], engine::OppositeSide(r.Position[server]));
    EXPECT_EQ(r.ServerPosition, r.Position[server]);
    EXPECT_EQ(r.Position[1], engine::PartnerCourt(r.Position[0]));
    EXPECT_EQ(r.Position[3], engine::PartnerCourt(r.Position[2]));
}

void ExpectWholeLogFollowsTheLaws(const engine::MatchState& s)
{
    for (int k = 0; k <= s.CurrentRally; ++k) {
        SCOPED_TRACE(testing::Message() << "record " << k);
        const auto& r = s.RallyLog[static_cast<std::size_t>(k)];
        ExpectSinglesCourts(r, k == 0 ? nullptr : &s.RallyLog[static_cast<std::size_t>(k - 1)]);
    }
}

// Written from the laws: the server's score decides both players' courts, the winner serves.
TEST(SinglesRally, BothPlayersFollowTheServersScoreFromEitherEndAndEitherFirstServer)
{
    struct Step {
        char end;
        std::uint8_t player0, player2, server;
    };
    struct Case {
        const char* name;
        bool pair1OnLeft;
        std::uint8_t firstServer;
        std::uint8_t start0, start2;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"player 0 serves from the left", true, 0, LF, RF,
         {{'L', LB, RB, 0}, {'L', LF, RF, 0}, {'R', LB, RB, 2}, {'R', LF, RF, 2}, {'L', LB, RB, 0},
          {'R', LB, RB, 2}, {'L', LF, RF, 0}}},
        {"player 2 serves from the right", true, 2, LF, RF,
         {{'R', LB, RB, 2}, {'L', LB, RB, 0}, {'L', LF, RF, 0}, {'R', LF, RF, 2}}},
        {"player 0 serves from the right", false, 0, RF, LF,
         {{'R', RB, LB, 0}, {'R', RF, LF, 0}, {'L', RB, LB, 2}, {'L', RF, LF, 2}}},
        {"player 2 serves from the left", false, 2, RF, LF,
         {{'L', RB, LB, 2}, {'R', RB, LB, 0}, {'R', RF, LF, 0}, {'R', RB, LB, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = driver::NewMatch(SinglesToss(c.pair1OnLeft, c.firstServer));
        const auto& start = s.RallyLog[0];
        EXPECT_EQ(start.Position[0], c.start0);
        EXPECT_EQ(start.Position[2], c.start2);
        EXPECT_EQ(start.ServerPlayer, c.firstServer);
        EXPECT_EQ(start.ServerPosition, c.firstServer == 0 ? c.start0 : c.start2);
        int k = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(testing::Message() << "rally " << ++k << " won at " << step.end);
            driver::Rally(s, step.end);
            const auto& r = driver::Current(s);
            EXPECT_EQ(r.Position[0], step.player0);
            EXPECT_EQ(r.Position[2], step.player2);
            EXPECT_EQ(r.ServerPlayer, step.server);
            EXPECT_EQ(r.ServerPosition, step.server == 0 ? step.player0 : step.player2);
        }
        ExpectWholeLogFollowsTheLaws(s);
    }
}

TEST(SinglesRally, OnlyTheTwoPlayersHaveNamesAndTheOpponentIsTheOnlyOtherServer)
{
    const auto s = driver::NewMatch(SinglesToss(true, 0));
    EXPECT_EQ(s.Discipline, Singles);
    EXPECT_EQ(s.PlayerNames, (std::array<std::string, 4>{"A", "", "C", ""}));
    EXPECT_EQ(s.ServiceOrder, engine::OpponentOf);
    EXPECT_EQ(s.GameFirstServer, 0);
    EXPECT_EQ(s.GameFirstReceiver, 2);
    EXPECT_EQ(engine::ReceiverCandidates(Singles, 0), (engine::PlayerChoices{{2, 0}, 1}));
    EXPECT_EQ(engine::ReceiverCandidates(Singles, 2), (engine::PlayerChoices{{0, 0}, 1}));
}

// Deuce games to the last tie: 29-all at 21 points, 20-all at 15. Every record keeps the laws,
// the calls are those of doubles, and the cap ends the game.
TEST(SinglesRally, DeuceGamesKeepTheCourtsToTheCap)
{
    struct Case {
        engine::ScoringSystem scoring;
        std::uint8_t firstServer;
        bool pair1OnLeft;
    };
    for (const Case& c : {Case{P21, 0, true}, Case{P21, 2, false}, Case{P15, 2, true}, Case{P15, 0, false}}) {
        const engine::ScoringRules& rules = engine::RulesOf(c.scoring);
        SCOPED_TRACE(testing::Message() << rules.pointsToWin << " points, first server " << int(c.firstServer));
        auto s = driver::NewMatch(SinglesToss(c.pair1OnLeft, c.firstServer, false, c.scoring), 0);
        EXPECT_EQ(driver::PlayTo(s, rules.tiePoint, rules.tiePoint).message, driver::Text(texts::Deuce));
        const int last = rules.cap - 1;
        EXPECT_EQ(driver::PlayTo(s, last, last).message, driver::Text(texts::GamePoint));
        const auto j = driver::Rally(s, 'R');
        EXPECT_TRUE(j.gameOver);
        ExpectWholeLogFollowsTheLaws(s);
        EXPECT_EQ(j.creditedPair, c.pair1OnLeft ? 2 : 1);
    }
}

// The previous game's winner serves first, from the even court at the end opposite to the one
// where he won its last rally; the set-up offers him alone, and his opponent alone.
TEST(SinglesGameStart, TheWinnerOfAGameServesTheNextWithNothingToChoose)
{
    struct Case {
        const char* name;
        std::string gameWinners;  // the end that wins each game played before, pair 1 starting left
        std::uint8_t server;
        std::uint8_t player0, player2;
    };
    const Case cases[] = {
        {"game 2 after player 0 won at the left", "L", 0, RF, LF},
        {"game 2 after player 2 won at the right", "R", 2, RF, LF},
        {"game 3 after player 2 won game 2 at the left", "LL", 2, LF, RF},
        {"game 3 after player 0 won game 2 at the right", "RR", 0, LF, RF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = driver::NewMatch(SinglesToss(true, 0));
        for (std::size_t g = 0; g < c.gameWinners.size(); ++g) {
            if (g > 0)
                driver::StartProposedGame(s);
            driver::WinGame(s, c.gameWinners[g]);
        }
        const auto p = engine::ProposeNextGame(s);
        EXPECT_EQ(p.servingPair, c.server == 0 ? 1 : 2);
        EXPECT_EQ(p.servers, (engine::PlayerChoices{{c.server, 0}, 1}));
        EXPECT_EQ(p.receivers, (engine::PlayerChoices{{static_cast<std::uint8_t>(2 - c.server), 0}, 1}));
        EXPECT_EQ(p.serverItem, 0);
        EXPECT_EQ(p.receiverItem, 0);
        driver::StartProposedGame(s);
        const auto& start = s.RallyLog[0];
        EXPECT_EQ(start.ServerPlayer, c.server);
        EXPECT_EQ(start.Position[0], c.player0);
        EXPECT_EQ(start.Position[2], c.player2);
        ExpectSinglesCourts(start, nullptr);
        EXPECT_EQ(s.GameFirstServer, c.server);
        EXPECT_EQ(s.GameFirstReceiver, 2 - c.server);
    }
}

TEST(SinglesGameStart, TheWinnerServesWhateverTheBoxesHold)
{
    auto s = driver::NewMatch(SinglesToss(true, 2));
    driver::WinGame(s, 'L');  // player 0
    // Picks of the loser or of players who do not play, and texts naming them or nobody.
    const std::pair<engine::Choice, engine::Choice> choices[] = {
        {{"C", 2}, {"A", 0}}, {{"", 1}, {"", 3}}, {{""}, {""}}, {{"C"}, {"nobody"}}};
    for (const auto& [server, receiver] : choices) {
        SCOPED_TRACE(testing::Message() << "server " << server.player << " '" << server.text << "'");
        ASSERT_TRUE(engine::StartAGame(s, server, receiver));
        EXPECT_EQ(s.GameFirstServer, 0);
        EXPECT_EQ(s.GameFirstReceiver, 2);
        EXPECT_EQ(s.RallyLog[0].ServerPlayer, 0);
        ExpectSinglesCourts(s.RallyLog[0], nullptr);
    }
    // Game 1 cannot start from a toss naming a player who does not play.
    s.GameNo = 0;
    s.MatchFirstServer = 1;
    EXPECT_FALSE(engine::StartAGame(s));
    s.MatchFirstServer = 0;
    s.MatchFirstReceiver = 3;
    EXPECT_FALSE(engine::StartAGame(s));
}

// In the deciding game both players change ends at the interval point; the record turned is the
// one of that rally, so its undo and the rallies after it keep the laws.
TEST(SinglesRally, TheChangeOfEndsInTheDecidingGameAndItsUndo)
{
    struct Case {
        engine::ScoringSystem scoring;
        bool oneGame;
        std::uint8_t leaderCourt, otherCourt;  // at the point, after the change
        std::uint8_t leaderCourtNext;          // one point later
    };
    // 11 is odd, 8 even.
    for (const Case& c : {Case{P21, false, RB, LB, RF}, Case{P15, false, RF, LF, RB}, Case{P21, true, RB, LB, RF}}) {
        const int point = engine::RulesOf(c.scoring).intervalPoint;
        SCOPED_TRACE(testing::Message() << point << (c.oneGame ? ", one-game match" : ", game 3"));
        auto s = driver::NewMatch(SinglesToss(true, 0, c.oneGame, c.scoring), 60);
        if (!c.oneGame) {
            driver::WinGame(s, 'L');  // player 0
            driver::StartProposedGame(s);
            driver::WinGame(s, 'L');  // player 2, at the left in game 2
            driver::StartProposedGame(s);
            ASSERT_EQ(s.GameNo, 2);
        }
        driver::PlayTo(s, point - 1, 3);
        const auto before = driver::Current(s);
        const auto j = driver::Rally(s, 'L');  // the player at the left reaches the point
        EXPECT_TRUE(j.endsChanged);
        EXPECT_TRUE(j.countdownStarted);
        const auto& turned = driver::Current(s);
        const std::uint8_t leader = engine::IsLeftEnd(before.Position[0]) ? 0 : 2;
        EXPECT_EQ(turned.ServerPlayer, leader);
        EXPECT_EQ(turned.LeftScore, 3);
        EXPECT_EQ(turned.RightScore, point);
        EXPECT_EQ(turned.Position[leader], c.leaderCourt);
        EXPECT_EQ(turned.Position[2 - leader], c.otherCourt);
        EXPECT_EQ(turned.ServerPosition, c.leaderCourt);
        ExpectSinglesCourts(turned, nullptr);

        // The leader wins again at his new end, then both rallies are taken back.
        driver::Rally(s, 'R');
        EXPECT_EQ(driver::Current(s).Position[leader], c.leaderCourtNext);
        driver::Undo(s);
        EXPECT_EQ(driver::Current(s), turned);
        driver::Undo(s);
        EXPECT_EQ(driver::Current(s), before);
        EXPECT_TRUE(driver::Rally(s, 'L').endsChanged);
        ExpectWholeLogFollowsTheLaws(s);
    }
}

TEST(SinglesRally, UndoAcrossAServiceChangeGivesTheServeBack)
{
    auto s = driver::NewMatch(SinglesToss(true, 0));
    driver::Play(s, "LLL");  // 3-0: player 0 serves from his odd court
    const auto serving = driver::Current(s);
    EXPECT_EQ(serving.Position[0], LB);
    driver::Rally(s, 'R');  // 3-1: the serve passes; both go to their odd courts
    EXPECT_EQ(driver::Current(s).ServerPlayer, 2);
    EXPECT_EQ(driver::Current(s).Position[2], RB);
    driver::Undo(s);
    EXPECT_EQ(driver::Current(s), serving);
    driver::Rally(s, 'L');  // 4-0: both to their even courts
    EXPECT_EQ(driver::Current(s).Position[0], LF);
    EXPECT_EQ(driver::Current(s).Position[2], RF);
    ExpectWholeLogFollowsTheLaws(s);
}

}  // namespace
