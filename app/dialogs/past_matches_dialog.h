#pragma once
// The matches of the matches folder, newest first: the umpire saves a match's score sheet or
// deletes its record, or writes its match file. The dialog only shows the rows it is given and says which button was
// pressed for which row; the window does the work and gives the rows again.

#include <QDialog>
#include <QString>

#include <vector>

class QPushButton;
class QTableWidget;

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
    };

    static constexpr int ClientWidth = 880;
    static constexpr int ClientHeight = 400;

    explicit PastMatchesDialog(QWidget* parent = nullptr);
    ~PastMatchesDialog() override;

    // Shows `rows` with `selected` chosen (none when out of range).
    void showRows(std::vector<Row> rows, int selected);
    // The chosen row, or -1.
    int selectedRow() const;

    QTableWidget* matchList() const { return matchList_; }
    QPushButton* saveButton() const { return saveButton_; }
    // The chosen match's sheet as a PDF file, or printed: open when its save is.
    QPushButton* pdfButton() const { return pdfButton_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    QPushButton* exportButton() const { return exportButton_; }
    QPushButton* closeButton() const { return closeButton_; }

signals:
    void saveClicked(int row);
    void pdfClicked(int row);
    void printClicked(int row);
    void deleteClicked(int row);
    void exportClicked(int row);

private:
    void selectionChanged();

    std::vector<Row> rows_;
    QTableWidget* matchList_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
