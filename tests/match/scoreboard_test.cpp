// The scoreboard drawn from the match through a whole 2-1 match: the pairs at the ends the
// umpire sees, the server, the scores, the games, the calls and the countdowns.

#include "engine/calls.h"
#include "match/match_session.h"
#include "match/scoreboard.h"
#include "record_umpire.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const engine::LocalDateTime At{2026, 12, 14, 10, 0, 0};

std::string Caption(const texts::Literal& caption)
{
    const std::string bytes(caption.cp932);
    return bytes.substr(0, bytes.find('\r'));
}

void Play(match::MatchSession& session, engine::Side side, int rallies)
{
    for (int i = 0; i < rallies; ++i)
        ASSERT_TRUE(session.rally(side, At).made);
}

TEST(Scoreboard, FollowsAWholeMatchFromTheEndsTheUmpireSees)
{
    match::MatchSession session;
    journal::Toss toss;
    for (std::size_t p = 0; p < 4; ++p)
        toss.players[p] = {"T", std::string(1, static_cast<char>('A' + p)), static_cast<int>(p), "T"};
    session.toss(toss, At);
    match::Scoreboard board = match::ScoreboardOf(session);
    EXPECT_TRUE(board.beforeMatch);
    EXPECT_EQ(board.left.names, (std::array<std::string, 2>{"A", "B"}));
    EXPECT_EQ(board.right.names, (std::array<std::string, 2>{"C", "D"}));
    session.swapEnds(At);
    board = match::ScoreboardOf(session);
    EXPECT_EQ(board.left.names, (std::array<std::string, 2>{"C", "D"}));
    session.swapEnds(At);

    session.setIntervals({60, 120, 90}, At);
    session.chooseFirstServer(0, At);
    session.chooseFirstReceiver(2, At);
    ASSERT_TRUE(session.loveAllPlay(At));
    // A serves from the left end's even court, the near one; C receives diagonally, far right.
    board = match::ScoreboardOf(session);
    EXPECT_FALSE(board.beforeMatch);
    EXPECT_EQ(board.left.names, (std::array<std::string, 2>{"B", "A"}));
    EXPECT_EQ(board.left.server, 1);
    EXPECT_EQ(board.right.names, (std::array<std::string, 2>{"C", "D"}));
    EXPECT_EQ(board.right.server, -1);
    EXPECT_EQ(board.left.score, 0);
    EXPECT_EQ(board.call, "");

    Play(session, engine::Side::Left, 1);  // A serves again, now from the far court
    board = match::ScoreboardOf(session);
    EXPECT_EQ(board.left.names, (std::array<std::string, 2>{"A", "B"}));
    EXPECT_EQ(board.left.server, 0);
    Play(session, engine::Side::Right, 1);  // the serve goes to the right end: D, far court
    board = match::ScoreboardOf(session);
    EXPECT_EQ(board.left.server, -1);
    EXPECT_EQ(board.right.names[static_cast<std::size_t>(board.right.server)], "D");
    EXPECT_EQ(board.left.score, 1);
    EXPECT_EQ(board.right.score, 1);

    Play(session, engine::Side::Left, 10);  // 11-1: the interval
    board = match::ScoreboardOf(session);
    EXPECT_EQ(board.countdownCaption, Caption(texts::ElevenPointCaption));
    EXPECT_EQ(board.countdownSeconds, 60);
    EXPECT_EQ(board.call, "");
    session.tick();
    EXPECT_EQ(match::ScoreboardOf(session).countdownSeconds, 59);

    Play(session, engine::Side::Left, 9);  // 20-1
    board = match::ScoreboardOf(session);
    EXPECT_EQ(board.countdownSeconds, -1);
    EXPECT_EQ(board.call, std::string(texts::GamePoint.cp932));
    EXPECT_EQ(board.left.score, 20);

    Play(session, engine::Side::Left, 1);  // game 1 to the left pair, 21-1
    board = match::ScoreboardOf(session);
    EXPECT_EQ(board.left.gamesWon, 1);
    EXPECT_EQ(board.right.gamesWon, 0);
    EXPECT_EQ(board.left.gamePoints, (std::vector<int>{21}));
    EXPECT_EQ(board.right.gamePoints, (std::vector<int>{1}));
    EXPECT_EQ(board.left.server, -1);
    EXPECT_EQ(board.countdownCaption, Caption(texts::InterGameCaption));
    EXPECT_EQ(board.countdownSeconds, 120);

    // Game 2: the pairs have changed ends, their games with them.
    ASSERT_TRUE(session.loveAllPlay(At, {{}, 0}, {{}, 2}));
    board = match::ScoreboardOf(session);
    EXPECT_EQ(board.right.gamesWon, 1);
    EXPECT_EQ(board.right.gamePoints, (std::vector<int>{21}));
    EXPECT_EQ(board.left.gamePoints, (std::vector<int>{1}));
    EXPECT_EQ(board.left.score + board.right.score, 0);
    EXPECT_NE(std::string(board.right.names[0] + board.right.names[1]).find('A'), std::string::npos);
    EXPECT_EQ(board.countdownSeconds, -1);

    Play(session, engine::Side::Left, 21);  // game 2 to C and D at the left
    board = match::ScoreboardOf(session);
    EXPECT_EQ(board.left.gamesWon, 1);
    EXPECT_EQ(board.right.gamesWon, 1);
    EXPECT_EQ(board.countdownCaption, Caption(texts::BeforeFinalCaption));
    EXPECT_EQ(board.countdownSeconds, 90);

    // Game 3: C and D at the right; at 11 the ends change and the board follows at once.
    ASSERT_TRUE(session.loveAllPlay(At, {{}, 2}, {{}, 0}));
    Play(session, engine::Side::Right, 11);
    board = match::ScoreboardOf(session);
    EXPECT_TRUE(board.changeEnds);
    EXPECT_EQ(board.left.score, 11);
    EXPECT_EQ(board.right.score, 0);
    EXPECT_NE(std::string(board.left.names[0] + board.left.names[1]).find('C'), std::string::npos);
    EXPECT_EQ(board.left.gamePoints, (std::vector<int>{1, 21}));
    EXPECT_EQ(board.countdownCaption, Caption(texts::ElevenPointCaption));

    Play(session, engine::Side::Left, 10);  // 21-0: the match to C and D, 2-1
    board = match::ScoreboardOf(session);
    EXPECT_FALSE(board.changeEnds);
    EXPECT_EQ(board.call, std::string(texts::MatchOver.cp932));
    EXPECT_EQ(board.left.gamesWon, 2);
    EXPECT_EQ(board.right.gamesWon, 1);
    EXPECT_EQ(board.left.gamePoints, (std::vector<int>{1, 21, 21}));
    EXPECT_EQ(board.right.gamePoints, (std::vector<int>{21, 0, 0}));
    EXPECT_EQ(board.left.server, -1);
    EXPECT_EQ(board.right.server, -1);
}

