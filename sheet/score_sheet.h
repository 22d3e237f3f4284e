#pragma once
// The umpire's score sheet as text: one row per player and game, one column per rally. The
// main window calls each write step at the moment the rules name; the view only shows it.

#include "engine/match_state.h"

#include <array>
#include <optional>
#include <string>

namespace sheet {

inline constexpr int ColumnCount = 64;  // names, marks, 59 rallies at most (30-29), gap, totals
inline constexpr int RowCount = 18;
inline constexpr int ShownRowCount = 14;  // rows 14..17 are never shown and never hold text
inline constexpr int BlockRows = 5;       // game g: rows 5g..5g+3 (player index), then a separator

constexpr int BlockTop(int game) { return BlockRows * game; }
// Column of the score after rally k (k = 0: the server's "0").
constexpr int RallyColumn(int rally) { return rally + 2; }
// Column of the game totals of a game whose last record is lastRally.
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

    // A new match: every cell of rows 0..15 emptied.
    void Clear();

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

    // Each pair's last filled cell copied two columns after the last rally. The walk stops
    // at column 2 at the latest, where each pair has its "0".
    GameTotals WriteGameTotals(int game, int lastRally);

    friend bool operator==(const ScoreSheet&, const ScoreSheet&) = default;

private:
    void set(int column, int row, std::string text);

    std::array<std::array<std::string, RowCount>, ColumnCount> cells_{};
};

}  // namespace sheet
