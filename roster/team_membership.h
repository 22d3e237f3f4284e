#pragma once

#include "roster/roster_file.h"

#include <cstddef>
#include <string_view>

namespace roster {

// Whether roster entry `entry` is offered under a team box showing `teamText`: its team equals
// the text byte for byte, or the text is "すべて". The box's text counts, not its selected
// item, so a typed team filters too and an empty text selects the entries without a team.
// Entries outside 0..count-1 belong to nothing.
bool BelongsToTeam(const Roster& roster, std::size_t entry, std::string_view teamText);

}  // namespace roster
