#pragma once
// The matches of the matches folder, newest first: the umpire saves a match's score sheet or
// deletes its record, writes its match file, or takes an unfinished match up again. The dialog only shows the rows it is given and says which button was
// pressed for which row; the window does the work and gives the rows again.

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class PastMatchesModel;
class QPushButton;
class QTableView;

class PastMatchesDialog : public QDialog {
    Q_OBJECT

public:
    struct Row {
        QString date;
        QString start;
        QString players;  // or the file name of a record that does not read
        QString result;
        QString status;
        QString sheet;    // whether its score sheet was saved
        bool canSave = false;
        bool canDelete = false;
        bool canResume = false;  // an unfinished match no program has open
    };

    static constexpr int ClientWidth = 936;
    static constexpr int ClientHeight = 400;

    explicit PastMatchesDialog(QWidget* parent = nullptr);
    ~PastMatchesDialog() override;

    // Shows `count` rows, row `r` as `rowAt(r)` gives it when the list shows it (thousands of
    // matches are listed), with `selected` chosen (none when out of range).
    using RowSource = std::function<Row(int row)>;
    void showRows(int count, RowSource rowAt, int selected);
    void showRows(std::vector<Row> rows, int selected);
    int rowCount() const { return count_; }
    // The chosen row, or -1.
    int selectedRow() const;

    QTableView* matchList() const { return matchList_; }
    QPushButton* saveButton() const { return saveButton_; }
    // The chosen match's sheet as a PDF file, or printed: open when its save is.
    QPushButton* pdfButton() const { return pdfButton_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    QPushButton* exportButton() const { return exportButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    // "再開": the chosen unfinished match taken up again.
    QPushButton* resumeButton() const { return resumeButton_; }

signals:
    void saveClicked(int row);
    void pdfClicked(int row);
    void printClicked(int row);
    void deleteClicked(int row);
    void exportClicked(int row);
    void resumeClicked(int row);

private:
    void selectionChanged();

    int count_ = 0;
    RowSource rowAt_;
    PastMatchesModel* model_ = nullptr;
    QTableView* matchList_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* resumeButton_ = nullptr;
};
