/*
 * Drives a toolkit::ComboBox with key, mouse, clipboard and input-method events and checks three
 * things together: what a handler of its changed signal sees, the CP932 text and index it stores,
 * and what the screen shows. The fixture places the box beside a plain line edit in an active
 * window, records each signal in seen and counts beeps through a replaced sound. Tests usually set
 * a start state, clear seen so that only the step under test counts, act and compare. Keys go to
 * the focused widget, so the box must have the focus before anything is typed. One test builds its
 * own dialog instead of using the fixture.
 */
#include "app/toolkit/combo_box.h"

#include "text/cp932.h"
#include "app/toolkit/beep.h"
#include "tests/support/qt_printers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A u8 literal consists of char8_t in C++20, hence the cast to the char pointer that fromUtf8
// reads.
QString u(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// Only for text that has a CP932 form: value() counts on a result being there.
std::string Sjis(const char8_t* text) { return cp932::encode(u(text)).value(); }

// What a change handler sees when the event fires.
struct Seen {
    // CP932 bytes as the box stores them, not the text on the screen. The index beside it is -1
    // when no item is selected.
    std::string text;
    int index = -1;
    // Lets a test compare whole vectors, which checks the number and the order of the events as
    // well as their contents.
    bool operator==(const Seen&) const = default;
};

// Found by the test framework when a comparison fails, so that the message shows readable text
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << '"' << cp932::toScreen(seen.text).toStdString() << "\" at " << seen.index;
}

// Keys go where the user's keys go: to the widget that has the focus.
QWidget* Focused() { return QApplication::focusWidget(); }

// QTest::keyClicks asserts on non-Latin text; one key event per character works.
void Type(const QString& text)
{
    // The character travels as the event's text, so the key code does not matter. It goes one
    // UTF-16 unit at a time, which suits the characters used here.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, Focused(), Qt::Key_unknown, QString(ch), {});
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(Focused(), key, modifiers);
}

// With everything selected the next typed character replaces the text, so typing starts afresh
// instead of adding to it.
void SelectAll() { Press(Qt::Key_A, Qt::ControlModifier); }

class ComboBoxTest : public ::testing::Test {
public:  // the table of picks works the fixture from lambdas
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        // The window is the parent and deletes both widgets, so the fixture's pointers need no
        // delete.
        box = new toolkit::ComboBox(&window);
        other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->SetItems(items);
        window.show();
        window.activateWindow();
        // Without an active window no widget has the focus, and the key helpers would have nowhere
        // to send their events.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        // Text and index are read inside the handler, so the tests also prove that both are
        // already up to date when the signal fires.
        QObject::connect(box, &toolkit::ComboBox::changed, box,
                         [this] { seen.push_back({box->Text(), box->ItemIndex()}); });
        // The replacement refers to this fixture, so TearDown has to put the previous sound back
        // before the fixture is gone.
        previousBeep = toolkit::ReplaceBeep([this] { ++beeps; });
    }

    void TearDown() override
    {
        // A test that stops at a failed assertion may leave the list open.
        box->hidePopup();
        toolkit::ReplaceBeep(previousBeep);
    }

    QAbstractItemView* OpenList()
    {
        box->showPopup();
        QAbstractItemView* list = box->view();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        return list;
    }

    // Typing leaves no item selected; the picks that follow count from there.
    void TypeOverAndForget(const QString& text)
    {
        // An ASSERT leaves only the function it stands in, so a failure here ends this helper and
        // the calling test goes on.
        SelectAll();
        Type(text);
        ASSERT_EQ(box->ItemIndex(), -1);
        seen.clear();
    }

    void ClickItem(int row)
    {
        QAbstractItemView* list = OpenList();
        // visualRect is in the viewport's coordinates, so the click has to go to the viewport and
        // not to the list itself.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    const std::vector<std::string> items{Sjis(u8"プレーヤーＡ"), "Abc", Sjis(u8"チーム１")};
    QWidget window;
    toolkit::ComboBox* box = nullptr;
    QLineEdit* other = nullptr;
    std::vector<Seen> seen;
    int beeps = 0;
    toolkit::BeepSound previousBeep;
};

