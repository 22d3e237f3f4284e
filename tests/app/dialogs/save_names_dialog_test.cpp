// The question whether to save typed names, answered through its real controls.

#include "app/dialogs/save_names_dialog.h"

#include "app/pictures/button_glyphs.h"
#include "app/toolkit/fonts.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using toolkit::testing::ScriptedDialogs;

// The designed result codes, which the caller's answers are compared with.
static_assert(SaveNamesDialog::Add == 1 && SaveNamesDialog::Closed == 2 && SaveNamesDialog::New == 4 && SaveNamesDialog::No == 7);

// The cast passes the literal's bytes to the const char* overload; char may alias any object, and
// the closing zero ends the text.
QString u(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

QWidget* Focused() { return QApplication::focusWidget(); }

// The focused widget is looked up anew for each key, so an Enter after a Tab goes to the button
// the Tab reached. Without a focused widget the target would be null, so this is for use while the
// dialog is shown.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(Focused(), key, modifiers);
}

// One form serves every Ask() of a test, while GoogleTest builds a new fixture, and so a new form,
// for each test.
class TheSaveNamesDialog : public ::testing::Test {
protected:
    void SetUp() override { toolkit::InstallFontSubstitutions(); }
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswered()); }

    // Shows the question as the main window does; -1 when the script left it open.
    int Ask(bool rosterExists, const std::function<void()>& script)
    {
        // Set before each showing because the form is reused: the value of the last Ask() would
        // otherwise still hold.
        form.setCanAddToCurrent(rosterExists);
        // Queued before Exec() so that it is there when the form is shown; script outlives that
        // call, so a reference to it is enough.
        dialogs.AnswerDialog([&script](QDialog& dialog) {
            script();
            return dialog.isVisible() ? -1 : dialog.result();
        });
        return dialogs.Exec(form);
    }

    SaveNamesDialog form;
    ScriptedDialogs dialogs;
};

TEST_F(TheSaveNamesDialog, ControlsArePlacedAndLabelledAsDesigned)
{
    EXPECT_EQ(form.windowTitle(), u(u8"確認"));
    // A Qt window cannot be resized when its minimum and maximum sizes are equal, so both are
    // compared.
    EXPECT_EQ(form.minimumSize(), QSize(402, 136));
    EXPECT_EQ(form.maximumSize(), QSize(402, 136));
    EXPECT_FALSE(form.isSizeGripEnabled());

    struct Row {
        const char* name;
        QWidget* widget;
        QRect geometry;
        QString text;
    };
    // The buttons are stacked with one pixel between them: 32 + 31 = 63 and the next starts at 64.
    // The last ends at 96 + 31 = 127, inside the height of 136.
    const Row rows[] = {
        {"addToCurrentButton", form.addToCurrentButton(), {40, 32, 353, 31},
         u(u8"現在選択されている選手名簿に選手名を追加する")},
        {"questionLabel", form.questionLabel(), {8, 8, 210, 15}, u(u8"入力した選手名を保存しますか？")},
        {"newRosterButton", form.newRosterButton(), {40, 64, 353, 31}, u(u8"新たな選手名簿を作成して保存する")},
        {"noButton", form.noButton(), {40, 96, 353, 31}, u(u8"いいえ(&N)")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.widget->objectName(), QLatin1String(row.name));
        EXPECT_EQ(row.widget->geometry(), row.geometry);
        // families() gives the names asked for, not the font the system found, so this holds on a
        // machine without that font.
        EXPECT_TRUE(row.widget->font().families().contains(u(u8"ＭＳ Ｐゴシック")));
        EXPECT_EQ(row.widget->font().pixelSize(), 15);
        EXPECT_FALSE(row.widget->font().bold());
        if (const auto* label = qobject_cast<QLabel*>(row.widget)) {
            EXPECT_EQ(label->text(), row.text);
            // Measured with the font in use: a wider substitute would cut the question off at 210
            // pixels.
            EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(row.text));
        }
        if (const auto* button = qobject_cast<QPushButton*>(row.widget)) {
            EXPECT_EQ(button->text(), row.text);
        }
    }
    // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and compared as
    // images.
    EXPECT_EQ(form.noButton()->icon().pixmap(16).toImage(),
              pictures::NoGlyph().pixmap(16).toImage());
    EXPECT_TRUE(form.addToCurrentButton()->icon().isNull());
    EXPECT_TRUE(form.newRosterButton()->icon().isNull());
    EXPECT_TRUE(form.addToCurrentButton()->isDefault());
}

