#include "roster/retrieve_players.h"

#include "roster/player_fields.h"

#include <algorithm>
#include <cstdint>

namespace roster {

void RetrievePlayers(engine::MatchState& state, const std::vector<std::string>& rosterLines)
{
    const std::size_t setup = std::max<std::size_t>(rosterLines.size(), 1);
    state.RosterNames.assign(setup, std::string());
    state.RosterTeams.assign(setup, std::string());

    std::size_t count = 0;
    for (std::size_t i = 1; i < rosterLines.size(); ++i) {
        if (rosterLines[i].empty())
            continue;
        PlayerFields fields = SplitFields(rosterLines[i]);
        state.RosterNames[count] = std::move(fields.name);
        state.RosterTeams[count] = std::move(fields.team);
        ++count;
    }
    state.RosterCount = static_cast<std::int32_t>(count);
}

}  // namespace roster
