#include "roster/team_membership.h"

#include "engine/texts.h"
#include "roster/entry_count.h"

namespace roster {

bool BelongsToTeam(const engine::MatchState& state, std::size_t entry, std::string_view teamText)
{
    if (entry >= EntryCount(state))
        return false;
    return teamText == texts::AllTeams.cp932 || teamText == state.RosterTeams[entry];
}

}  // namespace roster
