#include "match/scoreboard.h"

#include "engine/courts.h"
#include "match/past_match.h"
#include "match/team_shown.h"

namespace match {

namespace {

// The first line of a countdown's caption ("11点インターバル\rあと").
std::string captionLine(const std::string& caption)
{
    return caption.substr(0, caption.find('\r'));
}

}  // namespace

Scoreboard ScoreboardBeforeToss(const std::array<std::string, 4>& names, bool pair1OnLeft,
                                const std::array<std::string, 4>& teams)
{
    Scoreboard board;
    BoardEnd& pair1 = pair1OnLeft ? board.left : board.right;
    BoardEnd& pair2 = pair1OnLeft ? board.right : board.left;
    pair1.names = {names[0], names[1]};
    pair2.names = {names[2], names[3]};
    pair1.teams = {teams[0], teams[1]};
    pair2.teams = {teams[2], teams[3]};
    return board;
}

Scoreboard ScoreboardOf(const MatchSession& session)
{
    const engine::MatchState& s = session.state();
    const MatchStep step = session.step();
    std::array<std::string, 4> teams;
    for (std::size_t p = 0; p < 4; ++p)
        teams[p] = TeamShown(session.players()[p]);
    if (step == MatchStep::PlayerEntry)
        return ScoreboardBeforeToss(s.PlayerNames, s.Pair1OnLeft);
    if (step == MatchStep::Toss)
        return ScoreboardBeforeToss(s.PlayerNames, s.Pair1OnLeft, teams);

    Scoreboard board;
    board.beforeMatch = false;
    const engine::RallyRecord& record = s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];
    // Far court first at each end: the odd court at the left, the even court at the right.
    const std::array<std::uint8_t, 2> leftCourts{engine::LB, engine::LF};
    const std::array<std::uint8_t, 2> rightCourts{engine::RF, engine::RB};
    const bool serving = step == MatchStep::RallyPlay;
    const auto fill = [&](BoardEnd& end, const std::array<std::uint8_t, 2>& courts) {
        for (std::size_t k = 0; k < 2; ++k) {
            for (std::uint8_t p = 0; p < 4; ++p) {
                if (record.Position[p] != courts[k])
                    continue;
                end.names[k] = s.PlayerNames[p];
                end.teams[k] = teams[p];
                if (serving && record.ServerPlayer == p)
                    end.server = static_cast<int>(k);
            }
        }
    };
    fill(board.left, leftCourts);
    fill(board.right, rightCourts);
    board.left.score = record.LeftScore;
    board.right.score = record.RightScore;

    const bool pair1Left = engine::IsLeftEnd(record.Position[0]);
    BoardEnd& pair1 = pair1Left ? board.left : board.right;
    BoardEnd& pair2 = pair1Left ? board.right : board.left;
    pair1.gamesWon = s.GamesWonPair1;
    pair2.gamesWon = s.GamesWonPair2;
    for (const std::string& game : session.summary().games) {
        if (game.empty())
            continue;
        const GameScore score = ScoreOfSummaryGame(game);
        pair1.gamePoints.push_back(score.pair1);
        pair2.gamePoints.push_back(score.pair2);
    }

    if (session.countdownRunning()) {
        board.countdownCaption = captionLine(s.IntervalCaption);
        board.countdownSeconds = static_cast<int>(s.IntervalRemainingMs / 1000);
    } else {
        board.call = session.call();
    }
    board.changeEnds = session.changeEndsShown();
    return board;
}

}  // namespace match
