#pragma once
// The team a player of the match is shown with: on the printed sheet, in the match file and on
// the scoreboard. The score-sheet text file keeps its own rule: the roster's team for the name.

#include "journal/journal_entry.h"

#include <string>

namespace match {

// A typed name takes the text of its team box, unless that is empty or the "すべて" filter;
// a picked name, and a typed one without a team of its own, the roster's team for the name
// (what the toss recorded for the score-sheet file).
std::string TeamShown(const journal::TossPlayer& player);

}  // namespace match
