#pragma once
// What the player boxes are filled with: the names of the entries that belong to the text of
// the same slot's team box, in roster order, empty and duplicate names included.

#include "roster/roster_file.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace roster {

// One player box's list for its team box's text (SetNames with k = 1..4; the box then selects
// item 0, or nothing when the list is empty).
std::vector<std::string> PlayerList(const Roster& roster, std::string_view teamText);

struct PlayerBoxFill {
    std::vector<std::string> items;
    int itemIndex = -1;  // the pre-set item, or -1: the box stays empty
};

// All four player boxes at once (SetNames with any other k). Player p is pre-set to item p,
// so with every team box on "すべて" the pairs start as roster entries 0-1 and 2-3; a list too
// short for that leaves its box empty.
std::array<PlayerBoxFill, 4> FillPlayerBoxes(const Roster& roster,
                                             const std::array<std::string, 4>& teamTexts);

}  // namespace roster
