#pragma once
// The summary table's middle column: the games each pair has won and each game's result, as
// the table shows them (CP932). Empty texts until the first game of the match ends.

#include "engine/match_state.h"
#include "sheet/score_sheet.h"

#include <array>
#include <string>

namespace sheet {

struct Summary {
    std::string gamesWonPair1;
    std::array<std::string, 3> games;  // "21 -  3"; empty for a game not yet ended
    std::string gamesWonPair2;

    friend bool operator==(const Summary&, const Summary&) = default;
};

// The summary once game `game` has ended at the match's current record: both pairs' games won,
// and that game's result from the sheet's totals column. A game outside 0..2 changes only the
// games won.
Summary AfterGameEnd(Summary summary, const engine::MatchState& state, const ScoreSheet& sheet,
                     int game);

}  // namespace sheet
