/*
 * Caps the stated count at both sequence lengths, ruling out negatives before the unsigned cast.
 */
#include "roster/entry_count.h"

#include <algorithm>

namespace roster {

std::size_t EntryCount(const Roster& roster)
{
    if (roster.count <= 0)
        return 0;
    return std::min({static_cast<std::size_t>(roster.count), roster.names.size(),
                     roster.teams.size()});
}

}  // namespace roster
