// Working the rows: dragging numbers, deleting, adding, editing cells, and what OK hands back.

#include "roster_editor_dialog_harness.h"

#include "roster/roster_file.h"

namespace rostereditortest {
namespace {

// The same text as the sample roster's heading line, in the bytes of the roster file, so it serves
// both as input and in the expected result lines.
const std::string Heading = Sjis(u8"選手名,チーム名,予備,予備");

// Turns literals into strings that compare directly with Rows(), in its form "number|name|team"; a
// row with neither number nor text is "||".
std::vector<QString> Shown(std::initializer_list<const char8_t*> rows)
{
    std::vector<QString> shown;
    for (const char8_t* row : rows)
        shown.push_back(Screen(row));
    return shown;
}

using EditorRows = RosterEditorDialogTest;

TEST_F(EditorRows, DraggingANumberMovesThePlayerThereAndRenumbers)
{
    struct Case {
        const char* what;
        int from;
        // A function and not a point, because a number cell can be measured only once the case has
        // opened its dialog.
        std::function<QPoint(EditorRows&)> drop;
        std::vector<QString> rows;
    };
    // The dragged row is taken out and put back at the target's number: row 1 onto row 4 turns A B
    // C D into B C D A. Row 2 covers y 18 to 35, its middle is 27, and 8 more is its last pixel.
    // The four rows end at y 71, so -5 and 200 lie outside them and count as the first and the
    // last row.
    const Case cases[] = {
        {"row 4 onto row 2", 4, [](EditorRows& t) { return t.NumberCell(2); },
         Shown({u8"1|プレーヤーＡ|チーム１", u8"2|プレーヤーＤ|チーム２", u8"3|プレーヤーＢ|チーム１",
                u8"4|プレーヤーＣ|チーム２"})},
        // Anywhere in the target's number cell, not only past its middle.
        {"row 4 onto the bottom edge of row 2", 4,
         [](EditorRows& t) { return t.NumberCell(2) + QPoint(0, 8); },
         Shown({u8"1|プレーヤーＡ|チーム１", u8"2|プレーヤーＤ|チーム２", u8"3|プレーヤーＢ|チーム１",
                u8"4|プレーヤーＣ|チーム２"})},
        {"row 1 onto row 4", 1, [](EditorRows& t) { return t.NumberCell(4); },
         Shown({u8"1|プレーヤーＢ|チーム１", u8"2|プレーヤーＣ|チーム２", u8"3|プレーヤーＤ|チーム２",
                u8"4|プレーヤーＡ|チーム１"})},
        {"row 3 up into the heading row", 3, [](EditorRows&) { return QPoint(10, -5); },
         Shown({u8"1|プレーヤーＣ|チーム２", u8"2|プレーヤーＡ|チーム１", u8"3|プレーヤーＢ|チーム１",
                u8"4|プレーヤーＤ|チーム２"})},
        {"row 2 below the last row", 2, [](EditorRows&) { return QPoint(10, 200); },
         Shown({u8"1|プレーヤーＡ|チーム１", u8"2|プレーヤーＣ|チーム２", u8"3|プレーヤーＤ|チーム２",
                u8"4|プレーヤーＢ|チーム１"})},
        {"row 2 back onto itself", 2, [](EditorRows& t) { return t.NumberCell(2); },
         Shown({u8"1|プレーヤーＡ|チーム１", u8"2|プレーヤーＢ|チーム１", u8"3|プレーヤーＣ|チーム２",
                u8"4|プレーヤーＤ|チーム２"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        Open(roster::SampleRosterLines());
        DragNumber(c.from, c.drop(*this));
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(EditorRows, TheCurrentCellGoesWithTheDraggedRowAndTheRowsBetweenShift)
{
    Open(roster::SampleRosterLines());
    // The current cell is put on the row to be dragged, so it has to travel from row 4 to row 2
    // and keep its column.
    ClickCell(4, 2);
    DragNumber(4, NumberCell(2));
    EXPECT_EQ(CurrentCell(), std::pair(2, 2));
    // Now the current cell is on a row that is only passed: taking row 1 to row 4 moves rows 2 to
    // 4 up by one, so row 3 becomes row 2.
    ClickCell(3, 1);
    DragNumber(1, NumberCell(4));
    EXPECT_EQ(CurrentCell(), std::pair(2, 1));
}

TEST_F(EditorRows, DraggingPastTheLastVisibleRowScrollsAndDropsOnTheRowThenUnderThePointer)
{
    Lines lines{Heading};
    for (int i = 1; i <= 40; ++i)
        lines.push_back("P" + std::to_string(i) + ",T,,");
    Open(lines);
    QWidget* numbers = Grid()->verticalHeader()->viewport();
    // Ten pixels below the visible part of the number column, with more rows still to come
    // underneath.
    DragNumber(1, QPoint(10, numbers->height() + 10));

    // Without scrolling the rest would check no more than an ordinary drop, so this comes first.
    ASSERT_GT(Grid()->verticalScrollBar()->value(), 0);
    // How far the grid scrolled is not fixed here, so the expected row is read from the grid after
    // the drop: the one at the lowest visible pixel, plus 1 because rowAt counts from 0.
    const int landed = Grid()->rowAt(Grid()->viewport()->height() - 1) + 1;
    ASSERT_GT(landed, 1);
    EXPECT_EQ(Rows()[static_cast<std::size_t>(landed - 1)], QStringLiteral("%1|P1|T").arg(landed));
    // P1 has left the top, so P2 has moved up and is now number 1.
    EXPECT_EQ(Rows()[0], QStringLiteral("1|P2|T"));
}

TEST_F(EditorRows, DraggingABlankRowNumbersTheRowsItPasses)
{
    // Rows of empty lines have no number until a move renumbers them.
    Open({Heading, "Aoki,Kita,,", "", ""});
    EXPECT_EQ(Rows(), Shown({u8"1|Aoki|Kita", u8"||", u8"||"}));
    // The blank row 3 goes to the top and passes both other rows, so all three are numbered, the
    // blank one now last included.
    DragNumber(3, NumberCell(1));
    EXPECT_EQ(Rows(), Shown({u8"1||", u8"2|Aoki|Kita", u8"3||"}));
}

TEST_F(EditorRows, DeletingARowMovesTheRowsBelowUpAndTheCurrentCellStaysOnItsRow)
{
    struct Case {
        std::pair<int, int> current;
        std::vector<QString> rows;
        std::pair<int, int> after;
    };
    // Deleting row 2 leaves the current cell at row 2, where the next player has moved up.
    // Deleting row 4 leaves nothing below, so it steps back to row 3. The column stays in both
    // cases.
    const Case cases[] = {
        {{2, 2},
         Shown({u8"1|プレーヤーＡ|チーム１", u8"2|プレーヤーＣ|チーム２", u8"3|プレーヤーＤ|チーム２"}),
         {2, 2}},
        {{4, 1},
         Shown({u8"1|プレーヤーＡ|チーム１", u8"2|プレーヤーＢ|チーム１", u8"3|プレーヤーＣ|チーム２"}),
         {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.current.first);
        Renew();
        Open(roster::SampleRosterLines());
        // The delete button works on the row of the current cell, so the click chooses what is
        // deleted.
        ClickCell(c.current.first, c.current.second);
        QTest::mouseClick(form->deleteRowButton(), Qt::LeftButton);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(CurrentCell(), c.after);
    }
}

TEST_F(EditorRows, DeletingEveryRowLeavesTheHeadingAloneAndTheLinesWithoutPlayers)
{
    Open({Heading, "Aoki,Kita,,", "Baba,Kita,,"});
    QTest::mouseClick(form->deleteRowButton(), Qt::LeftButton);
    // No click on the grid in between: the first delete leaves the current cell on the player that
    // moved up, and this one takes that player.
    QTest::mouseClick(form->deleteRowButton(), Qt::LeftButton);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(CurrentCell(), std::pair(0, 0));
    QTest::mouseClick(form->deleteRowButton(), Qt::LeftButton);  // nothing left to delete
    EXPECT_EQ(form->resultLines(), Lines{Heading});
}

// A click on the current cell opens its editor only after the double-click time; a delete
// before then left that edit pending, to fire on no cell at all (a Qt warning fails the test).
TEST_F(EditorRows, DeletingTheLastRowRightAfterAClickOnItLeavesNoEditPending)
{
    Open({Heading, "Aoki,Kita,,"});
    // Open has already made this cell current, so the click is one on the current cell and starts
    // the delayed edit.
    ClickCell(1, 1);
    QTest::mouseClick(form->deleteRowButton(), Qt::LeftButton);
    // Waits beyond the double-click time, so that an edit still pending would have fired before
    // the checks.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_TRUE(Rows().empty());
    // A cell's editor is a line edit inside the grid's viewport, so an empty search means that
    // none has opened.
    EXPECT_TRUE(Grid()->viewport()->findChildren<QLineEdit*>().isEmpty());
}

// The same pending edit must not open an editor in the closed dialog.
TEST_F(EditorRows, OkRightAfterAClickOnTheCurrentCellOpensNoEditorBehindTheClosedDialog)
{
    Open(roster::SampleRosterLines());
    ClickCell(1, 1);
    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    ASSERT_FALSE(form->isVisible());
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_TRUE(Grid()->viewport()->findChildren<QLineEdit*>().isEmpty());
}

TEST_F(EditorRows, AHeadingOnlyRosterShowsTheTitlesWithoutACurrentCellAndAnAddCreatesRowOne)
{
    // This heading differs from the sample's, which shows that the titles are taken from the
    // roster's first line and are not fixed texts.
    Open({Sjis(u8"氏名,チーム,予備,予備")});
    EXPECT_EQ(Grid()->model()->headerData(0, Qt::Horizontal).toString(), Screen(u8"氏名"));
    EXPECT_EQ(Grid()->model()->headerData(1, Qt::Horizontal).toString(), Screen(u8"チーム"));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(CurrentCell(), std::pair(0, 0));

    QTest::mouseClick(form->newNameBox(), Qt::LeftButton);
    Type(form->newNameBox(), Screen(u8"青木"));
    // The click only clears the team prompt; nothing is typed, so the player is added without a
    // team.
    QTest::mouseClick(form->newTeamBox(), Qt::LeftButton);
    QTest::mouseClick(form->addPlayerButton(), Qt::LeftButton);
    EXPECT_EQ(Rows(), Shown({u8"1|青木|"}));
    EXPECT_EQ(CurrentCell(), std::pair(1, 1));
    // The new line has the full four fields: the name, then an empty team and two empty spare
    // fields.
    EXPECT_EQ(form->resultLines(), (Lines{Sjis(u8"氏名,チーム,予備,予備"), Sjis(u8"青木,,,")}));
}

TEST_F(EditorRows, AnAddTakesTheTeamBoxAsItIsExceptItsPromptAndEmptiesBothBoxes)
{
    struct Case {
        const char* what;
        bool clickTeamBox;
        const char8_t* typedTeam;
        const char8_t* team;
    };
    // The first two cases give the same player by different ways: in one the prompt is still in
    // the team box and must not be taken for a team, in the other the box is really empty.
    const Case cases[] = {
        {"only a name typed: the team prompt counts as no team", false, u8"", u8""},
        {"team box clicked: the prompt is gone", true, u8"", u8""},
        {"team typed", true, u8"チーム３", u8"チーム３"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        Open(roster::SampleRosterLines());
        QTest::mouseClick(form->newNameBox(), Qt::LeftButton);
        Type(form->newNameBox(), Screen(u8"プレーヤーＥ"));
        if (c.clickTeamBox)
            QTest::mouseClick(form->newTeamBox(), Qt::LeftButton);
        Type(form->newTeamBox(), Screen(c.typedTeam));
        QTest::mouseClick(form->addPlayerButton(), Qt::LeftButton);

        // Four sample players and the new one; the test stops here otherwise, since the next line
        // reads the fifth row.
        ASSERT_EQ(Rows().size(), 5u);
        EXPECT_EQ(Rows()[4], Screen(u8"5|プレーヤーＥ|") + Screen(c.team));
        EXPECT_EQ(form->resultLines().back(), Sjis(u8"プレーヤーＥ,") + Sjis(c.team) + ",,");
        EXPECT_EQ(CurrentCell(), std::pair(5, 1));
        // After an add the boxes are left empty; the prompts do not come back.
        EXPECT_EQ(form->newNameBox()->text(), QString());
        EXPECT_EQ(form->newTeamBox()->text(), QString());
    }
}

TEST_F(EditorRows, AnAddWithoutANameWarnsAndChangesNothing)
{
    struct Case {
        const char* what;
        std::function<void(EditorRows&)> prepare;
    };
    // The cases reach a missing name in three ways: the prompt, a box emptied by a click, and a
    // box that an earlier add has emptied.
    const Case cases[] = {
        {"the name prompt left in the box", [](EditorRows&) {}},
        {"the name box clicked empty",
         [](EditorRows& t) { QTest::mouseClick(t.form->newNameBox(), Qt::LeftButton); }},
        {"a second add without typing",
         [](EditorRows& t) {
             QTest::mouseClick(t.form->newNameBox(), Qt::LeftButton);
             Type(t.form->newNameBox(), QStringLiteral("Eto"));
             QTest::mouseClick(t.form->addPlayerButton(), Qt::LeftButton);
             ASSERT_EQ(t.Rows().size(), 5u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        Open(roster::SampleRosterLines());
        c.prepare(*this);
        // Neither the cell chosen on opening, (1, 1), nor the one an add would choose, (5, 1), so
        // a refused add that moved the current cell would show.
        ClickCell(2, 2);
        // Compared with a snapshot and not with fixed rows, because the third case has already
        // added a player and holds five.
        const std::vector<QString> rows = Rows();
        const Lines lines = form->resultLines();
        const QString team = form->newTeamBox()->text();
        // The double keeps its record through all the cases, so the count before the click is
        // needed to see that exactly one box was added.
        const std::size_t asked = dialogs.AskedSoFar().size();

        // Queued before the click, because the warning is asked for and answered while the click
        // is still being handled.
        dialogs.AnswerBox(toolkit::Button::Ok);
        QTest::mouseClick(form->addPlayerButton(), Qt::LeftButton);
        ASSERT_EQ(dialogs.AskedSoFar().size(), asked + 1);
        const toolkit::Message& warning = dialogs.AskedSoFar().back().message;
        EXPECT_EQ(warning.icon, toolkit::Icon::Warning);
        EXPECT_EQ(warning.caption, Screen(u8"警告"));
        EXPECT_EQ(warning.text, Screen(u8"選手名を入力して下さい"));
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(form->resultLines(), lines);
        EXPECT_EQ(form->newTeamBox()->text(), team);
        EXPECT_EQ(CurrentCell(), std::pair(2, 2));
    }
}

TEST_F(EditorRows, AClickIntoABoxEmptiesItEvenOfTypedText)
{
    Open(roster::SampleRosterLines());
    QTest::mouseClick(form->newNameBox(), Qt::LeftButton);
    EXPECT_EQ(form->newNameBox()->text(), QString());
    Type(form->newNameBox(), Screen(u8"青木"));
    // The second click finds typed text and not the prompt, and must empty the box all the same;
    // the team box keeps its prompt until it is clicked itself.
    QTest::mouseClick(form->newNameBox(), Qt::LeftButton);
    EXPECT_EQ(form->newNameBox()->text(), QString());
    EXPECT_EQ(form->newTeamBox()->text(), Screen(u8"チーム名"));
    QTest::mouseClick(form->newTeamBox(), Qt::LeftButton);
    EXPECT_EQ(form->newTeamBox()->text(), QString());
}

TEST_F(EditorRows, OkWithoutChangesGivesTheHeadingAsItWasAndEveryPlayerLineInTheSystemsForm)
{
    // A fifth field makes this heading unlike the four-field form of the player lines, so any
    // rewriting of it would show.
    const std::string heading = Heading + ",memo";
    // Player lines come back as name, team and two empty fields: "spare,more" is dropped, a line
    // without a comma turns into ",,,", a line with a single comma keeps its name but loses its
    // team, and each empty line also becomes ",,,". No line is left out, so the six lines stay
    // six.
    const Lines lines{heading, Sjis(u8"プレーヤーＡ,チーム１,spare,more"), "NoComma",
                      Sjis(u8"プレーヤーＢ,チーム１"), "", ""};
    roster::Roster state;
    roster::RetrievePlayers(state, lines);
    form->load(QStringLiteral("club.csv"), lines, state);
    dialogs.AnswerDialog([](QDialog& dialog) {
        QTest::mouseClick(static_cast<RosterEditorDialog&>(dialog).okButton(), Qt::LeftButton);
        return dialog.result();
    });
    ASSERT_EQ(dialogs.Exec(*form), QDialog::Accepted);
    EXPECT_EQ(dialogs.AskedSoFar().back().dialogTitle, Screen(u8"選手名簿：club.csv を編集する"));
    EXPECT_EQ(form->resultLines(),
              (Lines{heading, Sjis(u8"プレーヤーＡ,チーム１,,"), ",,,", Sjis(u8"プレーヤーＢ,,,"), ",,,", ",,,"}));
}

TEST_F(EditorRows, EditsMadeInCellsComeBackInTheResult)
{
    Open(roster::SampleRosterLines());
    // Typing over a cell replaces it; a double click edits the text in place.
    ClickCell(2, 1);
    // The grid itself has the focus here: the first character opens the editor in place of the old
    // name, and the second goes into that editor.
    TypeHere(Screen(u8"青木"));
    CommitCell();

    DoubleClickCell(4, 2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Puts the cursor behind the text with nothing selected, so the typed letter is appended and
    // チーム２ becomes チーム２Ｂ; typed over a selection it would replace the team.
    editor->end(false);
    Type(editor, Screen(u8"Ｂ"));
    QTest::mouseClick(form->okButton(), Qt::LeftButton);  // leaving the cell keeps the edit

    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->resultLines(),
              (Lines{Heading, Sjis(u8"プレーヤーＡ,チーム１,,"), Sjis(u8"青木,チーム１,,"),
                     Sjis(u8"プレーヤーＣ,チーム２,,"), Sjis(u8"プレーヤーＤ,チーム２Ｂ,,")}));
}

TEST_F(EditorRows, ReopeningRefillsEveryRowFromTheRosterAndDropsCancelledChanges)
{
    Open(roster::SampleRosterLines());
    ClickCell(1, 1);
    // Three kinds of change are made before Cancel: a row deleted, a row moved and a prompt
    // cleared. Each would show after reopening if it had been kept.
    QTest::mouseClick(form->deleteRowButton(), Qt::LeftButton);
    DragNumber(3, NumberCell(1));
    QTest::mouseClick(form->newNameBox(), Qt::LeftButton);
    QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    ASSERT_FALSE(form->isVisible());

    Open(roster::SampleRosterLines());
    // The sample's lines already have the form that the dialog gives back, so an untouched
    // reopening must return them exactly.
    EXPECT_EQ(form->resultLines(), roster::SampleRosterLines());
    EXPECT_EQ(CurrentCell(), std::pair(1, 1));
    EXPECT_EQ(form->newNameBox()->text(), Screen(u8"選手名"));
}

}  // namespace
}  // namespace rostereditortest
