#pragma once
// The roster editor's cells over roster::RosterEditor. Model row r is grid row r + 1 (the
// editor counts the heading as row 0); model columns are the name and the team; the headers
// carry the column titles and the row numbers. Every change goes through the editor and is
// announced to the view, so the current cell and the selection follow moved and removed rows.

#include "roster/roster_editor.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>


class RosterTableModel final : public QAbstractTableModel {
public:
    static constexpr int NameColumn = 0;
    static constexpr int TeamColumn = 1;

    using QAbstractTableModel::QAbstractTableModel;

    const roster::RosterEditor& editor() const { return editor_; }

    // Returns the grid row to make current (0: none), as the editor's Load does.
    int load(const std::vector<std::string>& lines, const roster::Roster& roster);

    // Grid rows, as the editor counts them. Announced as a move, so the current cell and the
    // selection go with the row, as they do with a dragged grid row.
    void moveRow(int from, int to);
    // Returns the grid row to make current next.
    int deleteRow(int current);
    // Returns the new grid row, or 0 when `name` is no player name (nothing is added).
    int addPlayer(const std::string& name, const std::string& team);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const std::string& cell(const QModelIndex& index) const;

    roster::RosterEditor editor_;
};
