/*
 * Maps service courts to one another and mirrors one rally record in place when the pairs change
 * ends.
 */
#include "engine/courts.h"

#include <utility>

namespace engine {

std::uint8_t PartnerCourt(std::uint8_t court)
{
    switch (court) {
    case LF: return LB;
    case LB: return LF;
    case RF: return RB;
    default: return RF;
    }
}

std::uint8_t OppositeSide(std::uint8_t position)
{
    switch (position) {
    case LF: return RF;
    case LB: return RB;
    case RF: return LF;
    case RB: return LB;
    default: return position;
    }
}

bool IsLeftEnd(std::uint8_t court) { return court == LF || court == LB; }

void ChangeEnds(MatchState& state, int rally)
{
    RallyRecord& r = state.RallyLog[static_cast<std::size_t>(rally)];
    for (auto& court : r.Position)
        court = OppositeSide(court);
    r.ServerPosition = OppositeSide(r.ServerPosition);
    // Server court and positions are mirrored alike, so this finds the same player again.
    for (std::uint8_t p = 0; p < 4; ++p) {
        if (r.Position[p] == r.ServerPosition)
            r.ServerPlayer = p;
    }
    // Scores belong to ends, not pairs: 11-7 becomes 7-11 once the pairs have crossed over.
    std::swap(r.LeftScore, r.RightScore);
}

}  // namespace engine
