#pragma once
// The roster editor: the roster as a grid of names and teams, edited in place, reordered by
// dragging a row's number, with a delete and an add. Every rule of the grid is
// roster::RosterEditor's (held by RosterTableModel); the dialog shows it and turns mouse and
// keys into its operations.
//
// A roster without player lines shows the heading row alone and has no current cell; deleting
// then does nothing and adding a player creates row 1 and makes it current.
//
// The dialog never writes files: the caller loads it, runs it and takes resultLines() on OK.

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RosterGrid;
class RosterTableModel;

namespace roster {
class RosterEditor;
struct Roster;
}  // namespace roster
namespace toolkit {
class Dialogs;
class Panel;
}  // namespace toolkit

class RosterEditorDialog : public QDialog {
    Q_OBJECT

public:
    // `dialogs` shows the warning of an add without a name.
    explicit RosterEditorDialog(toolkit::Dialogs& dialogs, QWidget* parent = nullptr);
    ~RosterEditorDialog() override;

    static constexpr int ClientWidth = 560;
    static constexpr int ClientHeight = 360;

    // Fills the dialog for an opening: the caption from the file name of `rosterPath`, the grid
    // from the roster lines and the entries parsed from them (column widths the user set are
    // kept, the team column is fitted to the rest), the current cell on row 1's name, and the
    // prompts in both boxes. Run the dialog after it.
    void load(const QString& rosterPath, const std::vector<std::string>& rosterLines,
              const roster::Roster& roster);

    // What OK writes to the roster file: the heading line as loaded, then one line per row.
    std::vector<std::string> resultLines() const;

    // The grid's contents, CP932 bytes as they will be written.
    const roster::RosterEditor& editor() const;

    QTableView* grid() const;
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* deleteRowButton() const { return deleteRowButton_; }
    toolkit::Panel* separator() const { return separator_; }
    QLineEdit* newNameBox() const { return newNameBox_; }
    QLineEdit* newTeamBox() const { return newTeamBox_; }
    QLabel* addArrow() const { return addArrow_; }
    QPushButton* addPlayerButton() const { return addPlayerButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void setTabOrder();
    // Grid row (1 = the first player) and grid column (1 = name, 2 = team).
    void setCurrentCell(int row, int column);

    // A player row dragged by its number from grid row `fromIndex` to `toIndex` (1 = the
    // first player): the row moves there and the rows between are renumbered.
    void moveRow(int fromIndex, int toIndex);
    void deleteRow();
    void addPlayer();

    toolkit::Dialogs& dialogs_;
    RosterTableModel* model_ = nullptr;
    RosterGrid* grid_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* deleteRowButton_ = nullptr;
    toolkit::Panel* separator_ = nullptr;
    QLineEdit* newNameBox_ = nullptr;
    QLineEdit* newTeamBox_ = nullptr;
    QLabel* addArrow_ = nullptr;
    QPushButton* addPlayerButton_ = nullptr;
};
