// The list of past matches: its controls by role, and buttons that follow the chosen row.

#include "app/dialogs/past_matches_dialog.h"

#include "app/toolkit/fonts.h"
#include "tests/support/qt_printers.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A u8 literal already holds UTF-8, so the cast only changes the pointer type and fromUtf8 decodes
// up to the terminating null.
QString u(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// Only the players and the two flags differ between rows. Date, start, result, status and sheet
// are the same in each, so a test tells rows apart by index or by players.
PastMatchesDialog::Row row(const char* players, bool canSave, bool canDelete)
{
    PastMatchesDialog::Row r;
    r.date = QStringLiteral("2026/12/14");
    r.start = QStringLiteral("09:05");
    r.players = QString::fromUtf8(players);
    r.result = QStringLiteral("2-1 (21-15, 18-21, 21-19)");
    r.status = u(u8"読めません");
    r.sheet = u(u8"保存済み");
    r.canSave = canSave;
    r.canDelete = canDelete;
    return r;
}

class PastMatchesDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit::InstallFontSubstitutions();
        // Row 0 may be saved and deleted, row 1 only saved, row 2 only deleted, and row 0 starts
        // as the chosen one. The tests below use these indices directly, so reordering the rows
        // changes what they check.
        dialog.showRows({row("saveable", true, true), row("current", true, false), row("unreadable", false, true)}, 0);
        dialog.show();
        // The tests read widths and click at pixel positions, which need a window that is laid out
        // and on screen. A failure here is fatal, so the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    PastMatchesDialog dialog;
};

TEST_F(PastMatchesDialogTest, ControlsAreNamedForTheirRoles)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("pastMatchesDialog"));
    EXPECT_EQ(dialog.windowTitle(), u(u8"過去の試合"));
    const std::pair<const char*, QWidget*> roles[] = {{"matchList", dialog.matchList()},
                                                      {"saveButton", dialog.saveButton()},
                                                      {"pdfButton", dialog.pdfButton()},
                                                      {"printButton", dialog.printButton()},
                                                      {"deleteButton", dialog.deleteButton()},
                                                      {"exportButton", dialog.exportButton()},
                                                      {"closeButton", dialog.closeButton()}};
    for (const auto& [name, widget] : roles)
        EXPECT_EQ(widget->objectName(), QLatin1String(name));
    QStringList headers;
    const QAbstractItemModel* model = dialog.matchList()->model();
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    // The order matters as well as the wording: other tests address the columns by number, with 2
    // for the players.
    EXPECT_EQ(headers, (QStringList{u(u8"日付"), u(u8"開始"), u(u8"選手"), u(u8"結果"), u(u8"状態"), u(u8"スコアシート")}));
}

// Every column but the players' shows its longest text whole.
TEST_F(PastMatchesDialogTest, ColumnsShowTheirTextsWhole)
{
    const QTableView* list = dialog.matchList();
    const QFontMetrics metrics(list->font());
    // Row 0 stands for the whole list, because row() puts the same text into these five columns of
    // each row.
    for (int c : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(c);
        EXPECT_GE(list->columnWidth(c), metrics.horizontalAdvance(list->model()->index(0, c).data().toString()));
    }
    int total = 0;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        total += list->columnWidth(c);
    // Columns no wider in sum than the viewport need no sideways scrolling.
    EXPECT_LE(total, list->viewport()->width());
}

// The sample roster's four players were cut off: four names of six full-width characters show
// whole beside the other columns; a longer text shows its ends and keeps it all in its tooltip.
TEST_F(PastMatchesDialogTest, ThePlayersOfTheSampleRosterShowWhole)
{
    const QString players = u(u8"プレーヤーＡ・プレーヤーＢ　対　プレーヤーＣ・プレーヤーＤ");
    // row() takes UTF-8 bytes, while the same QString is needed again below for measuring, so the
    // players are set afterwards.
    PastMatchesDialog::Row sample = row("", true, true);
    sample.players = players;
    dialog.showRows({sample}, 0);
    const QTableView* list = dialog.matchList();
    // The item view keeps a focus margin on both sides of a cell's text, so a column exactly as
    // wide as the text would still cut it.
    EXPECT_GE(list->columnWidth(2), QFontMetrics(list->font()).horizontalAdvance(players) + 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin));
    EXPECT_EQ(list->model()->index(0, 2).data(Qt::ToolTipRole).toString(), players);
    // Room for the names must not come from an ever wider dialog; the frame counts the window's
    // borders too.
    EXPECT_LE(dialog.frameGeometry().width(), 1024);
}

