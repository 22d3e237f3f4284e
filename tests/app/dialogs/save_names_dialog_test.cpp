// The question whether to save typed names, answered through its real controls.

#include "app/Unit3.h"

#include "app/pictures/button_glyphs.h"
#include "app/pictures/fonts.h"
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
static_assert(TForm3::Add == 1 && TForm3::Closed == 2 && TForm3::New == 4 && TForm3::No == 7);

QString u(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

QWidget* Focused() { return QApplication::focusWidget(); }

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(Focused(), key, modifiers);
}

class SaveNamesDialog : public ::testing::Test {
protected:
    void SetUp() override { InstallFontSubstitutions(); }
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswered()); }

    // Shows the question as the main window does; -1 when the script left it open.
    int Ask(bool rosterExists, const std::function<void()>& script)
    {
        form.BitBtn1->setEnabled(rosterExists);
        dialogs.AnswerDialog([&script](QDialog& dialog) {
            script();
            return dialog.isVisible() ? -1 : dialog.result();
        });
        return dialogs.Exec(form);
    }

    TForm3 form;
    ScriptedDialogs dialogs;
};

TEST_F(SaveNamesDialog, ControlsArePlacedAndLabelledAsDesigned)
{
    EXPECT_EQ(form.windowTitle(), u(u8"確認"));
    EXPECT_EQ(form.minimumSize(), QSize(402, 136));
    EXPECT_EQ(form.maximumSize(), QSize(402, 136));
    EXPECT_FALSE(form.isSizeGripEnabled());

    struct Row {
        const char* name;
        QWidget* widget;
        QRect geometry;
        QString text;
    };
    const Row rows[] = {
        {"BitBtn1", form.BitBtn1, {40, 32, 353, 31},
         u(u8"現在選択されている選手名簿に選手名を追加する")},
        {"Label1", form.Label1, {8, 8, 210, 15}, u(u8"入力した選手名を保存しますか？")},
        {"BitBtn2", form.BitBtn2, {40, 64, 353, 31}, u(u8"新たな選手名簿を作成して保存する")},
        {"BitBtn3", form.BitBtn3, {40, 96, 353, 31}, u(u8"いいえ(&N)")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.widget->geometry(), row.geometry);
        EXPECT_EQ(row.widget->font().family(), u(u8"ＭＳ Ｐゴシック"));
        EXPECT_EQ(row.widget->font().pixelSize(), 15);
        EXPECT_FALSE(row.widget->font().bold());
        if (const auto* label = qobject_cast<QLabel*>(row.widget)) {
            EXPECT_EQ(label->text(), row.text);
            EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(row.text));
        }
        if (const auto* button = qobject_cast<QPushButton*>(row.widget)) {
            EXPECT_EQ(button->text(), row.text);
        }
    }
    EXPECT_EQ(form.BitBtn3->icon().pixmap(16).toImage(),
              pictures::NoGlyph().pixmap(16).toImage());
    EXPECT_TRUE(form.BitBtn1->icon().isNull());
    EXPECT_TRUE(form.BitBtn2->icon().isNull());
    EXPECT_TRUE(form.BitBtn1->isDefault());
}

// One dialog answers every row in turn, as the one created at start-up does, so a row also
// shows that the focus of the last answer does not carry over.
TEST_F(SaveNamesDialog, EachAnswerGivesItsResultCode)
{
    struct Case {
        const char* how;
        std::function<void(TForm3&)> answer;
        int result;
    };
    const Case cases[] = {
        {"BitBtn1 clicked", [](TForm3& f) { QTest::mouseClick(f.BitBtn1, Qt::LeftButton); },
         TForm3::Add},
        {"BitBtn2 clicked", [](TForm3& f) { QTest::mouseClick(f.BitBtn2, Qt::LeftButton); },
         TForm3::New},
        {"BitBtn3 clicked", [](TForm3& f) { QTest::mouseClick(f.BitBtn3, Qt::LeftButton); },
         TForm3::No},
        {"Tab twice, then Enter",
         [](TForm3&) {
             Press(Qt::Key_Tab);
             Press(Qt::Key_Tab);
             Press(Qt::Key_Return);
         },
         TForm3::No},
        {"Enter at once", [](TForm3&) { Press(Qt::Key_Return); }, TForm3::Add},
        {"Tab, then Esc",
         [](TForm3&) {
             Press(Qt::Key_Tab);
             Press(Qt::Key_Escape);
         },
         TForm3::No},
        // A mnemonic shows the button pressed for a moment before it clicks.
        {"Alt+N",
         [](TForm3& f) {
             Press(Qt::Key_N, Qt::AltModifier);
             EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }, 1000));
         },
         TForm3::No},
        {"close box", [](TForm3& f) { f.windowHandle()->close(); }, TForm3::Closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(Ask(true, [&] { c.answer(form); }), c.result);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(SaveNamesDialog, TheFocusStartsOnTheFirstButtonThatCanBeChosen)
{
    for (const bool rosterExists : {true, false, true}) {
        SCOPED_TRACE(rosterExists);
        QWidget* focused = nullptr;
        Ask(rosterExists, [&] {
            focused = Focused();
            Press(Qt::Key_Escape);
        });
        EXPECT_EQ(focused, rosterExists ? form.BitBtn1 : form.BitBtn2);
    }
}

TEST_F(SaveNamesDialog, WithoutARosterFileBitBtn1CannotBeChosen)
{
    std::vector<QWidget*> visited;
    const int result = Ask(false, [&] {
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());

        visited.push_back(Focused());
        for (int i = 0; i < 3; ++i) {
            Press(Qt::Key_Tab);
            visited.push_back(Focused());
        }
        // Enter presses the focused button, not the disabled default one.
        Press(Qt::Key_Return);
    });
    const std::vector<QWidget*> expected = {form.BitBtn2, form.BitBtn3, form.BitBtn2,
                                            form.BitBtn3};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(result, TForm3::No);
}

}  // namespace
