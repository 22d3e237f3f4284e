// Which panels, boxes, buttons and menu items are shown or usable at each step of a match.

#include "main_window_harness.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/pictures/program_icon.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <vector>

namespace mainwindowtest {
namespace {

// Plays matches on a test window and checks at each step which controls are shown, enabled or
// ticked. Most expectations sit in one table, Rows(), where a row pairs a query on the window with
// a string holding one expected result for each column. ControlSteps::Check compares the window
// with one column, while Snapshot only collects the answers so that two moments can be compared.
// The walk through the whole match has to take the columns in order, because each state is reached
// by clicking on from the one before. The other tests each cover one behaviour, such as focus,
// stacking order or panels made late.
bool allEnabled(std::initializer_list<const QWidget*> widgets)
{
    // isEnabled() is also false for a widget inside a disabled parent, so a disabled panel makes
    // this false even if no box was disabled by itself. An empty list gives true.
    for (const QWidget* w : widgets) {
        if (!w->isEnabled())
            return false;
    }
    return true;
}

// Asks isHidden(), which is the widget's own state: a child that was never hidden counts as shown
// even while its panel is not on screen. The rows that need the real visibility of a panel call
// isVisible() instead.
bool allShown(std::initializer_list<const QWidget*> widgets)
{
    for (const QWidget* w : widgets) {
        if (w->isHidden())
            return false;
    }
    return true;
}

// Not the opposite of allShown: with one widget shown and another hidden, both give false. That is
// why a group in the table has a "shown" row and a "hidden" row; a '0' in the first says only that
// at least one is hidden, and the '1' in the second says that all are.
bool noneShown(std::initializer_list<const QWidget*> widgets)
{
    for (const QWidget* w : widgets) {
        if (!w->isHidden())
            return false;
    }
    return true;
}

// One line of the table. `what` names the row in a failure message, and `actual` reads its answer
// from the window it is given, so a row can be evaluated again at every step. `expected` must be
// six characters long, since Check indexes it by column without testing the length.
struct Row {
    const char* what;
    std::function<bool(const TestWindow&)> actual;
    // One character a step: player entry, toss (nothing picked), toss (server and receiver
    // picked), rally play (game start), between games, match over. '-': not checked there.
    const char* expected;
};

// The table is built at the first call and shared by all later ones, so its order is fixed and the
// results of two Snapshot calls line up by index. To read a row: "gameSetup shown" with "011010"
// means shown in both toss columns and between games, and not shown at player entry, in rally play
// or after the match.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        {"playerEntry shown", [](const TestWindow& f) { return f.playerEntry()->isVisible(); }, "111000"},
        {"player boxes and tossButton enabled",
         [](const TestWindow& f) {
             // All nine controls must be enabled for a '1'. The '0' at the toss is met as soon as
             // one of them is disabled, so the next row is needed to show that they are disabled
             // together.
             return allEnabled({f.playerEntry()->teamBox(0), f.playerEntry()->playerBox(0), f.playerEntry()->teamBox(1), f.playerEntry()->playerBox(1), f.playerEntry()->teamBox(2),
                                f.playerEntry()->playerBox(2), f.playerEntry()->teamBox(3), f.playerEntry()->playerBox(3), f.playerEntry()->tossButton()});
         },
         "100---"},
        {"player boxes and tossButton disabled",
         [](const TestWindow& f) {
             // A sample rather than the full set: a team box and a player box from each half of
             // the four, plus the toss button.
             return !f.playerEntry()->teamBox(0)->isEnabled() && !f.playerEntry()->playerBox(0)->isEnabled()
                 && !f.playerEntry()->teamBox(2)->isEnabled() && !f.playerEntry()->playerBox(3)->isEnabled() && !f.playerEntry()->tossButton()->isEnabled();
         },
         "011---"},
        {"oneGameMatchBox enabled", [](const TestWindow& f) { return f.playerEntry()->oneGameMatchBox()->isEnabled(); }, "111---"},
        {"oneGameMatchBox ticked", [](const TestWindow& f) { return f.playerEntry()->oneGameMatchBox()->isChecked(); }, "000---"},
        {"endsLabel shown", [](const TestWindow& f) { return !f.playerEntry()->endsLabel()->isHidden(); }, "011---"},
        {"pair1Panel at 32 and pair2Panel at 392",
         [](const TestWindow& f) { return f.playerEntry()->pairPanel(0)->x() == 32 && f.playerEntry()->pairPanel(1)->x() == 392; }, "111---"},
        {"gameSetup shown", [](const TestWindow& f) { return f.gameSetup()->isVisible(); }, "011010"},
        {"gameSetup at top 177", [](const TestWindow& f) { return f.gameSetup()->y() == 177; }, "-11-0-"},
        {"gameSetup at top 132", [](const TestWindow& f) { return f.gameSetup()->y() == 132; }, "-00-1-"},
        {"serverBox enabled", [](const TestWindow& f) { return f.gameSetup()->serverBox()->isEnabled(); }, "-11-1-"},
        {"receiverBox enabled", [](const TestWindow& f) { return f.gameSetup()->receiverBox()->isEnabled(); }, "-01-1-"},
        {"loveAllPlayButton enabled", [](const TestWindow& f) { return f.gameSetup()->loveAllPlayButton()->isEnabled(); }, "-01-1-"},
        {"swapEndsButton, chooseEndsLabel, the set-up's abandonButton shown",
         [](const TestWindow& f) { return allShown({f.gameSetup()->swapEndsButton(), f.gameSetup()->chooseEndsLabel(), f.gameSetup()->abandonButton()}); }, "-11-0-"},
        {"swapEndsButton, chooseEndsLabel, the set-up's abandonButton hidden",
         [](const TestWindow& f) { return noneShown({f.gameSetup()->swapEndsButton(), f.gameSetup()->chooseEndsLabel(), f.gameSetup()->abandonButton()}); }, "-00-1-"},
        {"serverCaption, receiverCaption, brace, changeServerHint shown",
         [](const TestWindow& f) { return allShown({f.gameSetup()->serverCaption(), f.gameSetup()->receiverCaption(), f.gameSetup()->brace(), f.gameSetup()->changeServerHint()}); }, "-00-1-"},
        {"serverCaption, receiverCaption, brace, changeServerHint hidden",
         [](const TestWindow& f) { return noneShown({f.gameSetup()->serverCaption(), f.gameSetup()->receiverCaption(), f.gameSetup()->brace(), f.gameSetup()->changeServerHint()}); }, "-11-0-"},
        {"court shown", [](const TestWindow& f) { return f.court()->isVisible(); }, "000111"},
        {"court at top 1", [](const TestWindow& f) { return f.court()->y() == 1; }, "---111"},
        {"leftWinsButton and rightWinsButton enabled",
         [](const TestWindow& f) { return f.court()->leftWinsButton()->isEnabled() && f.court()->rightWinsButton()->isEnabled(); }, "---1--"},
        {"leftWinsButton and rightWinsButton disabled",
         [](const TestWindow& f) { return !f.court()->leftWinsButton()->isEnabled() && !f.court()->rightWinsButton()->isEnabled(); }, "----11"},
        {"undoButton enabled", [](const TestWindow& f) { return f.court()->undoButton()->isEnabled(); }, "---000"},
        {"the court's abandonButton shown", [](const TestWindow& f) { return !f.court()->abandonButton()->isHidden(); }, "---110"},
        {"nextMatchButton shown", [](const TestWindow& f) { return !f.court()->nextMatchButton()->isHidden(); }, "0--001"},
        {"callLabel shown", [](const TestWindow& f) { return !f.court()->callLabel()->isHidden(); }, "0----1"},
        {"summaryView shown", [](const TestWindow& f) { return f.summaryView()->isVisible(); }, "000111"},
        {"scoreSheet and scrollBar shown",
         [](const TestWindow& f) { return f.scoreSheet()->isVisible() && f.scoreSheet()->scrollBar()->isVisible(); }, "000111"},
        {"scoreSheet and scrollBar hidden",
         [](const TestWindow& f) { return !f.scoreSheet()->isVisible() && !f.scoreSheet()->scrollBar()->isVisible(); }, "111000"},
        {"saveScoreSheet enabled", [](const TestWindow& f) { return f.saveScoreSheetAction()->isEnabled(); }, "000001"},
        {"chooseRoster enabled", [](const TestWindow& f) { return f.chooseRosterAction()->isEnabled(); }, "111000"},
        // The sample roster written at the first start is the current roster file.
        {"editRoster enabled", [](const TestWindow& f) { return f.editRosterAction()->isEnabled(); }, "111000"},
        {"setIntervals, exit, helpContents enabled",
         [](const TestWindow& f) {
             // The intervals, leaving the program and the help stay usable at every step, unlike
             // the roster and scoring items around this row.
             return f.setIntervalsAction()->isEnabled() && f.exitAction()->isEnabled() && f.helpContentsAction()->isEnabled();
         },
         "111111"},
        {"scoringMenu and its items enabled",
         [](const TestWindow& f) {
             // The scoring is open to change only until the toss, one step shorter than the roster
             // items, which stay enabled through both toss columns ("111000").
             return f.scoringMenu()->menuAction()->isEnabled() && f.scoring21Action()->isEnabled() && f.scoring15Action()->isEnabled();
         },
         "100000"},
        {"scoringMenu and its items disabled",
         [](const TestWindow& f) {
             return !f.scoringMenu()->menuAction()->isEnabled() && !f.scoring21Action()->isEnabled() && !f.scoring15Action()->isEnabled();
         },
         "011111"},
        {"scoringLabel shown", [](const TestWindow& f) { return !f.playerEntry()->scoringLabel()->isHidden(); }, "111---"},
        {"countdownTimer running", [](const TestWindow& f) { return f.countdownTimer()->isActive(); }, "000010"},
    };
    return rows;
}

