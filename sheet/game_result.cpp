#include "sheet/game_result.h"

namespace sheet {

namespace {

// One of a pair's two totals cells is always empty, so joining them gives its total.
std::string pairTotal(const ScoreSheet& sheet, int column, int row)
{
    std::string total = sheet.Cell(column, row) + sheet.Cell(column, row + 1);
    if (total.size() <= 1)
        total.insert(0, 1, ' ');
    return total;
}

}  // namespace

std::string GameResultText(const ScoreSheet& sheet, int game, int lastRally)
{
    if (game < 0 || game > 2 || lastRally < 0 || lastRally >= engine::LogLength)
        return {};
    const int column = sheet.TotalsColumnOf(game, lastRally);
    const int top = BlockTop(game);
    return pairTotal(sheet, column, top) + " - " + pairTotal(sheet, column, top + 2);
}

}  // namespace sheet
