#pragma once
// The results page: every finished match in a table that sorts by any column (latest first
// to begin with), and the buttons that save it as CSV and the chosen match's official sheet
// as PDF or on paper.

#include "desk/board/results_table.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <vector>

class QPushButton;
class QSortFilterProxyModel;
class QTableView;

class ResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int SortRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<desk::ResultRow> rows);
    const std::vector<desk::ResultRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<desk::ResultRow> rows_;
};

class ResultsPanel : public QWidget {
    Q_OBJECT

public:
    explicit ResultsPanel(QWidget* parent = nullptr);

    void showRows(std::vector<desk::ResultRow> rows);
    // The match id of the row chosen in the table; empty for none.
    std::string chosenResult() const;
    // The rows in the order the table shows them.
    std::vector<desk::ResultRow> shownRows() const;

    QTableView* table() const { return table_; }
    ResultsModel* model() const { return model_; }
    QSortFilterProxyModel* sorted() const { return sorted_; }
    QPushButton* csvShiftJisButton() const { return csvShiftJisButton_; }
    QPushButton* csvUtf8Button() const { return csvUtf8Button_; }
    QPushButton* pdfButton() const { return pdfButton_; }
    QPushButton* printButton() const { return printButton_; }

signals:
    void saveCsvAsked(desk::CsvEncoding encoding);
    void savePdfAsked(const std::string& id);
    void printAsked(const std::string& id);

private:
    void choiceChanged();

    ResultsModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* csvShiftJisButton_ = nullptr;
    QPushButton* csvUtf8Button_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
};