TEST(Scoreboard, BeforeTheTossShowsThePlayersAsEnteredAtTheirEnds)
{
    const std::array<std::string, 4> names{"A", "B", "C", ""};
    match::Scoreboard board = match::ScoreboardBeforeToss(names, true);
    EXPECT_TRUE(board.beforeMatch);
    EXPECT_EQ(board.left.names, (std::array<std::string, 2>{"A", "B"}));
    EXPECT_EQ(board.right.names, (std::array<std::string, 2>{"C", ""}));
    board = match::ScoreboardBeforeToss(names, false);
    EXPECT_EQ(board.right.names, (std::array<std::string, 2>{"A", "B"}));
    EXPECT_EQ(board.left.server + board.right.server, -2);
}

// Singles: one name per end on the first line, wherever its player stands, with the server mark.
TEST(Scoreboard, InSinglesEachEndShowsItsOnePlayer)
{
    match::MatchSession session;
    journal::Toss toss;
    toss.discipline = engine::Discipline::Singles;
    for (std::size_t p = 0; p < 4; ++p)
        toss.players[p] = {"T", std::string(1, static_cast<char>('A' + p)), static_cast<int>(p), "T"};
    session.toss(toss, At);
    match::Scoreboard board = match::ScoreboardOf(session);
    EXPECT_EQ(board.left.names, (std::array<std::string, 2>{"A", ""}));
    EXPECT_EQ(board.right.names, (std::array<std::string, 2>{"C", ""}));
    session.chooseFirstServer(2, At);
    session.chooseFirstReceiver(0, At);
    ASSERT_TRUE(session.loveAllPlay(At));
    struct Step {
        engine::Side winner;
        int leftServer, rightServer;
    };
    // C serves from the right; A wins a rally (both to odd courts), then C, then C again.
    const Step steps[] = {{engine::Side::Left, 0, -1}, {engine::Side::Right, -1, 0}, {engine::Side::Right, -1, 0}};
    board = match::ScoreboardOf(session);
    EXPECT_EQ(board.right.server, 0);
    for (const Step& step : steps) {
        Play(session, step.winner, 1);
        board = match::ScoreboardOf(session);
        EXPECT_EQ(board.left.names, (std::array<std::string, 2>{"A", ""}));
        EXPECT_EQ(board.right.names, (std::array<std::string, 2>{"C", ""}));
        EXPECT_EQ(board.left.teams, (std::array<std::string, 2>{"T", ""}));
        EXPECT_EQ(board.left.server, step.leftServer);
        EXPECT_EQ(board.right.server, step.rightServer);
    }
    EXPECT_EQ(board.left.score, 1);
    EXPECT_EQ(board.right.score, 2);
}

}  // namespace

