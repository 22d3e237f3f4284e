/*
 * Shows the imported order of play as a table and turns clicks on its buttons into signals; it
 * sends nothing itself. The model holds two lists of equal length, the lines and their standings,
 * and the desk window supplies both, lines first. A change of selection, lines or standings leads
 * to refreshButtons(), which lets a line be sent only while it waits and taken back only while it
 * is offered. The send menu is filled on opening: it asks for the free courts, and the desk
 * answers through setFreeCourts().
 */
#include "desk/order_panel.h"

#include "app/toolkit/fonts.h"
#include "desk/board/court_tile.h"
#include "desk/desk_texts.h"
#include "text/cp932.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Gives every line a default standing at the same time, so the two lists match in length before
// the view reads them again; the real standings follow through setStandings().
void OrderModel::setLines(std::vector<desk::OrderLine> lines)
{
    beginResetModel();
    lines_ = std::move(lines);
    standings_.assign(lines_.size(), desk::Standing{});
    endResetModel();
}

void OrderModel::setStandings(std::vector<desk::Standing> standings)
{
    // An unchanged list emits nothing, so frequent refreshes don't disturb the view. A list of
    // another length is refused, because data() uses one row number for both lists.
    if (standings == standings_ || standings.size() != lines_.size())
        return;
    standings_ = std::move(standings);
    if (!lines_.empty())
        emit dataChanged(index(0, Standing), index(rowCount() - 1, Standing));
}

// The table is flat: Qt also asks for the children of a cell, and a valid parent must then answer
// 0.
int OrderModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(lines_.size()); }

int OrderModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString OrderModel::StandingText(const desk::Standing& standing)
{
    const QString court = QString::fromStdString(standing.court);
    switch (standing.standing) {
    case desk::LineStanding::Waiting:
        return desk::ui::Waiting.toString();
    case desk::LineStanding::Offered:
        return desk::ui::OfferedTo.toString().arg(court);
    case desk::LineStanding::Playing:
        return desk::ui::PlayingOn.toString().arg(court);
    case desk::LineStanding::Finished:
        // A match can be finished with its court unknown, so the court is left out of the text
        // instead of showing a blank name.
        return court.isEmpty() ? desk::ui::Finished.toString() : desk::ui::FinishedOn.toString().arg(court);
    }
    return {};
}

QVariant OrderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const tournament::NextMatch& m = lines_[row].match;
    // Asked for each cell by itself, with no look at the column, so a finished line is grey all
    // the way across.
    if (role == Qt::ForegroundRole && standings_[row].standing == desk::LineStanding::Finished)
        return QColor(130, 130, 130);
    if (role != Qt::DisplayRole)
        return {};
    // Players are stored side by side: 0 and 1 make the first side, 2 and 3 the second, so first
    // is 0 or 2.
    const auto side = [&m](std::size_t first) {
        return desk::PairText(m.players[first].name, m.players[first + 1].name) + QStringLiteral("（")
            + desk::TeamText(m.players[first].team, m.players[first + 1].team) + QStringLiteral("）");
    };
    switch (index.column()) {
    case Number:
        return cp932::toScreen(m.number);
    case Event:
        return cp932::toScreen(m.event);
    case Discipline:
        return m.singles ? desk::ui::Singles.toString() : desk::ui::Doubles.toString();
    case Side1:
        return side(0);
    case Side2:
        return side(2);
    case Standing:
        return StandingText(standings_[row]);
    default:
        return {};
    }
}

QVariant OrderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles and the row headers go to Qt's own handling.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Indexed by column number, so the order here must follow the columns that data() switches on;
    // ColumnCount fixes the length but not the order.
    static const QStringView headings[ColumnCount] = {desk::ui::OrderNumber, desk::ui::OrderEvent,
                                                      desk::ui::OrderDiscipline, desk::ui::OrderSide1,
                                                      desk::ui::OrderSide2, desk::ui::OrderStanding};
    return section >= 0 && section < ColumnCount ? headings[section].toString() : QVariant();
}

