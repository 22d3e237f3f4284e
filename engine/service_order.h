#pragma once

#include "engine/match_state.h"

#include <cstdint>

namespace engine {

// The service order of a game from its first server and first receiver: first server,
// partner of the first receiver, partner of the first server, first receiver.
PlayerTable ServiceOrderFor(std::uint8_t server, std::uint8_t receiver);

// The order for the match's discipline: in singles the serve passes to the opponent.
void SetPlayerOrder(MatchState& state, std::uint8_t server, std::uint8_t receiver);

}  // namespace engine