namespace matchtest {
namespace {

// Where player `player` stands on the board: the end and the place (0 far, 1 near).
std::pair<const match::BoardEnd*, std::size_t> PlaceOf(const match::Scoreboard& board, const std::string& name)
{
    for (const match::BoardEnd* end : {&board.left, &board.right}) {
        for (std::size_t k = 0; k < 2; ++k) {
            if (end->names[k] == name)
                return {end, k};
        }
    }
    return {nullptr, 0};
}

match::Card CardOf(const match::Scoreboard& board, const std::string& name)
{
    const auto [end, k] = PlaceOf(board, name);
    return end != nullptr ? end->cards[k] : match::Card::None;
}

TEST(ScoreboardRecord, ACardStandsBesideItsPlayerUntilTheGameEndsAndABlackOneToTheEnd)
{
    RecordUmpire u;
    u.Do("W2 1");
    EXPECT_EQ(CardOf(match::ScoreboardOf(u.session), "C"), match::Card::Yellow);
    EXPECT_EQ(CardOf(match::ScoreboardOf(u.session), "A"), match::Card::None);
    u.Do("F2 R1");  // red over yellow; R is no card
    EXPECT_EQ(CardOf(match::ScoreboardOf(u.session), "C"), match::Card::Red);
    EXPECT_EQ(CardOf(match::ScoreboardOf(u.session), "B"), match::Card::None);
    u.Do("1x19");
    ASSERT_EQ(u.session.step(), match::MatchStep::BetweenGames);
    EXPECT_EQ(CardOf(match::ScoreboardOf(u.session), "C"), match::Card::None);
    u.Do("N W3");
    EXPECT_EQ(CardOf(match::ScoreboardOf(u.session), "D"), match::Card::Yellow);
    u.Do("I0");
    EXPECT_TRUE(match::ScoreboardOf(u.session).suspended);
    u.Do("D3");
    const match::Scoreboard over = match::ScoreboardOf(u.session);
    EXPECT_EQ(CardOf(over, "D"), match::Card::Black);
    EXPECT_FALSE(over.suspended);
    EXPECT_EQ(over.call, u.session.call());
}

}  // namespace
}  // namespace matchtest
