/*
 * Serves a table from a row count and a function that makes one row's texts. data() reaches the
 * texts through textsOf(), which calls the function at a row's first cell and keeps the result for
 * the row's other cells. showRows() swaps count, function and kept texts together inside one model
 * reset.
 */
#include "app/dialogs/past_matches_model.h"

#include "app/screen_texts.h"

namespace {

// A screenful many times over; beyond it the rows are made again.
constexpr std::size_t RowsKept = 256;

}  // namespace

PastMatchesModel::PastMatchesModel(QObject* parent) : QAbstractTableModel(parent) {}

void PastMatchesModel::showRows(int count, RowTexts texts)
{
    beginResetModel();
    count_ = count;
    texts_ = std::move(texts);
    // The kept texts came from the previous function, so row 5 would still show its old match if
    // they stayed.
    shown_.clear();
    endResetModel();
}

int PastMatchesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

int PastMatchesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// The reference holds until a later call empties the map: with 256 rows kept, a row not among them
// clears them all and is then stored alone.
const PastMatchesModel::Texts& PastMatchesModel::textsOf(int row) const
{
    const auto at = shown_.find(row);
    if (at != shown_.end())
        return at->second;
    if (shown_.size() >= RowsKept)
        shown_.clear();
    return shown_.emplace(row, texts_(row)).first->second;
}

QVariant PastMatchesModel::data(const QModelIndex& index, int role) const
{
    // count_ starts at 0, so this check also keeps texts_ from being called before showRows() has
    // set it.
    if (!index.isValid() || index.row() >= count_ || index.column() >= ColumnCount)
        return {};
    // The tool tip shows a text the column has to cut.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    return textsOf(index.row())[static_cast<std::size_t>(index.column())];
}

QVariant PastMatchesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case DateColumn: return ui::DateColumn.toString();
    case StartColumn: return ui::StartColumn.toString();
    case PlayersColumn: return ui::PlayersColumn.toString();
    case ResultColumn: return ui::ResultColumn.toString();
    case StatusColumn: return ui::StatusColumn.toString();
    case SheetColumn: return ui::SheetColumn.toString();
    default: return {};
    }
}
