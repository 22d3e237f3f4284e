// The interval lengths dialog, worked through its real controls as the umpire works them.

#include "app/dialogs/intervals_dialog.h"

#include "app/pictures/button_glyphs.h"
#include "app/toolkit/fonts.h"
#include "app/toolkit/number_box.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The tests drive one dialog with synthesized clicks and key presses and compare what its boxes
// show with what would be stored. Each use goes through Run, which loads the stored lengths, plays
// a script while the dialog is executing, and copies the values back on acceptance. A test may
// call Run several times on the same form, which is how leftovers from an earlier use come to
// light. PrintTo stands outside the unnamed namespace, beside the type's own scope, so that
// googletest finds it and prints the three lengths when a comparison fails.
void PrintTo(const IntervalsDialog::Intervals& v, std::ostream* out)
{
    *out << '{' << v.elevenPoint << ", " << v.interGame << ", " << v.beforeFinal << '}';
}

namespace {

using toolkit::NumberBox;
using toolkit::testing::ScriptedDialogs;

QString u(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// Icons have no equality operator, so they are compared as rendered 16-pixel images.
QImage GlyphImage(const QIcon& icon) { return icon.pixmap(16).toImage(); }

QWidget* Focused() { return QApplication::focusWidget(); }

// The key goes to whichever widget has the focus at that moment, so a wrong focus shows up as a
// wrong outcome.
void Press(Qt::Key key) { QTest::keyClick(Focused(), key); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Clicks into the box and replaces its text key by key.
void TypeOver(NumberBox* box, const QString& text)
{
    // The click also moves the focus here, which makes the previously focused box finish its own
    // editing.
    Click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Deleting the selection as a separate step means that an empty `text` leaves the box empty
    // instead of unchanged.
    QTest::keyClick(box, Qt::Key_Delete);
    // Each character travels as the event's text with no real key code, so signs and
    // locale-dependent decimal points need no key mapping.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), {});
}

// The form and the stored lengths live for one whole test, so successive runs see what the
// previous one left behind.
class TheIntervalsDialog : public ::testing::Test {
protected:
    void SetUp() override { toolkit::InstallFontSubstitutions(); }
    // Fails a test whose prepared answer was never used, for example because the dialog did not
    // open.
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswered()); }

    // As the main window runs it: the stored lengths shown, the dialog run, and the values
    // stored only when it closes with OK. Returns the result; -1 when the script left it open.
    int Run(const std::function<void()>& script)
    {
        // Reloads the boxes before every run, so text abandoned in an earlier, cancelled run
        // cannot reach `stored`.
        form.prepare(stored.elevenPoint, stored.interGame, stored.beforeFinal);
        // The answer is registered before Exec, because the script has to run while Exec is
        // blocking.
        dialogs.AnswerDialog([&script](QDialog& dialog) {
            script();
            return dialog.isVisible() ? -1 : dialog.result();
        });
        const int result = dialogs.Exec(form);
        if (result == QDialog::Accepted)
            stored = form.values();
        return result;
    }

    IntervalsDialog form;
    ScriptedDialogs dialogs;
    // Each length differs from its standard value (60, 120, 120), so a reset is visible in every
    // box.
    IntervalsDialog::Intervals stored{45, 90, 150};
};

TEST_F(TheIntervalsDialog, IsAFixedSizeWindowWithTheDesignedCaptionAndFont)
{
    EXPECT_EQ(form.windowTitle(), u(u8"インターバル時間の設定（秒）"));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    EXPECT_EQ(form.minimumSize(), QSize(350, 122));
    EXPECT_EQ(form.maximumSize(), QSize(350, 122));
    EXPECT_FALSE(form.isSizeGripEnabled());
    EXPECT_TRUE(form.font().families().contains(u(u8"ＭＳ Ｐゴシック")));
    EXPECT_EQ(form.font().pixelSize(), 16);
}

TEST_F(TheIntervalsDialog, ControlsArePlacedAndLabelledAsDesigned)
{
    struct Row {
        const char* name;
        QWidget* widget;
        QRect geometry;  // labels size themselves to their text: width and height 0
        QString text;
        int pixelSize;
        bool bold;
    };
    const Row rows[] = {
        {"elevenPointLabel", form.elevenPointLabel(), {24, 22, 0, 0}, u(u8"１１点到達時"), 16, true},
        {"interGameLabel", form.interGameLabel(), {24, 54, 0, 0}, u(u8"第２ゲーム前"), 16, true},
        {"beforeFinalLabel", form.beforeFinalLabel(), {24, 86, 0, 0}, u(u8"ファイナル前"), 16, true},
        {"elevenPointBox", form.elevenPointBox(), {136, 16, 57, 26}, {}, 16, false},
        {"interGameBox", form.interGameBox(), {136, 48, 57, 26}, {}, 16, false},
        {"beforeFinalBox", form.beforeFinalBox(), {136, 80, 57, 26}, {}, 16, false},
        {"defaultsButton", form.defaultsButton(), {224, 16, 97, 30}, u(u8"標準に戻す"), 15, false},
        {"okButton", form.okButton(), {224, 46, 105, 30}, QStringLiteral("OK"), 16, true},
        {"cancelButton", form.cancelButton(), {224, 76, 105, 30}, u(u8"キャンセル"), 15, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.widget->objectName(), QLatin1String(row.name));
        EXPECT_EQ(row.widget->pos(), row.geometry.topLeft());
        // A label's rectangle has zero size and counts as empty, so only its position is compared.
        if (!row.geometry.isEmpty()) {
            EXPECT_EQ(row.widget->size(), row.geometry.size());
        }
        EXPECT_EQ(row.widget->font().pixelSize(), row.pixelSize);
        EXPECT_EQ(row.widget->font().bold(), row.bold);
        if (const auto* label = qobject_cast<QLabel*>(row.widget)) {
            EXPECT_EQ(label->text(), row.text);
            // The whole caption is shown and ends before the boxes.
            EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(row.text));
            // 136 is the left edge of the three boxes in the table above.
            EXPECT_LE(label->geometry().right(), 136);
        }
        if (const auto* button = qobject_cast<QPushButton*>(row.widget)) {
            EXPECT_EQ(button->text(), row.text);
        }
    }
    EXPECT_EQ(GlyphImage(form.okButton()->icon()), GlyphImage(pictures::OkGlyph()));
    EXPECT_EQ(GlyphImage(form.cancelButton()->icon()), GlyphImage(pictures::AbortGlyph()));
    EXPECT_TRUE(form.defaultsButton()->icon().isNull());
    // This is what makes Enter in a box restore the standard lengths rather than close the dialog.
    EXPECT_TRUE(form.defaultsButton()->isDefault());
}

