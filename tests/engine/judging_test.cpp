/*
 * Plays scripted matches through the driver and checks what the engine judges after a rally or an
 * undo: the call, the interval countdown, the change of ends, the end of a game and the pair
 * credited with it. States in later games are reached by playing the earlier games, not by setting
 * scores by hand. 'L' and 'R' name an end of the court, not a pair, so the pair behind a letter
 * changes when the next game starts and at the interval point of a deciding game. Driver calls
 * change the state passed to them, so the order of rallies and undos within a test matters and
 * every case starts from a fresh state.
 */
#include "match_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using driver::Countdown;
using driver::Text;

// Match situations in which a game is being played, each reached by real play.
enum class Game { First, SecondLeftHasAGame, SecondRightHasAGame, Third, OneGameMatch };

using engine::ScoringSystem;

using engine::Discipline;

// The mid-game interval is given in seconds in eleven; 0 leaves out its countdown but not the
// change of ends in a deciding game. The state is returned by value, so a caller can play on
// without touching another case.
engine::MatchState Reach(Game game, int eleven = 60, ScoringSystem scoring = ScoringSystem::Points21,
                         Discipline discipline = Discipline::Doubles)
{
    const driver::TossChoice toss{true, 0, 2, false, scoring, discipline};
    switch (game) {
    case Game::First:
        return driver::NewMatch(toss, eleven);
    case Game::SecondLeftHasAGame: {
        // Pair 2 wins game 1 at the right end, then serves game 2 from the left.
        auto s = driver::NewMatch(toss, eleven);
        driver::WinGame(s, 'R');
        driver::StartProposedGame(s);
        return s;
    }
    // Pair 1 wins game 1 at the left end and starts game 2 at the right, so the side with a game
    // is now the right one.
    case Game::SecondRightHasAGame: {
        auto s = driver::NewMatch(toss, eleven);
        driver::WinGame(s, 'L');
        driver::StartProposedGame(s);
        return s;
    }
    case Game::Third: {
        auto s = driver::NewMatch(toss, eleven);
        // Two wins at the left make one game all, not 2-0: pair 1 takes game 1 there, the ends
        // change, and pair 2 takes game 2 from the same end.
        driver::WinGame(s, 'L');
        driver::StartProposedGame(s);
        driver::WinGame(s, 'L');
        driver::StartProposedGame(s);
        return s;
    }
    case Game::OneGameMatch:
        // The fourth value of the toss, false in the other situations, makes this a match of one
        // game, so its only game is also the deciding one.
        return driver::NewMatch({true, 0, 2, true, scoring, discipline}, eleven);
    }
    return {};
}

const char* Name(ScoringSystem scoring)
{
    return scoring == ScoringSystem::Points15 ? "15 points" : "21 points";
}

const char* Name(Discipline discipline) { return discipline == Discipline::Singles ? "singles" : "doubles"; }

const char* Name(Game game)
{
    switch (game) {
    case Game::First: return "game 1";
    case Game::SecondLeftHasAGame: return "game 2, left has a game";
    case Game::SecondRightHasAGame: return "game 2, right has a game";
    case Game::Third: return "game 3";
    case Game::OneGameMatch: return "one-game match";
    }
    return "";
}

// The call tables rest on these situations. If Reach credited a game to the wrong side, their
// failures would look like wrong calls, so the games won and the ends are checked here on their
// own.
TEST(Judging, ThePreconditionsOfTheSituationsHold)
{
    for (const Discipline discipline : {Discipline::Doubles, Discipline::Singles}) {
        for (const ScoringSystem scoring : {ScoringSystem::Points21, ScoringSystem::Points15}) {
            SCOPED_TRACE(testing::Message() << Name(discipline) << ", " << Name(scoring));
            EXPECT_EQ(Reach(Game::First, 60, scoring, discipline).GameNo, 0);
            const auto left = Reach(Game::SecondLeftHasAGame, 60, scoring, discipline);
            EXPECT_EQ(left.GameNo, 1);
            EXPECT_EQ(left.GamesWonPair2, 1);
            EXPECT_EQ(left.RallyLog[0].Position[2] / 2, 0);  // pair 2 now at the left end
            const auto third = Reach(Game::Third, 60, scoring, discipline);
            EXPECT_EQ(third.GameNo, 2);
            EXPECT_EQ(third.GamesWonPair1, 1);
            EXPECT_EQ(third.GamesWonPair2, 1);
            EXPECT_EQ(third.Scoring, scoring);
            EXPECT_EQ(third.Discipline, discipline);
        }
    }
}

