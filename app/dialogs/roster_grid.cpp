/*
 * Shows the roster as a table whose rows are reordered by dragging their numbers and whose number
 * column is widened with a grip. The number header tracks a drag in model rows and hands the
 * finished move, in grid rows, to the callback given to the grid; it does not change the model
 * itself. The grip and the fitting to the longest number both end in setNumberWidth, which keeps
 * header, margins and grip in step. fitTeamColumn reads the number and name widths, so it has to
 * run after those are set and with a model in place.
 */
#include "app/dialogs/roster_grid.h"

#include "app/dialogs/roster_table_model.h"
#include "app/toolkit/cp932_validator.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int RowHeight = RosterGrid::RowHeight;
constexpr int MinimumColumnWidth = RosterGrid::MinimumColumnWidth;

// A cell's editor lets in what a name or team box lets in.
class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only the widget is made here: the base delegate fills it from the model's edit role and
    // hands its text back through setData.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        toolkit::RefuseUnstorable(editor);
        return editor;
    }
};

// The number column. A row is moved by dragging its number onto the row it is to take (the
// rows between shift by one); past either end of the visible rows the grid scrolls. A line
// across the grid marks where the row will land.
class NumberColumn final : public QHeaderView {
public:
    NumberColumn(QTableView& grid, std::function<void(int, int)> moved)
        : QHeaderView(Qt::Vertical, &grid), grid_(grid), moved_(std::move(moved)),
          mark_(new QWidget(&grid))
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        // The minimum goes first: a header keeps its default section size at or above its minimum,
        // and the style's own minimum may exceed RowHeight.
        setMinimumSectionSize(MinimumColumnWidth);
        setDefaultSectionSize(RowHeight);
        setSectionResizeMode(QHeaderView::Fixed);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        QPalette palette = mark_->palette();
        palette.setColor(QPalette::Window, grid.palette().color(QPalette::Text));
        mark_->setPalette(palette);
        mark_->setAutoFillBackground(true);
        mark_->hide();
    }

    // The width the last (the longest) row number needs, as the header lays out its text.
    int widestNumberWidth() const
    {
        return count() > 0 ? sectionSizeFromContents(count() - 1).width() : 0;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The base handler is not called, so a press selects nothing. Below the last row
        // logicalIndexAt gives -1, which starts no drag.
        if (event->button() != Qt::LeftButton)
            return;
        from_ = logicalIndexAt(event->position().toPoint().y());
        to_ = from_;
    }

    // Qt sends a double click in place of the second press, so a drag begun by a quick second
    // press needs this.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (from_ < 0 || !event->buttons().testFlag(Qt::LeftButton))
            return;
        const int y = event->position().toPoint().y();
        const int bottom = viewport()->height() - 1;
        QScrollBar* rows = grid_.verticalScrollBar();
        if (y < 0)
            rows->setValue(rows->value() - 1);
        else if (y > bottom)
            rows->setValue(rows->value() + 1);
        // Looked up after the scrolling, with y held inside the view: in a view 100 pixels high, y
        // = 130 scrolls one step and takes the row at 99. Empty space below the rows counts as the
        // last row.
        const int over = logicalIndexAt(std::clamp(y, 0, bottom));
        to_ = over >= 0 ? over : count() - 1;
        showMark();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || from_ < 0)
            return;
        mark_->hide();
        // The drag is over before the callback runs. From model row 0 to 2 is reported as (1, 3);
        // a row dropped on itself is not reported.
        const int from = std::exchange(from_, -1);
        const int to = std::exchange(to_, -1);
        if (from != to)
            moved_(from + 1, to + 1);
    }

private:
    void showMark()
    {
        if (to_ == from_) {
            mark_->hide();
            return;
        }
        // Below the target when the row moves down, above it when it moves up.
        int y = sectionViewportPosition(to_) + (to_ > from_ ? sectionSize(to_) : 0) - 1;
        // The mark is a child of the grid, so that it can cross header and cells; its position is
        // therefore mapped from the header's viewport. Unscrolled, moving row 0 to row 2 gives y =
        // 36 + 18 - 1 = 53, and the two-pixel line straddles the lower border of row 2.
        y = viewport()->mapTo(&grid_, QPoint(0, y)).y();
        const int frame = grid_.frameWidth();
        mark_->setGeometry(frame, y, grid_.width() - 2 * frame, 2);
        mark_->raise();
        mark_->show();
    }

    QTableView& grid_;
    std::function<void(int, int)> moved_;
    QWidget* mark_;
    int from_ = -1;  // model rows
    int to_ = -1;
};

}  // namespace