TEST_F(TheIntervalsDialog, TabGoesFromCancelToOkThroughTheBoxesToStandardAndAround)
{
    std::vector<QWidget*> visited;
    Run([&] {
        // Recorded before the first Tab, so the opening focus is checked too. Six Tabs then give
        // seven entries, the last equal to the first, which proves that the chain closes.
        visited.push_back(Focused());
        for (int i = 0; i < 6; ++i) {
            Press(Qt::Key_Tab);
            visited.push_back(Focused());
        }
        // Ends the run; otherwise the script would leave the dialog open.
        Click(form.cancelButton());
    });
    const std::vector<QWidget*> expected = {form.cancelButton(), form.okButton(), form.elevenPointBox(),
                                            form.interGameBox(),    form.beforeFinalBox(), form.defaultsButton(),
                                            form.cancelButton()};
    EXPECT_EQ(visited, expected);
}

// The focus is put on Cancel each time, not left where the last use ended.
TEST_F(TheIntervalsDialog, EnterAtOncePressesCancelEveryTime)
{
    const IntervalsDialog::Intervals before = stored;
    for (QWidget* focusLeftOn : std::vector<QWidget*>{form.interGameBox(), form.okButton()}) {
        // This first run moves the focus away from Cancel and closes with Esc, so that the second
        // run opens on a form that was left elsewhere.
        Run([&] {
            focusLeftOn->setFocus();
            Press(Qt::Key_Escape);
        });

        bool focusedOnCancel = false;
        const int result = Run([&] {
            // Read inside the script, because the focus is no longer in the dialog once Enter has
            // closed it.
            focusedOnCancel = Focused() == form.cancelButton();
            Press(Qt::Key_Return);
        });
        EXPECT_TRUE(focusedOnCancel);
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(stored, before);
        // The boxes must still show the loaded lengths, so Enter reached Cancel and not the
        // default button, which would have put in 60, 120, 120.
        EXPECT_EQ(form.values(), before);
    }
}

