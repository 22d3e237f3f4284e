// The roster editor: a table view over roster::RosterEditor, a number column that moves rows
// and can be widened, and the boxes and buttons that delete and add players.

#include "app/Unit4.h"

#include "app/controls.h"

#include "app/panel.h"
#include "app/pictures/button_glyphs.h"
#include "app/pictures/fonts.h"
#include "app/pictures/marks.h"
#include "app/screen_texts.h"
#include "text/cp932.h"
#include "app/toolkit/cp932_validator.h"
#include "app/toolkit/dialogs.h"
#include "roster/roster_texts.h"

#include <QAbstractTableModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr int RowHeight = 18;
constexpr int NumberColumnWidth = 28;
constexpr int NameColumnWidth = 185;
// Narrower than this a column could no longer be grabbed to widen it again.
constexpr int MinimumColumnWidth = 8;

// Model columns: the grid's columns 1 and 2.
constexpr int NameColumn = 0;
constexpr int TeamColumn = 1;

// Shown as a box shows it, so a cell's editor opens on text it lets the user go on editing.
QString Shown(const std::string& bytes) { return toolkit::FieldShown(bytes); }

std::string BytesOf(const QString& text) { return cp932::encode(text).value_or(std::string()); }

class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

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
    int WidestNumberWidth() const
    {
        return count() > 0 ? sectionSizeFromContents(count() - 1).width() : 0;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        from_ = logicalIndexAt(event->position().toPoint().y());
        to_ = from_;
    }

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
        const int over = logicalIndexAt(std::clamp(y, 0, bottom));
        to_ = over >= 0 ? over : count() - 1;
        showMark();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || from_ < 0)
            return;
        mark_->hide();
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

// The border between the number column and the first column, in the heading row: dragging it
// sets the number column's width, as the header's own borders do for the other columns.
class ColumnGrip final : public QWidget {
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
    std::optional<int> pressedAt_;
    int widthAtPress_ = 0;
};

}  // namespace

namespace unit4 {

// The cells over the editor. Model row r is grid row r + 1; model columns are the name and
// the team; the headers carry the titles and the row numbers.
class RosterTable final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const roster::RosterEditor& Editor() const { return editor_; }

    int Load(const std::vector<std::string>& lines, const roster::Roster& roster)
    {
        beginResetModel();
        const int current = editor_.Load(lines, roster);
        endResetModel();
        return current;
    }

    // Grid rows, as the editor counts them. Announced as a move, so the current cell and the
    // selection go with the row, as they do with a dragged grid row.
    void MoveRow(int from, int to)
    {
        if (!editor_.IsPlayerRow(from) || !editor_.IsPlayerRow(to))
            return;
        const bool moves = from != to;
        if (moves)
            beginMoveRows({}, from - 1, from - 1, {}, to > from ? to : to - 1);
        editor_.MoveRow(from, to);
        if (moves)
            endMoveRows();
        emit headerDataChanged(Qt::Vertical, std::min(from, to) - 1, std::max(from, to) - 1);
    }

    int DeleteRow(int current)
    {
        if (!editor_.IsPlayerRow(current))
            return editor_.DeleteRow(current);
        beginRemoveRows({}, current - 1, current - 1);
        const int next = editor_.DeleteRow(current);
        endRemoveRows();
        if (const int rows = rowCount(); current - 1 < rows)
            emit headerDataChanged(Qt::Vertical, current - 1, rows - 1);
        return next;
    }

    int AddPlayer(const std::string& name, const std::string& team)
    {
        if (!roster::RosterEditor::IsPlayerName(name))
            return 0;
        const int row = rowCount();
        beginInsertRows({}, row, row);
        const int added = editor_.AddPlayer(name, team);
        endInsertRows();
        return added;
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : editor_.RowCount() - 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 2;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return Shown(cell(index));
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        const QString text = value.toString();
        // Leaving a cell as it was keeps its bytes, also those the screen cannot show.
        if (text == Shown(cell(index)))
            return true;
        std::optional<std::string> bytes = cp932::encode(text);
        if (!bytes)
            return false;
        const int row = index.row() + 1;
        if (index.column() == NameColumn)
            editor_.SetName(row, std::move(*bytes));
        else
            editor_.SetTeam(row, std::move(*bytes));
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                               : Qt::NoItemFlags;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return Shown(section == NameColumn ? editor_.NameTitle() : editor_.TeamTitle());
        if (section < 0 || section >= rowCount())
            return {};
        return QString::fromStdString(editor_.Row(section + 1).number);
    }

private:
    const std::string& cell(const QModelIndex& index) const
    {
        const roster::EditorRow& row = editor_.Row(index.row() + 1);
        return index.column() == NameColumn ? row.name : row.team;
    }