// The border between the number column and the first column, in the heading row: dragging it
// sets the number column's width, as the header's own borders do for the other columns.
class RosterGrid::ColumnGrip final : public QWidget {
public:
    static constexpr int Width = 6;

    ColumnGrip(QWidget* parent, const QWidget& column, std::function<void(int)> setWidth)
        : QWidget(parent), column_(column), setWidth_(std::move(setWidth))
    {
        setCursor(Qt::SplitHCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // Global positions: the grip moves with the border it drags.
        pressedAt_ = event->globalPosition().toPoint().x();
        // Widths are worked out from the press, not from the last step: 28 pixels pressed at x =
        // 500 and dragged to 512 gives 40, and clamping on the way adds no drift.
        widthAtPress_ = column_.width();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (pressedAt_ && event->buttons().testFlag(Qt::LeftButton))
            setWidth_(widthAtPress_ + event->globalPosition().toPoint().x() - *pressedAt_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            pressedAt_.reset();
    }

private:
    const QWidget& column_;
    std::function<void(int)> setWidth_;
    // Empty while no drag runs; no number could stand for that, as a global x may be zero or
    // negative on a second screen.
    std::optional<int> pressedAt_;
    int widthAtPress_ = 0;
};

RosterGrid::RosterGrid(QWidget* parent, std::function<void(int, int)> rowMoved)
    : QTableView(parent)
{
    // The header is replaced before the grip is made, because the grip keeps a reference to it.
    setVerticalHeader(new NumberColumn(*this, std::move(rowMoved)));
    grip_ = new ColumnGrip(this, *verticalHeader(), [this](int pixels) { setNumberWidth(pixels); });

    QHeaderView* titles = horizontalHeader();
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setMinimumSectionSize(MinimumColumnWidth);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setStretchLastSection(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setFixedHeight(RowHeight);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setItemDelegate(new CellDelegate(this));
    setNumberWidth(NumberColumnWidth);
}

void RosterGrid::setNumberWidth(int pixels)
{
    ensurePolished();
    const int frame = frameWidth();
    // Leaves room for the grip at the right edge, so the column can be narrowed again. The outer
    // max keeps the clamp's bounds in order while the grid is still very narrow.
    const int widest = std::max(MinimumColumnWidth, width() - 2 * frame - ColumnGrip::Width);
    pixels = std::clamp(pixels, MinimumColumnWidth, widest);
    verticalHeader()->setFixedWidth(pixels);
    updateGeometries();
    // Centred on the border: with a frame of 1 and 28 pixels the grip starts at x = 26 and the
    // border lies at 29.
    grip_->setGeometry(frame + pixels - ColumnGrip::Width / 2, frame, ColumnGrip::Width, RowHeight);
    grip_->raise();
}

bool RosterGrid::fitNumbers()
{
    const auto* numbers = static_cast<const NumberColumn*>(verticalHeader());
    const int widest = numbers->widestNumberWidth();
    if (widest <= numbers->width())
        return false;
    setNumberWidth(widest);
    return true;
}

void RosterGrid::cancelPendingEdit()
{
    // The CurrentChanged trigger stops the view's delayed-edit timer, and as it is not among the
    // edit triggers set in the constructor, no editor opens.
    if (currentIndex().isValid())
        edit(currentIndex(), QAbstractItemView::CurrentChanged, nullptr);
}

void RosterGrid::fitTeamColumn()
{
    ensurePolished();
    const int frame = frameWidth();
    const int rowsHeight = model()->rowCount() * RowHeight;
    // With a height of 200 and a frame of 1, 180 pixels are left for rows: ten rows just fit,
    // eleven need the scroll bar.
    const bool scrolls = rowsHeight > height() - 2 * frame - RowHeight;
    int visible = width() - 2 * frame - verticalHeader()->width();
    if (scrolls)
        visible -= verticalScrollBar()->sizeHint().width();
    setColumnWidth(RosterTableModel::TeamColumn,
                   std::max(MinimumColumnWidth, visible - columnWidth(RosterTableModel::NameColumn)));
}
