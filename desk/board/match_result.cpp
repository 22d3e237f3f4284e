/*
 * Makes the desk's short record of a finished match from a published match file, and brings the
 * whole match back from the bytes kept in that record. Both ways go through ReadMatchJson, so the
 * record and the sheet rest on the same reading.
 */
#include "desk/board/match_result.h"

#include "match/match_session.h"
#include "match/past_match.h"
#include "match/team_shown.h"
#include "matchjson/match_json.h"

namespace desk {

std::optional<MatchResult> ReadMatchResult(std::string_view id, QByteArrayView file)
{
    // Checked before the bytes are copied and parsed; a file of exactly 16 MiB still passes.
    if (file.isEmpty() || file.size() > ResultCap)
        return std::nullopt;
    const std::string bytes(file.data(), static_cast<std::size_t>(file.size()));
    const matchjson::MatchRead read = matchjson::ReadMatchJson(bytes);
    const match::MatchSession& session = read.session;
    if (read.problem != matchjson::ReadProblem::None || session.step() != match::MatchStep::MatchOver)
        return std::nullopt;
    MatchResult result;
    result.id = std::string(id);
    result.file = bytes;
    result.end = session.state().MatchEndTime;
    result.matchNumber = session.matchNumber();
    result.infoCourt = session.matchInfo().court;
    for (std::size_t p = 0; p < 4; ++p)
        result.players[p] = {session.players()[p].name, match::TeamShown(session.players()[p])};
    for (const std::string& game : session.summary().games) {
        // Empty entries in the summary are games without a score, so games may hold fewer entries
        // than the summary.
        if (game.empty())
            continue;
        const match::GameScore points = match::ScoreOfSummaryGame(game);
        result.games.push_back({points.pair1, points.pair2});
    }
    result.gamesWon = {session.state().GamesWonPair1, session.state().GamesWonPair2};
    // A retirement, a disqualification or a walkover names its winner whatever the games.
    result.winner = session.winnerPair();
    // Whoever holds a MatchResult from here can count on a winner of 1 or 2.
    if (result.winner != 1 && result.winner != 2)
        return std::nullopt;
    // A match played out keeps the record's defaults, Ending::Won and endedBy 0, and not the
    // session's None.
    if (session.ending() != match::Ending::None) {
        result.ending = session.ending();
        result.endedBy = session.endedByPair();
    }
    return result;
}

bool ReplayResult(const MatchResult& result, match::MatchSession& session)
{
    matchjson::MatchRead read = matchjson::ReadMatchJson(result.file);
    if (read.problem != matchjson::ReadProblem::None)
        return false;
    // Replaced only after a good read, so on false the caller's session is unchanged.
    session = std::move(read.session);
    return true;
}

}  // namespace desk
