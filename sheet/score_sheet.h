#pragma once
// The umpire's score sheet as text: one row per player and game, one column per rally. The
// main window calls each write step at the moment the rules name; the view only shows it.

#include "engine/match_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// Names, marks, 59 rallies at most (30-29), gap, totals: the designed grid. The incidents'
// marks take columns of their own, and the grid then grows past it.
inline constexpr int ColumnCount = 64;
inline constexpr int RowCount = 18;
inline constexpr int ShownRowCount = 14;  // rows 14..17 are never shown and never hold text
inline constexpr int BlockRows = 5;       // game g: rows 5g..5g+3 (player index), then a separator

constexpr int BlockTop(int game) { return BlockRows * game; }
// Column of the score after rally k (k = 0: the server's "0") in a game without marks.
constexpr int RallyColumn(int rally) { return rally + 2; }
// Column of the game totals of a game without marks whose last record is lastRally.
constexpr int TotalsColumn(int lastRally) { return lastRally + 4; }

struct CellAt {
    int column = 0;
    int row = 0;
};

// Where the two walks of the game totals stopped.
struct GameTotals {
    int pair1Column = -1;
    int pair2Column = -1;
    // 1 or 2: the pair whose walk stopped at the last rally's column, which only the game's
    // winner can reach; 0 when the sheet breaks that rule (or nothing was written).
    int winner = 0;
};

class ScoreSheet {
public:
    // The cell's CP932 text; empty for a cell outside the grid.
    const std::string& Cell(int column, int row) const;

    // A new match: every cell of rows 0..15 emptied, the grid its designed width, no marks.
    void Clear();

    // How many columns the grid has: ColumnCount, or more once marks need them.
    int Columns() const { return static_cast<int>(cells_.size()); }

    // Where record `rally` of game `game` is written: every mark made before it moves it one
    // column right.
    int RallyColumnOf(int game, int rally) const;
    // The totals' column of game `game` ended at record lastRally: two after its last rally
    // or its last mark, whichever is further right.
    int TotalsColumnOf(int game, int lastRally) const;
    // Whether game `game` has any mark.
    bool HasMarks(int game) const;

    // A mark of the official record ("W", "キケン", ...) in a column of its own, in the row of
    // player 0..3 of game `game`'s block, after record `afterRecord` of the game (0 before its
    // first rally, also for a mark made before its love all). A block not yet begun gets the
    // names in column 0. Returns the mark's cell; nothing for a game or player out of range.
    std::optional<CellAt> WriteMark(const engine::MatchState& state, int game, int afterRecord, int player,
                                    std::string_view text);

    // A walkover: game 1's block holds the names and the text in column 2 of both rows of the
    // pair (1 or 2) that did not appear.
    void WriteWalkover(const engine::MatchState& state, int absentPair, std::string_view text);

    // The start of game 1: the four names in column 0, "S" and "R" for the toss's first
    // server and receiver, and the receiver's "0" (the server's comes with record 0).
    void LayOutFirstGame(const engine::MatchState& state);

    // The start of game GameNo = 1 or 2: names copied from game 1's block, "S" for record 0's
    // server, "R" and "0" for GameFirstReceiver. Other games: nothing.
    void MarkLaterGame(const engine::MatchState& state);

    // The cell of record `rally` of the current game: the score of the side that won it (the
    // right end's if it rose, else the left end's) in the row of the next server. Writing the
    // same record again, after an undo or an end change, rewrites the same cell. Returns the
    // cell, so that only it need be repainted; nothing when the record gives none.
    std::optional<CellAt> WriteRallyCell(const engine::MatchState& state, int rally);

    // Undo of rally n of game `game`: its column emptied in the game's four rows.
    void ClearRallyColumn(int game, int rally);

    // Each pair's last filled rally cell copied into the totals' column. The walk passes over
    // the marks and stops at record 0 at the latest, where each pair has its "0".
    GameTotals WriteGameTotals(int game, int lastRally);

    friend bool operator==(const ScoreSheet&, const ScoreSheet&) = default;

private:
    void set(int column, int row, std::string text);
    void copyNames(int game, const engine::MatchState& state);

    std::vector<std::array<std::string, RowCount>> cells_ = std::vector<std::array<std::string, RowCount>>(ColumnCount);
    // Each game's marks, as the record each follows, in the order they were made.
    std::array<std::vector<int>, 3> marksAfter_{};
};

}  // namespace sheet
