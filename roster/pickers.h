#pragma once
// What the team and player pickers offer: the team list, which entries a team text selects,
// and the players' lists. Empty and duplicate names are listed as the roster holds them.

#include "roster/roster_file.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace roster {

// The list of teams offered to every player: "すべて", then each distinct non-empty team in roster order,
// at the place of its first appearance. Teams are compared as exact bytes, so a roster team
// spelled "すべて" is not listed a second time.
std::vector<std::string> TeamList(const Roster& roster);

// Whether roster entry `entry` is offered under the team text `teamText`: its team equals the
// text byte for byte, or the text is "すべて". The text counts, not which team was picked, so a
// typed team filters too and an empty text selects the entries without a team.
// Entries outside 0..count-1 belong to nothing.
bool BelongsToTeam(const Roster& roster, std::size_t entry, std::string_view teamText);

// The names offered to one player under the team text given; the first is then pre-set, or
// none when the list is empty.
std::vector<std::string> PlayerList(const Roster& roster, std::string_view teamText);

struct PlayerBoxFill {
    std::vector<std::string> items;
    int itemIndex = -1;  // the pre-set item, or -1: the player stays empty
};

// The lists of all four players at once, as a fresh match fills them. Player p is pre-set to
// item p, so with every team text "すべて" the pairs start as roster entries 0-1 and 2-3; a list
// too short for that leaves its player empty. Without second players (singles) players 1 and 3
// get no list and stay empty; players 0 and 2 are pre-set as in doubles, so that the first
// players of the two pairs play each other.
std::array<PlayerBoxFill, 4> FillPlayerBoxes(const Roster& roster, const std::array<std::string, 4>& teamTexts,
                                             bool secondPlayers = true);

}  // namespace roster
