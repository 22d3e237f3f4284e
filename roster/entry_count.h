#pragma once

#include "roster/roster_file.h"

#include <cstddef>

namespace roster {

// Number of meaningful roster entries: count, but never past the end of either sequence,
// so a reader cannot run off a roster that was filled by hand.
std::size_t EntryCount(const Roster& roster);

}  // namespace roster
