#pragma once

#include "engine/match_state.h"

#include <string>
#include <vector>

namespace roster {

// Parses the line buffer into RosterNames, RosterTeams and RosterCount. Line 0 is the heading
// and is never a player; empty lines are skipped (a line of blanks is an entry). Both sequences
// get one slot per line, at least one; setup from RosterCount on are left empty.
void RetrievePlayers(engine::MatchState& state, const std::vector<std::string>& rosterLines);

}  // namespace roster
