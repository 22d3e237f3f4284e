/*
 * Rebuilds the entries from the lines, packing them to the front.
 */
#include "roster/retrieve_players.h"

#include "roster/player_fields.h"

#include <algorithm>
#include <cstdint>

namespace roster {

void RetrievePlayers(Roster& roster, const std::vector<std::string>& rosterLines)
{
    const std::size_t setup = std::max<std::size_t>(rosterLines.size(), 1);
    roster.names.assign(setup, std::string());
    roster.teams.assign(setup, std::string());

    std::size_t count = 0;
    for (std::size_t i = 1; i < rosterLines.size(); ++i) {
        if (rosterLines[i].empty())
            continue;
        PlayerFields fields = SplitFields(rosterLines[i]);
        // Writes at count, not i: heading, A, empty, B gives entries 0 and 1.
        roster.names[count] = std::move(fields.name);
        roster.teams[count] = std::move(fields.team);
        ++count;
    }
    roster.count = static_cast<std::int32_t>(count);
}

}  // namespace roster