TEST_F(PastMatchesDialogTest, TheButtonsFollowTheChosenRowAndNameIt)
{
    // The spies exist before the first click on a row, so the counts of one below also show that
    // choosing rows sends none of these signals.
    QSignalSpy saved(&dialog, &PastMatchesDialog::saveClicked);
    QSignalSpy deleted(&dialog, &PastMatchesDialog::deleteClicked);
    QSignalSpy exported(&dialog, &PastMatchesDialog::exportClicked);
    // Row 0 is already chosen by SetUp, so the walk starts at row 1 and each click really moves
    // the choice. It ends on row 0, where the three buttons clicked afterwards are all enabled;
    // click() on a disabled button does nothing.
    const struct {
        int row;
        bool save;
        bool remove;
    } cases[] = {{1, true, false}, {2, false, true}, {0, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the table around it.
        const QRect cell = dialog.matchList()->visualRect(dialog.matchList()->model()->index(c.row, 2));
        QTest::mouseClick(dialog.matchList()->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(dialog.selectedRow(), c.row);
        EXPECT_EQ(dialog.saveButton()->isEnabled(), c.save);
        EXPECT_EQ(dialog.deleteButton()->isEnabled(), c.remove);
        // Export is expected to follow the row's canSave flag, also where deleting is refused.
        EXPECT_EQ(dialog.exportButton()->isEnabled(), c.save);
    }
    dialog.saveButton()->click();
    dialog.deleteButton()->click();
    dialog.exportButton()->click();
    // The size is asserted first because front() on an empty spy is undefined. The outer front()
    // is the first emission, the inner one its first argument, the row.
    ASSERT_EQ(exported.size(), 1);
    EXPECT_EQ(exported.front().front().toInt(), 0);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.front().front().toInt(), 0);
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.front().front().toInt(), 0);
}

TEST_F(PastMatchesDialogTest, ThePdfAndPrintButtonsAreOpenWhenTheSaveIsAndNameTheRow)
{
    QSignalSpy pdf(&dialog, &PastMatchesDialog::pdfClicked);
    QSignalSpy printed(&dialog, &PastMatchesDialog::printClicked);
    for (const int r : {2, 1, 0}) {
        SCOPED_TRACE(r);
        dialog.matchList()->selectRow(r);
        // Comparing with the save button alone would also pass if the three buttons were disabled
        // throughout. The fixed checks on row 2 and the clicks on row 1 after the loop pin down
        // both states.
        EXPECT_EQ(dialog.pdfButton()->isEnabled(), dialog.saveButton()->isEnabled());
        EXPECT_EQ(dialog.printButton()->isEnabled(), dialog.saveButton()->isEnabled());
    }
    dialog.matchList()->selectRow(2);  // a record without a sheet
    EXPECT_FALSE(dialog.pdfButton()->isEnabled());
    EXPECT_FALSE(dialog.printButton()->isEnabled());
    // Row 1 can be saved and its index is not zero, so a signal that carried a default 0 would be
    // noticed.
    dialog.matchList()->selectRow(1);
    dialog.pdfButton()->click();
    dialog.printButton()->click();
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_EQ(pdf.front().front().toInt(), 1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.front().front().toInt(), 1);
}

// The buttons under the list: each caption fits its button, and no button covers another or
// the list.
TEST_F(PastMatchesDialogTest, TheButtonsCaptionsFitAndTheButtonsDoNotOverlap)
{
    // The ampersand makes J the mnemonic and is part of what text() returns.
    EXPECT_EQ(dialog.exportButton()->text(), u(u8"試合データを書き出す(&J)..."));
    const QPushButton* buttons[] = {dialog.saveButton(), dialog.pdfButton(), dialog.printButton(),
                                    dialog.exportButton(), dialog.deleteButton(), dialog.closeButton()};
    for (const QPushButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The size hint covers the caption in the button's font plus the style's margins, so a
        // narrower button could clip it.
        EXPECT_GE(button->width(), button->sizeHint().width());
        EXPECT_LE(button->geometry().right(), dialog.width());
        EXPECT_LE(button->geometry().bottom(), dialog.height());
        // geometry() is relative to the parent widget, so these comparisons hold only while the
        // list and the buttons share the dialog as their parent.
        EXPECT_FALSE(button->geometry().intersects(dialog.matchList()->geometry()));
    }
    for (std::size_t a = 0; a < std::size(buttons); ++a) {
        // Starting at a + 1 visits each pair once and never compares a button with itself: six
        // buttons give 15 pairs.
        for (std::size_t b = a + 1; b < std::size(buttons); ++b)
            EXPECT_FALSE(buttons[a]->geometry().intersects(buttons[b]->geometry()))
                << buttons[a]->objectName().toStdString() << " " << buttons[b]->objectName().toStdString();
    }
}

TEST_F(PastMatchesDialogTest, NewRowsKeepTheGivenChoiceOrNone)
{
    // Row 0 cannot be saved and row 1 can, so an enabled save button shows that the second row's
    // flags are used.
    dialog.showRows({row("a", false, true), row("b", true, true)}, 1);
    EXPECT_EQ(dialog.selectedRow(), 1);
    EXPECT_TRUE(dialog.saveButton()->isEnabled());
    // Index 3 lies past the only row, so nothing is chosen, and the buttons close although that
    // row would allow both actions.
    dialog.showRows({row("a", true, true)}, 3);
    EXPECT_EQ(dialog.selectedRow(), -1);
    EXPECT_FALSE(dialog.saveButton()->isEnabled());
    EXPECT_FALSE(dialog.deleteButton()->isEnabled());
    // With no rows even index 0 is out of range.
    dialog.showRows({}, 0);
    EXPECT_EQ(dialog.rowCount(), 0);
    EXPECT_FALSE(dialog.deleteButton()->isEnabled());
}

}  // namespace
