/*
 * Works out where the lines of the order of play stand by matching their numbers with the board's
 * results, court states and offers, and which courts can take or have taken an offer. Nothing is
 * stored: each call reads the board afresh. StandingOf and StandingsOf must keep the same
 * precedence, or one line would stand differently depending on which was asked.
 */
#include "desk/board/order_standing.h"

#include <map>

namespace desk {

Standing StandingOf(const OrderLine& line, const TournamentBoard& board)
{
    // Expects a number, as ReadOrderOfPlay ensures; an empty one would match a result that has
    // none.
    const std::string& number = line.match.number;
    for (const auto& [id, result] : board.results()) {
        if (result.matchNumber == number)
            return {LineStanding::Finished, board.courtOfMatch(id)};
    }
    for (const auto& [name, court] : board.courts()) {
        // A match that is over but has no result on the board yet still counts as Playing.
        if (court.state && court.state->step != match::MatchStep::PlayerEntry && court.state->matchNumber == number)
            return {LineStanding::Playing, name};
    }
    for (const auto& [name, court] : board.courts()) {
        if (court.next && court.next->number == number)
            return {LineStanding::Offered, name};
    }
    return {};
}

std::vector<Standing> StandingsOf(const std::vector<OrderLine>& lines, const TournamentBoard& board)
{
    // As StandingOf decides: a result first, then a court playing it, then an offer, each the
    // first found.
    std::map<std::string, Standing> byNumber;
    // emplace keeps the entry already there, so the order of these three loops is the precedence.
    // The board is walked once, however many lines there are.
    for (const auto& [id, result] : board.results()) {
        if (!result.matchNumber.empty())
            byNumber.emplace(result.matchNumber, Standing{LineStanding::Finished, board.courtOfMatch(id)});
    }
    for (const auto& [name, court] : board.courts()) {
        if (court.state && court.state->step != match::MatchStep::PlayerEntry && !court.state->matchNumber.empty())
            byNumber.emplace(court.state->matchNumber, Standing{LineStanding::Playing, name});
    }
    for (const auto& [name, court] : board.courts()) {
        if (court.next)
            byNumber.emplace(court.next->number, Standing{LineStanding::Offered, name});
    }
    std::vector<Standing> standings;
    standings.reserve(lines.size());
    for (const OrderLine& line : lines) {
        const auto found = byNumber.find(line.match.number);
        standings.push_back(found == byNumber.end() ? Standing{} : found->second);
    }
    return standings;
}

bool IsFreeForNext(const Court& court)
{
    // An offer still standing blocks another, even at a court between matches.
    if (court.next)
        return false;
    return !court.state || court.state->step == match::MatchStep::PlayerEntry
        || court.state->step == match::MatchStep::MatchOver;
}

std::vector<std::string> OffersTaken(const TournamentBoard& board)
{
    std::vector<std::string> taken;
    for (const auto& [name, court] : board.courts()) {
        // A court still entering players has not taken the offer, even if its state shows the same
        // number.
        if (court.next && court.state && court.state->step != match::MatchStep::PlayerEntry
            && court.state->matchNumber == court.next->number)
            taken.push_back(name);
    }
    return taken;
}

}  // namespace desk