const std::string G = Text(texts::GamePoint), M = Text(texts::MatchPoint),
                  MG = Text(texts::MatchGamePoint), D = Text(texts::Deuce), E = Text(texts::GameOver);

// One row of a call table: the points at the left and right ends, then the expected call in each
// situation, in the order of Game. An empty string means that nothing is called.
struct CallCase {
    int left, right;
    std::string first, secondLeft, secondRight, third, oneGame;
};

// Plays each game situation to each score (without a mid-game interval, whose countdown would
// be the call) and compares the call and whether the game ended. Singles is called as doubles.
void ExpectCalls(ScoringSystem scoring, std::initializer_list<CallCase> cases)
{
    for (const Discipline discipline : {Discipline::Doubles, Discipline::Singles}) {
        for (const CallCase& c : cases) {
            // Pairs each column with its situation. The pointers refer to strings of c, which
            // outlives the array.
            const std::pair<Game, const std::string*> games[] = {
                {Game::First, &c.first},
                {Game::SecondLeftHasAGame, &c.secondLeft},
                {Game::SecondRightHasAGame, &c.secondRight},
                {Game::Third, &c.third},
                {Game::OneGameMatch, &c.oneGame},
            };
            for (const auto& [game, expected] : games) {
                SCOPED_TRACE(testing::Message() << Name(discipline) << ", " << Name(game) << " at " << c.left << "-"
                                                << c.right);
                auto s = Reach(game, 0, scoring, discipline);
                const auto j = driver::PlayTo(s, c.left, c.right);
                EXPECT_EQ(j.message, *expected);
                // Whether the game must have ended is read from the expected text, so a row needs
                // no flag of its own. This works only while no other call has the same text as E.
                EXPECT_EQ(j.gameOver, *expected == E);
            }
        }
    }
}

TEST(Judging, CallsEachScoreAsTheGameAndTheSidesGamesRequire)
{
    // The call depends on what the side one point from the game would win with it. At 20-19 the
    // left leads: with a game in hand that is match point, while with the game on the right's side
    // it is only game point. At 29-29 the next rally decides for either side, so in game 2 one
    // side would win the match and the other only a game, hence MG in both columns.
    ExpectCalls(ScoringSystem::Points21, {
        {5, 3, "", "", "", "", ""},
        {20, 19, G, M, G, M, M},
        {19, 20, G, G, M, M, M},
        {20, 0, G, M, G, M, M},
        {20, 20, D, D, D, D, D},
        {21, 20, G, M, G, M, M},
        {20, 21, G, G, M, M, M},
        {21, 21, D, D, D, D, D},
        {28, 28, D, D, D, D, D},
        {29, 28, G, M, G, M, M},
        {29, 29, G, MG, MG, M, M},
        {21, 19, E, E, E, E, E},
        {21, 0, E, E, E, E, E},
        {22, 20, E, E, E, E, E},
        {29, 27, E, E, E, E, E},
        {30, 29, E, E, E, E, E},
        {29, 30, E, E, E, E, E},
    });
}

// 15 points, setting to 21: the same calls, 14 in place of 20 and 20-all in place of 29-all.
TEST(Judging, FifteenPointGamesAreCalledAtFourteenAndSetToTwentyOne)
{
    // 13-12 would show a call made one point early. 20-18 ends by a lead of two, whereas 21-20 and
    // 20-21 end with a lead of one because 21 is the cap; 15-14 is below the cap and plays on.
    ExpectCalls(ScoringSystem::Points15, {
        {8, 5, "", "", "", "", ""},
        {13, 12, "", "", "", "", ""},
        {14, 13, G, M, G, M, M},
        {13, 14, G, G, M, M, M},
        {14, 0, G, M, G, M, M},
        {14, 14, D, D, D, D, D},
        {15, 14, G, M, G, M, M},
        {14, 15, G, G, M, M, M},
        {15, 15, D, D, D, D, D},
        {19, 19, D, D, D, D, D},
        {20, 19, G, M, G, M, M},
        {20, 20, G, MG, MG, M, M},
        {15, 13, E, E, E, E, E},
        {15, 0, E, E, E, E, E},
        {13, 15, E, E, E, E, E},
        {16, 14, E, E, E, E, E},
        {20, 18, E, E, E, E, E},
        {21, 20, E, E, E, E, E},
        {20, 21, E, E, E, E, E},
    });
}

