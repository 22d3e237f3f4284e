#include "app/dialogs/past_matches_dialog.h"

#include "app/screen_texts.h"
#include "app/toolkit/fonts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <array>

namespace {

enum Column { DateColumn, StartColumn, PlayersColumn, ResultColumn, StatusColumn, SheetColumn, ColumnCount };

QPushButton* makeButton(QWidget* parent, const char* role, QRect place, QStringView text)
{
    auto* button = new QPushButton(text.toString(), parent);
    button->setObjectName(QLatin1String(role));
    button->setGeometry(place);
    return button;
}

}  // namespace

PastMatchesDialog::PastMatchesDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("pastMatchesDialog"));
    setWindowTitle(ui::PastMatchesCaption.toString());
    setFont(toolkit::UiFont(14));
    setFixedSize(ClientWidth, ClientHeight);
    setSizeGripEnabled(false);

    matchList_ = new QTableWidget(0, ColumnCount, this);
    matchList_->setObjectName(QStringLiteral("matchList"));
    matchList_->setGeometry(8, 8, ClientWidth - 16, ClientHeight - 100);
    matchList_->setHorizontalHeaderLabels({ui::DateColumn.toString(), ui::StartColumn.toString(),
                                           ui::PlayersColumn.toString(), ui::ResultColumn.toString(),
                                           ui::StatusColumn.toString(), ui::SheetColumn.toString()});
    matchList_->verticalHeader()->hide();
    matchList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    matchList_->setSelectionMode(QAbstractItemView::SingleSelection);
    matchList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    matchList_->setWordWrap(false);
    // A text cut short keeps its start and its end (the first and the last player); the tooltip
    // holds it whole.
    matchList_->setTextElideMode(Qt::ElideMiddle);
    // The players take what the other columns leave, room for four names of six characters; the
    // others fit their texts.
    QHeaderView* header = matchList_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(PlayersColumn, QHeaderView::Stretch);

    const int top = ClientHeight - 82;
    const int bottom = ClientHeight - 42;
    saveButton_ = makeButton(this, "saveButton", {8, top, 200, 32}, ui::SavePastSheet);
    pdfButton_ = makeButton(this, "pdfButton", {216, top, 140, 32}, ui::SavePastPdf);
    printButton_ = makeButton(this, "printButton", {364, top, 110, 32}, ui::PrintPastSheet);
    exportButton_ = makeButton(this, "exportButton", {482, top, 220, 32}, ui::ExportPastMatch);
    // Deleting stands apart, on the row of the close button.
    deleteButton_ = makeButton(this, "deleteButton", {8, bottom, 120, 32}, ui::DeletePastMatch);
    closeButton_ = makeButton(this, "closeButton", {ClientWidth - 128, bottom, 120, 32}, ui::ClosePastMatches);
    closeButton_->setDefault(true);

    connect(matchList_, &QTableWidget::itemSelectionChanged, this, &PastMatchesDialog::selectionChanged);
    connect(saveButton_, &QPushButton::clicked, this, [this] {
        if (selectedRow() >= 0)
            emit saveClicked(selectedRow());
    });
    connect(pdfButton_, &QPushButton::clicked, this, [this] {
        if (selectedRow() >= 0)
            emit pdfClicked(selectedRow());
    });
    connect(printButton_, &QPushButton::clicked, this, [this] {
        if (selectedRow() >= 0)
            emit printClicked(selectedRow());
    });
    connect(deleteButton_, &QPushButton::clicked, this, [this] {
        if (selectedRow() >= 0)
            emit deleteClicked(selectedRow());
    });
    connect(exportButton_, &QPushButton::clicked, this, [this] {
        if (selectedRow() >= 0)
            emit exportClicked(selectedRow());
    });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    selectionChanged();
}

PastMatchesDialog::~PastMatchesDialog() = default;

void PastMatchesDialog::showRows(std::vector<Row> rows, int selected)
{
    rows_ = std::move(rows);
    // Emptied first: rows removed at the end would otherwise hand the choice to a row above.
    matchList_->setRowCount(0);
    matchList_->setRowCount(static_cast<int>(rows_.size()));
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        const std::array<const QString*, ColumnCount> texts = {&row.date, &row.start, &row.players,
                                                               &row.result, &row.status, &row.sheet};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(*texts[static_cast<std::size_t>(c)]);
            item->setToolTip(item->text());
            matchList_->setItem(static_cast<int>(r), c, item);
        }
    }
    matchList_->setCurrentCell(-1, -1);
    matchList_->clearSelection();
    if (selected >= 0 && selected < matchList_->rowCount())
        matchList_->selectRow(selected);
    selectionChanged();
}

int PastMatchesDialog::selectedRow() const
{
    const QList<QTableWidgetItem*> items = matchList_->selectedItems();
    return items.isEmpty() ? -1 : items.front()->row();
}

void PastMatchesDialog::selectionChanged()
{
    const int row = selectedRow();
    const Row* chosen = row >= 0 && static_cast<std::size_t>(row) < rows_.size() ? &rows_[static_cast<std::size_t>(row)] : nullptr;
    saveButton_->setEnabled(chosen != nullptr && chosen->canSave);
    pdfButton_->setEnabled(saveButton_->isEnabled());
    printButton_->setEnabled(saveButton_->isEnabled());
    deleteButton_->setEnabled(chosen != nullptr && chosen->canDelete);
    // A match whose sheet can be saved has presses enough for its match file.
    exportButton_->setEnabled(saveButton_->isEnabled());
}
