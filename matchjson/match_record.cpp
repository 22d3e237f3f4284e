#include "matchjson/match_record.h"

#include "engine/courts.h"

#include <variant>

namespace matchjson {

namespace {

// Pair 1's and pair 2's score at the current record, at whichever end each pair stands.
Score scoreNow(const engine::MatchState& state)
{
    // CurrentRally must be a valid index into RallyLog; nothing here checks it.
    const engine::RallyRecord& record = state.RallyLog[static_cast<std::size_t>(state.CurrentRally)];
    // The record keeps scores by end, so Position[0] tells which end is pair 1's. With 11 on the
    // left, 8 on the right and Position[0] not at the left end, the result is {8, 11}.
    if (engine::IsLeftEnd(record.Position[0]))
        return {record.LeftScore, record.RightScore};
    return {record.RightScore, record.LeftScore};
}

bool gameOver(match::MatchStep step)
{
    return step == match::MatchStep::BetweenGames || step == match::MatchStep::MatchOver;
}

// Whether the match ended by D or キケン with the game in progress closed as it stood.
bool closedInPlay(const match::MatchSession& session)
{
    const match::Ending ending = session.ending();
    return (ending == match::Ending::Retired || ending == match::Ending::Disqualified)
        && !session.incidents().empty() && session.incidents().back().inPlay;
}

// The game (0-based) being played, or the one just ended; -1 before the first love all.
int gameIndex(const match::MatchSession& session)
{
    const engine::MatchState& state = session.state();
    const int won = state.GamesWonPair1 + state.GamesWonPair2;
    if (closedInPlay(session))
        return state.GameNo;
    if (gameOver(session.step()))
        return won - 1;
    if (session.step() == match::MatchStep::RallyPlay)
        return won;
    return -1;
}

bool isClose(const journal::Press& press)
{
    return std::holds_alternative<journal::Abandon>(press) || std::holds_alternative<journal::NextMatch>(press);
}

// The status of a match that is over, by how it ended.
MatchStatus StatusOfEnded(const match::MatchSession& session)
{
    switch (session.ending()) {
    case match::Ending::Retired: return MatchStatus::Retired;
    case match::Ending::Disqualified: return MatchStatus::Disqualified;
    case match::Ending::Walkover: return MatchStatus::Walkover;
    case match::Ending::None:
    case match::Ending::Won: break;
    }
    return MatchStatus::Finished;
}

}  // namespace

MatchRecord ReplayMatch(const std::vector<journal::Entry>& entries)
{
    MatchRecord record;
    match::MatchSession& session = record.session;
    bool closed = false;
    const auto refuse = [&record](std::size_t i, match::Refusal refusal) {
        record.refused = i;
        record.refusal = refusal;
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const journal::Entry& entry = entries[i];
        if (i == 0 && !std::holds_alternative<journal::Toss>(entry.press)) {
            refuse(i, match::Refusal::NotAtThisStep);
            break;
        }
        if (closed) {
            // A closed match's sheet may still be saved from the past matches; nothing else.
            if (!std::holds_alternative<journal::SheetSaved>(entry.press)) {
                refuse(i, match::Refusal::NotAtThisStep);
                break;
            }
            record.outcomes.emplace_back();
            continue;
        }
        PressOutcome outcome;
        const engine::MatchState& state = session.state();
        outcome.tookBack = {gameIndex(session) + 1, state.CurrentRally, scoreNow(state)};
        outcome.before = scoreNow(state);
        const bool overBefore = gameOver(session.step());
        if (isClose(entry.press)) {
            // Checked on a copy: the close empties the match this record is of.
            match::MatchSession closing = session;
            const match::Refusal refusal = closing.apply(entry);
            if (refusal != match::Refusal::None) {
                refuse(i, refusal);
                break;
            }
            closed = true;
            if (std::holds_alternative<journal::Abandon>(entry.press)) {
                record.status = MatchStatus::Abandoned;
                record.abandonedAt = entry.time;
            } else {
                record.status = StatusOfEnded(session);
            }
            record.outcomes.push_back(outcome);
            continue;
        }
        const match::Refusal refusal = session.apply(entry);
        if (refusal != match::Refusal::None) {
            refuse(i, refusal);
            break;
        }
        const int game = gameIndex(session);
        outcome.game = game + 1;
        if (game >= 0) {
            outcome.score = scoreNow(state);
            const std::size_t g = static_cast<std::size_t>(game);
            if (std::holds_alternative<journal::LoveAllPlay>(entry.press)) {
                record.games.resize(g + 1);
                record.games[g] = GameRecord{};
                record.games[g].start = entry.time;
            } else if (g >= record.games.size()) {
                record.games.resize(g + 1);
            }
            GameRecord& played = record.games[g];
            played.score = outcome.score;
            if (gameOver(session.step()) && !overBefore) {
                played.ended = true;
                played.end = state.MatchEndTime;
                // A game closed by D or キケン has no winner: the games won stay as they were.
                played.winner = closedInPlay(session) ? 0 : played.score.pair1 > played.score.pair2 ? 1 : 2;
            } else if (!gameOver(session.step())) {
                played.ended = false;
                played.winner = 0;
                played.end = {};
            }
        }
        record.outcomes.push_back(outcome);
    }
    if (!closed)
        record.status = session.step() == match::MatchStep::MatchOver ? StatusOfEnded(session) : MatchStatus::Open;
    return record;
}

}  // namespace matchjson
