#pragma once
// The rows of the list of past matches as a table model: thousands of matches, each row's texts
// asked for only when the list shows it.

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <map>

class PastMatchesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { DateColumn, StartColumn, PlayersColumn, ResultColumn, StatusColumn, SheetColumn, ColumnCount };

    // The texts of one row, in column order.
    using Texts = std::array<QString, ColumnCount>;
    using RowTexts = std::function<Texts(int row)>;

    explicit PastMatchesModel(QObject* parent);

    // `count` rows from now on, row `r`'s texts given by `texts(r)`.
    void showRows(int count, RowTexts texts);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const Texts& textsOf(int row) const;

    int count_ = 0;
    RowTexts texts_;
    // The rows lately shown: a paint asks each cell several times.
    mutable std::map<int, Texts> shown_;
};
