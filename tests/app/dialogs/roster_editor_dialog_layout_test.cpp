// The roster editor as it opens: caption, titles, rows, controls, keys, and the column widths.

#include "roster_editor_dialog_harness.h"

#include "app/toolkit/panel.h"
#include "roster/roster_file.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionHeader>

#include <functional>

namespace rostereditortest {
namespace {

// A roster long enough to need the vertical scroll bar.
Lines ManyPlayers(int count)
{
    Lines lines{Sjis(u8"氏名,チーム,予備,予備")};
    for (int i = 1; i <= count; ++i)
        lines.push_back("P" + std::to_string(i) + ",T,,");
    return lines;
}

// The width check reads what the grid shows at that moment, so a test calls it after Open, when
// the dialog is on screen and laid out.
class EditorLayout : public RosterEditorDialogTest {
protected:
    // The team column must end where the visible width ends, with or without a scroll bar.
    void ExpectColumnsFillTheWidth()
    {
        // A scroll bar that comes or goes changes the viewport only when postponed layout events
        // run; measured earlier, the widths could belong to the layout before.
        Settle();
        const QHeaderView* titles = Grid()->horizontalHeader();
        // The viewport leaves out the number column, the frame and a visible scroll bar, so an
        // exact match means neither a gap after the team column nor a need to scroll sideways.
        EXPECT_EQ(titles->sectionSize(0) + titles->sectionSize(1), Grid()->viewport()->width());
    }
};

TEST_F(EditorLayout, TheSampleRosterOpensWithItsCaptionTitlesAndPlayersAToD)
{
    // The directories are there to be dropped: of the whole path only sample.csv may reach the
    // caption.
    Open(roster::SampleRosterLines(), QStringLiteral("/home/umpire/rosters/sample.csv"));
    EXPECT_EQ(form->windowTitle(), Screen(u8"選手名簿：sample.csv を編集する"));
    const QAbstractItemModel* model = Grid()->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), Screen(u8"選手名"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), Screen(u8"チーム名"));
    EXPECT_EQ(Rows(), (std::vector<QString>{Screen(u8"1|プレーヤーＡ|チーム１"),
                                            Screen(u8"2|プレーヤーＢ|チーム１"),
                                            Screen(u8"3|プレーヤーＣ|チーム２"),
                                            Screen(u8"4|プレーヤーＤ|チーム２")}));
    // Opening a roster that has players makes the first player's name the current cell, and
    // selects it as well.
    EXPECT_EQ(CurrentCell(), std::pair(1, 1));
    EXPECT_TRUE(Grid()->selectionModel()->isSelected(Grid()->currentIndex()));
    EXPECT_EQ(form->newNameBox()->text(), Screen(u8"選手名"));
    EXPECT_EQ(form->newTeamBox()->text(), Screen(u8"チーム名"));
}

TEST_F(EditorLayout, EveryControlSitsWhereDesignedWithItsTextInFifteenPixelGothic)
{
    Open(roster::SampleRosterLines());
    EXPECT_EQ(form->size(), QSize(560, 360));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog, which is why
    // fixed rectangles can be checked below.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());

    struct Control {
        const char* name;
        QWidget* widget;
        QRect geometry;
        QString text;
    };
    // Each rectangle is x, y, width, height within the dialog, which holds because every control
    // is checked to be the form's direct child. An empty text stands for a control that is not a
    // push button; its text is not compared.
    const Control controls[] = {
        {"grid", form->grid(), {8, 8, 417, 306}, {}},
        {"okButton", form->okButton(), {432, 248, 121, 33}, QStringLiteral("OK")},
        {"cancelButton", form->cancelButton(), {432, 280, 121, 33}, Screen(u8"キャンセル")},
        {"deleteRowButton", form->deleteRowButton(), {432, 24, 121, 25}, Screen(u8"行を削除する")},
        {"separator", form->separator(), {8, 320, 545, 2}, {}},
        {"newNameBox", form->newNameBox(), {38, 328, 181, 23}, {}},
        {"newTeamBox", form->newTeamBox(), {225, 328, 181, 23}, {}},
        {"addArrow", form->addArrow(), {410, 329, 16, 21}, {}},
        {"addPlayerButton", form->addPlayerButton(), {432, 328, 121, 25}, Screen(u8"選手を追加する")},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.widget->objectName(), QLatin1String(c.name));
        EXPECT_EQ(c.widget->parentWidget(), form.get());
        EXPECT_EQ(c.widget->geometry(), c.geometry);
        EXPECT_TRUE(c.widget->isVisible());
        // QFontInfo names the font really in use, not the one asked for, so this depends on the
        // substitutions that SetUp installs before the dialog is built.
        EXPECT_EQ(QFontInfo(c.widget->font()).family(), QStringLiteral("IPAPGothic"));
        EXPECT_EQ(c.widget->font().pixelSize(), 15);
        // The OK button alone is bold.
        EXPECT_EQ(c.widget->font().bold(), c.widget == form->okButton());
        if (auto* button = qobject_cast<QPushButton*>(c.widget)) {
            EXPECT_EQ(button->text(), c.text);
        }
    }
    form->newNameBox()->setFocus();  // a focused button would take Enter for itself
    EXPECT_TRUE(form->okButton()->isDefault());
    EXPECT_FALSE(form->okButton()->icon().isNull());
    EXPECT_FALSE(form->cancelButton()->icon().isNull());
    ASSERT_FALSE(form->addArrow()->pixmap().isNull());
    EXPECT_EQ(form->addArrow()->pixmap().size(), QSize(16, 21));
}

