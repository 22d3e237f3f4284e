#include "roster/player_lists.h"

#include "roster/entry_count.h"
#include "roster/team_membership.h"

namespace roster {

std::vector<std::string> PlayerList(const engine::MatchState& state, std::string_view teamText)
{
    std::vector<std::string> names;
    const std::size_t count = EntryCount(state);
    for (std::size_t i = 0; i < count; ++i) {
        if (BelongsToTeam(state, i, teamText))
            names.push_back(state.RosterNames[i]);
    }
    return names;
}

std::array<PlayerBoxFill, 4> FillPlayerBoxes(const engine::MatchState& state,
                                             const std::array<std::string, 4>& teamTexts)
{
    std::array<PlayerBoxFill, 4> boxes;
    for (std::size_t p = 0; p < boxes.size(); ++p) {
        boxes[p].items = PlayerList(state, teamTexts[p]);
        if (p < boxes[p].items.size())
            boxes[p].itemIndex = static_cast<int>(p);
    }
    return boxes;
}

}  // namespace roster
