/*
 * Returns the summary with both games-won counts refreshed and, for a game in range, its result
 * text taken from the sheet, whose totals must therefore be written first.
 */
#include "sheet/summary.h"

#include "sheet/game_result.h"

#include <cstddef>
#include <utility>

namespace sheet {

Summary AfterGameEnd(Summary summary, const engine::MatchState& state, const ScoreSheet& sheet,
                     int game)
{
    summary.gamesWonPair1 = std::to_string(state.GamesWonPair1);
    summary.gamesWonPair2 = std::to_string(state.GamesWonPair2);
    if (game >= 0 && game <= 2)
        summary.games[static_cast<std::size_t>(game)] = GameResultText(sheet, game, state.CurrentRally);
    return summary;
}

}  // namespace sheet
