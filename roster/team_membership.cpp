/*
 * Decides whether one roster entry passes a team filter.
 */
#include "roster/team_membership.h"

#include "roster/roster_texts.h"
#include "roster/entry_count.h"

namespace roster {

bool BelongsToTeam(const Roster& roster, std::size_t entry, std::string_view teamText)
{
    // Has to come before the comparison, which indexes teams with the entry.
    if (entry >= EntryCount(roster))
        return false;
    return teamText == texts::AllTeams.cp932 || teamText == roster.teams[entry];
}

}  // namespace roster
