/*
 * Keeps the score sheet as a grid of texts, stored column by column, and works out where each
 * rally, mark and total goes. The list of marks per game is the shared state behind this: each
 * mark takes a column and pushes later rallies right, so columns are computed from it on every
 * call. A match runs from Clear through LayOutFirstGame, then WriteRallyCell and WriteMark as play
 * goes on, and WriteGameTotals at a game's end. MarkLaterGame needs the first block's names in
 * place. Writes go through set, which bounds and grows the grid.
 */
#include "sheet/score_sheet.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace sheet {

namespace {

constexpr int GameCount = 3;
// Covers the three blocks, whose last row is 13.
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
    // Static, so that the reference returned for a cell outside the grid stays valid after the
    // call.
    static const std::string empty;
    if (column < 0 || column >= Columns() || row < 0 || row >= RowCount)
        return empty;
    return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

// The grid grows up to the columns a game of the longest log with a mark after every record
// could take: nothing written from outside can make it larger.
void ScoreSheet::set(int column, int row, std::string text)
{
    // TotalsColumn(0) is 4, so the limit is 2 * LogLength + 5 columns.
    constexpr int MostColumns = 2 * engine::LogLength + TotalsColumn(0) + 1;
    if (column < 0 || column >= MostColumns || row < 0 || row >= RowCount)
        return;
    if (column >= Columns()) {
        // Emptying a cell beyond the grid must not widen it: the cell reads as empty already, and
        // growth would change Columns() and the comparison of two sheets.
        if (text.empty())
            return;
        cells_.resize(static_cast<std::size_t>(column) + 1);
    }
    cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = std::move(text);
}

void ScoreSheet::Clear()
{
    // Drops the columns that marks added in the last match; the loop then empties the ones that
    // stay.
    cells_.resize(ColumnCount);
    for (int column = 0; column < ColumnCount; ++column) {
        for (int row = 0; row < ClearedRowCount; ++row)
            set(column, row, {});
    }
    // Marks left over would shift the rally columns of the new match.
    for (std::vector<int>& marks : marksAfter_)
        marks.clear();
}

int ScoreSheet::RallyColumnOf(int game, int rally) const
{
    int column = RallyColumn(rally);
    if (!isGame(game))
        return column;
    // Strictly less, because a mark made after a record stands to its right. With marks after 3, 3
    // and 5, rally 3 stays in column 5, rally 4 goes to 8 and rally 6 to 11.
    for (const int after : marksAfter_[static_cast<std::size_t>(game)]) {
        if (after < rally)
            ++column;
    }
    return column;
}

int ScoreSheet::TotalsColumnOf(int game, int lastRally) const
{
    int last = RallyColumnOf(game, lastRally);
    if (isGame(game) && !marksAfter_[static_cast<std::size_t>(game)].empty()) {
        const auto& marks = marksAfter_[static_cast<std::size_t>(game)];
        // The same sum WriteMark used to place that mark. With marks after 3, 3 and 5 and a last
        // rally 5, the rally is in column 9, the mark in 10, and the totals go to 12.
        const int lastMark = RallyColumn(marks.back()) + static_cast<int>(marks.size());
        last = std::max(last, lastMark);
    }
    return last + 2;
}

bool ScoreSheet::HasMarks(int game) const { return isGame(game) && !marksAfter_[static_cast<std::size_t>(game)].empty(); }

void ScoreSheet::copyNames(int game, const engine::MatchState& state)
{
    const int top = BlockTop(game);
    for (int p = 0; p < 4; ++p) {
        // Fills empty cells only, so names already in the block are kept.
        if (Cell(0, top + p).empty())
            set(0, top + p, state.PlayerNames[static_cast<std::size_t>(p)]);
    }
}

// Moves no cell already written, so a mark has to be made before the cell of the record after
// afterRecord.
std::optional<CellAt> ScoreSheet::WriteMark(const engine::MatchState& state, int game, int afterRecord, int player,
                                            std::string_view text)
{
    if (!isGame(game) || !isPlayer(player) || !isRecord(afterRecord))
        return std::nullopt;
    auto& marks = marksAfter_[static_cast<std::size_t>(game)];
    // Marks are made in order: one after an earlier record than the last mark's would be out
    // of the game's order.
    if (!marks.empty() && afterRecord < marks.back())
        return std::nullopt;
    copyNames(game, state);
    // Added before the column is worked out, so that size() counts this mark too: the first one
    // after record 0 lands in column 3. The count is right because the list is in order, which
    // puts every earlier mark to the left.
    marks.push_back(afterRecord);
    const CellAt cell{RallyColumn(afterRecord) + static_cast<int>(marks.size()), BlockTop(game) + player};
    set(cell.column, cell.row, std::string(text));
    return cell;
}

void ScoreSheet::WriteWalkover(const engine::MatchState& state, int absentPair, std::string_view text)
{
    if (absentPair != 1 && absentPair != 2)
        return;
    copyNames(0, state);
    // Pair 1 has rows 0 and 1, pair 2 rows 2 and 3.
    const int first = absentPair == 1 ? 0 : 2;
    set(RallyColumn(0), first, std::string(text));
    set(RallyColumn(0), first + 1, std::string(text));
}

void ScoreSheet::LayOutFirstGame(const engine::MatchState& state)
{
    // Unlike copyNames, this overwrites names that are already there.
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
    // Copied from the sheet, not from the state, so game 1's block must be filled first.
    for (int p = 0; p < 4; ++p)
        set(0, top + p, Cell(0, p));
    // Record 0 must already belong to the new game when this is called.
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
    // From 10-8 the left end wins and the ends change: the record reads 8-11, 11 is above 8, and
    // 11 is written. From 8-10 the right end wins and it reads 11-8: 8 is not above 10, so the
    // left 11 is taken.
    if (rally >= 1 && record.RightScore > log[static_cast<std::size_t>(rally - 1)].RightScore)
        score = record.RightScore;
    const CellAt cell{RallyColumnOf(state.GameNo, rally), BlockTop(state.GameNo) + record.ServerPlayer};
    set(cell.column, cell.row, std::to_string(score));
    return cell;
}

void ScoreSheet::ClearRallyColumn(int game, int rally)
{
    // Record 0 is refused because its column holds the "0" of both sides.
    if (!isGame(game) || rally < 1 || !isRecord(rally))
        return;
    const int column = RallyColumnOf(game, rally);
    for (int p = 0; p < 4; ++p)
        set(column, BlockTop(game) + p, {});
}

GameTotals ScoreSheet::WriteGameTotals(int game, int lastRally)
{
    GameTotals totals;
    if (!isGame(game) || !isRecord(lastRally))
        return totals;
    const int last = RallyColumnOf(game, lastRally);
    const int totalsColumn = TotalsColumnOf(game, lastRally);
    // A game without marks ends by 30-29, its totals within the designed grid.
    if (!HasMarks(game) && totalsColumn >= ColumnCount)
        return totals;
    // Steps back from the last rally to the first column where either row of the pair has text.
    // Going by rally number skips the mark columns.
    const auto walk = [&](int row) {
        int rally = lastRally;
        while (rally > 0 && Cell(RallyColumnOf(game, rally), row).empty()
               && Cell(RallyColumnOf(game, rally), row + 1).empty())
            --rally;
        // Both rows are copied, the empty one too, which replaces older totals and leaves one
        // filled cell for GameResultText to join. set takes its text by value, so the source is
        // copied before the grid can grow.
        const int column = RallyColumnOf(game, rally);
        set(totalsColumn, row, Cell(column, row));
        set(totalsColumn, row + 1, Cell(column, row + 1));
        return column;
    };
    const int top = BlockTop(game);
    totals.pair1Column = walk(top);
    totals.pair2Column = walk(top + 2);
    const bool pair1Last = totals.pair1Column == last;
    const bool pair2Last = totals.pair2Column == last;
    // At 21-15 without marks the last record is 36, in column 38: pair 1's walk stops there and
    // pair 2's further left, so the winner is 1. If both or neither stop there, it stays 0.
    if (pair1Last != pair2Last)
        totals.winner = pair1Last ? 1 : 2;
    return totals;
}

}  // namespace sheet
