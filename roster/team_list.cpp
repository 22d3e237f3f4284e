#include "roster/team_list.h"

#include "roster/roster_texts.h"
#include "roster/entry_count.h"

#include <string_view>
#include <unordered_set>

namespace roster {

std::vector<std::string> TeamList(const Roster& roster)
{
    std::vector<std::string> teams{std::string(texts::AllTeams.cp932)};
    // A set of the teams listed so far: a roster of many teams (any large file chosen by
    // mistake) would otherwise take the square of its length to list.
    std::unordered_set<std::string_view> listed{texts::AllTeams.cp932};
    const std::size_t count = EntryCount(roster);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& team = roster.teams[i];
        if (team.empty() || !listed.insert(team).second)
            continue;
        teams.push_back(team);
    }
    return teams;
}

}  // namespace roster
