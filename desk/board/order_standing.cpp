#include "desk/board/order_standing.h"

namespace desk {

Standing StandingOf(const OrderLine& line, const TournamentBoard& board)
{
    const std::string& number = line.match.number;
    for (const auto& [id, result] : board.results()) {
        if (result.matchNumber == number)
            return {LineStanding::Finished, board.courtOfMatch(id)};
    }
    for (const auto& [name, court] : board.courts()) {
        if (court.state && court.state->step != match::MatchStep::PlayerEntry && court.state->matchNumber == number)
            return {LineStanding::Playing, name};
    }
    for (const auto& [name, court] : board.courts()) {
        if (court.next && court.next->number == number)
            return {LineStanding::Offered, name};
    }
    return {};
}

bool IsFreeForNext(const Court& court)
{
    if (court.next)
        return false;
    return !court.state || court.state->step == match::MatchStep::PlayerEntry
        || court.state->step == match::MatchStep::MatchOver;
}

std::vector<std::string> OffersTaken(const TournamentBoard& board)
{
    std::vector<std::string> taken;
    for (const auto& [name, court] : board.courts()) {
        if (court.next && court.state && court.state->step != match::MatchStep::PlayerEntry
            && court.state->matchNumber == court.next->number)
            taken.push_back(name);
    }
    return taken;
}

}  // namespace desk
