/*
 * Presents the editor's rows to Qt as a two-column table and passes cell edits and row changes
 * back to the editor. The row operations take grid rows and subtract one for Qt; each changes the
 * editor between the matching begin and end calls, so the view never sees a change it was not told
 * of.
 */
#include "app/dialogs/roster_table_model.h"

#include "app/toolkit/cp932_validator.h"

#include <algorithm>

namespace {

// Shown as a box shows it, so a cell's editor opens on text it lets the user go on editing.
QString shown(const std::string& bytes) { return toolkit::FieldShown(bytes); }

}  // namespace

int RosterTableModel::load(const std::vector<std::string>& lines, const roster::Roster& roster)
{
    // A reset clears the view's current cell and selection, so the caller has to set the returned
    // row as current.
    beginResetModel();
    const int current = editor_.Load(lines, roster);
    endResetModel();
    return current;
}

void RosterTableModel::moveRow(int from, int to)
{
    if (!editor_.IsPlayerRow(from) || !editor_.IsPlayerRow(to))
        return;
    const bool moves = from != to;
    // Qt wants the row to insert before, counted before the move: 1 to 3 passes source 0 and
    // destination 3, 3 to 1 passes 2 and 0. It refuses a move onto itself, hence the check.
    if (moves)
        beginMoveRows({}, from - 1, from - 1, {}, to > from ? to : to - 1);
    editor_.MoveRow(from, to);
    if (moves)
        endMoveRows();
    emit headerDataChanged(Qt::Vertical, std::min(from, to) - 1, std::max(from, to) - 1);
}

int RosterTableModel::deleteRow(int current)
{
    if (!editor_.IsPlayerRow(current))
        return editor_.DeleteRow(current);
    beginRemoveRows({}, current - 1, current - 1);
    const int next = editor_.DeleteRow(current);
    endRemoveRows();
    // Deleting grid row 2 of 4 leaves three rows, and model rows 1 to 2 get new numbers. After
    // deleting the last row there is nothing to renumber.
    if (const int rows = rowCount(); current - 1 < rows)
        emit headerDataChanged(Qt::Vertical, current - 1, rows - 1);
    return next;
}

int RosterTableModel::addPlayer(const std::string& name, const std::string& team)
{
    // Checked before the insertion is announced, since an announced row must then really appear.
    if (!roster::RosterEditor::IsPlayerName(name))
        return 0;
    const int row = rowCount();
    beginInsertRows({}, row, row);
    const int added = editor_.AddPlayer(name, team);
    endInsertRows();
    return added;
}

int RosterTableModel::rowCount(const QModelIndex& parent) const
{
    // The editor's count includes the heading, so a count of 5 means 4 model rows. Cells have no
    // children.
    return parent.isValid() ? 0 : editor_.RowCount() - 1;
}

int RosterTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant RosterTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return shown(cell(index));
}

bool RosterTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // Leaving a cell as it was keeps its bytes, also those the screen cannot show.
    if (text == shown(cell(index)))
        return true;
    // What a cell's editor lets in, also for changes that do not come through it.
    if (!toolkit::IsFieldText(text))
        return false;
    const int row = index.row() + 1;
    if (index.column() == NameColumn)
        editor_.SetName(row, toolkit::BytesOf(text));
    else
        editor_.SetTeam(row, toolkit::BytesOf(text));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags RosterTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                           : Qt::NoItemFlags;
}

QVariant RosterTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return shown(section == NameColumn ? editor_.NameTitle() : editor_.TeamTitle());
    if (section < 0 || section >= rowCount())
        return {};
    return QString::fromStdString(editor_.Row(section + 1).number);
}

// The index must be valid; data and setData check that first.
const std::string& RosterTableModel::cell(const QModelIndex& index) const
{
    const roster::EditorRow& row = editor_.Row(index.row() + 1);
    return index.column() == NameColumn ? row.name : row.team;
}