// Fixture that holds the table against the window in `form`.
class ControlSteps : public MainWindowTest {
protected:
    // Every row of the table as it stands now.
    std::vector<bool> Snapshot() const
    {
        // One entry for each row, in table order, including the rows marked '-' for the present
        // step. A comparison of two snapshots therefore covers more than Check does, but a
        // difference shows as a position in the table and not as a name.
        std::vector<bool> states;
        for (const Row& row : Rows())
            states.push_back(row.actual(*form));
        return states;
    }

    // `step` is a column of the table, 0 to 5, and not a MatchStep value: columns 1 and 2 are both
    // MatchStep::Toss and differ only in whether server and receiver are picked. It is used as an
    // index without a range test.
    void Check(int step, const char* name)
    {
        // Check runs several times in one test, twice for column 0, so failures carry the name of
        // the moment they belong to.
        SCOPED_TRACE(name);
        // The step each column of the table is taken at.
        static constexpr MatchStep steps[] = {MatchStep::PlayerEntry, MatchStep::Toss,
                                              MatchStep::Toss,        MatchStep::RallyPlay,
                                              MatchStep::BetweenGames, MatchStep::MatchOver};
        // An expectation and not an assertion: if the step is wrong, the rows are still compared,
        // and their failures show which controls are affected.
        EXPECT_EQ(form->step(), steps[step]) << StepName(form->step());
        // The window is also compared with PanelsOf, so the table, the window and that mapping
        // cannot drift apart unnoticed. One flag, matchRecord, stands for both the summary and the
        // score sheet, which must appear and vanish together.
        const StepPanels panels = PanelsOf(steps[step]);
        EXPECT_EQ(form->playerEntry()->isVisible(), panels.playerEntry);
        EXPECT_EQ(form->gameSetup()->isVisible(), panels.gameSetup);
        EXPECT_EQ(form->court()->isVisible(), panels.court);
        EXPECT_EQ(form->summaryView()->isVisible(), panels.matchRecord);
        EXPECT_EQ(form->scoreSheet()->isVisible(), panels.matchRecord);
        for (const Row& row : Rows()) {
            // For "receiverBox enabled" with "-01-1-", column 2 gives '1' and demands true, column
            // 1 gives '0' and demands false, and column 3 gives '-' and is skipped.
            const char expected = row.expected[step];
            if (expected == '-')
                continue;
            // Every character other than '1' and '-' counts as an expected false.
            EXPECT_EQ(row.actual(*form), expected == '1') << row.what;
        }
    }
};

