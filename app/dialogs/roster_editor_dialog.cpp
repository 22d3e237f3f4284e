/*
 * Joins the roster grid, its model and two entry boxes into one dialog. load() refills them for an
 * opening; after that deletes, adds and row drags go to the model, and deletes and adds get back
 * the row to make current. Rows and columns are counted from 1 here, with row 0 for none, and
 * setCurrentCell() turns them into Qt's indexes counted from 0. Deleting a row and hiding the
 * dialog both cancel an edit the grid may still be about to open.
 */
#include "app/dialogs/roster_editor_dialog.h"

#include "app/dialogs/dialog_buttons.h"
#include "app/dialogs/roster_grid.h"
#include "app/dialogs/roster_table_model.h"
#include "app/pictures/button_glyphs.h"
#include "app/pictures/marks.h"
#include "app/screen_texts.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/cp932_validator.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/fonts.h"
#include "app/toolkit/panel.h"
#include "roster/roster_texts.h"
#include "text/cp932.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <cstddef>
#include <iterator>

namespace {

constexpr int NameColumnWidth = 185;

// The text of both boxes is turned into bytes by addPlayer(), so both are made here with the same
// RefuseUnstorable() call.
QLineEdit* makeBox(QWidget* parent, const char* role, const QRect& geometry)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(role));
    box->setGeometry(geometry);
    toolkit::RefuseUnstorable(box);
    return box;
}

}  // namespace

RosterEditorDialog::RosterEditorDialog(toolkit::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("rosterEditorDialog"));
    setFont(toolkit::UiFont(15));
    setFixedSize(ClientWidth, ClientHeight);
    // This has to come first: the tab order, the connections and the event filters all use the
    // pointers it sets.
    createControls();
    setTabOrder();

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(deleteRowButton_, &QPushButton::clicked, this, &RosterEditorDialog::deleteRow);
    connect(addPlayerButton_, &QPushButton::clicked, this, &RosterEditorDialog::addPlayer);
    newNameBox_->installEventFilter(this);
    newTeamBox_->installEventFilter(this);
    // The first opening starts on the first control in tab order; later ones where the user
    // left the dialog.
    cancelButton_->setFocus();
}

RosterEditorDialog::~RosterEditorDialog() = default;

void RosterEditorDialog::createControls()
{
    // The dialog owns the model as its parent; setModel() does not take ownership.
    model_ = new RosterTableModel(this);
    grid_ = new RosterGrid(this, [this](int from, int to) { moveRow(from, to); });
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setGeometry(8, 8, 417, 306);
    grid_->setModel(model_);
    // The model must be set before this, as the header has no section to size until the model
    // gives it columns.
    grid_->setColumnWidth(RosterTableModel::NameColumn, NameColumnWidth);

    okButton_ = MakeOkButton(this, {432, 248, 121, 33}, 15);
    okButton_->setDefault(true);
    cancelButton_ = MakeCancelButton(this, {432, 280, 121, 33}, 15);
    deleteRowButton_ = toolkit::MakeButton(this, "deleteRowButton", {432, 24, 121, 25}, ui::DeleteRow,
                                  toolkit::UiFont(15));
    // Click focus keeps this button out of the Tab order, which is why setTabOrder() does not list
    // it.
    deleteRowButton_->setFocusPolicy(Qt::ClickFocus);

    separator_ = new toolkit::Panel(this, toolkit::Panel::Bevel::Lowered);
    separator_->setObjectName(QStringLiteral("separator"));
    separator_->setGeometry(8, 320, 545, 2);

    newNameBox_ = makeBox(this, "newNameBox", {38, 328, 181, 23});
    newTeamBox_ = makeBox(this, "newTeamBox", {225, 328, 181, 23});
    addArrow_ = new QLabel(this);
    addArrow_->setObjectName(QStringLiteral("addArrow"));
    addArrow_->setPixmap(pictures::LeftTriangle());
    addArrow_->setGeometry(410, 329, 16, 21);
    addPlayerButton_ = toolkit::MakeButton(this, "addPlayerButton", {432, 328, 121, 25}, ui::AddPlayer,
                                  toolkit::UiFont(15));
}

