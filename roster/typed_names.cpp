/*
 * Turns players typed during set-up into roster lines. IsTyped decides for both the question and
 * the writing, so HasTypedName is true exactly when AddNameSubProc would append something.
 */
#include "roster/typed_names.h"

#include "roster/roster_texts.h"

#include <algorithm>
#include <utility>

namespace roster {

namespace {

bool IsTyped(const SetupSlot& slot)
{
    return slot.plays && slot.playerItemIndex < 0;
}

}  // namespace

bool HasTypedName(const SetupSlots& setup)
{
    return std::any_of(setup.begin(), setup.end(), IsTyped);
}

void AddNameSubProc(std::vector<std::string>& rosterLines, const SetupSlots& setup)
{
    for (const SetupSlot& slot : setup) {
        if (!IsTyped(slot))
            continue;
        // The all-teams text is a filter, not a team, so a player "X" under it becomes "X,,,".
        const std::string team =
            slot.teamText == texts::AllTeams.cp932 ? std::string() : slot.teamText;
        rosterLines.push_back(slot.playerText + "," + team + ",,");
    }
}

// Taken by value: the typed players go onto this function's own copy.
std::vector<std::string> LinesToAdd(std::vector<std::string> currentLines, const SetupSlots& setup)
{
    AddNameSubProc(currentLines, setup);
    return currentLines;
}

std::vector<std::string> NewRosterLines(const SetupSlots& setup)
{
    std::vector<std::string> lines{std::string(texts::NewRosterHeading.cp932)};
    AddNameSubProc(lines, setup);
    return lines;
}

}  // namespace roster