TEST(Judging, TheIntervalPointStartsTheIntervalAndChangesEndsOnlyInTheDecidingGame)
{
    struct Case {
        ScoringSystem scoring;
        Game game;
        int eleven;
        bool endsChanged;
    };
    const auto P21 = ScoringSystem::Points21;
    const auto P15 = ScoringSystem::Points15;
    // The rows with an interval of 0 show that the countdown and the change of ends are
    // independent: without a countdown, the deciding game still changes ends and game 1 still does
    // not.
    const Case cases[] = {
        {P21, Game::First, 60, false}, {P21, Game::SecondLeftHasAGame, 45, false},
        {P21, Game::Third, 60, true},  {P21, Game::OneGameMatch, 60, true},
        {P21, Game::Third, 0, true},   {P21, Game::First, 0, false},
        {P15, Game::First, 60, false}, {P15, Game::SecondRightHasAGame, 45, false},
        {P15, Game::Third, 60, true},  {P15, Game::OneGameMatch, 60, true},
        {P15, Game::Third, 0, true},   {P15, Game::First, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Name(c.scoring) << ", " << Name(c.game) << ", interval " << c.eleven);
        const engine::ScoringRules& rules = engine::RulesOf(c.scoring);
        const int point = rules.intervalPoint;
        auto s = Reach(c.game, c.eleven, c.scoring);
        // One rally short of the interval, with the other side well behind: 10-7 in a 21-point
        // game, 7-4 in a 15-point one. The later rally for 'R' therefore cannot bring the trailing
        // side to the point, whichever side stands there by then.
        driver::PlayTo(s, point - 1, point - 4);
        // Kept as a copy, because the positions before the rally are compared with those after it.
        const auto before = driver::Current(s);
        const auto j = driver::Rally(s, 'L');
        EXPECT_TRUE(s.IntervalPointReached);
        EXPECT_EQ(j.countdownStarted, c.eleven > 0);
        // At 11-7 or 8-4 there is no score call either, so without a countdown the message must be
        // empty.
        EXPECT_EQ(j.message, c.eleven > 0 ? Countdown(*rules.intervalCaption, c.eleven) : "");
        EXPECT_EQ(j.endsChanged, c.endsChanged);
        const auto& now = driver::Current(s);
        if (c.endsChanged) {
            EXPECT_EQ(now.LeftScore, point - 4);
            EXPECT_EQ(now.RightScore, point);
            // The winner served from the left before; everyone now stands mirrored.
            for (std::size_t p = 0; p < 4; ++p)
                EXPECT_EQ(now.Position[p] / 2, 1 - (before.Position[p] / 2)) << p;
        } else {
            EXPECT_EQ(now.LeftScore, point);
        }
        // No second interval later in the game.
        EXPECT_FALSE(driver::Rally(s, 'R').countdownStarted);
    }
}

TEST(Judging, AFifteenPointGameHasItsIntervalAtEightNotEleven)
{
    auto s = Reach(Game::Third, 60, ScoringSystem::Points15);
    // The target is the score as it stands after the change of ends. Three rallies at the right
    // then take 8 to 11 and four at the left take 7 to 11, which the last two checks confirm.
    const auto at8 = driver::PlayTo(s, 7, 8);
    EXPECT_EQ(at8.message, Countdown(texts::EightPointCaption, 60));
    EXPECT_TRUE(at8.endsChanged);
    // The leader of 8-7 now stands at the right; both sides pass 11 without another interval
    // or change of ends.
    for (const char end : std::string("RRRLLLL")) {
        const auto j = driver::Rally(s, end);
        EXPECT_FALSE(j.countdownStarted);
        EXPECT_FALSE(j.endsChanged);
        EXPECT_EQ(j.message, "");
    }
    EXPECT_EQ(driver::Current(s).LeftScore, 11);
    EXPECT_EQ(driver::Current(s).RightScore, 11);
}

