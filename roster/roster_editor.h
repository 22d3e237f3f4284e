#pragma once
// The roster editor's grid without the widget: row 0 is the heading (column titles only),
// rows 1.. are players, and column 0 holds each row's number as the grid shows it.

#include "roster/roster_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace roster {

struct EditorRow {
    std::string number;  // blank for the rows of empty roster lines until they are renumbered
    std::string name;
    std::string team;

    friend bool operator==(const EditorRow&, const EditorRow&) = default;
};

class RosterEditor {
public:
    // Fills the grid from the roster as loaded at the last fresh match: one row per roster
    // line (at least the heading row), entries in rows 1..count, blank rows after them.
    // The titles come from line 0; an empty or missing line 0 keeps the previous titles.
    // Returns the current row: 1, or 0 when there is no player row.
    int Load(const std::vector<std::string>& rosterLines, const Roster& roster);

    int RowCount() const;  // grid rows, heading row included
    bool IsPlayerRow(int row) const;  // 1 <= row < RowCount(); only these can move or be deleted
    const EditorRow& Row(int row) const;  // 1 <= row < RowCount()
    const std::string& NameTitle() const { return nameTitle_; }
    const std::string& TeamTitle() const { return teamTitle_; }

    // In-place edits of a player row; other rows are ignored (the heading is not editable).
    void SetName(int row, std::string text);
    void SetTeam(int row, std::string text);

    // A player row dragged from `from` to `to`: the rows between shift by one and every row of
    // the span is renumbered. Returns false, changing nothing, unless both are player rows.
    bool MoveRow(int from, int to);

    // Deletes player row `current`; the rows below move up and are renumbered. Returns the new
    // current row: the same row, or the new last row when the last was deleted, or 0 when no
    // player row is left. A current row that is not a player row deletes nothing and is
    // returned as it was.
    int DeleteRow(int current);

    // Whether AddPlayer takes `name`: not empty and not the untouched prompt "選手名". Lets a
    // view that must announce new rows ask before adding.
    static bool IsPlayerName(std::string_view name);

    // Adds a player row at the end and returns it as the new current row. A name that is not a
    // player name (above) is refused with 0. The team is taken as given, except the untouched
    // prompt "チーム名", which counts as no team.
    int AddPlayer(std::string_view name, std::string_view team);

    // What OK writes: the heading line as loaded, byte for byte (empty when the roster had no
    // lines), then name "," team ",," for every player row in grid order, blank rows included.
    std::vector<std::string> ResultLines() const;

private:
    void Renumber(int first, int last);

    std::string heading_;
    std::string nameTitle_;
    std::string teamTitle_;
    std::vector<EditorRow> rows_;  // rows_[0] is grid row 1
};

}  // namespace roster
