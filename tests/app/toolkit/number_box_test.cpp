/*
 * Drives a number box through key, mouse and clipboard events in a window that is really shown,
 * then checks its text, its value and the number of beeps. A second box gives the focus somewhere
 * to go, because typed text is brought into range only when the first box loses the focus. The
 * beep is replaced by a counter for the length of each test.
 */
#include "app/toolkit/number_box.h"

#include "app/toolkit/beep.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class NumberBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        // Both boxes are children of the window, which deletes them.
        box = new toolkit::NumberBox(&window);
        next = new toolkit::NumberBox(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        // Qt gives widgets the keyboard focus only in an active window, and the focus-out checks
        // depend on that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        previousBeep = toolkit::ReplaceBeep([this] { ++beeps; });
    }

    // The counting beep refers to this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { toolkit::ReplaceBeep(previousBeep); }

    // Replaces the whole text as a user would: select all, then type.
    void TypeOver(const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        // Each character goes in as the text of a key event without a key code, so signs, decimal
        // points and full-width digits can be typed whatever the keyboard layout.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), {});
    }

    // Triggers the focus-out handling in the first box.
    void LeaveBox() { next->setFocus(); }

    QWidget window;
    toolkit::NumberBox* box = nullptr;
    toolkit::NumberBox* next = nullptr;
    int beeps = 0;
    toolkit::BeepSound previousBeep;
};

TEST_F(NumberBoxTest, ValueSetByTheProgramIsShownWithin0To999)
{
    struct Case {
        int set;
        const char* shown;
    };
    for (const Case c : {Case{1500, "999"}, Case{-5, "0"}, Case{60, "60"}, Case{0, "0"},
                         Case{999, "999"}}) {
        SCOPED_TRACE(c.set);
        // A value set by the program is clamped at once, without waiting for the focus to leave:
        // 1500 shows as 999 and -5 as 0.
        box->SetValue(c.set);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box->Value(), QString::fromLatin1(c.shown).toInt());
    }
}

TEST_F(NumberBoxTest, TypedTextIsReadAsAWholeNumberOrZeroAndClampedOnlyWhenWholeOnFocusOut)
{
    // Taken from the locale, so that the expected text holds where the decimal point is a comma.
    const QString point = QLocale().decimalPoint();
    struct Case {
        QString typed;
        int valueWhileTyping;
        QString shownAfterFocusOut;
        int valueAfterFocusOut;
    };
    // Only a whole number out of range is rewritten: -5 counts as -5 while typed and becomes 0 on
    // leaving. Text that is no whole number counts as 0 but stays as typed, and 007 keeps its
    // zeros because 7 is in range.
    const Case cases[] = {
        {QStringLiteral("-5"), -5, QStringLiteral("0"), 0},
        {QString(), 0, QString(), 0},
        {QStringLiteral("+"), 0, QStringLiteral("+"), 0},
        {QStringLiteral("-"), 0, QStringLiteral("-"), 0},
        {QStringLiteral("1") + point + QStringLiteral("5"), 0,
         QStringLiteral("1") + point + QStringLiteral("5"), 0},
        {point, 0, point, 0},
        {QStringLiteral("+7"), 7, QStringLiteral("+7"), 7},
        {QStringLiteral("007"), 7, QStringLiteral("007"), 7},
        {QStringLiteral("120"), 120, QStringLiteral("120"), 120},
        {QStringLiteral("1-2"), 0, QStringLiteral("1-2"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        TypeOver(c.typed);
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_EQ(box->Value(), c.valueWhileTyping);
        LeaveBox();
        EXPECT_EQ(box->text(), c.shownAfterFocusOut);
        EXPECT_EQ(box->Value(), c.valueAfterFocusOut);
    }
    // Signs and the decimal point are accepted in any position, even in 1-2, so nothing typed
    // above was refused.
    EXPECT_EQ(beeps, 0);
}

TEST_F(NumberBoxTest, KeysThatAreNotPartOfANumberAreRefusedWithABeep)
{
    // Only the a is refused; the 2 after it still arrives.
    TypeOver(QStringLiteral("1a2"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    EXPECT_EQ(beeps, 1);

    for (const QString& key : {QStringLiteral(" "), QStringLiteral("x"), QStringLiteral("$"),
                               QStringLiteral("１")}) {
        SCOPED_TRACE(key.toStdString());
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key, {});
    }
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    // One beep from before and one for each of the four keys. The full-width 1 is refused although
    // Unicode counts it as a digit.
    EXPECT_EQ(beeps, 5);

    // Editing keys are no text: they work and do not beep.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_EQ(beeps, 5);
}

TEST_F(NumberBoxTest, TextTakesAtMostThreeCharacters)
{
    // The fourth character is dropped, so the box holds 150 and not a clamped 999.
    TypeOver(QStringLiteral("1500"));
    EXPECT_EQ(box->text(), QStringLiteral("150"));
    EXPECT_EQ(box->Value(), 150);
}

TEST_F(NumberBoxTest, UpDownKeysAndButtonsStepByOneWithin0To999)
{
    struct Case {
        QString start;
        int steps;  // positive: Up, negative: Down
        const char* shown;
    };
    // The step is added first and the sum clamped: -5 goes to -4 and then to 0, and 998 stepped
    // twice stops at 999. Empty text and 1.5 count as 0, so one step up gives 1.
    const Case cases[] = {
        {QStringLiteral("5"), 1, "6"},      {QStringLiteral("5"), -1, "4"},
        {QStringLiteral("999"), 1, "999"},  {QStringLiteral("0"), -1, "0"},
        {QStringLiteral("-5"), 1, "0"},     {QStringLiteral("1.5"), 1, "1"},
        {QString(), 1, "1"},                {QStringLiteral("998"), 2, "999"},
    };
    for (const Case& c : cases) {
        for (const char* how : {"keys", "buttons"}) {
            SCOPED_TRACE(c.start.toStdString() + " stepped " + std::to_string(c.steps)
                         + " by " + how);
            // Set directly, so that both ways of stepping start from the same text.
            box->setText(c.start);
            for (int i = 0; i < std::abs(c.steps); ++i) {
                if (std::string(how) == "keys")
                    QTest::keyClick(box, c.steps > 0 ? Qt::Key_Up : Qt::Key_Down);
                else
                    QTest::mouseClick(c.steps > 0 ? box->UpButton() : box->DownButton(),
                                      Qt::LeftButton);
            }
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        }
    }
}

TEST_F(NumberBoxTest, ButtonsLeaveTheFocusInTheBox)
{
    QTest::mouseClick(box->UpButton(), Qt::LeftButton);
    // If a button took the focus, each click would also set off the focus-out clamping.
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->Value(), 1);
}

TEST_F(NumberBoxTest, PastedTextObeysTheSameCharacterRule)
{
    box->clear();
    QApplication::clipboard()->setText(QStringLiteral("1x"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // A paste is taken or refused as a whole: the 1 is not kept, and there is one beep for the
    // paste.
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(beeps, 1);

    QApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    EXPECT_EQ(beeps, 1);
}

}  // namespace