TEST_F(TheIntervalsDialog, EveryWayOutButOkLeavesTheStoredLengthsAlone)
{
    struct Case {
        const char* how;
        std::function<void(IntervalsDialog&)> close;
    };
    const Case cases[] = {
        {"Cancel clicked", [](IntervalsDialog& f) { Click(f.cancelButton()); }},
        {"Enter on Cancel",
         [](IntervalsDialog& f) {
             f.cancelButton()->setFocus();
             Press(Qt::Key_Return);
         }},
        {"Esc in a box",
         [](IntervalsDialog& f) {
             f.beforeFinalBox()->setFocus();
             Press(Qt::Key_Escape);
         }},
        {"close box", [](IntervalsDialog& f) { f.windowHandle()->close(); }},
    };
    const IntervalsDialog::Intervals before = stored;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const int result = Run([&] {
            // Both edits are made before each way out, leaving 7, 120, 120 in the form. All three
            // differ from the stored 45, 90, 150, so any leak would be caught.
            Click(form.defaultsButton());
            TypeOver(form.elevenPointBox(), QStringLiteral("7"));
            c.close(form);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(stored, before);
    }
}

TEST_F(TheIntervalsDialog, StandardSetsTheStandardLengthsAndLeavesTheDialogOpen)
{
    const IntervalsDialog::Intervals standard{60, 120, 120};
    Run([&] {
        Click(form.defaultsButton());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.values(), standard);
        EXPECT_EQ(form.interGameBox()->text(), QStringLiteral("120"));

        // Enter in a box presses the default button, Standard, not OK.
        TypeOver(form.interGameBox(), QStringLiteral("5"));
        // The 5 just typed is replaced by 120, which tells this press apart from one that merely
        // does nothing.
        Press(Qt::Key_Return);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.values(), standard);

        Click(form.cancelButton());
    });
    // Cancelling after the reset discards it; the second run repeats the reset and keeps it with
    // OK.
    EXPECT_EQ(stored, (IntervalsDialog::Intervals{45, 90, 150}));

    Run([&] {
        Click(form.defaultsButton());
        Click(form.okButton());
    });
    EXPECT_EQ(stored, standard);
}

TEST_F(TheIntervalsDialog, OkStoresWhatTheBoxesShow)
{
    struct Case {
        const char* what;
        IntervalsDialog::Intervals before;
        std::function<void(IntervalsDialog&)> edit;
        QString shownInFirstBox;  // when the dialog closes
        IntervalsDialog::Intervals stored;
    };
    // Each case checks both the text left in the first box and the stored numbers, because the two
    // can differ: an emptied box stays blank yet counts as 0.
    const Case cases[] = {
        {"1500 from the settings shows as 999", {1500, 90, 150}, [](IntervalsDialog&) {},
         QStringLiteral("999"), {999, 90, 150}},
        {"a box emptied reads 0", {45, 90, 150},
         [](IntervalsDialog& f) { TypeOver(f.elevenPointBox(), QString()); }, QString(), {0, 90, 150}},
        {"-5 typed, then Tab", {45, 90, 150},
         [](IntervalsDialog& f) {
             // A minus sign can be typed, and the negative number is raised to 0 when Tab takes
             // the focus away.
             TypeOver(f.elevenPointBox(), QStringLiteral("-5"));
             Press(Qt::Key_Tab);
             EXPECT_EQ(f.elevenPointBox()->text(), QStringLiteral("0"));
         },
         QStringLiteral("0"), {0, 90, 150}},
        // The click takes the focus from the box first, which brings the number into range.
        {"-5 typed, then OK at once", {45, 90, 150},
         [](IntervalsDialog& f) { TypeOver(f.elevenPointBox(), QStringLiteral("-5")); }, QStringLiteral("0"),
         {0, 90, 150}},
        {"a sign or a fraction reads 0", {45, 90, 150},
         [](IntervalsDialog& f) {
             // The lone sign stays visible after the focus leaves, unlike -5, although it too is
             // read as 0.
             TypeOver(f.elevenPointBox(), QStringLiteral("+"));
             // Uses the locale's own decimal point, so the text is a fraction wherever the test
             // runs. It reads 0, not 1 or 15.
             TypeOver(f.beforeFinalBox(), QStringLiteral("1") + QLocale().decimalPoint()
                                       + QStringLiteral("5"));
         },
         QStringLiteral("+"), {0, 90, 0}},
        {"typed and stepped with the keys and the buttons", {45, 90, 150},
         [](IntervalsDialog& f) {
             TypeOver(f.elevenPointBox(), QStringLiteral("30"));
             // Read as 8 despite the sign and the leading zero; the down button below then makes
             // it 7.
             TypeOver(f.interGameBox(), QStringLiteral("+08"));
             f.beforeFinalBox()->setFocus();
             // Two presses of Up take the loaded 150 to 152.
             Press(Qt::Key_Up);
             Press(Qt::Key_Up);
             Click(f.interGameBox()->DownButton());
         },
         QStringLiteral("30"), {30, 7, 152}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the lengths stored by the previous case, so the cases do not depend on their
        // order.
        stored = c.before;
        const int result = Run([&] {
            c.edit(form);
            Click(form.okButton());
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(form.elevenPointBox()->text(), c.shownInFirstBox);
        EXPECT_EQ(stored, c.stored);
    }
}

}  // namespace
