/*
 * Shows the results in a sortable table and turns button presses into signals, leaving the saving
 * and printing to whoever is connected. ResultsModel holds the rows in the order given; a
 * QSortFilterProxyModel between it and the view does the sorting. Row numbers from the view are
 * therefore proxy rows and must be mapped to the source before they index the model's rows. The
 * chosen match is tracked by its id, which outlives a refill of the table.
 */
#include "desk/results_panel.h"

#include "app/toolkit/fonts.h"
#include "desk/desk_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

void ResultsModel::setRows(std::vector<desk::ResultRow> rows)
{
    // The reset tells the proxy and the view to drop every index they hold, so the rows may change
    // in number and order at once. Changing rows_ outside this pair would leave them with stale
    // rows.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(desk::ResultColumnCount);
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const desk::ResultRow& row = rows_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<desk::ResultColumn>(index.column());
    if (role == Qt::DisplayRole)
        return row.cell(column);
    // The proxy compares these keys instead of the displayed text, so the order of a column need
    // not be that of its strings.
    if (role == SortRole)
        return desk::SortKey(row, column);
    return {};
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= static_cast<int>(desk::ResultColumnCount))
        return QAbstractTableModel::headerData(section, orientation, role);
    return desk::ResultHeading(static_cast<desk::ResultColumn>(section));
}

ResultsPanel::ResultsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("resultsPanel"));
    model_ = new ResultsModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // Without this the proxy would sort by its default, the display role.
    sorted_->setSortRole(ResultsModel::SortRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("resultsTable"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(static_cast<int>(desk::ResultColumn::Time), Qt::DescendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setFont(toolkit::UiFont(14));
    table_->horizontalHeader()->setFont(toolkit::UiFont(14, true));
    const auto button = [this](const char* role, QStringView text) {
        auto* b = new QPushButton(text.toString(), this);
        b->setObjectName(QLatin1String(role));
        b->setFont(toolkit::UiFont(14));
        return b;
    };
    csvShiftJisButton_ = button("csvShiftJisButton", desk::ui::SaveCsvShiftJisButton);
    csvUtf8Button_ = button("csvUtf8Button", desk::ui::SaveCsvUtf8Button);
    pdfButton_ = button("pdfButton", desk::ui::PdfButton);
    printButton_ = button("printButton", desk::ui::PrintButton);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(csvShiftJisButton_);
    buttons->addWidget(csvUtf8Button_);
    buttons->addStretch();
    buttons->addWidget(pdfButton_);
    buttons->addWidget(printButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    connect(csvShiftJisButton_, &QPushButton::clicked, this, [this] { emit saveCsvAsked(desk::CsvEncoding::ShiftJis); });
    connect(csvUtf8Button_, &QPushButton::clicked, this, [this] { emit saveCsvAsked(desk::CsvEncoding::Utf8); });
    connect(pdfButton_, &QPushButton::clicked, this, [this] { emit savePdfAsked(chosenResult()); });
    connect(printButton_, &QPushButton::clicked, this, [this] { emit printAsked(chosenResult()); });
    // Connected after setModel, because that call gives the view its selection model. Another
    // setModel would bring a new selection model and lose this connection.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ResultsPanel::choiceChanged);
    choiceChanged();
}

void ResultsPanel::showRows(std::vector<desk::ResultRow> rows)
{
    // The choice stays on its match as rows come and go.
    const std::string chosen = chosenResult();
    // The reset clears the selection, which is why the id had to be read beforehand.
    model_->setRows(std::move(rows));
    table_->resizeColumnsToContents();
    for (int r = 0; r < model_->rowCount(); ++r) {
        // Here r counts source rows while the view wants its own: source row 0 may be shown as row
        // 5 under the current sorting. With no earlier choice nothing is selected.
        if (model_->rows()[static_cast<std::size_t>(r)].id == chosen && !chosen.empty())
            table_->selectRow(sorted_->mapFromSource(model_->index(r, 0)).row());
    }
    // A model reset clears the selection without selectionChanged, so the buttons are refreshed by
    // hand; otherwise they could stay enabled after the chosen match has gone.
    choiceChanged();
}

std::string ResultsPanel::chosenResult() const
{
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return {};
    const int source = sorted_->mapToSource(rows.front()).row();
    return source >= 0 && source < model_->rowCount() ? model_->rows()[static_cast<std::size_t>(source)].id : std::string();
}

std::vector<desk::ResultRow> ResultsPanel::shownRows() const
{
    std::vector<desk::ResultRow> rows;
    // Walks the proxy from top to bottom and fetches each source row, so a list made from this
    // follows the sorting on screen.
    for (int r = 0; r < sorted_->rowCount(); ++r)
        rows.push_back(model_->rows()[static_cast<std::size_t>(sorted_->mapToSource(sorted_->index(r, 0)).row())]);
    return rows;
}

void ResultsPanel::choiceChanged()
{
    const bool chosen = !chosenResult().empty();
    pdfButton_->setEnabled(chosen);
    printButton_->setEnabled(chosen);
}
