/*
 * Builds what the scoreboard shows from a MatchSession, without changing it. Before the first game
 * the board holds just names and, from the toss on, teams, laid out by pair. After that
 * ScoreboardOf places each player by the court he holds in the current rally's record, then adds
 * scores by end and games by pair. The session's countdown decides whether the board carries a
 * caption with seconds or the umpire's call.
 */
#include "match/scoreboard.h"

#include "engine/courts.h"
#include "match/past_match.h"
#include "match/team_shown.h"

namespace match {

namespace {

// The first line of a countdown's caption ("11点インターバル\rあと").
std::string captionLine(const std::string& caption)
{
    // With no '\r' find gives npos, and substr then returns the whole caption.
    return caption.substr(0, caption.find('\r'));
}

Card cardOf(journal::IncidentKind kind)
{
    switch (kind) {
    case journal::IncidentKind::Warning: return Card::Yellow;
    case journal::IncidentKind::Fault: return Card::Red;
    case journal::IncidentKind::Disqualification: return Card::Black;
    default: break;
    }
    return Card::None;
}

// Each player's highest card of the game being played (also one shown at its toss or before
// its love all); a disqualification's stays to the end.
std::array<Card, 4> cardsOf(const MatchSession& session)
{
    std::array<Card, 4> cards{};
    const bool inGame = session.step() == MatchStep::RallyPlay || session.step() == MatchStep::Toss;
    for (const RecordedIncident& incident : session.incidents()) {
        const Card card = incident.retirement ? Card::None : cardOf(incident.kind);
        // Cards of earlier games drop out because their game number no longer matches. A black
        // card passes in any step once the match has ended by disqualification.
        const bool shown = (inGame && incident.game == session.state().GameNo)
            || (session.ending() == Ending::Disqualified && card == Card::Black);
        auto& held = cards[static_cast<std::size_t>(incident.player)];
        // Needs Card's values to rise with severity: a yellow after a red in the same game leaves
        // the red standing.
        if (shown && card > held)
            held = card;
    }
    return cards;
}

}  // namespace

Scoreboard ScoreboardBeforeToss(const std::array<std::string, 4>& names, bool pair1OnLeft,
                                const std::array<std::string, 4>& teams)
{
    Scoreboard board;
    // References, so the names and teams below are written once by pair and land at the right end.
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
    // The teams are left out while the players are still being entered.
    if (step == MatchStep::PlayerEntry)
        return ScoreboardBeforeToss(s.PlayerNames, s.Pair1OnLeft);
    if (step == MatchStep::Toss)
        return ScoreboardBeforeToss(s.PlayerNames, s.Pair1OnLeft, teams);

    Scoreboard board;
    board.beforeMatch = false;
    const std::array<Card, 4> cards = cardsOf(session);
    // Outside a game this is still the latest record, so the last positions and score stay on the
    // board between games and after the end.
    const engine::RallyRecord& record = s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];
    // Far court first at each end: the odd court at the left, the even court at the right.
    const std::array<std::uint8_t, 2> leftCourts{engine::LB, engine::LF};
    const std::array<std::uint8_t, 2> rightCourts{engine::RF, engine::RB};
    const bool serving = step == MatchStep::RallyPlay;
    // In singles each end's one player takes the first line, wherever he stands.
    const bool singles = s.Discipline == engine::Discipline::Singles;
    // Looks up, for each court of an end, the player standing there. In doubles a server in LF is
    // found at k = 1, so he gets the left end's second line and left.server becomes 1. Plays()
    // keeps the unused players of a singles match from taking a line.
    const auto fill = [&](BoardEnd& end, const std::array<std::uint8_t, 2>& courts) {
        for (std::size_t k = 0; k < 2; ++k) {
            for (std::uint8_t p = 0; p < 4; ++p) {
                if (record.Position[p] != courts[k] || !engine::Plays(s.Discipline, p))
                    continue;
                const std::size_t line = singles ? 0 : k;
                end.names[line] = s.PlayerNames[p];
                end.teams[line] = teams[p];
                end.cards[line] = cards[p];
                // Without a game in play no end is marked as serving, though the record still
                // names a server.
                if (serving && record.ServerPlayer == p)
                    end.server = static_cast<int>(line);
            }
        }
    };
    fill(board.left, leftCourts);
    fill(board.right, rightCourts);
    board.left.score = record.LeftScore;
    board.right.score = record.RightScore;

    // Games won and past points belong to the pairs, not the ends, and must follow them when they
    // change over. With pair 1 at the right, a game of 21-15 puts 21 in the right end's gamePoints
    // and 15 in the left's.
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
        // Whole seconds, rounded down: 59999 ms shows as 59.
        board.countdownSeconds = static_cast<int>(s.IntervalRemainingMs / 1000);
    } else {
        board.call = session.call();
    }
    board.changeEnds = session.changeEndsShown();
    board.suspended = session.suspended();
    return board;
}

bool TwentySecondsDue(const MatchSession& session)
{
    // Rounded down like the board's seconds, so both change at the same moment. In the last
    // second, say at 999 ms, `left` is 0 and the answer is already false.
    const std::int64_t left = session.state().IntervalRemainingMs / 1000;
    return session.countdownRunning() && left > 0 && left <= TwentySecondsCall;
}

}  // namespace match
