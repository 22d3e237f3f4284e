/*
 * Filters the roster's names by team text, once for a single box or four times for all of them.
 * Each pass keeps roster order and stops at EntryCount.
 */
#include "roster/player_lists.h"

#include "roster/entry_count.h"
#include "roster/team_membership.h"

namespace roster {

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

std::array<PlayerBoxFill, 4> FillPlayerBoxes(const Roster& roster,
                                             const std::array<std::string, 4>& teamTexts)
{
    std::array<PlayerBoxFill, 4> boxes;
    for (std::size_t p = 0; p < boxes.size(); ++p) {
        boxes[p].items = PlayerList(roster, teamTexts[p]);
        // The test keeps the index inside this box's own list: with three names, box 3 stays at
        // -1.
        if (p < boxes[p].items.size())
            boxes[p].itemIndex = static_cast<int>(p);
    }
    return boxes;
}

}  // namespace roster
