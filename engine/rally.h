#pragma once

#include "engine/match_state.h"

namespace engine {

// Appends the record of a rally won by the side at the left (right) end: the serving side
// keeps the serve and its players swap courts, or the serve passes in the service order and
// nobody moves. Returns false, changing nothing, when the log is full (a game ends at 30-29
// long before that).
bool LeftWins(MatchState& state);
bool RightWins(MatchState& state);

// The end whose side won a rally, as the umpire sees the court.
enum class Side : std::uint8_t { Left, Right };
bool SideWins(MatchState& state, Side side);

// Takes the latest rally back. Returns the index of the removed record, or 0 when there was
// none to remove (record 0 is never removed).
int Undo(MatchState& state);

}  // namespace engine