TEST_F(ComboBoxTest, EveryWayOfPickingSetsTextAndIndexAndFiresOnce)
{
    struct Case {
        const char* how;
        int startIndex;
        std::function<void(ComboBoxTest&)> pick;
        int picked;
    };
    // Each row starts from the given index, where -1 means nothing selected, and names the item
    // that must be picked in the end.
    const Case cases[] = {
        {"mouse click in the list", -1, [](ComboBoxTest& t) { t.ClickItem(1); }, 1},
        {"Down with the list closed", 0, [](ComboBoxTest&) { Press(Qt::Key_Down); }, 1},
        {"Up with the list closed", 2, [](ComboBoxTest&) { Press(Qt::Key_Up); }, 1},
        {"Down from no selection", -1, [](ComboBoxTest&) { Press(Qt::Key_Down); }, 0},
        {"Down after typing over a pick", 1,
         [](ComboBoxTest& t) {
             // Typing drops the selection from 1 to -1, so Down picks item 0. Had the box
             // remembered the old row, it would have picked item 2.
             t.TypeOverAndForget(QStringLiteral("x"));
             Press(Qt::Key_Down);
         },
         0},
        {"F4, Down, Down, Enter in the list", -1,
         [](ComboBoxTest& t) {
             Press(Qt::Key_F4);
             QAbstractItemView* list = t.box->view();
             ASSERT_TRUE(list->isVisible());
             // With nothing selected the first Down goes to row 0 and the second to row 1. Moving
             // inside the list must not fire; only Enter does.
             QTest::keyClick(list, Qt::Key_Down);
             QTest::keyClick(list, Qt::Key_Down);
             QTest::keyClick(list, Qt::Key_Return);
         },
         1},
        {"Alt+Down, Enter in the list", 2,
         [](ComboBoxTest& t) {
             Press(Qt::Key_Down, Qt::AltModifier);
             QAbstractItemView* list = t.box->view();
             ASSERT_TRUE(list->isVisible());
             // The list opens on the selected row 2, so one Up leads to row 1.
             QTest::keyClick(list, Qt::Key_Up);
             QTest::keyClick(list, Qt::Key_Return);
         },
         1},
        {"F4, Down, Enter after typing over a pick", 2,
         [](ComboBoxTest& t) {
             t.TypeOverAndForget(QStringLiteral("x"));
             Press(Qt::Key_F4);
             QTest::keyClick(t.box->view(), Qt::Key_Down);
             QTest::keyClick(t.box->view(), Qt::Key_Return);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        box->SetItemIndex(c.startIndex);
        seen.clear();
        c.pick(*this);
        const Seen expected{items[static_cast<std::size_t>(c.picked)], c.picked};
        // A vector with one element fails when the event is missing as well as when it comes
        // twice.
        EXPECT_EQ(seen, std::vector<Seen>{expected});
        EXPECT_EQ(box->Text(), expected.text);
        EXPECT_EQ(box->ItemIndex(), c.picked);
        EXPECT_EQ(box->currentText(), cp932::toScreen(expected.text));
        EXPECT_FALSE(box->view()->isVisible());
    }
}

TEST_F(ComboBoxTest, ANameLongerThanTheBoxShowsItsStartWhetherPickedOrSetByTheProgram)
{
    // Scrolled to the cursor at its end, two long names with the same ending looked alike.
    const std::vector<std::string> longNames{Sjis(u8"山田太郎左衛門之助（北高等学校）"), Sjis(u8"XYZ (a rather long name of a team)")};
    struct Case {
        const char* how;
        std::function<void(ComboBoxTest&)> show;
    };
    const Case cases[] = {
        {"Down with the list closed", [](ComboBoxTest&) { Press(Qt::Key_Down); }},
        {"F4, Down, Enter in the list",
         [](ComboBoxTest& t) {
             Press(Qt::Key_F4);
             QTest::keyClick(t.box->view(), Qt::Key_Down);
             QTest::keyClick(t.box->view(), Qt::Key_Return);
         }},
        {"SetItemIndex", [](ComboBoxTest& t) { t.box->SetItemIndex(1); }},
        {"SetText", [longNames](ComboBoxTest& t) { t.box->SetText(longNames[1]); }},
    };
    // Narrow enough that neither name fits; the loop asserts this for the second one, since a name
    // that fits would make the cursor check meaningless.
    box->setFixedWidth(90);
    box->SetItems(longNames);
    QCoreApplication::processEvents();  // the layout takes the new width
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Starting at the first name makes one Down lead to the second, so all four ways end at
        // the same text.
        box->SetItemIndex(0);
        box->setFocus();
        c.show(*this);
        QLineEdit* field = box->lineEdit();
        ASSERT_EQ(field->text(), cp932::toScreen(longNames[1]));
        ASSERT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->width());
        EXPECT_EQ(field->cursorPosition(), 0);
        // The cursor stands before the first character, at the field's left: the view is not
        // scrolled on.
        EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), field->fontMetrics().horizontalAdvance(QStringLiteral("XY")));
    }
    // A pick still selects the whole name, so that typing replaces it.
    box->SetItemIndex(1);
    Press(Qt::Key_Up);
    EXPECT_EQ(box->lineEdit()->selectedText(), cp932::toScreen(longNames[0]));
    // The whole name is selected and yet the cursor is at 0: the selection runs from the end back
    // to the start, which keeps the beginning in view.
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 0);
}

