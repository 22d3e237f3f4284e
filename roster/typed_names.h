#pragma once
// Names typed into the player boxes during set-up, saved after the match as roster lines.

#include <array>
#include <string>
#include <vector>

namespace roster {

// The set-up boxes of one player index, as read at the end of the match.
struct SetupSlot {
    std::string teamText;      // the team box's Text
    std::string playerText;    // the player box's Text
    int playerItemIndex = -1;  // 0 or more: a picked name; -1: typed (an empty box included)
};
using SetupSlots = std::array<SetupSlot, 4>;

// Whether any player is typed; when none is, no question is asked.
bool HasTypedName(const SetupSlots& setup);

// Appends, for each typed player in index order, the line: player text "," team ",,", where
// team is the team box's text as typed, or empty when it shows "すべて".
void AddNameSubProc(std::vector<std::string>& rosterLines, const SetupSlots& setup);

// The answer "add": the current roster's lines as loaded, then the typed players.
std::vector<std::string> LinesToAdd(std::vector<std::string> currentLines, const SetupSlots& setup);

// The answer "new": the heading "氏名,チーム,予備,予備", then the typed players.
std::vector<std::string> NewRosterLines(const SetupSlots& setup);

}  // namespace roster