    roster::RosterEditor editor_;
};

// The grid: the heading row and the number column are the headers, so they neither scroll
// nor take edits; only a vertical scroll bar; Tab leaves the grid.
class RosterGrid final : public QTableView {
public:
    RosterGrid(QWidget* parent, std::function<void(int, int)> rowMoved)
        : QTableView(parent)
    {
        setVerticalHeader(new NumberColumn(*this, std::move(rowMoved)));
        grip_ = new ColumnGrip(this, *verticalHeader(),
                               [this](int pixels) { SetNumberWidth(pixels); });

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
        SetNumberWidth(NumberColumnWidth);
    }

    void SetNumberWidth(int pixels)
    {
        ensurePolished();
        const int frame = frameWidth();
        const int widest = std::max(MinimumColumnWidth, width() - 2 * frame - ColumnGrip::Width);
        pixels = std::clamp(pixels, MinimumColumnWidth, widest);
        verticalHeader()->setFixedWidth(pixels);
        updateGeometries();
        grip_->setGeometry(frame + pixels - ColumnGrip::Width / 2, frame, ColumnGrip::Width,
                           RowHeight);
        grip_->raise();
    }

    // The number column widens, never narrows, to show the longest row number whole: in the
    // 15-pixel Gothic the designed width holds two digits, and a roster may have six. Returns
    // whether it widened.
    bool FitNumbers()
    {
        const auto* numbers = static_cast<const NumberColumn*>(verticalHeader());
        const int widest = numbers->WidestNumberWidth();
        if (widest <= numbers->width())
            return false;
        SetNumberWidth(widest);
        return true;
    }

    // A click on the current cell opens its editor only once the double-click time has passed.
    // A delete or the dialog's closing before then must cancel that edit, or it opens on
    // whatever cell is current by then, or on none, or behind the closed dialog.
    void CancelPendingEdit()
    {
        if (currentIndex().isValid())
            edit(currentIndex(), QAbstractItemView::CurrentChanged, nullptr);
    }

    // The team column takes the rest of the visible width, less the scroll bar that the rows
    // will need. Worked out from the sizes set here, as the view lays itself out only later.
    void FitTeamColumn()
    {
        ensurePolished();
        const int frame = frameWidth();
        const int rowsHeight = model()->rowCount() * RowHeight;
        const bool scrolls = rowsHeight > height() - 2 * frame - RowHeight;
        int visible = width() - 2 * frame - verticalHeader()->width();
        if (scrolls)
            visible -= verticalScrollBar()->sizeHint().width();
        setColumnWidth(TeamColumn, std::max(MinimumColumnWidth, visible - columnWidth(NameColumn)));
    }

private:
    ColumnGrip* grip_ = nullptr;
};

}  // namespace unit4

namespace {

QLineEdit* makeEdit(QWidget* parent, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    toolkit::RefuseUnstorable(edit);
    return edit;
}

}  // namespace

TForm4::TForm4(toolkit::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs)
{
    setFont(UiFont(15));
    setFixedSize(ClientWidth, ClientHeight);
    createControls();
    setTabOrder();

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
    // The first opening starts on the first control in tab order; later ones where the user
    // left the dialog.
    BitBtn2->setFocus();
}

TForm4::~TForm4() = default;

