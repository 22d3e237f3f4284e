#include "roster/team_list.h"

#include "engine/texts.h"
#include "roster/entry_count.h"

#include <algorithm>

namespace roster {

std::vector<std::string> TeamList(const engine::MatchState& state)
{
    std::vector<std::string> teams{std::string(texts::AllTeams.cp932)};
    const std::size_t count = EntryCount(state);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& team = state.RosterTeams[i];
        if (team.empty() || std::find(teams.begin(), teams.end(), team) != teams.end())
            continue;
        teams.push_back(team);
    }
    return teams;
}

}  // namespace roster
