#pragma once
// The score sheet below the summary: the grid of the match's sheet in its panel and the scroll
// bar under it that slides the grid sideways.

#include "app/toolkit/panel.h"
#include "engine/match_state.h"
#include "sheet/score_sheet.h"
#include "sheet/sheet_geometry.h"

class QScrollBar;

class ScoreSheetGrid;

class ScoreSheetView : public toolkit::Panel {
    Q_OBJECT

public:
    // `sheet` must outlive the view. The scroll bar is made beside the panel, in `parent`.
    ScoreSheetView(const sheet::ScoreSheet& sheet, QWidget* parent);

    ScoreSheetGrid* grid() const { return grid_; }
    QScrollBar* scrollBar() const { return scrollBar_; }

    // Between matches: hidden, the grid at its start.
    void clearForMatch();
    // Game 1's start: the sheet's geometry for the match's names, the panel sized to it at the
    // foot of a client area `clientWidth` x `clientHeight`, shown.
    void layOut(const sheet::SheetGeometry& geometry, int clientWidth, int clientHeight);
    // After the sheet changed in more than one cell.
    void refresh();
    void refreshCell(const sheet::CellAt& cell);
    // After record `record` was shown: the grid scrolled as the rally asks.
    void followRally(const engine::RallyRecord& record);
    void scrollToStart();
    // "表示 → 名前を固定": the names column stays at the left while the rallies scroll under it.
    void fixNames(bool fixed);
    // The names column as it stays at the left; null until names are first fixed.
    ScoreSheetGrid* fixedNames() const { return fixedNames_; }
    // The grid grown to `columns` (marks take columns of their own), its scroll bar with it.
    void fitColumns(int columns);
    // Scrolled, if need be, so that column `column` shows whole.
    void showColumn(int column);

signals:
    // A click on the column of rally `rally` (0: love all) in the block of game `game`, as a
    // game without marks places it: a mark before it moves the rally one column right.
    void rallyClicked(int game, int rally);

private:
    void scrolled(int position);

    void placeFixedNames();

    const sheet::ScoreSheet& sheet_;
    ScoreSheetGrid* grid_ = nullptr;
    ScoreSheetGrid* fixedNames_ = nullptr;
    bool namesFixed_ = false;
    QScrollBar* scrollBar_ = nullptr;
};