// Walks one match from player entry to the next player entry, checking every column on the way.
TEST_F(ControlSteps, EveryStepOfAMatchShowsAndEnablesWhatItShould)
{
    // The interval between games gets a value here, as the countdownTimer row expects a running
    // timer in the "between games" column.
    State().IntervalInterGame = 120;
    Check(0, "player entry");
    EnterPlayers();
    form->playerEntry()->tossButton()->click();
    Check(1, "toss, nothing picked");
    // The server comes first: the table has receiverBox disabled while nothing is picked, and its
    // list depends on the server. Item 0 is A, and item 1 of the receivers C and D is D.
    PickItem(form->gameSetup()->serverBox(), 0);
    PickItem(form->gameSetup()->receiverBox(), 1);
    Check(2, "toss, server and receiver picked");
    form->gameSetup()->loveAllPlayButton()->click();
    Check(3, "rally play, game start");
    // 21 rallies in a row end the game at 21-0. The pairs then change ends, so the 21 rallies for
    // the right in the second game go to the same pair, which wins 2-0 without a third game.
    Play(std::string(21, 'L'));
    Check(4, "between games");
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'R'));  // pair 1 now serves from the right
    Check(5, "match over");
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));
    // Column 0 is checked once more to show that nothing of the finished match is left over, for
    // example a disabled player box or a visible nextMatchButton.
    form->court()->nextMatchButton()->click();
    Check(0, "player entry after the next match");
}

