/*
 * Works out what the team and player pickers offer, straight from the roster and without keeping
 * state. BelongsToTeam holds the one filtering rule; PlayerList applies it to each entry, and
 * FillPlayerBoxes calls PlayerList for each player who takes part. EntryCount bounds every index
 * into the names and teams.
 */
#include "roster/pickers.h"

#include "roster/roster_texts.h"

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
        // Must stay a reference: the set holds views of these strings, and a copy would be gone
        // after each pass.
        const std::string& team = roster.teams[i];
        if (team.empty() || !listed.insert(team).second)
            continue;
        teams.push_back(team);
    }
    return teams;
}

bool BelongsToTeam(const Roster& roster, std::size_t entry, std::string_view teamText)
{
    if (entry >= EntryCount(roster))
        return false;
    return teamText == texts::AllTeams.cp932 || teamText == roster.teams[entry];
}

std::vector<std::string> PlayerList(const Roster& roster, std::string_view teamText)
{
    std::vector<std::string> names;
    const std::size_t count = EntryCount(roster);
    for (std::size_t i = 0; i < count; ++i) {
        if (BelongsToTeam(roster, i, teamText))
            names.push_back(roster.names[i]);
    }
    return names;
}

std::array<PlayerBoxFill, 4> FillPlayerBoxes(const Roster& roster, const std::array<std::string, 4>& teamTexts,
                                             bool secondPlayers)
{
    std::array<PlayerBoxFill, 4> boxes;
    for (std::size_t p = 0; p < boxes.size(); ++p) {
        if (!secondPlayers && p % 2 == 1)
            continue;
        boxes[p].items = PlayerList(roster, teamTexts[p]);
        // With two names listed, players 0 and 1 get items 0 and 1, while players 2 and 3 keep -1
        // despite having a list.
        if (p < boxes[p].items.size())
            boxes[p].itemIndex = static_cast<int>(p);
    }
    return boxes;
}

}  // namespace roster