// One dialog answers every row in turn, as the one created at start-up does, so a row also
// shows that the focus of the last answer does not carry over.
TEST_F(TheSaveNamesDialog, EachAnswerGivesItsResultCode)
{
    struct Case {
        const char* how;
        std::function<void(SaveNamesDialog&)> answer;
        int result;
    };
    const Case cases[] = {
        {"add to the current roster clicked", [](SaveNamesDialog& f) { QTest::mouseClick(f.addToCurrentButton(), Qt::LeftButton); },
         SaveNamesDialog::Add},
        {"new roster clicked", [](SaveNamesDialog& f) { QTest::mouseClick(f.newRosterButton(), Qt::LeftButton); },
         SaveNamesDialog::New},
        {"no clicked", [](SaveNamesDialog& f) { QTest::mouseClick(f.noButton(), Qt::LeftButton); },
         SaveNamesDialog::No},
        {"Tab twice, then Enter",
         [](SaveNamesDialog&) {
             // The focus starts on the add button; the first Tab moves it to the new roster
             // button, the second to the no button, which Enter then presses.
             Press(Qt::Key_Tab);
             Press(Qt::Key_Tab);
             Press(Qt::Key_Return);
         },
         SaveNamesDialog::No},
        {"Enter at once", [](SaveNamesDialog&) { Press(Qt::Key_Return); }, SaveNamesDialog::Add},
        {"Tab, then Esc",
         [](SaveNamesDialog&) {
             // The focus is on the new roster button by now, so 7 is neither that button's 4 nor
             // the 0 of a plain QDialog rejected by Esc.
             Press(Qt::Key_Tab);
             Press(Qt::Key_Escape);
         },
         SaveNamesDialog::No},
        // A mnemonic shows the button pressed for a moment before it clicks.
        {"Alt+N",
         [](SaveNamesDialog& f) {
             Press(Qt::Key_N, Qt::AltModifier);
             // The wait keeps events running until the delayed click has closed the dialog;
             // without it Ask() could find the form still visible and give -1.
             EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }, 1000));
         },
         SaveNamesDialog::No},
        {"close box", [](SaveNamesDialog& f) { f.windowHandle()->close(); }, SaveNamesDialog::Closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(Ask(true, [&] { c.answer(form); }), c.result);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(TheSaveNamesDialog, TheFocusStartsOnTheFirstButtonThatCanBeChosen)
{
    // The second true shows that the add button gets the focus back after a showing in which it
    // could not be chosen.
    for (const bool rosterExists : {true, false, true}) {
        SCOPED_TRACE(rosterExists);
        QWidget* focused = nullptr;
        Ask(rosterExists, [&] {
            // Read while the dialog is open, since the focus is gone from it once Esc has closed
            // it.
            focused = Focused();
            Press(Qt::Key_Escape);
        });
        EXPECT_EQ(focused, rosterExists ? form.addToCurrentButton() : form.newRosterButton());
    }
}

TEST_F(TheSaveNamesDialog, WithoutARosterFileAddingToItCannotBeChosen)
{
    std::vector<QWidget*> visited;
    const int result = Ask(false, [&] {
        // A disabled button ignores the click, so the dialog has to be still open afterwards.
        QTest::mouseClick(form.addToCurrentButton(), Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());

        visited.push_back(Focused());
        for (int i = 0; i < 3; ++i) {
            Press(Qt::Key_Tab);
            visited.push_back(Focused());
        }
        // Enter presses the focused button, not the disabled default one.
        Press(Qt::Key_Return);
    });
    // The starting focus and three Tabs make four entries: the disabled button is skipped and the
    // order wraps round. The last entry is the no button, hence the result of the Enter.
    const std::vector<QWidget*> expected = {form.newRosterButton(), form.noButton(), form.newRosterButton(),
                                            form.noButton()};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(result, SaveNamesDialog::No);
}

}  // namespace