TEST_F(ComboBoxTest, PickingTheItemShownAfterTypingOverItRestoresTheItem)
{
    // QComboBox skips its own update when the picked row is already its current one.
    box->SetItemIndex(1);
    SelectAll();
    Type(QStringLiteral("x"));
    ClickItem(1);
    // The pick has to fire although the row is the same as before the typing: for a handler the
    // state went from "x" with no item back to item 1.
    EXPECT_EQ(seen, (std::vector<Seen>{{"x", -1}, {"Abc", 1}}));
    EXPECT_EQ(box->currentText(), QStringLiteral("Abc"));
}

TEST_F(ComboBoxTest, TypingFiresAtEveryKeystrokeAndSelectsNoItemEvenWhenEqualToAnItem)
{
    box->SetItemIndex(0);
    SelectAll();
    Type(QStringLiteral("Abc"));
    // The third event carries the same text as item 1 and still reports -1: equal text is not a
    // pick.
    EXPECT_EQ(seen, (std::vector<Seen>{{"A", -1}, {"Ab", -1}, {"Abc", -1}}));

    seen.clear();
    Type(u(u8"チ"));
    Press(Qt::Key_Backspace);
    // Backspace fires like any other edit and removes the whole character, which takes two bytes
    // in CP932.
    EXPECT_EQ(seen, (std::vector<Seen>{{"Abc" + Sjis(u8"チ"), -1}, {"Abc", -1}}));
    EXPECT_EQ(box->ItemIndex(), -1);
}

TEST_F(ComboBoxTest, EnterAndFocusOutLeaveTypedTextUnmatchedAndTheListUnchanged)
{
    // QComboBox would select an item equal to the text, even one differing only in case.
    struct Case {
        const char* typed;
        const char* leaveBy;
    };
    // "Abc" equals an item, "abc" and "ABC" differ from it only in case, and "Xyz" matches none;
    // an editable QComboBox would by default add that last one to its list on Enter.
    for (const Case c : {Case{"Abc", "Enter"}, Case{"abc", "Enter"}, Case{"Abc", "focus-out"},
                         Case{"ABC", "focus-out"}, Case{"Xyz", "Enter"}}) {
        SCOPED_TRACE(std::string(c.typed) + " then " + c.leaveBy);
        // A round that leaves by focus-out ends with the focus on the other field, so it is
        // brought back before typing.
        box->setFocus();
        box->SetItemIndex(2);
        SelectAll();
        Type(QString::fromLatin1(c.typed));
        seen.clear();
        if (std::string(c.leaveBy) == "Enter")
            Press(Qt::Key_Return);
        else
            other->setFocus();
        // Leaving the field is no change, so neither Enter nor the loss of focus may fire.
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(box->Text(), c.typed);
        EXPECT_EQ(box->ItemIndex(), -1);
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box->Items(), items);
        EXPECT_EQ(box->count(), 3);
    }
}

