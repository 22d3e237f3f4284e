// Names as bytes: what CP932 cannot hold is refused where it is typed, and bytes that are not
// CP932 survive as long as nobody edits them.

#include "roster_editor_dialog_harness.h"

#include "app/toolkit/beep.h"
#include "roster/roster_file.h"

#include <QClipboard>

#include <functional>
#include <string>

namespace rostereditortest {
namespace {

// Counts the beeps of refused keys for the life of a test.
class BeepCounter {
public:
    BeepCounter() : previous_(toolkit::ReplaceBeep([this] { ++count; })) {}
    ~BeepCounter() { toolkit::ReplaceBeep(previous_); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int count = 0;

private:
    toolkit::BeepSound previous_;
};

using EditorText = RosterEditorDialogTest;

TEST_F(EditorText, ACharacterCp932CannotHoldIsRefusedWithABeepWhereItIsTyped)
{
    // Hangul and the euro sign have no CP932 form; the Japanese around them do.
    struct Case {
        const char* what;
        std::function<QLineEdit*(EditorText&)> box;
    };
    const Case cases[] = {
        {"name box",
         [](EditorText& t) {
             QTest::mouseClick(t.form->newNameBox(), Qt::LeftButton);
             return t.form->newNameBox();
         }},
        {"team box",
         [](EditorText& t) {
             QTest::mouseClick(t.form->newTeamBox(), Qt::LeftButton);
             return t.form->newTeamBox();
         }},
        {"name cell",
         [](EditorText& t) {
             t.ClickCell(3, 1);
             QTest::keyClick(t.Grid(), Qt::Key_F2);
             auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
             if (editor)
                 editor->clear();
             return editor;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        Open(roster::SampleRosterLines());
        BeepCounter beeps;
        QLineEdit* box = c.box(*this);
        ASSERT_NE(box, nullptr);
        Type(box, Screen(u8"青한木€"));
        EXPECT_EQ(box->text(), Screen(u8"青木"));
        EXPECT_EQ(beeps.count, 2);
    }

    // What the cell shows is what it stores.
    Renew();
    Open(roster::SampleRosterLines());
    ClickCell(3, 1);
    TypeHere(Screen(u8"青한木"));
    CommitCell();
    EXPECT_EQ(Grid()->model()->index(2, 0).data().toString(), Screen(u8"青木"));
    EXPECT_EQ(form->editor().Row(3).name, Sjis(u8"青木"));
}

// A CR or LF in a name would make two roster lines of one, a comma would split the name from
// its team when the roster is read back, and a TAB would shift the player's scores one column
// in the tab-separated score sheet.
TEST_F(EditorText, SeparatorsAreRefusedWithABeepInTheBoxesAndTheCells)
{
    const auto typed = [](QLineEdit* box, const QString& text) { Type(box, text); };
    const auto pasted = [](QLineEdit* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
    struct Input {
        const char* what;
        std::function<void(QLineEdit*, const QString&)> enter;
        QString text;
    };
    const Input inputs[] = {
        {"typed comma", typed, QStringLiteral(",")},
        {"pasted CR", pasted, Screen(u8"一\r二")},
        {"pasted LF", pasted, Screen(u8"一\n二")},
        {"pasted CR LF", pasted, Screen(u8"一\r\n二")},
        {"pasted TAB", pasted, Screen(u8"一\t二")},
        {"pasted comma", pasted, QStringLiteral("Smith, John")},
    };
    const auto cell = [](int column) {
        return [column](EditorText& t) {
            t.ClickCell(3, column);
            QTest::keyClick(t.Grid(), Qt::Key_F2);
            return qobject_cast<QLineEdit*>(QApplication::focusWidget());
        };
    };
    struct Box {
        const char* what;
        std::function<QLineEdit*(EditorText&)> open;
    };
    const Box boxes[] = {
        {"name box",
         [](EditorText& t) {
             QTest::mouseClick(t.form->newNameBox(), Qt::LeftButton);
             return t.form->newNameBox();
         }},
        {"team box",
         [](EditorText& t) {
             QTest::mouseClick(t.form->newTeamBox(), Qt::LeftButton);
             return t.form->newTeamBox();
         }},
        {"name cell", cell(1)},
        {"team cell", cell(2)},
    };
    for (const Box& b : boxes) {
        Renew();
        Open(roster::SampleRosterLines());
        QLineEdit* box = b.open(*this);
        ASSERT_NE(box, nullptr) << b.what;
        box->setText(Screen(u8"青木"));
        for (const Input& input : inputs) {
            SCOPED_TRACE(std::string(b.what) + ", " + input.what);
            BeepCounter beeps;
            box->end(false);
            input.enter(box, input.text);
            EXPECT_EQ(box->text(), Screen(u8"青木"));
            EXPECT_EQ(beeps.count, 1);
        }
    }

    // The cell stores what it shows; the full-width comma is an ordinary character.
    Renew();
    Open(roster::SampleRosterLines());
    const Lines before = form->resultLines();
    ClickCell(3, 1);
    TypeHere(Screen(u8"青,木，"));
    QApplication::clipboard()->setText(QStringLiteral("\t"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    CommitCell();
    EXPECT_EQ(form->editor().Row(3).name, Sjis(u8"青木，"));
    QTest::mouseClick(form->newNameBox(), Qt::LeftButton);
    Type(form->newNameBox(), Screen(u8"赤,井"));
    QTest::mouseClick(form->newTeamBox(), Qt::LeftButton);
    Type(form->newTeamBox(), Screen(u8"北，高"));
    form->addPlayerButton()->click();
    const Lines after = form->resultLines();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back(), Sjis(u8"赤井,北，高,,"));
}

// The model keeps the boxes' rule also for a change that does not come through a cell's
// editor (a drop, an accessibility tool): no separator, nothing CP932 cannot hold.
TEST_F(EditorText, ACellSetWithoutItsEditorRefusesWhatTheBoxesRefuse)
{
    Open(roster::SampleRosterLines());
    QAbstractItemModel* model = Grid()->model();
    struct Case {
        QString text;
        bool taken;
    };
    const Case cases[] = {
        {QStringLiteral("Smith, John"), false}, {Screen(u8"一\t二"), false},
        {Screen(u8"一\r\n二"), false},          {Screen(u8"ペア€"), false},
        {Screen(u8"青木，①"), true},
    };
    for (const int column : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text.toStdString() + " in column " + std::to_string(column));
            const Lines before = form->resultLines();
            const QModelIndex cell = model->index(2, column - 1);
            EXPECT_EQ(model->setData(cell, c.text, Qt::EditRole), c.taken);
            if (c.taken) {
                const std::string& stored =
                    column == 1 ? form->editor().Row(3).name : form->editor().Row(3).team;
                EXPECT_EQ(stored, Sjis(u8"青木，①"));
            } else {
                EXPECT_EQ(form->resultLines(), before);
            }
        }
    }
}

TEST_F(EditorText, ATabInARosterNameShowsAsABlankKeptUntilTheCellIsEdited)
{
    // Another program may have written a TAB into a name; shown as it is, the cell's editor
    // would refuse every key.
    const Lines lines{Sjis(u8"選手名,チーム名,予備,予備"), "Ann\tLee,T\t1,,"};
    Open(lines);
    EXPECT_EQ(Rows()[0], QStringLiteral("1|Ann Lee|T 1"));

    DoubleClickCell(1, 1);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    CommitCell();
    EXPECT_EQ(form->resultLines(), lines);

    BeepCounter beeps;
    ClickCell(1, 2);
    QTest::keyClick(Grid(), Qt::Key_F2);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    TypeHere(QStringLiteral("x"));
    CommitCell();
    EXPECT_EQ(form->editor().Row(1).team, "T 1x");
    EXPECT_EQ(form->editor().Row(1).name, "Ann\tLee");
    EXPECT_EQ(beeps.count, 0);
}

TEST_F(EditorText, BytesThatAreNotCp932SurviveAnOkAndAnEditorLeftUnchanged)
{
    // 0x80 and 0xA0 are no CP932 characters; the cell shows the geta mark for each.
    const Lines lines{Sjis(u8"選手名,チーム名,予備,予備"), "Bad\x80,Team\xa0,,", Sjis(u8"プレーヤーＢ,チーム１,,")};
    Open(lines);
    EXPECT_EQ(Rows()[0], Screen(u8"1|Bad〓|Team〓"));

    DoubleClickCell(1, 1);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    CommitCell();
    EXPECT_EQ(form->resultLines(), lines);

    // An edit stores what the cell shows: the mark's own bytes.
    ClickCell(1, 2);
    QTest::keyClick(Grid(), Qt::Key_F2);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    TypeHere(QStringLiteral("s"));
    CommitCell();
    EXPECT_EQ(form->editor().Row(1).team, Sjis(u8"Team〓s"));
    EXPECT_EQ(form->editor().Row(1).name, "Bad\x80");
}

}  // namespace
}  // namespace rostereditortest
