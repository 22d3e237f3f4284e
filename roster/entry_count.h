#pragma once

#include "engine/match_state.h"

#include <cstddef>

namespace roster {

// Number of meaningful roster entries: RosterCount, but never past the end of either sequence,
// so a reader cannot run off a state that was filled by hand.
std::size_t EntryCount(const engine::MatchState& state);

}  // namespace roster