TEST(ComboBoxInDialog, EnterReachesTheDefaultButtonAndEscTheCancel)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new toolkit::ComboBox(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    layout->addWidget(box);
    layout->addWidget(ok);
    // A dialog presses its default button on Enter only if the focused widget lets the key
    // through, so the box must not keep it for itself.
    ok->setDefault(true);
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&clicks] { ++clicks; });
    box->SetItems({"Abc"});
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();

    Type(QStringLiteral("abc"));
    Press(Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box->ItemIndex(), -1);
    // The button is connected only to the counter, so Enter leaves the dialog open for the Esc
    // that follows.
    EXPECT_TRUE(dialog.isVisible());

    Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ComboBoxTest, ProgramChangesNeverFireAndGiveTheirOwnState)
{
    struct Case {
        const char* change;
        std::function<void(toolkit::ComboBox&)> apply;
        std::string text;
        int index;
        std::vector<std::string> items;
    };
    const std::string typed = "typed";
    const Case cases[] = {
        {"index inside the list", [](toolkit::ComboBox& b) { b.SetItemIndex(2); }, items[2], 2,
         items},
        {"index past the end", [](toolkit::ComboBox& b) { b.SetItemIndex(3); }, "", -1, items},
        {"index -1", [](toolkit::ComboBox& b) { b.SetItemIndex(-1); }, "", -1, items},
        {"text", [](toolkit::ComboBox& b) { b.SetText("Abc"); }, "Abc", -1, items},
        {"items: the text stays, nothing selected",
         [](toolkit::ComboBox& b) { b.SetItems({"b", "a"}); }, typed, -1, {"b", "a"}},
        {"item added to an empty list is not selected",
         [](toolkit::ComboBox& b) {
             // QComboBox by itself selects the first item added to an empty list; here the typed
             // text and the index -1 must survive.
             b.ClearItems();
             b.AddItem("z");
             b.AddItem("a");
         },
         typed, -1, {"z", "a"}},
        {"item added keeps the selection",
         [](toolkit::ComboBox& b) {
             b.SetItemIndex(1);
             b.AddItem("a");
         },
         "Abc", 1, {items[0], items[1], items[2], "a"}},
        {"list cleared, text kept", [](toolkit::ComboBox& b) { b.ClearItems(); }, typed, -1, {}},
        {"list and text cleared", [](toolkit::ComboBox& b) { b.Clear(); }, "", -1, {}},
    };
    // Each round begins with typed text and no selection, so a change that keeps the text can be
    // told from one that clears it or puts in an item.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        box->SetItems(items);
        box->SetItemIndex(0);
        SelectAll();
        Type(QString::fromLatin1(typed.c_str()));
        seen.clear();

        c.apply(*box);
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(box->Text(), c.text);
        EXPECT_EQ(box->ItemIndex(), c.index);
        EXPECT_EQ(box->Items(), c.items);
        // The screen agrees: the field, and the list in the order added.
        EXPECT_EQ(box->currentText(), cp932::toScreen(c.text));
        // An assertion, since the loop below would otherwise ask for items beyond the end of the
        // list.
        ASSERT_EQ(box->count(), static_cast<int>(c.items.size()));
        for (std::size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(box->itemText(static_cast<int>(i)), cp932::toScreen(c.items[i]));
    }
}

