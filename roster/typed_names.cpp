#include "roster/typed_names.h"

#include "engine/texts.h"

#include <algorithm>
#include <utility>

namespace roster {

namespace {

bool IsTyped(const SetupSlot& slot)
{
    return slot.playerItemIndex < 0;
}

}  // namespace

bool HasTypedName(const SetupSlots& slots)
{
    return std::any_of(slots.begin(), slots.end(), IsTyped);
}

void AddNameSubProc(std::vector<std::string>& rosterLines, const SetupSlots& slots)
{
    for (const SetupSlot& slot : slots) {
        if (!IsTyped(slot))
            continue;
        const std::string team =
            slot.teamText == texts::AllTeams.cp932 ? std::string() : slot.teamText;
        rosterLines.push_back(slot.playerText + "," + team + ",,");
    }
}

std::vector<std::string> LinesToAdd(std::vector<std::string> currentLines, const SetupSlots& slots)
{
    AddNameSubProc(currentLines, slots);
    return currentLines;
}

std::vector<std::string> NewRosterLines(const SetupSlots& slots)
{
    std::vector<std::string> lines{std::string(texts::NewRosterHeading.cp932)};
    AddNameSubProc(lines, slots);
    return lines;
}

}  // namespace roster
