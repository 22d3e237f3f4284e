/*
 * Works the program's dialogs as a random user would. Each Work function draws its steps from the
 * dice, notes a step in the journal before making it, and sends real mouse and key events to the
 * dialog's controls. Nearly all of them end in Finish, which draws the closing action if the
 * dialog is still open. The draws decide the steps, so adding, removing or reordering one changes
 * what the same sequence of draws leads to.
 */
#include "dialog_work.h"
#include "app/dialogs/correct_rally_dialog.h"
#include "app/dialogs/incident_dialog.h"
#include "app/dialogs/pick_dialog.h"

#include "app/dialogs/intervals_dialog.h"
#include "app/dialogs/match_info_dialog.h"
#include "app/dialogs/roster_editor_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "app/toolkit/number_box.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <string>

namespace randomuse {

void Settle()
{
    // The second pass handles what the first one caused, such as events posted by a handler that
    // has just run.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The characters travel as the text of an unknown key, so those without a key code of their own,
// such as kana, can be typed too.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void Key(QWidget* widget, Qt::Key key) { QTest::keyClick(widget, key); }

// Keys go where a user's would, to the control with the focus. A window can still remember a focus
// widget that is hidden or disabled by now; the window itself gets the key then.
QWidget* KeyTarget(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    return focus != nullptr && focus->isVisible() && focus->isEnabled() ? focus : window;
}

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The last step of a dialog: one of its buttons, a key, or the close box (left to Exec).
void Finish(QDialog& dialog, QPushButton* ok, QPushButton* cancel, Dice& dice, Journal& journal)
{
    // An earlier step may have closed the dialog already, and a closed one gets no further clicks
    // or keys.
    if (!dialog.isVisible())
        return;
    // Four of the five results act on the dialog; the fifth leaves it open.
    switch (dice.Below(5)) {
    case 0:
        journal.Add("  OK");
        Click(ok);
        break;
    case 1:
        journal.Add("  cancel");
        Click(cancel);
        break;
    case 2:
        journal.Add("  Esc");
        Key(KeyTarget(&dialog), Qt::Key_Escape);
        break;
    case 3:
        journal.Add("  Enter");
        Key(KeyTarget(&dialog), Qt::Key_Return);
        break;
    default:
        break;
    }
    Settle();
}

QString NumberText(Dice& dice)
{
    // The signs, the point and the letter are there to give the number box text that is no number:
    // one to four characters, so "42" as well as "-.x".
    static const QString keys = QStringLiteral("0123456789+-.x");
    QString text;
    for (int n = 1 + dice.Below(4); n > 0; --n)
        text += keys[dice.Below(static_cast<int>(keys.size()))];
    return text;
}

}  // namespace

void WorkIntervals(IntervalsDialog& dialog, Dice& dice, Journal& journal)
{
    // The draw below 3 picks from this array, so the bound has to change with the number of boxes.
    toolkit::NumberBox* const boxes[] = {dialog.elevenPointBox(), dialog.interGameBox(),
                                           dialog.beforeFinalBox()};
    // Zero to five steps; with zero the dialog goes straight to Finish with its values untouched.
    for (int step = dice.Below(6); step > 0 && dialog.isVisible(); --step) {
        toolkit::NumberBox* box = boxes[dice.Below(3)];
        switch (dice.Below(5)) {
        case 0: {
            const QString text = NumberText(dice);
            journal.Add("  interval types \"" + Utf8(text) + "\"");
            box->setFocus();
            // Seven times in ten the typed text replaces the old value; otherwise it goes in
            // beside what is there, which also makes longer numbers.
            if (dice.Percent(70))
                box->selectAll();
            Type(box, text);
            break;
        }
        case 1:
            journal.Add("  interval arrow key");
            Key(box, dice.Percent(50) ? Qt::Key_Up : Qt::Key_Down);
            break;
        case 2:
            journal.Add("  interval arrow button");
            Click(dice.Percent(50) ? box->UpButton() : box->DownButton());
            break;
        case 3:
            journal.Add("  interval backspace");
            Key(box, Qt::Key_Backspace);
            break;
        default:
            journal.Add("  standard intervals");
            Click(dialog.defaultsButton());
            break;
        }
    }
    Finish(dialog, dialog.okButton(), dialog.cancelButton(), dice, journal);
}

void WorkCorrectRally(CorrectRallyDialog& dialog, Dice& dice, Journal& journal)
{
    const int rallies = dialog.rallyBox()->count();
    if (rallies > 0 && dice.Percent(70)) {
        // Mostly the latest rallies, where a mistake is noticed.
        const int rally = dice.Percent(50) ? rallies - dice.Below(std::min(rallies, 3)) : 1 + dice.Below(rallies);
        journal.Add("  correct rally " + std::to_string(rally));
        // Rallies count from 1 and the list from 0. With 20 rallies the "latest" draw gives 20, 19
        // or 18, so index 19, 18 or 17; with only 2, the min narrows the draw to 2 or 1, never
        // rally 0.
        dialog.rallyBox()->setCurrentIndex(rally - 1);
    }
    if (dice.Percent(40)) {
        journal.Add("  did not happen");
        Click(dialog.notPlayedButton());
    }
    // If this OK closes the dialog, Finish returns at once; if the dialog stays open, Finish goes
    // on with another way to end it.
    if (dice.Percent(60)) {
        journal.Add("  OK");
        Click(dialog.okButton());
    }
    Finish(dialog, dialog.okButton(), dialog.cancelButton(), dice, journal);
}

void WorkIncident(IncidentDialog& dialog, Dice& dice, Journal& journal)
{
    // W F R I S C O most of the time; D or キケン one time in ten.
    static constexpr int Common[] = {0, 1, 3, 4, 5, 6, 7};
    // Kind 2 and the retirement kind share the one time in ten, about five in a hundred each;
    // Common leaves both out.
    const int kind = dice.Percent(10) ? (dice.Percent(50) ? 2 : IncidentDialog::RetirementKind)
                                      : Common[dice.Below(7)];
    journal.Add("  incident kind " + std::to_string(kind));
    Click(dialog.kindButton(kind));
    // Three times in ten no player is chosen, so Finish also meets a dialog with only its kind
    // picked.
    if (dice.Percent(70)) {
        const int place = dice.Below(4);
        journal.Add("  player at place " + std::to_string(place));
        Click(dialog.playerButton(place));
    }
    Finish(dialog, dialog.okButton(), dialog.cancelButton(), dice, journal);
}

void WorkPick(PickDialog& dialog, Dice& dice, Journal& journal)
{
    // The number of lists is not known here: the first list without an item 0 ends the loop.
    for (int list = 0; dialog.itemButton(list, 0) != nullptr; ++list) {
        if (dice.Percent(50))
            continue;
        // Item 2 is tried only where the list has one, and then about a third of the time.
        // Otherwise the draw is between 0 and 1, so a list has to hold at least two items. The
        // chance is not drawn for a list of two.
        const int item = dialog.itemButton(list, 2) != nullptr && dice.Percent(33) ? 2 : dice.Below(2);
        journal.Add("  pick " + std::to_string(list) + ":" + std::to_string(item));
        Click(dialog.itemButton(list, item));
    }
    if (dice.Percent(60)) {
        journal.Add("  OK");
        Click(dialog.okButton());
    }
    Finish(dialog, dialog.okButton(), dialog.cancelButton(), dice, journal);
}

void WorkMatchInfo(MatchInfoDialog& dialog, Dice& dice, Journal& journal)
{
    for (QLineEdit* box : {dialog.courtBox(), dialog.umpireBox(), dialog.serviceJudgeBox()}) {
        if (dice.Percent(50))
            continue;
        // One time in five the text is empty, which stands for clearing the box.
        const QString text = dice.Percent(80) ? dice.Text() : QString();
        journal.Add("  match info types \"" + Utf8(text) + "\"");
        box->setFocus();
        // With everything selected, typing replaces the old text, and a single Backspace is enough
        // to empty the box.
        box->selectAll();
        if (text.isEmpty())
            Key(box, Qt::Key_Backspace);
        else
            Type(box, text);
    }
    if (dice.Percent(60)) {
        journal.Add("  OK");
        Click(dialog.okButton());
    }
    Finish(dialog, dialog.okButton(), dialog.cancelButton(), dice, journal);
}

void WorkSaveNames(SaveNamesDialog& dialog, Dice& dice, Journal& journal)
{
    // One action and no Finish: adding, making a new roster, declining, Esc or Enter, and in the
    // sixth case nothing, which leaves the dialog as it is.
    switch (dice.Below(6)) {
    case 0:
        journal.Add("  add to the roster");
        Click(dialog.addToCurrentButton());  // does nothing when disabled
        break;
    case 1:
        journal.Add("  new roster");
        Click(dialog.newRosterButton());
        break;
    case 2:
        journal.Add("  do not save");
        Click(dialog.noButton());
        break;
    case 3:
        journal.Add("  Esc");
        Key(KeyTarget(&dialog), Qt::Key_Escape);
        break;
    case 4:
        journal.Add("  Enter");
        Key(KeyTarget(&dialog), Qt::Key_Return);
        break;
    default:
        break;
    }
    Settle();
}

namespace {

// Grid rows count from 1, as the editor's numbers do.
QPoint CellCentre(QTableView* grid, int row, int column)
{
    // The model counts from 0, so row 3, column 1 is index (2, 0). Scrolling comes before
    // visualRect, whose answer depends on the scroll position.
    const QModelIndex index = grid->model()->index(row - 1, column - 1);
    grid->scrollTo(index);
    return grid->visualRect(index).center();
}

QPoint NumberCentre(QTableView* grid, int row)
{
    grid->scrollTo(grid->model()->index(row - 1, 0));
    const QHeaderView* numbers = grid->verticalHeader();
    // The point is in the header's viewport: a row starting at 60 and 30 high gives y = 75. The
    // row is scrolled into view first, or the point could lie outside the visible part.
    return {numbers->width() / 2,
            numbers->sectionViewportPosition(row - 1) + numbers->sectionSize(row - 1) / 2};
}

void EditCell(RosterEditorDialog& dialog, int row, int column, Dice& dice, Journal& journal)
{
    QTableView* grid = dialog.grid();
    const QPoint cell = CellCentre(grid, row, column);
    const QString text = dice.Text();
    journal.Add("  editor cell " + std::to_string(row) + "," + std::to_string(column) + " \""
                + Utf8(text) + "\"");
    // Two ways into a cell: a double click opens the editor before typing starts, while a single
    // click only selects the cell. In the second way the key target is looked up anew for each
    // character, because the focus moves once the editor opens.
    if (dice.Percent(50)) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        Settle();
        Type(KeyTarget(&dialog), text);
    } else {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        // The first key opens the cell's editor, which takes the rest.
        for (const QChar c : text)
            Type(KeyTarget(&dialog), QString(c));
    }
    // Return seven times in ten; the rest is split evenly, so Escape and Tab come about 15 times
    // in a hundred each.
    const Qt::Key end = dice.Percent(70)   ? Qt::Key_Return
                        : dice.Percent(50) ? Qt::Key_Escape
                                           : Qt::Key_Tab;
    Key(KeyTarget(&dialog), end);
    Settle();
}

}  // namespace

