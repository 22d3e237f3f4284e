/*
 * Keeps a grid of strings in which each of the three games owns a block of four player rows,
 * starting at rows 0, 5 and 10. The layout steps fill columns 0 to 2, WriteRallyCell adds one
 * score per record, and WriteGameTotals reads those cells back to find each pair's last score and
 * the winner. The order matters: game 1 must be laid out before MarkLaterGame copies its names,
 * and the totals need the last rally's cell in place.
 */
#include "sheet/score_sheet.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace sheet {

namespace {

constexpr int GameCount = 3;
constexpr int ClearedRowCount = 16;  // a new match clears rows 0..15
constexpr std::string_view ServerMark = "S";
constexpr std::string_view ReceiverMark = "R";
constexpr std::string_view Love = "0";

bool isGame(int game) { return game >= 0 && game < GameCount; }
bool isPlayer(int player) { return player >= 0 && player < 4; }
bool isRecord(int rally) { return rally >= 0 && rally < engine::LogLength; }

}  // namespace

const std::string& ScoreSheet::Cell(int column, int row) const
{
    // Static, because a reference to it is returned and must outlive the call.
    static const std::string empty;
    if (column < 0 || column >= ColumnCount || row < 0 || row >= RowCount)
        return empty;
    return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void ScoreSheet::set(int column, int row, std::string text)
{
    if (column < 0 || column >= ColumnCount || row < 0 || row >= RowCount)
        return;
    cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = std::move(text);
}

void ScoreSheet::Clear()
{
    for (int column = 0; column < ColumnCount; ++column) {
        for (int row = 0; row < ClearedRowCount; ++row)
            set(column, row, {});
    }
}

void ScoreSheet::LayOutFirstGame(const engine::MatchState& state)
{
    for (int p = 0; p < 4; ++p)
        set(0, p, state.PlayerNames[static_cast<std::size_t>(p)]);
    if (isPlayer(state.MatchFirstServer))
        set(1, state.MatchFirstServer, std::string(ServerMark));
    if (isPlayer(state.MatchFirstReceiver)) {
        set(1, state.MatchFirstReceiver, std::string(ReceiverMark));
        set(2, state.MatchFirstReceiver, std::string(Love));
    }
}

void ScoreSheet::MarkLaterGame(const engine::MatchState& state)
{
    const int game = state.GameNo;
    if (game != 1 && game != 2)
        return;
    const int top = BlockTop(game);
    for (int p = 0; p < 4; ++p)
        set(0, top + p, Cell(0, p));
    // Record 0 is taken as the new game's first record, so the log must be restarted before this
    // call.
    const int server = state.RallyLog[0].ServerPlayer;
    const int receiver = state.GameFirstReceiver;
    if (isPlayer(server))
        set(1, top + server, std::string(ServerMark));
    if (isPlayer(receiver)) {
        set(1, top + receiver, std::string(ReceiverMark));
        set(2, top + receiver, std::string(Love));
    }
}

std::optional<CellAt> ScoreSheet::WriteRallyCell(const engine::MatchState& state, int rally)
{
    if (!isGame(state.GameNo) || !isRecord(rally))
        return std::nullopt;
    const auto& log = state.RallyLog;
    const engine::RallyRecord& record = log[static_cast<std::size_t>(rally)];
    if (!isPlayer(record.ServerPlayer))
        return std::nullopt;
    // The right end's score rose only if the right end won; an end change swaps both
    // scores of this record, and the test then still picks the 11 just reached.
    int score = record.LeftScore;
    // From 5-7 to 5-8 the right score rose, so 8 is written; from 5-7 to 6-7 it did not, so the
    // left 6 is. Record 0 has no predecessor and takes the left score.
    if (rally >= 1 && record.RightScore > log[static_cast<std::size_t>(rally - 1)].RightScore)
        score = record.RightScore;
    // Rally 12 of game 1 with player 2 serving next lands in column 14, row 7.
    const CellAt cell{RallyColumn(rally), BlockTop(state.GameNo) + record.ServerPlayer};
    set(cell.column, cell.row, std::to_string(score));
    return cell;
}

void ScoreSheet::ClearRallyColumn(int game, int rally)
{
    // Rally 0 is refused, so the opening "0" in column 2 survives every undo.
    if (!isGame(game) || rally < 1 || rally >= ColumnCount)
        return;
    for (int p = 0; p < 4; ++p)
        set(RallyColumn(rally), BlockTop(game) + p, {});
}

GameTotals ScoreSheet::WriteGameTotals(int game, int lastRally)
{
    GameTotals totals;
    // The limit works out at 60: record 59 puts its totals in column 63, the last of the grid.
    if (!isGame(game) || lastRally < 0 || lastRally >= ColumnCount - TotalsColumn(0))
        return totals;
    const int last = RallyColumn(lastRally);
    // Steps left while both rows of the pair are blank, since either partner may hold the pair's
    // latest score.
    const auto walk = [&](int row) {
        int column = last;
        while (column > 2 && Cell(column, row).empty() && Cell(column, row + 1).empty())
            --column;
        set(TotalsColumn(lastRally), row, Cell(column, row));
        set(TotalsColumn(lastRally), row + 1, Cell(column, row + 1));
        return column;
    };
    const int top = BlockTop(game);
    totals.pair1Column = walk(top);
    totals.pair2Column = walk(top + 2);
    const bool pair1Last = totals.pair1Column == last;
    const bool pair2Last = totals.pair2Column == last;
    // If both walks or neither ended at the last column, no winner can be told and 0 stays.
    if (pair1Last != pair2Last)
        totals.winner = pair1Last ? 1 : 2;
    return totals;
}

}  // namespace sheet