TEST_F(ComboBoxTest, TypingIsNeverCompleted)
{
    box->SetItems({"Alpha", "alps"});
    box->SetText("");
    // "Al" begins both items when case is ignored. Inline completion would add the rest of a name
    // as selected text, which the checks below rule out.
    Type(QStringLiteral("Al"));
    EXPECT_EQ(box->currentText(), QStringLiteral("Al"));
    EXPECT_FALSE(box->lineEdit()->hasSelectedText());
    EXPECT_EQ(box->Text(), "Al");
    EXPECT_EQ(box->lineEdit()->completer(), nullptr);
    EXPECT_FALSE(box->view()->isVisible());
}

TEST_F(ComboBoxTest, CharacterWithoutACp932FormIsRefusedWithABeep)
{
    box->SetText("");
    Type(u(u8"A—ßB"));  // the em dash and ß have no CP932 form
    EXPECT_EQ(box->Text(), "AB");
    EXPECT_EQ(box->currentText(), QStringLiteral("AB"));
    EXPECT_EQ(beeps, 2);
    // The two refused characters beep but fire nothing, so only A and B appear.
    EXPECT_EQ(seen, (std::vector<Seen>{{"A", -1}, {"AB", -1}}));

    // Pasted text is taken whole or not at all: one character without a CP932 form also keeps out
    // the two good ones before it, with a single beep.
    QApplication::clipboard()->setText(u(u8"名前—"));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "AB");
    EXPECT_EQ(beeps, 3);

    QApplication::clipboard()->setText(u(u8"名前"));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "AB" + Sjis(u8"名前"));
}

// A name holding a separator would split its roster line (CR, LF, the comma) or shift every
// score of the player one column in the tab-separated score sheet (TAB).
TEST_F(ComboBoxTest, SeparatorsAreRefusedWithABeepWhetherTypedPastedOrComposed)
{
    const auto typed = [](const QString& text) { Type(text); };
    const auto pasted = [](const QString& text) {
        QApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
    };
    const auto composed = [](const QString& text) {
        // Text composed with an input method arrives as a commit string and not as key presses, so
        // a filter on keys alone would miss it.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(Focused(), &event);
    };
    struct Case {
        const char* what;
        std::function<void(const QString&)> enter;
        QString text;
    };
    const Case cases[] = {
        {"typed comma", typed, QStringLiteral(",")},
        {"pasted CR", pasted, u(u8"太郎\r次郎")},
        {"pasted LF", pasted, u(u8"太郎\n次郎")},
        {"pasted CR LF", pasted, u(u8"太郎\r\n次郎")},
        {"pasted line break at the end", pasted, u(u8"太郎\r\n")},
        {"pasted TAB", pasted, u(u8"太郎\t次郎")},
        {"pasted TAB alone", pasted, QStringLiteral("\t")},
        {"pasted comma", pasted, QStringLiteral("Smith, John")},
        {"composed TAB", composed, u(u8"太郎\t")},
        {"composed comma", composed, QStringLiteral(",")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->SetText(Sjis(u8"山田"));
        // Puts the cursor behind the name, where accepted text would be added to it.
        box->lineEdit()->end(false);
        seen.clear();
        beeps = 0;
        c.enter(c.text);
        EXPECT_EQ(box->Text(), Sjis(u8"山田"));
        EXPECT_EQ(box->currentText(), u(u8"山田"));
        EXPECT_EQ(box->ItemIndex(), -1);
        // One beep for each attempt, not for each separator: CR LF holds two and still gives one.
        // The harmless characters around a separator are refused with it.
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(seen.empty());
    }
}

TEST_F(ComboBoxTest, AFullWidthCommaAndJapaneseAreOrdinaryText)
{
    box->SetText("");
    // Only the ASCII comma separates fields; the full-width one is an ordinary character of a
    // Japanese name.
    Type(u(u8"山田，太郎"));
    EXPECT_EQ(box->Text(), Sjis(u8"山田，太郎"));

    QApplication::clipboard()->setText(u(u8"（北高，南高）"));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), Sjis(u8"山田，太郎（北高，南高）"));
    EXPECT_EQ(beeps, 0);
}