void WorkRosterEditor(RosterEditorDialog& dialog, Dice& dice, Journal& journal)
{
    QTableView* grid = dialog.grid();
    // An Enter may have closed the dialog already: nothing is done behind a closed dialog.
    for (int step = dice.Below(8); step > 0 && dialog.isVisible(); --step) {
        // Read again at each step, since adding and deleting change the number of rows and a stale
        // count could point past the end.
        const int rows = grid->model()->rowCount();
        switch (dice.Below(6)) {
        case 0:
            // An empty roster makes this step do nothing; there is no row to draw.
            if (rows > 0) {
                const int row = 1 + dice.Below(rows);
                const int column = 1 + dice.Below(2);
                journal.Add("  editor click " + std::to_string(row) + "," + std::to_string(column));
                const QPoint cell = CellCentre(grid, row, column);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
            }
            break;
        case 1:
            if (rows > 0)
                EditCell(dialog, 1 + dice.Below(rows), 1 + dice.Below(2), dice, journal);
            break;
        case 2:
            journal.Add("  editor delete");
            Click(dialog.deleteRowButton());
            break;
        case 3: {
            // The name is left empty one time in five, so that adding a player without a name is
            // tried as well.
            const QString name = dice.Percent(80) ? dice.Text() : QString();
            const QString team = dice.Text();
            journal.Add("  editor add \"" + Utf8(name) + "\" \"" + Utf8(team) + "\"");
            Click(dialog.newNameBox());
            Type(dialog.newNameBox(), name);
            Click(dialog.newTeamBox());
            Type(dialog.newTeamBox(), team);
            Click(dialog.addPlayerButton());
            break;
        }
        case 4:
            // A drag needs a second row to go to. Both ends are drawn independently, so they can
            // be the same row, and the mouse then comes up where it went down.
            if (rows > 1) {
                const int from = 1 + dice.Below(rows);
                const int to = 1 + dice.Below(rows);
                journal.Add("  editor drag " + std::to_string(from) + " to " + std::to_string(to));
                QWidget* numbers = grid->verticalHeader()->viewport();
                const QPoint start = NumberCentre(grid, from);
                QTest::mousePress(numbers, Qt::LeftButton, {}, start);
                // Taken after the press because NumberCentre may scroll the grid to reach the
                // target row, as happens when a user drags beyond the visible rows.
                const QPoint end = NumberCentre(grid, to);
                // The move goes by way of the midpoint, so the header sees the mouse travel with
                // the button down before it reaches the target: from y = 15 to y = 75 it passes
                // 45.
                QTest::mouseMove(numbers, (start + end) / 2);
                QTest::mouseMove(numbers, end);
                QTest::mouseRelease(numbers, Qt::LeftButton, {}, end);
            }
            break;
        default:
            journal.Add("  editor scroll");
            Key(grid, dice.Percent(50) ? Qt::Key_PageDown : Qt::Key_PageUp);
            break;
        }
        // Lets the step's effects run before the loop asks again whether the dialog is visible.
        Settle();
    }
    Finish(dialog, dialog.okButton(), dialog.cancelButton(), dice, journal);
}

}  // namespace randomuse