OrderPanel::OrderPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("orderPanel"));
    model_ = new OrderModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("orderTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at most, which is why chosenLine() can take the first selected row as the whole
    // answer.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setFont(toolkit::UiFont(14));
    table_->horizontalHeader()->setFont(toolkit::UiFont(14, true));
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("orderFile"));
    const auto button = [this](const char* role, QStringView text) {
        auto* b = new QPushButton(text.toString(), this);
        b->setObjectName(QLatin1String(role));
        b->setFont(toolkit::UiFont(14));
        return b;
    };
    importButton_ = button("importButton", desk::ui::ImportButton);
    sendButton_ = button("sendButton", desk::ui::SendButton);
    takeBackButton_ = button("takeBackButton", desk::ui::TakeBackButton);
    sendMenu_ = new QMenu(this);
    sendMenu_->setObjectName(QStringLiteral("sendMenu"));
    sendMenu_->setFont(toolkit::UiFont(14));
    // With a menu set, pressing the button opens it, so the button's own click is not connected:
    // choosing a court is what sends.
    sendButton_->setMenu(sendMenu_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(importButton_);
    buttons->addWidget(fileLabel_, 1);
    buttons->addWidget(sendButton_);
    buttons->addWidget(takeBackButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(table_);
    connect(importButton_, &QPushButton::clicked, this, &OrderPanel::importAsked);
    connect(takeBackButton_, &QPushButton::clicked, this, [this] {
        if (chosenLine() >= 0)
            emit takeBackAsked(chosenLine());
    });
    // The signal comes before the menu is drawn and the slots run at once, so the courts put in by
    // setFreeCourts() are the ones seen.
    connect(sendMenu_, &QMenu::aboutToShow, this, &OrderPanel::freeCourtsWanted);
    // Must come after setModel(), which creates the selection model; giving the table another
    // model later would leave this connection on the old one.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &OrderPanel::refreshButtons);
    connect(model_, &QAbstractItemModel::dataChanged, this, &OrderPanel::refreshButtons);
    // A reset clears the selection without emitting selectionChanged, so without this the buttons
    // would keep the state of a line that is gone.
    connect(model_, &QAbstractItemModel::modelReset, this, &OrderPanel::refreshButtons);
    connect(model_, &QAbstractItemModel::modelReset, table_, &QTableView::resizeColumnsToContents);
    refreshButtons();
}

// clear() deletes the menu's own actions along with their connections, so entries from an earlier
// opening can't send anything.
void OrderPanel::setFreeCourts(const std::vector<std::string>& courts)
{
    sendMenu_->clear();
    if (courts.empty()) {
        // A disabled entry tells why there is nothing to choose, where an empty menu would show
        // nothing.
        sendMenu_->addAction(desk::ui::NoFreeCourt.toString())->setEnabled(false);
        return;
    }
    for (const std::string& court : courts) {
        QAction* action = sendMenu_->addAction(QStringLiteral("コート ") + QString::fromStdString(court));
        // The court is captured by copy, as the list belongs to the caller and is gone by the time
        // an entry is chosen.
        connect(action, &QAction::triggered, this, [this, court] {
            if (chosenLine() >= 0)
                emit sendAsked(chosenLine(), court);
        });
    }
}

// Gives -1 when nothing is selected. No sorting model stands between table and lines, so the
// view's row is the line's index.
int OrderPanel::chosenLine() const
{
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void OrderPanel::showFile(const QString& path) { fileLabel_->setText(path); }

void OrderPanel::refreshButtons()
{
    const int line = chosenLine();
    // With no line chosen, Finished stands in, a standing that enables neither button. A Waiting
    // line enables only sending, an Offered one only taking back, and a Playing one neither.
    const desk::LineStanding standing = line >= 0 && static_cast<std::size_t>(line) < model_->standings().size()
        ? model_->standings()[static_cast<std::size_t>(line)].standing
        : desk::LineStanding::Finished;
    sendButton_->setEnabled(line >= 0 && standing == desk::LineStanding::Waiting);
    takeBackButton_->setEnabled(line >= 0 && standing == desk::LineStanding::Offered);
}
