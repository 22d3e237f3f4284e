#pragma once
// The roster editor's grid: the heading row and the number column are the headers, so they
// neither scroll nor take edits; only a vertical scroll bar; Tab leaves the grid. A row is
// moved by dragging its number; the border between the number column and the names, in the
// heading row, widens the number column as the header's own borders widen the others.

#include <QTableView>

#include <functional>

class RosterGrid final : public QTableView {
public:
    static constexpr int RowHeight = 18;
    static constexpr int NumberColumnWidth = 28;
    // Narrower than this a column could no longer be grabbed to widen it again.
    static constexpr int MinimumColumnWidth = 8;

    // `rowMoved(from, to)`: a player row dragged by its number, in grid rows (1 = the first
    // player).
    RosterGrid(QWidget* parent, std::function<void(int, int)> rowMoved);

    void setNumberWidth(int pixels);

    // The number column widens, never narrows, to show the longest row number whole: in the
    // 15-pixel Gothic the designed width holds two digits, and a roster may have six. Returns
    // whether it widened.
    bool fitNumbers();

    // A click on the current cell opens its editor only once the double-click time has passed.
    // A delete or the dialog's closing before then must cancel that edit, or it opens on
    // whatever cell is current by then, or on none, or behind the closed dialog.
    void cancelPendingEdit();

    // The team column takes the rest of the visible width, less the scroll bar that the rows
    // will need. Worked out from the sizes set here, as the view lays itself out only later.
    void fitTeamColumn();

private:
    class ColumnGrip;

    ColumnGrip* grip_ = nullptr;
};
