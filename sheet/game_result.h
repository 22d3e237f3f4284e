#pragma once

#include "sheet/score_sheet.h"

#include <string>

namespace sheet {

// The summary's text of a game just ended, read from its totals column: pair 1's total,
// " - ", pair 2's total, each padded to two characters with a leading blank ("21 -  3").
// Empty for a game outside 0..2 or a last record beyond the sheet.
std::string GameResultText(const ScoreSheet& sheet, int game, int lastRally);

}  // namespace sheet
