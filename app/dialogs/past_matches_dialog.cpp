/*
 * Shows a table of rows fetched on demand and turns button presses into signals that carry the
 * chosen row's number. showRows() stores the row source, hands the model a function that reads
 * through it, and sets the selection. Each change of selection leads to selectionChanged(), which
 * asks the same source for the chosen row and enables the buttons by its flags. The dialog changes
 * no row itself: after acting on a signal, the owner calls showRows() again.
 */
#include "app/dialogs/past_matches_dialog.h"

#include "app/dialogs/past_matches_model.h"
#include "app/screen_texts.h"
#include "app/toolkit/fonts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <array>
#include <memory>

namespace {

using Column = PastMatchesModel::Column;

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

    model_ = new PastMatchesModel(this);
    matchList_ = new QTableView(this);
    matchList_->setObjectName(QStringLiteral("matchList"));
    // Setting a model gives the view a new selection model, so this must come before the
    // connection to selectionModel() below.
    matchList_->setModel(model_);
    matchList_->setGeometry(8, 8, ClientWidth - 16, ClientHeight - 100);
    matchList_->verticalHeader()->hide();
    matchList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    matchList_->setSelectionMode(QAbstractItemView::SingleSelection);
    matchList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    matchList_->setWordWrap(false);
    // A text cut short keeps its start and its end (the first and the last player); the tooltip
    // holds it whole.
    matchList_->setTextElideMode(Qt::ElideMiddle);
    // Every row the same height, so that thousands of them are never measured one by one.
    matchList_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Font height plus 8 pixels. The list takes its font from the dialog, so setFont() has to come
    // before the list is made and measured.
    matchList_->verticalHeader()->setDefaultSectionSize(matchList_->fontMetrics().height() + 8);
    // The players take what the other columns leave, room for four names of six characters; each
    // other fits the widest text it can hold, measured once rather than over every row.
    QHeaderView* header = matchList_->horizontalHeader();
    const QFontMetrics metrics(matchList_->font());
    // Gives the width of the longest text in pixels, plus 16 for the cell's margins.
    const auto widest = [&](std::initializer_list<QStringView> texts) {
        int width = 0;
        for (QStringView text : texts)
            width = std::max(width, metrics.horizontalAdvance(text.toString()));
        return width + 16;
    };
    // Indexed by column number, so the entries must stand in the order of
    // PastMatchesModel::Column. Dates, times and results are measured by a sample as long as they
    // get; the status and sheet columns by their title and their possible words. The 0 belongs to
    // the players' column, which the loop stretches without reading it.
    const std::array<int, PastMatchesModel::ColumnCount> widths = {
        widest({ui::DateColumn, u"2026/12/14"}),
        widest({ui::StartColumn, u"09:05"}),
        0,
        widest({ui::ResultColumn, u"2-1 (30-29, 29-30, 30-29)"}),
        widest({ui::StatusColumn, ui::MatchFinished, ui::MatchAbandoned, ui::MatchInProgress, ui::MatchUnreadable,
                ui::MatchSuspended, ui::MatchOnOtherScreen}),
        widest({ui::SheetColumn, ui::SheetWasSaved}),
    };
    for (int c = 0; c < PastMatchesModel::ColumnCount; ++c) {
        if (c == Column::PlayersColumn) {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
            continue;
        }
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        header->resizeSection(c, widths[static_cast<std::size_t>(c)]);
    }

    // The list ends at 8 + 300 = 308; the two button rows start at 318 and 358, each 32 pixels
    // high.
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
    resumeButton_ = makeButton(this, "resumeButton", {ClientWidth - 256, bottom, 120, 32}, ui::ResumePastMatch);

    connect(matchList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PastMatchesDialog::selectionChanged);
    // The row is looked up at the moment of the click, and without a selection no signal goes out,
    // so a receiver never gets -1. The other five row buttons work the same way.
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
    connect(resumeButton_, &QPushButton::clicked, this, [this] {
        if (selectedRow() >= 0)
            emit resumeClicked(selectedRow());
    });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    // Nothing is selected yet, so this starts the dialog with all buttons but the close button
    // disabled.
    selectionChanged();
}

PastMatchesDialog::~PastMatchesDialog() = default;

// A negative count is taken as 0. `rowAt` is kept and called again for as long as these rows are
// shown, so whatever it refers to must live until the next showRows() or the end of the dialog.
void PastMatchesDialog::showRows(int count, RowSource rowAt, int selected)
{
    count_ = std::max(count, 0);
    // Stored before the model is told: the function given to the model reads rowAt_ when called,
    // and must find the new source there.
    rowAt_ = std::move(rowAt);
    model_->showRows(count_, [this](int row) {
        const Row shown = rowAt_(row);
        return PastMatchesModel::Texts{shown.date, shown.start, shown.players, shown.result, shown.status, shown.sheet};
    });
    matchList_->clearSelection();
    // With 3 rows, 2 selects the last one, while 3 or -1 leaves none selected.
    if (selected >= 0 && selected < count_)
        matchList_->selectRow(selected);
    // A selection that was empty and stays empty sends no signal, so the buttons are set here in
    // any case.
    selectionChanged();
}

// Wraps a ready list as a row source. std::function needs a copyable callable, and the shared
// pointer lets its copies share one vector, which lives as long as the last of them.
void PastMatchesDialog::showRows(std::vector<Row> rows, int selected)
{
    auto shared = std::make_shared<std::vector<Row>>(std::move(rows));
    const int count = static_cast<int>(shared->size());
    showRows(count, [shared](int row) { return (*shared)[static_cast<std::size_t>(row)]; }, selected);
}

// Single selection of whole rows means the list holds one entry at most, so the front is the
// chosen row.
int PastMatchesDialog::selectedRow() const
{
    const QModelIndexList rows = matchList_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void PastMatchesDialog::selectionChanged()
{
    const int row = selectedRow();
    // Falls back to an empty Row, whose flags are all false, when there is no selection, the row
    // is beyond the count or no source was given yet; calling an empty std::function would throw.
    // The source is asked anew on each selection change, so the flags are as fresh as what it
    // returns.
    const Row chosen = row >= 0 && row < count_ && rowAt_ ? rowAt_(row) : Row{};
    saveButton_->setEnabled(chosen.canSave);
    // PDF, print and export follow the save button, so canSave governs all four.
    pdfButton_->setEnabled(saveButton_->isEnabled());
    printButton_->setEnabled(saveButton_->isEnabled());
    deleteButton_->setEnabled(chosen.canDelete);
    resumeButton_->setEnabled(chosen.canResume);
    // A match whose sheet can be saved has presses enough for its match file.
    exportButton_->setEnabled(saveButton_->isEnabled());
}