TEST_F(EditorLayout, TabRunsFromCancelThroughOkGridAndBoxesToAddAndPassesOverDelete)
{
    // Entering a box with Tab is not a click: the prompts stay.
    Open(roster::SampleRosterLines());
    EXPECT_EQ(QApplication::focusWidget(), form->cancelButton());
    // The list ends with Cancel, where the focus began, so six Tabs must close the circle. The
    // delete button is absent because Tab has to skip it.
    const QWidget* expected[] = {form->okButton(), form->grid(), form->newNameBox(),
                                 form->newTeamBox(),   form->addPlayerButton(),     form->cancelButton()};
    for (const QWidget* next : expected) {
        // Each Tab goes to the widget that the last one reached, so one wrong stop shifts the
        // stops after it. From the grid, Tab has to leave for the name box and not walk on through
        // the cells.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
    EXPECT_EQ(form->newNameBox()->text(), Screen(u8"選手名"));
    EXPECT_EQ(form->newTeamBox()->text(), Screen(u8"チーム名"));
}

TEST_F(EditorLayout, OkAcceptsAndCancelEscapeAndTheCloseBoxReject)
{
    struct Case {
        const char* what;
        std::function<void(RosterEditorDialog&)> act;
        int result;
    };
    // Each action names the widget that gets its click or key, so the one dialog can serve all the
    // cases in turn.
    const Case cases[] = {
        {"OK clicked", [](RosterEditorDialog& f) { QTest::mouseClick(f.okButton(), Qt::LeftButton); }, QDialog::Accepted},
        {"Enter in the name box",
         [](RosterEditorDialog& f) {
             f.newNameBox()->setFocus();
             QTest::keyClick(f.newNameBox(), Qt::Key_Return);
         },
         QDialog::Accepted},
        {"Cancel clicked", [](RosterEditorDialog& f) { QTest::mouseClick(f.cancelButton(), Qt::LeftButton); }, QDialog::Rejected},
        {"Esc", [](RosterEditorDialog& f) { QTest::keyClick(f.grid(), Qt::Key_Escape); }, QDialog::Rejected},
        {"close box", [](RosterEditorDialog& f) { f.close(); }, QDialog::Rejected},
    };
    roster::Roster state;
    roster::RetrievePlayers(state, roster::SampleRosterLines());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->load(QStringLiteral("sample.csv"), roster::SampleRosterLines(), state);
        bool closed = false;
        // The answer has to be queued before Exec, which runs it in place of a user; TearDown then
        // expects no answer left over. The lambda holds references to c and closed, and both
        // outlive the Exec call.
        dialogs.AnswerDialog([&](QDialog& dialog) {
            c.act(*form);
            // Read inside the answer, so it shows that the action itself closed the dialog and not
            // something Exec did afterwards.
            closed = !dialog.isVisible();
            return dialog.result();
        });
        EXPECT_EQ(dialogs.Exec(*form), c.result);
        EXPECT_TRUE(closed);
    }
}

TEST_F(EditorLayout, RowsAreEighteenPixelsAndColumnsStartAt28And185WithTheTeamColumnFilling)
{
    Open(roster::SampleRosterLines());
    EXPECT_EQ(Grid()->verticalHeader()->sectionSize(0), 18);
    EXPECT_EQ(Grid()->rowHeight(3), 18);
    EXPECT_EQ(Grid()->horizontalHeader()->height(), 18);
    EXPECT_EQ(Grid()->verticalHeader()->width(), 28);
    EXPECT_EQ(Grid()->columnWidth(0), 185);
    // Four rows of 18 pixels and the heading row take 90 of the grid's 306 pixels, so no bar is
    // needed.
    EXPECT_FALSE(Grid()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Grid()->horizontalScrollBar()->isVisible());
    ExpectColumnsFillTheWidth();
}

TEST_F(EditorLayout, ARosterTooLongForTheGridScrollsAndTheTeamColumnLeavesRoomForTheBar)
{
    // Forty rows of 18 pixels are 720 pixels high, far more than the 306 of the grid.
    Open(ManyPlayers(40));
    EXPECT_TRUE(Grid()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Grid()->horizontalScrollBar()->isVisible());
    ExpectColumnsFillTheWidth();
}

