#pragma once

#include "roster/roster_file.h"

#include <string>
#include <vector>

namespace roster {

// Parses the line buffer into the names, teams and count. Line 0 is the heading
// and is never a player; empty lines are skipped (a line of blanks is an entry). Both sequences
// get one slot per line, at least one; setup from count on are left empty.
void RetrievePlayers(Roster& roster, const std::vector<std::string>& rosterLines);

}  // namespace roster
