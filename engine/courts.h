#pragma once
// How the four service courts relate: the one place that knows which court is beside which,
// which faces which across the net, and what a change of ends does to a record.

#include "engine/match_state.h"

#include <cstdint>

namespace engine {

// The other service court of the same end: where a partner stands.
std::uint8_t PartnerCourt(std::uint8_t court);

// The same kind of service court at the other end.
std::uint8_t OppositeSide(std::uint8_t position);

bool IsLeftEnd(std::uint8_t court);

// Singles: both players stand in their even courts when the server's score is even, in their
// odd courts when it is odd, diagonally opposite; the server is at his end already.
void PlaceSinglesPlayers(RallyRecord& record);

// Turns record `rally` to the other ends: everyone to the mirrored court, the scores follow
// their pairs. Earlier records keep the old orientation.
void ChangeEnds(MatchState& state, int rally);

}  // namespace engine