TEST_F(EditorLayout, WidthsSetByDraggingStayForLaterOpeningsWhileTheTeamColumnIsFittedAgain)
{
    Open(roster::SampleRosterLines());
    // The number column's border, in the heading row, as the user grabs it.
    const int frame = Grid()->frameWidth();
    // The number column is 28 pixels wide inside the frame, so its border lies at frame + 28; 9 is
    // half the height of the 18-pixel heading row.
    const QPoint border(frame + 28, frame + 9);
    // The mouse events must go to whichever child lies over the border, in that child's own
    // coordinates. The point is mapped anew for each event, so it stays right in the grid even if
    // the child moves with the border.
    QWidget* grip = Grid()->childAt(border);
    ASSERT_NE(grip, nullptr);
    QTest::mousePress(grip, Qt::LeftButton, {}, grip->mapFrom(Grid(), border));
    QTest::mouseMove(grip, grip->mapFrom(Grid(), border + QPoint(12, 0)));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFrom(Grid(), border + QPoint(12, 0)));
    // 28 pixels plus the 12 dragged.
    EXPECT_EQ(Grid()->verticalHeader()->width(), 40);

    QHeaderView* titles = Grid()->horizontalHeader();
    // The last pixel of the name column, close enough to its edge for the header to start a resize
    // and not a click on the title.
    const QPoint nameBorder(titles->sectionViewportPosition(0) + titles->sectionSize(0) - 1, 9);
    Drag(titles->viewport(), nameBorder, nameBorder - QPoint(35, 0));
    // 185 pixels less the 35 dragged.
    EXPECT_EQ(Grid()->columnWidth(0), 150);

    // Cancel throws away changes to the roster, but the widths must outlast it. There is no Renew
    // before the next Open, because it is this dialog object that keeps them.
    QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    ASSERT_FALSE(form->isVisible());
    Open(ManyPlayers(40));
    EXPECT_EQ(Grid()->verticalHeader()->width(), 40);
    EXPECT_EQ(Grid()->columnWidth(0), 150);
    ExpectColumnsFillTheWidth();

    // Back to a short roster: the scroll bar goes, and the team column has to grow into the room
    // it leaves.
    form->hide();
    Open(roster::SampleRosterLines());
    EXPECT_FALSE(Grid()->verticalScrollBar()->isVisible());
    ExpectColumnsFillTheWidth();
}

// Row numbers wider than the column showed clipped: in the 15-pixel Gothic the designed 28
// pixels hold two digits with the header's margins, a roster may have six.
TEST_F(EditorLayout, TheNumberColumnWidensJustEnoughForTheLongestRowNumberUpToSixDigits)
{
    // Laid out as the header lays out its text: a margin, the digits, a margin.
    const auto expectRoomFor = [this](const QString& number) {
        const QHeaderView* numbers = Grid()->verticalHeader();
        QStyleOptionHeader option;
        option.initFrom(numbers);
        // The margin is asked of the style, with the header's own state, so the check holds
        // whatever style the tests run under.
        const int margin = numbers->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, numbers);
        const int digits = QFontMetrics(numbers->font()).horizontalAdvance(number);
        EXPECT_GE(numbers->width(), 2 * margin + digits) << "clipped";
        // One spare pixel is allowed for rounding. With a margin of 4 and digits 24 pixels wide, a
        // width of 32 or 33 would pass, 31 would be clipped and 34 too wide.
        EXPECT_LE(numbers->width(), 2 * margin + digits + 1) << "wider than needed";
    };

    // 99 is the largest number with two digits, so the designed width must still hold.
    Open(ManyPlayers(99));
    EXPECT_EQ(Grid()->verticalHeader()->width(), 28);

    for (const int players : {100, 1000, 100000}) {
        SCOPED_TRACE(players);
        // A new dialog for each count, so that a width reached for one roster cannot help the
        // next.
        Renew();
        Open(ManyPlayers(players));
        const QString last = QString::number(players);
        // Makes sure that the last row really carries the number about to be measured.
        ASSERT_EQ(Grid()->model()->headerData(players - 1, Qt::Vertical).toString(), last);
        expectRoomFor(last);
        ExpectColumnsFillTheWidth();
    }

    // The 1000th player added in the dialog widens it too, and the team column gives way.
    Renew();
    Open(ManyPlayers(999));
    // The click empties the box of its prompt; without it the typed name would not stand alone.
    QTest::mouseClick(form->newNameBox(), Qt::LeftButton);
    Type(form->newNameBox(), QStringLiteral("P1000"));
    form->addPlayerButton()->click();
    // RowCount includes the heading: 999 players, the one added and the heading make 1001.
    ASSERT_EQ(form->editor().RowCount(), 1001);
    expectRoomFor(QStringLiteral("1000"));
    ExpectColumnsFillTheWidth();
}

}  // namespace
}  // namespace rostereditortest
