#pragma once
// The saved score sheet: 28 tab-separated CP932 lines, each ended by CR LF.

#include "engine/match_state.h"
#include "roster/roster_file.h"
#include "sheet/score_sheet.h"
#include "sheet/summary.h"

#include <string>
#include <string_view>

namespace sheet {

// The team of the last roster entry whose name equals `name` byte for byte; empty when the
// name was typed rather than picked.
std::string TeamOf(const roster::Roster& roster, std::string_view name);

// The whole file: date and times, the pairs with their teams, the summary, and columns 0..61
// of the three game blocks (the totals of a 30-28 or 30-29 game lie beyond and are left out).
std::string ScoreFileBytes(const engine::MatchState& state, const roster::Roster& roster,
                           const ScoreSheet& sheet, const Summary& summary);

}  // namespace sheet
