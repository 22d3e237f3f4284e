#pragma once

#include "roster/roster_file.h"

#include <string>
#include <vector>

namespace roster {

// The list every team box offers: "すべて", then each distinct non-empty team in roster order,
// at the place of its first appearance. Teams are compared as exact bytes, so a roster team
// spelled "すべて" is not listed a second time.
std::vector<std::string> TeamList(const Roster& roster);

}  // namespace roster