TEST_F(ComboBoxTest, ATabInAnItemShowsAsABlankIsKeptByAPickAndAnEditStoresTheBlank)
{
    // A roster another program wrote may hold a TAB in a name. Shown as it is, every key in
    // the field after picking it would be refused.
    box->SetItems({"Ann\tLee"});
    EXPECT_EQ(box->itemText(0), QStringLiteral("Ann Lee"));
    ClickItem(0);
    // A pick stores the item's own bytes, TAB included, although the field shows a blank. Only the
    // edit below replaces them with the text on the screen.
    EXPECT_EQ(box->Text(), "Ann\tLee");
    EXPECT_EQ(box->currentText(), QStringLiteral("Ann Lee"));

    box->lineEdit()->end(false);
    Type(QStringLiteral("x"));
    EXPECT_EQ(box->Text(), "Ann Leex");
    EXPECT_EQ(beeps, 0);
}

TEST_F(ComboBoxTest, ItemBytesThatAreNotCp932SurviveAPickByteForByte)
{
    const std::string broken = "\x82\xa0\xff\x81";  // "あ", a byte no character has, a cut lead byte
    box->SetItems({"ok", broken});
    // The first two bytes form one character, and each of the two invalid bytes after it gets a
    // mark of its own.
    EXPECT_EQ(box->itemText(1), u(u8"あ〓〓"));
    ClickItem(1);
    EXPECT_EQ(box->Text(), broken);
    EXPECT_EQ(seen, (std::vector<Seen>{{broken, 1}}));
    EXPECT_EQ(box->currentText(), u(u8"あ〓〓"));

    // Going to another item and back must give the original bytes again, not the marks shown in
    // their place.
    box->SetItemIndex(0);
    box->SetItemIndex(1);
    EXPECT_EQ(box->Text(), broken);
    EXPECT_EQ(box->Items()[1], broken);
    EXPECT_EQ(beeps, 0);
}

TEST_F(ComboBoxTest, EditingBesideBytesThatAreNotCp932StoresTheMarkAsShown)
{
    // The field shows invalid bytes as "〓", which has a CP932 form: what is shown is stored.
    box->SetItems({"\x82\xa0\xff"});
    box->SetItemIndex(0);
    box->lineEdit()->end(false);
    Type(QStringLiteral("x"));
    EXPECT_EQ(box->currentText(), u(u8"あ〓x"));
    // An edit turns the stored text into what the field shows, so the invalid byte is now stored
    // as the mark's CP932 form, and no item is selected any more.
    EXPECT_EQ(seen, (std::vector<Seen>{{Sjis(u8"あ〓x"), -1}}));
    EXPECT_EQ(beeps, 0);
}

TEST_F(ComboBoxTest, PickOnlyBoxShowsTheProgramTextRefusesTypingAndStillTakesPicks)
{
    const std::string prompt = Sjis(u8"最初のサーバーを選んで下さい");
    box->SetPickOnly(true);
    box->SetText(prompt);
    // Typing, Backspace, and Delete on a full selection must each leave the prompt alone and fire
    // nothing.
    Type(QStringLiteral("x"));
    Press(Qt::Key_Backspace);
    SelectAll();
    Press(Qt::Key_Delete);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(box->Text(), prompt);
    EXPECT_EQ(box->currentText(), cp932::toScreen(prompt));

    // The prompt is no item, so nothing is selected and Down begins at item 0. Refusing edits must
    // not block picks by key or mouse.
    Press(Qt::Key_Down);
    EXPECT_EQ(seen, (std::vector<Seen>{{items[0], 0}}));
    ClickItem(2);
    EXPECT_EQ(seen.back(), (Seen{items[2], 2}));
    EXPECT_TRUE(box->IsPickOnly());
}

}  // namespace
