#pragma once
// Names typed instead of picked during set-up, saved after the match as roster lines.

#include <array>
#include <string>
#include <vector>

namespace roster {

// What was entered for one player index during set-up, as it stands at the end of the match.
struct SetupSlot {
    std::string teamText;      // the player's team as picked or typed
    std::string playerText;    // the player's name as picked or typed
    int playerItemIndex = -1;  // 0 or more: a name picked from the list; -1: typed (even empty)
    bool plays = true;         // false: nobody plays in this slot (a pair's second player in
                               // singles), so nothing in it is typed
};
using SetupSlots = std::array<SetupSlot, 4>;

// Whether any player is typed; when none is, no question is asked.
bool HasTypedName(const SetupSlots& setup);

// Appends, for each typed player in index order, the line: player text "," team ",,", where
// team is the team text as entered, or empty when it is "すべて".
void AddNameSubProc(std::vector<std::string>& rosterLines, const SetupSlots& setup);

// The answer "add": the current roster's lines as loaded, then the typed players.
std::vector<std::string> LinesToAdd(std::vector<std::string> currentLines, const SetupSlots& setup);

// The answer "new": the heading "氏名,チーム,予備,予備", then the typed players.
std::vector<std::string> NewRosterLines(const SetupSlots& setup);

}  // namespace roster