void TForm4::createControls()
{
    table_ = new unit4::RosterTable(this);
    grid_ = new unit4::RosterGrid(this, [this](int from, int to) {
        StringGrid2RowMoved(from, to);
    });
    grid_->setGeometry(8, 8, 417, 306);
    grid_->setModel(table_);
    grid_->setColumnWidth(NameColumn, NameColumnWidth);
    StringGrid2 = grid_;

    BitBtn1 = MakeButton(this, {432, 248, 121, 33}, toolkit::ButtonText(toolkit::Button::Ok),
                         UiFont(15, true), pictures::OkGlyph());
    BitBtn1->setDefault(true);
    BitBtn2 = MakeButton(this, {432, 280, 121, 33}, toolkit::ButtonText(toolkit::Button::Cancel),
                         UiFont(15), pictures::AbortGlyph());
    Button2 = MakeButton(this, {432, 24, 121, 25}, ui::DeleteRow.toString(), UiFont(15));
    Button2->setFocusPolicy(Qt::ClickFocus);

    Panel1 = new Panel(this, Panel::Bevel::Lowered);
    Panel1->setGeometry(8, 320, 545, 2);

    Edit1 = makeEdit(this, {38, 328, 181, 23});
    Edit2 = makeEdit(this, {225, 328, 181, 23});
    Image1 = new QLabel(this);
    Image1->setPixmap(pictures::LeftTriangle());
    Image1->setGeometry(410, 329, 16, 21);
    Button1 = MakeButton(this, {432, 328, 121, 25}, ui::AddPlayer.toString(), UiFont(15));
}

void TForm4::setTabOrder()
{
    QWidget* const chain[] = {BitBtn2, BitBtn1, StringGrid2, Edit1, Edit2, Button1};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm4::Open(const QString& rosterPath, const std::vector<std::string>& rosterLines,
                  const roster::Roster& roster)
{
    setWindowTitle(ui::EditRosterCaption.toString() + QFileInfo(rosterPath).fileName()
                   + ui::EditRosterCaptionEnd.toString());
    const int current = table_->Load(rosterLines, roster);
    grid_->FitNumbers();
    grid_->FitTeamColumn();
    grid_->verticalScrollBar()->setValue(0);
    grid_->horizontalScrollBar()->setValue(0);
    setCurrentCell(current, 1);
    Edit1->setText(cp932::toScreen(texts::NamePrompt));
    Edit2->setText(cp932::toScreen(texts::TeamPrompt));
}

std::vector<std::string> TForm4::ResultLines() const { return table_->Editor().ResultLines(); }

const roster::RosterEditor& TForm4::Editor() const { return table_->Editor(); }

void TForm4::setCurrentCell(int row, int column)
{
    if (row < 1) {
        grid_->selectionModel()->clear();
        return;
    }
    grid_->setCurrentIndex(table_->index(row - 1, column - 1));
}

void TForm4::StringGrid2RowMoved(int fromIndex, int toIndex)
{
    table_->MoveRow(fromIndex, toIndex);
}

void TForm4::Button2Click()
{
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return;
    const int column = current.column() + 1;
    grid_->CancelPendingEdit();
    setCurrentCell(table_->DeleteRow(current.row() + 1), column);
}

void TForm4::Edit1Click() { Edit1->clear(); }

void TForm4::Edit2Click() { Edit2->clear(); }

void TForm4::Button1Click()
{
    const int row = table_->AddPlayer(BytesOf(Edit1->text()), BytesOf(Edit2->text()));
    if (row == 0) {
        dialogs_.Warn(ui::EnterPlayerName.toString());
        return;
    }
    Edit1->clear();
    Edit2->clear();
    if (grid_->FitNumbers())
        grid_->FitTeamColumn();
    setCurrentCell(row, 1);
}

void TForm4::hideEvent(QHideEvent* event)
{
    grid_->CancelPendingEdit();
    QDialog::hideEvent(event);
}

bool TForm4::eventFilter(QObject* watched, QEvent* event)
{
    // A click, not the focus: moving into a box with Tab keeps its text.
    if (event->type() == QEvent::MouseButtonRelease && (watched == Edit1 || watched == Edit2)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* edit = static_cast<QLineEdit*>(watched);
        const bool inside = edit->rect().contains(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && inside) {
            if (edit == Edit1)
                Edit1Click();
            else
                Edit2Click();
        }
    }
    return QDialog::eventFilter(watched, event);
}