TEST(Judging, TakingBackTheIntervalPointAndPlayingItAgainRestartsTheFullInterval)
{
    for (const ScoringSystem scoring : {ScoringSystem::Points21, ScoringSystem::Points15}) {
        SCOPED_TRACE(Name(scoring));
        const int point = engine::RulesOf(scoring).intervalPoint;
        // Game 1 has no change of ends at the interval, so 'L' means the same pair before and
        // after the undo.
        auto s = driver::NewMatch({true, 0, 2, false, scoring}, 60);
        driver::PlayTo(s, point, point - 2);
        s.IntervalRemainingMs = 20'000;  // part of the countdown has run
        EXPECT_FALSE(driver::Undo(s).countdownStarted);
        EXPECT_FALSE(s.IntervalPointReached);
        const auto j = driver::Rally(s, 'L');
        EXPECT_TRUE(j.countdownStarted);
        // The full 60 seconds in milliseconds, not the 20'000 that were left when the point was
        // taken back.
        EXPECT_EQ(s.IntervalRemainingMs, 60'000);

        // From point + 1 back to the point the interval has been had already.
        driver::PlayTo(s, point + 1, point - 1);
        // The undo leaves a side still at the interval point, 11-10 in a 21-point game, so the
        // interval counts as had and must not start again.
        EXPECT_FALSE(driver::Undo(s).countdownStarted);
        EXPECT_TRUE(s.IntervalPointReached);
    }
}

TEST(Judging, UndoFromTheFirstPointPastTheTieCallsDeuceAgain)
{
    for (const ScoringSystem scoring : {ScoringSystem::Points21, ScoringSystem::Points15}) {
        SCOPED_TRACE(Name(scoring));
        const int win = engine::RulesOf(scoring).pointsToWin;
        auto s = driver::NewMatch({true, 0, 2, false, scoring});
        // 21-20, or 15-14 in a 15-point game. The undo goes back to 20-20 or 14-14, where the call
        // has to come from the restored score and nobody has the winning points any more.
        driver::PlayTo(s, win, win - 1);
        const auto j = driver::Undo(s);
        EXPECT_EQ(j.message, Text(texts::Deuce));
        EXPECT_FALSE(s.WinningPointsReached);
    }
}

TEST(Judging, UndoOfTheEndChangingRallyReturnsToTheFormerEnds)
{
    for (const Game game : {Game::Third, Game::OneGameMatch}) {
        for (const ScoringSystem scoring : {ScoringSystem::Points21, ScoringSystem::Points15}) {
            SCOPED_TRACE(testing::Message() << Name(scoring) << ", " << Name(game));
            const int point = engine::RulesOf(scoring).intervalPoint;
            auto s = Reach(game, 60, scoring);
            driver::PlayTo(s, point - 1, point - 4);
            const auto before = driver::Current(s);
            driver::Rally(s, 'L');
            const auto j = driver::Undo(s);
            // Compares the whole rally entry, so scores and positions must both be back as they
            // were. The repeated 'L' below depends on this: had the ends stayed changed, it would
            // score for the trailing pair and miss the interval point.
            EXPECT_EQ(driver::Current(s), before);
            EXPECT_FALSE(j.endsChanged);
            // Reaching the point again changes the ends again.
            EXPECT_TRUE(driver::Rally(s, 'L').endsChanged);
            EXPECT_EQ(driver::Current(s).RightScore, point);
        }
    }
}

TEST(Judging, ALongestGameEndsAtTheCapOnePointAhead)
{
    struct Case {
        ScoringSystem scoring;
        int cap, lastRally;
    };
    // The last rally is the sum of the points, 30 + 29 = 59 and 21 + 20 = 41, since entry 0 of the
    // rally log is the score before any rally.
    for (const Case& c : {Case{ScoringSystem::Points21, 30, 59}, Case{ScoringSystem::Points15, 21, 41}}) {
        SCOPED_TRACE(Name(c.scoring));
        auto s = driver::NewMatch({true, 0, 2, false, c.scoring});
        const auto j = driver::PlayTo(s, c.cap, c.cap - 1);
        EXPECT_TRUE(j.gameOver);
        EXPECT_EQ(s.CurrentRally, c.lastRally);
        EXPECT_EQ(j.lastRally, c.lastRally);
        EXPECT_EQ(j.creditedPair, 1);
    }
}

TEST(Judging, GameEndsCreditTheWinnerAndSetUpWhatComesNext)
{
    struct Case {
        const char* name;
        // A function rather than a state, so each case plays its own match up to the game under
        // test.
        std::function<engine::MatchState()> reach;
        char winnerEnd;
        int gameNoAfter;
        bool nextGame, matchOver;
        std::string finalMessage;
        bool countdown;
    };
    const auto firstGame = [](int interGame) {
        // Captured by value, because the parameter is gone by the time the returned function is
        // called.
        return [=] { return driver::NewMatch({}, 60, interGame, 120); };
    };
    // The interval after game 1 stays at 120, and only the one before the deciding game varies.
    const auto secondGame = [](int beforeFinal) {
        return [=] {
            auto s = driver::NewMatch({}, 60, 120, beforeFinal);
            driver::WinGame(s, 'L');  // pair 1
            driver::StartProposedGame(s);
            return s;
        };
    };
    // In game 2 pair 1 stands at the right with a game won, so 'L' makes one game all and 'R' ends
    // the match at 2-0. The game number moves on only when another game follows: it stays 1 after
    // that 2-0 and 0 after a one-game match.
    const Case cases[] = {
        {"game 1, interval 120", firstGame(120), 'L', 1, true, false,
         Countdown(texts::InterGameCaption, 120), true},
        {"game 1, no interval", firstGame(0), 'R', 1, true, false, Text(texts::GameOver), false},
        {"game 2 to one game all", secondGame(90), 'L', 2, true, false,
         Countdown(texts::BeforeFinalCaption, 90), true},
        {"game 2 to one game all, no interval", secondGame(0), 'L', 2, true, false,
         Text(texts::GameOver), false},
        {"game 2 to two games", secondGame(90), 'R', 1, false, true, Text(texts::MatchOver),
         false},
        {"game 3", [] { return Reach(Game::Third); }, 'R', 2, false, true,
         Text(texts::MatchOver), false},
        {"one-game match", [] { return Reach(Game::OneGameMatch); }, 'L', 0, false, true,
         Text(texts::MatchOver), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = c.reach();
        const int gameNo = s.GameNo;
        const int won1 = s.GamesWonPair1, won2 = s.GamesWonPair2;
        const auto j = driver::WinGame(s, c.winnerEnd);
        ASSERT_TRUE(j.gameOver);
        // The call of the ending itself is the same in every case. What follows it is in
        // finalMessage: the countdown, the game-over text again when no interval is set, or the
        // end of the match.
        EXPECT_EQ(j.message, Text(texts::GameOver));
        EXPECT_EQ(j.endedGame, gameNo);
        EXPECT_EQ(j.lastRally, s.CurrentRally);
        // Expected after every game and not only the last one, so the time is already set when
        // game 1 ends.
        EXPECT_EQ(s.MatchEndTime, driver::Now);
        // The credited pair is the one standing at the winning end.
        const auto& last = driver::Current(s);
        const bool pair1Left = last.Position[0] / 2 == 0;
        // True when the winning end is the one where pair 1 stands. For 'R' in game 2 both sides
        // of the comparison are false, so they are equal and pair 1 is the winner.
        const int winner = (c.winnerEnd == 'L') == pair1Left ? 1 : 2;
        EXPECT_EQ(j.creditedPair, winner);
        EXPECT_EQ(s.GamesWonPair1, won1 + (winner == 1));
        EXPECT_EQ(s.GamesWonPair2, won2 + (winner == 2));
        EXPECT_EQ(s.GameNo, c.gameNoAfter);
        EXPECT_EQ(j.nextGame, c.nextGame);
        EXPECT_EQ(j.matchOver, c.matchOver);
        EXPECT_EQ(j.finalMessage, c.finalMessage);
        EXPECT_EQ(j.countdownStarted, c.countdown);
    }
}

// From 21-21 the right's point is taken back, then two for the left make 23-21. Had the undone
// point stayed in the score, it would be 23-22 and the game would not be over.
TEST(Judging, AnUndoneDeuceGameGoesOnToTheRightWinner)
{
    auto s = driver::NewMatch();
    driver::PlayTo(s, 21, 21);
    driver::Play(s, "R");
    driver::Undo(s);
    const auto j = driver::Play(s, "LL");
    EXPECT_TRUE(j.gameOver);
    EXPECT_EQ(j.creditedPair, 1);
    EXPECT_EQ(driver::Current(s).LeftScore, 23);
}

}  // namespace
