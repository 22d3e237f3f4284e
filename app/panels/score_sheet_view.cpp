/*
 * Slides a wide painted sheet inside a narrower panel. The scroll bar's value is the one scroll
 * position: each change of it arrives in scrolled(), which moves the grid to minus that value and
 * then settles the overlay of fixed names. That overlay is a second grid on the same sheet, made
 * on first use, so whatever changes the geometry or the cells has to reach both grids. layOut()
 * sizes panel and bar for a match, and fitColumns() widens them later.
 */
#include "app/panels/score_sheet_view.h"

#include "app/toolkit/fixed_thumb_style.h"
#include "app/toolkit/fonts.h"
#include "app/panels/score_sheet_grid.h"

#include <QScrollBar>

#include <algorithm>

ScoreSheetView::ScoreSheetView(const sheet::ScoreSheet& sheet, QWidget* parent)
    : toolkit::Panel(parent), sheet_(sheet)
{
    setObjectName(QStringLiteral("scoreSheet"));
    setGeometry(1, 264, 769, 208);
    grid_ = new ScoreSheetGrid(sheet, toolkit::UiFont(12), this);
    grid_->setObjectName(QStringLiteral("grid"));
    scrollBar_ = new QScrollBar(Qt::Horizontal, parent);
    scrollBar_->setObjectName(QStringLiteral("scrollBar"));
    scrollBar_->setGeometry(0, 472, 772, 17);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    toolkit::UseFixedThumb(scrollBar_);
    connect(scrollBar_, &QScrollBar::valueChanged, this, &ScoreSheetView::scrolled);
    // Only rally columns count, and the last row of each block belongs to no rally. The quotient
    // of the row by BlockRows is the game, counted from 0.
    connect(grid_, &ScoreSheetGrid::cellClicked, this, [this](int column, int row) {
        if (column >= sheet::RallyColumn(0) && row % sheet::BlockRows != sheet::BlockRows - 1)
            emit rallyClicked(row / sheet::BlockRows, column - sheet::RallyColumn(0));
    });
}

void ScoreSheetView::clearForMatch()
{
    hide();
    setGeometry(1, y(), sheet::SheetPanelWidth, height());
    // Moved directly as well: setValue(0) signals nothing when the bar already stands at 0.
    grid_->move(0, 0);
    // The bar is a sibling of this panel, not its child, so hiding the panel leaves it on screen.
    scrollBar_->hide();
    scrollBar_->setValue(0);
}

void ScoreSheetView::layOut(const sheet::SheetGeometry& geometry, int clientWidth, int clientHeight)
{
    grid_->setSheetGeometry(geometry);
    grid_->update();
    if (fixedNames_)
        fixedNames_->setSheetGeometry(geometry);

    setGeometry(x(), sheet::SheetPanelTop(clientHeight, geometry.Height()), width(), geometry.Height());
    show();

    const sheet::ScrollBarLayout bar = sheet::MakeScrollBarLayout(geometry.Width(), clientWidth);
    scrollBar_->setRange(bar.minimum, bar.maximum);
    scrollBar_->setSingleStep(bar.smallStep);
    scrollBar_->setPageStep(bar.largeStep);
    scrollBar_->setGeometry(bar.left, scrollBar_->y(), bar.width, scrollBar_->height());
    scrollBar_->show();
}

void ScoreSheetView::refresh()
{
    grid_->update();
    if (fixedNames_)
        fixedNames_->update();
}

void ScoreSheetView::refreshCell(const sheet::CellAt& cell)
{
    grid_->updateCell(cell);
    if (fixedNames_ && cell.column == 0)
        fixedNames_->updateCell(cell);
}

void ScoreSheetView::followRally(const engine::RallyRecord& record)
{
    scrollBar_->setValue(sheet::ScrollAfterRally(scrollBar_->value(), scrollBar_->maximum(), record));
}

void ScoreSheetView::scrollToStart() { scrollBar_->setValue(0); }

void ScoreSheetView::scrolled(int position)
{
    grid_->move(-position, 0);
    placeFixedNames();
}

void ScoreSheetView::fixNames(bool fixed)
{
    namesFixed_ = fixed;
    if (fixed && !fixedNames_) {
        // Made when first fixed: a second painter of the same sheet, over the first one.
        fixedNames_ = new ScoreSheetGrid(sheet_, grid_->font(), this);
        fixedNames_->setObjectName(QStringLiteral("fixedNames"));
        fixedNames_->showNamesOnly();
        // The overlay starts with its own default geometry and must take over the grid's current
        // one to line up with it row by row.
        fixedNames_->setSheetGeometry(grid_->sheetGeometry());
    }
    placeFixedNames();
}

// Shown only while the names have scrolled away: at the start the sheet shows them itself.
void ScoreSheetView::placeFixedNames()
{
    if (!fixedNames_)
        return;
    fixedNames_->move(0, 0);
    fixedNames_->setVisible(namesFixed_ && scrollBar_->value() > 0);
    fixedNames_->raise();
}
void ScoreSheetView::fitColumns(int columns)
{
    // A copy, so that only the column count changes and the sizes chosen for the match stay.
    sheet::SheetGeometry geometry = grid_->sheetGeometry();
    if (geometry.columns == columns)
        return;
    geometry.columns = columns;
    grid_->setSheetGeometry(geometry);
    if (fixedNames_)
        fixedNames_->setSheetGeometry(geometry);
    const int outerWidth = scrollBar_->parentWidget() ? scrollBar_->parentWidget()->width() : width();
    sheet::ScrollBarLayout bar = sheet::MakeScrollBarLayout(geometry.Width(), outerWidth);
    // A sheet widened by many marks keeps its bar within the window.
    if (bar.width > outerWidth) {
        bar.width = outerWidth;
        bar.left = 0;
    }
    // A smaller range pulls the value inside it, and the grid then follows through scrolled().
    scrollBar_->setRange(bar.minimum, bar.maximum);
    scrollBar_->setPageStep(bar.largeStep);
    scrollBar_->setGeometry(bar.left, scrollBar_->y(), bar.width, scrollBar_->height());
}

void ScoreSheetView::showColumn(int column)
{
    const sheet::SheetGeometry& geometry = grid_->sheetGeometry();
    const int right = geometry.ColumnLeft(column) + geometry.ColumnWidth(column);
    const int visible = scrollBar_->value() + sheet::SheetPanelWidth;
    // Moves to the right only. With a panel 769 wide at position 0 and a column ending at 800, the
    // target is 31 plus one small step, held to the bar's maximum.
    if (right > visible)
        scrollBar_->setValue(std::min(scrollBar_->maximum(), right - sheet::SheetPanelWidth + sheet::ScrollSmallStep));
}