// The table has undoButton disabled at the start of a game. One rally enables it, and taking that
// rally back does not disable it again.
TEST_F(ControlSteps, AfterTheFirstRallyLetIsUsableUntilTheGameEnds)
{
    StartMatch();
    Play("L");
    EXPECT_TRUE(form->court()->undoButton()->isEnabled());
    Play("U");
    EXPECT_TRUE(form->court()->undoButton()->isEnabled());  // back at love all it stays usable
    // With no rally left to take back, a further undo must leave CurrentRally at 0 and not count
    // below it.
    Play("U");
    EXPECT_EQ(State().CurrentRally, 0);
}

// Picks a server from one pair and then from the other, to show that the receivers offered always
// come from the opposing pair.
TEST_F(ControlSteps, TheServerChoiceOffersItsOpponentsAndAChangeAsksForTheReceiverAgain)
{
    EnterPlayers();
    form->playerEntry()->tossButton()->click();
    EXPECT_EQ(form->gameSetup()->receiverBox()->Text(), Sjis(u8"最初のレシーバーを選んで下さい"));
    EXPECT_EQ(form->gameSetup()->serverBox()->Text(), Sjis(u8"最初のサーバーを選んで下さい"));
    // Item 1 is B, the second player of pair 1, so the receivers are C and D and Pair1EvenSecond
    // becomes true. Picking D, the second of pair 2, then makes Pair2EvenFirst false.
    PickItem(form->gameSetup()->serverBox(), 1);
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(form->gameSetup()->receiverBox()->Items(), (std::vector<std::string>{"C", "D"}));
    EXPECT_TRUE(State().Pair1EvenSecond);
    PickItem(form->gameSetup()->receiverBox(), 1);
    EXPECT_FALSE(State().Pair2EvenFirst);
    EXPECT_TRUE(form->gameSetup()->loveAllPlayButton()->isEnabled());

    // Item 2 is C, so the serving pair changes. The receiver picked earlier now belongs to the
    // serving side: it must be dropped (index -1), and the game cannot start until a new one is
    // picked.
    PickItem(form->gameSetup()->serverBox(), 2);
    EXPECT_EQ(form->gameSetup()->receiverBox()->Items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(form->gameSetup()->receiverBox()->ItemIndex(), -1);
    EXPECT_FALSE(form->gameSetup()->loveAllPlayButton()->isEnabled());
}

// The box went blank once a server was picked, as if its list had lost the names: until a
// receiver is picked it asks for one, also while its list is open.
TEST_F(ControlSteps, TheReceiverBoxAsksForTheReceiverUntilOneIsPicked)
{
    EnterPlayers();
    form->playerEntry()->tossButton()->click();
    toolkit::ComboBox* receiver = form->gameSetup()->receiverBox();
    // The prompt is compared in two forms: Text() gives encoded bytes, while the line edit gives
    // the QString the umpire sees. Checking both catches a box that reports the prompt but shows a
    // blank.
    const std::string prompt = Sjis(u8"最初のレシーバーを選んで下さい");
    PickItem(form->gameSetup()->serverBox(), 0);
    EXPECT_EQ(receiver->Text(), prompt);
    EXPECT_EQ(receiver->lineEdit()->text(), Screen(u8"最初のレシーバーを選んで下さい"));
    EXPECT_EQ(receiver->ItemIndex(), -1);
    receiver->showPopup();
    // The list opens asynchronously. Without this wait the next check could read the line edit
    // before the popup is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(receiver->view()->window()));
    EXPECT_EQ(receiver->lineEdit()->text(), Screen(u8"最初のレシーバーを選んで下さい"));
    receiver->hidePopup();
    EXPECT_FALSE(form->gameSetup()->loveAllPlayButton()->isEnabled());

    PickItem(receiver, 1);
    EXPECT_EQ(receiver->Text(), "D");
    // A and B have the same opponents, so the list keeps the names C and D, yet the pick of D is
    // still discarded.
    PickItem(form->gameSetup()->serverBox(), 1);  // another server: the pick is gone, the prompt back
    EXPECT_EQ(receiver->Text(), prompt);
    EXPECT_EQ(receiver->ItemIndex(), -1);
    EXPECT_FALSE(form->gameSetup()->loveAllPlayButton()->isEnabled());
}

// An umpire expects a let to leave the score alone; the button takes the last rally back, for
// a let called after the rally was pressed, and its tooltip says so.
TEST_F(ControlSteps, TheLetButtonSaysItTakesTheLastRallyBack)
{
    StartMatch();
    EXPECT_EQ(form->court()->undoButton()->toolTip(),
              Screen(u8"直前のラリーを取り消します（得点はそのラリーの前に戻ります）。"
                     u8"ラリーの勝ちを押した後にレットがコールされたときに使います。"));
    // Two rallies and one undo: the rally for the right is removed, the one for the left stays,
    // and CurrentRally is 1.
    Play("LR");
    Play("U");
    EXPECT_EQ(State().CurrentRally, 1);
}

// The two panels trade the positions 32 and 392 while Pair1OnLeft follows. The second click must
// restore both the state and the position.
TEST_F(ControlSteps, TheEndsButtonSwapsThePairPanelsAndTwicePutsThemBack)
{
    EnterPlayers();
    form->playerEntry()->tossButton()->click();
    form->gameSetup()->swapEndsButton()->click();
    EXPECT_FALSE(State().Pair1OnLeft);
    EXPECT_EQ(form->playerEntry()->pairPanel(0)->x(), 392);
    EXPECT_EQ(form->playerEntry()->pairPanel(1)->x(), 32);
    form->gameSetup()->swapEndsButton()->click();
    EXPECT_TRUE(State().Pair1OnLeft);
    EXPECT_EQ(form->playerEntry()->pairPanel(0)->x(), 32);
}

// The same button is pressed twice in one match, first answered with Cancel and then with OK, so
// the second half also shows that a cancelled question does not block a later one.
TEST_F(ControlSteps, AbandoningAnsweredCancelChangesNothingAndOkStartsAFreshMatch)
{
    StartMatch();
    Play("LLRLR");
    // These are copies taken before the click. A reference to the live state would change along
    // with it, and the comparisons below would pass whatever happened.
    const engine::MatchState before = State();
    const sheet::ScoreSheet sheetBefore = form->sheet();
    const std::vector<bool> controlsBefore = Snapshot();
    const QString infoBefore = form->court()->callLabel()->text();
    // The answer has to be queued before the click, because the question is asked and answered
    // while click() is still running.
    dialogs.AnswerBox(toolkit::Button::Cancel);
    form->court()->abandonButton()->click();
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    const auto& asked = dialogs.AskedSoFar().front().message;
    EXPECT_EQ(asked.text, Screen(u8"本当に試合を中止しますか？"));
    EXPECT_EQ(asked.caption, Screen(u8"確認"));
    // Cancel is the default here, so that pressing Enter on the question keeps the match going.
    EXPECT_EQ(asked.defaultButton, toolkit::Button::Cancel);
    EXPECT_TRUE(State() == before);
    EXPECT_TRUE(form->sheet() == sheetBefore);
    EXPECT_EQ(Snapshot(), controlsBefore);
    EXPECT_EQ(form->court()->callLabel()->text(), infoBefore);
    EXPECT_TRUE(form->court()->leftWinsButton()->isEnabled());

    dialogs.AnswerBox(toolkit::Button::Ok);
    form->court()->abandonButton()->click();
    EXPECT_TRUE(form->playerEntry()->isVisible());
    EXPECT_FALSE(form->court()->isVisible());
    EXPECT_FALSE(form->summaryView()->isVisible());
    // A fresh match is one whose sheet equals a default-constructed ScoreSheet, with nothing
    // carried over from the five rallies.
    EXPECT_TRUE(form->sheet() == sheet::ScoreSheet{});
}

TEST_F(ControlSteps, EnterAtGameStartRecordsARallyForTheLeftAndEscAsksToAbandon)
{
    StartMatch();
    // The key goes to whatever has the focus, so the rest means something only if the left button
    // has it when the game starts.
    ASSERT_EQ(QApplication::focusWidget(), form->court()->leftWinsButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(State().CurrentRally, 1);
    // The log is read at the index CurrentRally has reached, so the first rally is entry 1 and not
    // entry 0.
    EXPECT_EQ(State().RallyLog[1].LeftScore, 1);

    dialogs.AnswerBox(toolkit::Button::Cancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    EXPECT_EQ(dialogs.AskedSoFar().front().message.text, Screen(u8"本当に試合を中止しますか？"));
    // Esc followed by Cancel neither records a rally nor takes one back.
    EXPECT_EQ(State().CurrentRally, 1);
}

TEST_F(ControlSteps, TheButtonEnterPressesShowsItIsTheOneEvenAfterMouseClicks)
{
    // Qt stops drawing focus frames after a mouse click, and a push button outside a dialog
    // is not drawn as a default button: nothing showed what Enter would press.
    const auto framed = [this](QPushButton* button) {
        EXPECT_EQ(QApplication::focusWidget(), button);
        QStyleOptionButton option;
        // initFrom copies the state the style would draw with: State_HasFocus from the button,
        // State_KeyboardFocusChange from its window's WA_KeyboardFocusChange attribute. A focus
        // frame needs both, so testing the focus alone would miss a button that has it without
        // showing it.
        option.initFrom(button);
        return option.state.testFlag(QStyle::State_KeyboardFocusChange) && option.state.testFlag(QStyle::State_HasFocus);
    };
    EXPECT_TRUE(form->playerEntry()->tossButton()->isDefault());
    form->setAttribute(Qt::WA_KeyboardFocusChange, false);  // as a click leaves it
    StartMatch();
    EXPECT_TRUE(framed(form->court()->leftWinsButton()));

    // Cleared again before each stage, since the stage before has just shown the attribute set.
    // Otherwise the later checks would pass on what was left from the first.
    form->setAttribute(Qt::WA_KeyboardFocusChange, false);
    Play(std::string(21, 'L'));
    EXPECT_TRUE(framed(form->gameSetup()->loveAllPlayButton()));
    EXPECT_TRUE(form->gameSetup()->loveAllPlayButton()->isDefault());

    form->gameSetup()->loveAllPlayButton()->click();
    // The left side in game 2 is the other pair, so this makes it one game each and forces a
    // third.
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    form->setAttribute(Qt::WA_KeyboardFocusChange, false);
    // In the deciding game the ends change at 11 points. The pair on the left scores 11, moves to
    // the right and scores 10 more there, which makes 21 and ends the match.
    Play(std::string(11, 'L') + std::string(10, 'R'));
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    EXPECT_TRUE(framed(form->court()->nextMatchButton()));
    EXPECT_TRUE(form->court()->nextMatchButton()->isDefault());
}

// Opens the same dialog twice and compares the addresses seen.
TEST_F(ControlSteps, ADialogIsMadeWhenFirstNeededAndKeptFromThen)
{
    // Dialogs built with the window cost its first paint time and memory.
    EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty());
    std::vector<QDialog*> opened;
    for (int opening = 0; opening < 2; ++opening) {
        // The answer runs while the dialog is open, so it can note the dialog's address before
        // rejecting it. Each answer serves one opening, hence one is queued in each round.
        dialogs.AnswerDialog([&opened](QDialog& dialog) {
            opened.push_back(&dialog);
            return static_cast<int>(QDialog::Rejected);
        });
        form->setIntervalsAction()->trigger();
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]);
    EXPECT_NE(qobject_cast<IntervalsDialog*>(opened[0]), nullptr);
    // The window has this one dialog among its descendants after two openings, so the second made
    // no further one, and no other kind of dialog was built on the side.
    EXPECT_EQ(form->findChildren<QDialog*>(), QList<QDialog*>{opened[0]});
}

TEST_F(ControlSteps, TheCourtAndTheSetUpAreMadeAfterTheFirstPaintUnderAndOverTheOtherPanels)
{
    // Hidden until the toss, they are left out of the work before the first paint.
    Start(false);
    // Running the event loop without showing the window must not make the panels: they wait for
    // the paint, not merely for the loop to turn.
    QCoreApplication::processEvents();
    // Looked up with findChildren because form->court() would make the panel if it did not exist
    // yet, as the next test relies on, and so spoil the check.
    EXPECT_TRUE(form->findChildren<CourtView*>().isEmpty());
    EXPECT_TRUE(form->findChildren<GameSetupPanel*>().isEmpty());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The panels come some time after the exposure, so this polls. The set-up is then checked
    // without a further wait, as it must be there together with the court.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->findChildren<CourtView*>().isEmpty(); }));
    ASSERT_EQ(form->findChildren<GameSetupPanel*>().size(), 1);
    // Children are in stacking order: the court under the panels made before it, the set-up
    // over them all, as when they were all made at once.
    const QObjectList panels = form->centralWidget()->children();
    EXPECT_EQ(panels.front(), form->court());
    EXPECT_EQ(panels.back(), form->gameSetup());
    EXPECT_TRUE(form->court()->isHidden());
    EXPECT_TRUE(form->gameSetup()->isHidden());
}

// Covers the other order: a caller needs the panels before the window has been painted.
TEST_F(ControlSteps, TheCourtAndTheSetUpAreMadeWhenAskedForBeforeThePaint)
{
    Start(false);
    // No event has been processed since the window was made, so the accessor itself has to build
    // the panel. It must come out hidden, as player entry is the current step.
    ASSERT_NE(form->court(), nullptr);
    EXPECT_EQ(form->findChildren<CourtView*>(), QList<CourtView*>{form->court()});
    EXPECT_TRUE(form->court()->isHidden());
    EXPECT_TRUE(form->gameSetup()->isHidden());
    // The toss works on them as on panels made with the window.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->playerEntry()->tossButton()->click();
    EXPECT_EQ(form->step(), MatchStep::Toss);
    EXPECT_TRUE(form->gameSetup()->isVisible());
    EXPECT_TRUE(form->gameSetup()->swapEndsButton()->isVisible());
    // The paint has happened by now. The deferred making must find the panels already there and
    // not add a second court.
    EXPECT_EQ(form->findChildren<CourtView*>().size(), 1);
}

// Compares every size the window's icon offers, pixel by pixel, with the picture drawn directly
// for that size.
TEST_F(ControlSteps, TheWindowCarriesTheProgramIconAtEverySize)
{
    // The icon is drawn only when its pixels are first asked for.
    const QIcon icon = form->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // With no sizes the loop below would check nothing and the test would pass.
    ASSERT_FALSE(sizes.isEmpty());
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        // QImage comparison also compares the pixel format, and an image taken from a pixmap may
        // come in a different one, so it is converted first.
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, pictures::ProgramIconImage(size.width()));
    }
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

