#include "roster/entry_count.h"

#include <algorithm>

namespace roster {

std::size_t EntryCount(const engine::MatchState& state)
{
    if (state.RosterCount <= 0)
        return 0;
    return std::min({static_cast<std::size_t>(state.RosterCount), state.RosterNames.size(),
                     state.RosterTeams.size()});
}

}  // namespace roster
