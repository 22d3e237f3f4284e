#pragma once
// Where each line of the order of play stands, read from the board alone (so that a desk
// started again sees it as before): offered to a court (the court's retained `next`), in play
// on a court (its state carries the line's match number), or finished (a result carries it).

#include "desk/board/order_of_play.h"
#include "desk/board/tournament_board.h"

#include <string>
#include <vector>

namespace desk {

enum class LineStanding : std::uint8_t { Waiting, Offered, Playing, Finished };

struct Standing {
    LineStanding standing = LineStanding::Waiting;
    std::string court;  // where it is offered, played or was played (UTF-8); may be empty when finished

    friend bool operator==(const Standing&, const Standing&) = default;
};

Standing StandingOf(const OrderLine& line, const TournamentBoard& board);
// Every line's, in the lines' order: one pass over the board, whatever the number of lines.
std::vector<Standing> StandingsOf(const std::vector<OrderLine>& lines, const TournamentBoard& board);

// A court the desk may offer a match to: no match begun and not over, and no offer waiting.
bool IsFreeForNext(const Court& court);

// The courts whose offer the desk should take back now: the court has begun the offered match
// (its state shows the offer's number from the toss on).
std::vector<std::string> OffersTaken(const TournamentBoard& board);

}  // namespace desk