// Uses no click at all: every key goes to the widget that has the focus at that moment, so the
// test also proves the tab order and where the focus lands after each step.
TEST_F(ControlSteps, AWholeMatchCanBePlayedWithTheKeyboardAlone)
{
    form->playerEntry()->playerBox(0)->setFocus();
    for (const char* name : {"A", "B", "C", "D"}) {
        // Ctrl+A selects the name already in the box, so that typing replaces it instead of adding
        // to it. Two Tabs lead past one control to the next player box, and after the fourth name
        // the focus must be where Return performs the toss.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // "トス"
    ASSERT_TRUE(form->gameSetup()->isVisible());
    // Down moves from "nothing picked" to the first item in each box. For the receiver that is C,
    // player 2 when counted over both pairs, which is the value MatchFirstReceiver is checked for
    // below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // server: A
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // receiver: C
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // "ラブオールプレイ"
    ASSERT_TRUE(form->court()->isVisible());
    EXPECT_EQ(State().PlayerNames, (std::array<std::string, 4>{"A", "B", "C", "D"}));
    EXPECT_EQ(State().MatchFirstServer, 0);
    EXPECT_EQ(State().MatchFirstReceiver, 2);
    // focusWidget() is asked again for every key. The 21st Return ends the game and the focus
    // moves on, so the following Return starts game 2 without a Tab.
    for (int k = 0; k < 21; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // left wins
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);      // game 2
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);         // to "右の勝ち"
    // The names were typed over the roster's: Esc declines to save them.
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& question) { QTest::keyClick(&question, Qt::Key_Escape); });
    // The answer above is queued before these keys, because a question raised by a key press must
    // be answered before that key press returns.
    for (int k = 0; k < 21; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // pair 1, now right
    EXPECT_EQ(State().GamesWonPair1, 2);
    EXPECT_FALSE(form->court()->nextMatchButton()->isHidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // "次の試合"
    EXPECT_TRUE(form->playerEntry()->isVisible());
}

}  // namespace
}  // namespace mainwindowtest