void RosterEditorDialog::setTabOrder()
{
    QWidget* const chain[] = {cancelButton_, okButton_,   grid_,
                              newNameBox_,   newTeamBox_, addPlayerButton_};
    // Links neighbours in pairs, Cancel to OK, OK to the grid and so on. The call needs its
    // QWidget:: because this member function hides the static one of the same name.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void RosterEditorDialog::load(const QString& rosterPath,
                              const std::vector<std::string>& rosterLines,
                              const roster::Roster& roster)
{
    setWindowTitle(ui::EditRosterCaption.toString() + QFileInfo(rosterPath).fileName()
                   + ui::EditRosterCaptionEnd.toString());
    const int current = model_->load(rosterLines, roster);
    // The number column is fitted first, since the team column takes the width that is left over.
    grid_->fitNumbers();
    grid_->fitTeamColumn();
    grid_->verticalScrollBar()->setValue(0);
    grid_->horizontalScrollBar()->setValue(0);
    // A roster without player rows gives 0 here, which leaves the grid with no current cell.
    setCurrentCell(current, 1);
    // The prompts are ordinary text, not placeholders: a box nobody has emptied hands its prompt
    // to addPlayer() like a typed name.
    newNameBox_->setText(cp932::toScreen(texts::NamePrompt));
    newTeamBox_->setText(cp932::toScreen(texts::TeamPrompt));
}

std::vector<std::string> RosterEditorDialog::resultLines() const
{
    return model_->editor().ResultLines();
}

const roster::RosterEditor& RosterEditorDialog::editor() const { return model_->editor(); }

QTableView* RosterEditorDialog::grid() const { return grid_; }

// Row 3, column 2 becomes model index (2, 1), the third player's team. For a row below 1 the
// selection model's clear() drops the current cell along with the selection; clearSelection()
// would keep it current.
void RosterEditorDialog::setCurrentCell(int row, int column)
{
    if (row < 1) {
        grid_->selectionModel()->clear();
        return;
    }
    grid_->setCurrentIndex(model_->index(row - 1, column - 1));
}

void RosterEditorDialog::moveRow(int fromIndex, int toIndex) { model_->moveRow(fromIndex, toIndex); }

void RosterEditorDialog::deleteRow()
{
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return;
    // Row and column are read before the delete, because the index no longer describes the same
    // cell afterwards. Keeping the column lets repeated deletes stay in the names or in the teams.
    const int column = current.column() + 1;
    // The wait for a double-click may still be running, and its editor would then open on the cell
    // that becomes current below.
    grid_->cancelPendingEdit();
    setCurrentCell(model_->deleteRow(current.row() + 1), column);
}

void RosterEditorDialog::addPlayer()
{
    const int row = model_->addPlayer(toolkit::BytesOf(newNameBox_->text()),
                                         toolkit::BytesOf(newTeamBox_->text()));
    // Nothing was added, so the boxes keep their text for the user to correct.
    if (row == 0) {
        dialogs_.Warn(ui::EnterPlayerName.toString());
        return;
    }
    newNameBox_->clear();
    newTeamBox_->clear();
    // The team column is refitted only when the number column has grown, for example when row 100
    // brings a third digit. Otherwise the widths the user has set stay as they are.
    if (grid_->fitNumbers())
        grid_->fitTeamColumn();
    setCurrentCell(row, 1);
}

// OK, Cancel and the close box all end in hiding the dialog, so one cancel here serves them all.
void RosterEditorDialog::hideEvent(QHideEvent* event)
{
    grid_->cancelPendingEdit();
    QDialog::hideEvent(event);
}

bool RosterEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A click, not the focus, empties a box: moving into it with Tab keeps its text.
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == newNameBox_ || watched == newTeamBox_)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* box = static_cast<QLineEdit*>(watched);
        // A box that took the press also gets the release when the pointer has since left it; the
        // position check keeps the text in that case.
        if (mouse->button() == Qt::LeftButton && box->rect().contains(mouse->position().toPoint()))
            box->clear();
    }
    // The release is passed on rather than swallowed, so the box still finishes its own click
    // handling.
    return QDialog::eventFilter(watched, event);
}
