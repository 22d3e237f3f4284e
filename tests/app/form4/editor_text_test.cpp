// Names as bytes: what CP932 cannot hold is refused where it is typed, and bytes that are not
// CP932 survive as long as nobody edits them.

#include "form4_harness.h"

#include "app/toolkit/beep.h"
#include "roster/sample_roster.h"

#include <functional>

namespace form4test {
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

using EditorText = Form4Test;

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
             QTest::mouseClick(t.form->Edit1, Qt::LeftButton);
             return t.form->Edit1;
         }},
        {"team box",
         [](EditorText& t) {
             QTest::mouseClick(t.form->Edit2, Qt::LeftButton);
             return t.form->Edit2;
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
    EXPECT_EQ(form->Editor().Row(3).name, Sjis(u8"青木"));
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
    EXPECT_EQ(form->ResultLines(), lines);

    // An edit stores what the cell shows: the mark's own bytes.
    ClickCell(1, 2);
    QTest::keyClick(Grid(), Qt::Key_F2);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    TypeHere(QStringLiteral("s"));
    CommitCell();
    EXPECT_EQ(form->Editor().Row(1).team, Sjis(u8"Team〓s"));
    EXPECT_EQ(form->Editor().Row(1).name, "Bad\x80");
}

}  // namespace
}  // namespace form4test
