#pragma once
// TForm4, the roster editor: the roster as a grid of names and teams, edited in place,
// reordered by dragging a row's number, with a delete and an add. Every rule of the grid is
// roster::RosterEditor's; the dialog shows it and turns mouse and keys into its operations.
//
// The grid's heading row is the horizontal header (the roster's first two heading fields) and
// its number column the vertical header, so neither scrolls nor takes edits. A roster without
// player lines shows the heading row alone and has no current cell; deleting then does nothing
// and adding a player creates row 1 and makes it current.
//
// The dialog never writes files: the caller opens it, runs it and takes ResultLines() on OK.

#include "roster/roster_editor.h"

#include <QDialog>

#include <string>
#include <vector>

class Panel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace toolkit {
class Dialogs;
}  // namespace toolkit
namespace unit4 {
class RosterGrid;
class RosterTable;
}  // namespace unit4

class TForm4 : public QDialog {
    Q_OBJECT

public:
    // `dialogs` shows the warning of an add without a name.
    explicit TForm4(toolkit::Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm4() override;

    static constexpr int ClientWidth = 560;
    static constexpr int ClientHeight = 360;

    QTableView* StringGrid2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* Button2 = nullptr;
    Panel* Panel1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Button1 = nullptr;

    // Fills the dialog for an opening: the caption from the file name of `rosterPath`, the grid
    // from the roster lines and the entries parsed from them (column widths the user set are
    // kept, the team column is fitted to the rest), the current cell on row 1's name, and the
    // prompts in both boxes. Run the dialog after it.
    void Open(const QString& rosterPath, const std::vector<std::string>& rosterLines,
              const roster::Roster& roster);

    // What OK writes to the roster file: the heading line as loaded, then one line per row.
    std::vector<std::string> ResultLines() const;

    // The grid's contents, CP932 bytes as they will be written.
    const roster::RosterEditor& Editor() const;

    // A player row dragged by its number from grid row `fromIndex` to `toIndex` (1 = the
    // first player): the row moves there and the rows between are renumbered.
    void StringGrid2RowMoved(int fromIndex, int toIndex);
    void Button2Click();
    void Edit1Click();
    void Edit2Click();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void setTabOrder();
    // Grid row (1 = the first player) and grid column (1 = name, 2 = team).
    void setCurrentCell(int row, int column);

    toolkit::Dialogs& dialogs_;
    unit4::RosterTable* table_ = nullptr;
    unit4::RosterGrid* grid_ = nullptr;
};
