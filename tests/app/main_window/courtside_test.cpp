// Courtside: the scoreboard following the match, the keys that score wherever the focus is,
// and the bounce guard on rally presses.

#include "main_window_harness.h"

#include "app/dialogs/scoring_keys_dialog.h"
#include "app/panels/scoreboard_window.h"
#include "app/toolkit/beep.h"
#include "engine/courts.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QSpinBox>

namespace mainwindowtest {
namespace {

class Courtside : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        previousBeep = toolkit::ReplaceBeep([this] { ++beeps; });
    }
    void TearDown() override
    {
        toolkit::ReplaceBeep(previousBeep);
        MainWindowTest::TearDown();
    }

    ScoreboardWindow::Texts Board()
    {
        QCoreApplication::sendPostedEvents();
        EXPECT_NE(form->scoreboard(), nullptr);
        return form->scoreboard() ? form->scoreboard()->texts() : ScoreboardWindow::Texts{};
    }

    // A key as a clicker sends it, to whatever has the focus.
    void Press(QKeyCombination key, bool autoRepeat = false)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), QString(), autoRepeat);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), QString(), autoRepeat);
        QApplication::sendEvent(target, &release);
    }

    std::pair<int, int> Scores() const
    {
        const engine::RallyRecord& r = form->state().RallyLog[static_cast<std::size_t>(form->state().CurrentRally)];
        return {r.LeftScore, r.RightScore};
    }

    int beeps = 0;
    toolkit::BeepSound previousBeep;
};

TEST_F(Courtside, TheScoreboardFollowsAWholeMatch)
{
    QWidget* focused = QApplication::focusWidget();
    form->scoreboardAction()->trigger();
    ASSERT_NE(form->scoreboard(), nullptr);
    EXPECT_TRUE(form->scoreboard()->isVisible());
    QTest::qWait(50);
    EXPECT_FALSE(form->scoreboard()->isFullScreen());  // one screen: a window of its own
    // It never takes the keyboard from the umpire's window.
    EXPECT_EQ(QApplication::activeWindow(), form.get());
    EXPECT_EQ(QApplication::focusWidget(), focused);

    ScoreboardWindow::Texts board = Board();
    EXPECT_EQ(board.status, QStringLiteral("試合前"));
    EXPECT_EQ(board.names[0][0], QStringLiteral("A"));
    EXPECT_EQ(board.names[1][1], QStringLiteral("D"));
    EXPECT_EQ(board.scores[0], QString());
    EnterPlayers({QStringLiteral("山田"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    EXPECT_EQ(Board().names[0][0], QStringLiteral("山田"));

    form->gameSetup()->setFocus();
    Toss(0, 0);
    form->gameSetup()->loveAllPlayButton()->click();
    board = Board();
    EXPECT_EQ(board.status, QString());
    EXPECT_EQ(board.scores[0], QStringLiteral("0"));
    EXPECT_EQ(board.scores[1], QStringLiteral("0"));
    EXPECT_EQ(board.names[0][1], QStringLiteral("山田"));  // serving from the near (even) court
    EXPECT_EQ(board.server[0], 1);
    EXPECT_EQ(board.server[1], -1);
    EXPECT_EQ(board.gamesWon, QStringLiteral("0 - 0"));

    Play(std::string(11, 'L'));
    board = Board();
    EXPECT_EQ(board.scores[0], QStringLiteral("11"));
    EXPECT_EQ(board.status, QStringLiteral("11点インターバル"));
    EXPECT_EQ(board.countdown, QStringLiteral("60"));
    form->countdownTick();
    EXPECT_EQ(Board().countdown, QStringLiteral("59"));

    Play(std::string(9, 'L'));
    board = Board();
    EXPECT_EQ(board.countdown, QString());
    EXPECT_EQ(board.status, QStringLiteral("ゲームポイント"));

    Play("L");  // game 1: 21-0 to the left pair, the interval before game 2
    board = Board();
    EXPECT_EQ(board.gamesWon, QStringLiteral("1 - 0"));
    EXPECT_EQ(board.gameScores, QStringLiteral("21-0"));
    EXPECT_EQ(board.server[0] + board.server[1], -2);
    EXPECT_EQ(board.status, QStringLiteral("ゲーム間インターバル"));
    EXPECT_EQ(board.countdown, QStringLiteral("120"));

    form->gameSetup()->loveAllPlayButton()->click();
    board = Board();
    EXPECT_EQ(board.gamesWon, QStringLiteral("0 - 1"));  // the winners now at the right
    EXPECT_EQ(board.gameScores, QStringLiteral("0-21"));
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(11, 'L'));  // game 3: the ends change at 11
    board = Board();
    EXPECT_TRUE(board.changeEnds);
    EXPECT_EQ(board.scores[1], QStringLiteral("11"));
    dialogs.AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });  // the typed name not kept
    Play(std::string(10, 'R'));
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    board = Board();
    EXPECT_EQ(board.status, QStringLiteral("試合終了"));
    EXPECT_EQ(board.gameScores, QStringLiteral("0-21\n21-0\n0-21"));
    EXPECT_EQ(board.gamesWon, QStringLiteral("1 - 2"));

    form->court()->nextMatchButton()->click();
    board = Board();
    EXPECT_EQ(board.status, QStringLiteral("試合前"));
    EXPECT_EQ(board.scores[0], QString());
}

// After every rally of a whole three-game match the board says what the umpire's court says.
TEST_F(Courtside, AfterEveryRallyTheBoardShowsWhatTheCourtShows)
{
    form->scoreboardAction()->trigger();
    StartMatch(1, 1);
    const std::array<std::array<engine::Court, 2>, 2> courts{{{engine::LB, engine::LF}, {engine::RF, engine::RB}}};
    const auto check = [&](int rally) {
        SCOPED_TRACE(rally);
        const ScoreboardWindow::Texts board = Board();
        CourtView* court = form->court();
        for (std::size_t e = 0; e < 2; ++e) {
            for (std::size_t k = 0; k < 2; ++k) {
                EXPECT_EQ(board.names[e][k], court->nameLabel(courts[e][k])->text());
                const bool serves = form->step() == MatchStep::RallyPlay && court->serveArrow(courts[e][k])->isVisible();
                EXPECT_EQ(board.server[e] == static_cast<int>(k), serves);
            }
        }
        EXPECT_EQ(board.scores[0], court->leftScore()->caption());
        EXPECT_EQ(board.scores[1], court->rightScore()->caption());
        const QString call = court->callLabel()->isVisible() ? court->callLabel()->text() : QString();
        EXPECT_EQ(board.countdown.isEmpty() ? board.status
                                            : board.status + QStringLiteral("\nあと") + board.countdown + QStringLiteral("秒"),
                  call);
        EXPECT_EQ(board.changeEnds, court->changeEndsNotice()->isVisible());
        // What the board shows, painted part by part, is what a paint of all of it gives.
        ScoreboardWindow* window = form->scoreboard();
        const auto rgb = [](const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); };
        EXPECT_TRUE(rgb(window->screen()->grabWindow(window->winId())) == rgb(window->grab()));
    };
    // Long runs and quick exchanges, so that serves pass both ways and games go to deuce.
    const std::string_view pattern = "LRLLRRLRRLLLRRRLRLRLRLRRLLRLLRRRLLL";
    int rally = 0;
    while (form->step() != MatchStep::MatchOver && rally < 400) {
        if (form->step() == MatchStep::BetweenGames) {
            form->gameSetup()->loveAllPlayButton()->click();
            check(rally);
            continue;
        }
        Play(std::string(1, pattern[static_cast<std::size_t>(rally) % pattern.size()]));
        check(++rally);
    }
    EXPECT_EQ(form->step(), MatchStep::MatchOver);
}

TEST_F(Courtside, TheScoreDigitsFillAThirdOfTheBoardAtAnySize)
{
    form->scoreboardAction()->trigger();
    StartMatch();
    Play(std::string(18, 'L'));
    ScoreboardWindow* board = form->scoreboard();
    for (const QSize size : {QSize(640, 360), QSize(1280, 720), QSize(800, 600), QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(size.width());
        board->resize(size);
        QCoreApplication::sendPostedEvents();
        const QImage image = board->grab().toImage();
        ASSERT_EQ(image.size(), size);
        // The rows that hold white ink of the left score "18".
        const ScoreboardLayout layout = LayOutScoreboard(QSizeF(size));
        const QRect scoreArea = layout.scores[0].toRect();
        int top = -1;
        int bottom = -1;
        for (int y = scoreArea.top(); y <= scoreArea.bottom() && y < size.height(); ++y) {
            for (int x = scoreArea.left(); x <= scoreArea.right(); ++x) {
                if (image.pixelColor(x, y) == QColor(255, 255, 255)) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
            }
        }
        ASSERT_GE(top, 0);
        EXPECT_GE(bottom - top + 1, size.height() / 3);
    }
}

// With one screen the board opened half over the umpire's window, its court included.
TEST(ScoreboardPlace, BesideTheUmpiresWindowWhereItFitsElseBelowItsCourtNeverOverIt)
{
    const QMargins none;
    const QMargins framed(4, 30, 4, 4);
    struct Case {
        const char* why;
        QRect umpire;  // its frame
        QRect room;
        QMargins edges;
        QRect expected;  // the board's own geometry
    };
    const Case cases[] = {
        {"room at the right: as large as it allows", {573, 275, 774, 530}, {0, 0, 1920, 1080}, none, {1355, 275, 565, 317}},
        {"the room at the left larger", {800, 275, 774, 530}, {0, 0, 1920, 1080}, none, {152, 275, 640, 360}},
        {"no room at either side: below", {253, 247, 774, 530}, {0, 0, 1280, 1024}, none, {253, 785, 424, 238}},
        {"no room at either side nor below: above", {253, 400, 774, 530}, {0, 0, 1280, 940}, none, {253, 32, 640, 360}},
        {"the frames' edges kept clear", {573, 275, 774, 530}, {0, 0, 1920, 1080}, framed, {1359, 305, 557, 313}},
        {"no room beside it: over the window below the court", {0, 0, 774, 530}, {0, 0, 800, 600}, none, {134, 240, 640, 360}},
    };
    for (const Case& c : cases) {
        // The court is the top of the client area, below a 22-pixel menu bar.
        const QRect court(c.umpire.left() + c.edges.left() + 1, c.umpire.top() + c.edges.top() + 23, 769, 204);
        const QRect place = ScoreboardPlace(c.umpire, court, c.room, c.edges);
        EXPECT_EQ(place, c.expected) << c.why;
        const QRect frame = place.marginsAdded(c.edges);
        EXPECT_TRUE(c.room.contains(frame)) << c.why;
        EXPECT_FALSE(frame.intersects(court)) << c.why;
        EXPECT_GE(place.width(), 320) << c.why;
        EXPECT_GE(place.height(), 180) << c.why;
    }
}

TEST_F(Courtside, WithOneScreenTheBoardNeverCoversTheCourt)
{
    // The offscreen screen is 800 x 600: no room beside the window.
    form->scoreboardAction()->trigger();
    StartMatch();
    ScoreboardWindow* board = form->scoreboard();
    ASSERT_NE(board, nullptr);
    const QRect court(form->court()->mapToGlobal(QPoint(0, 0)), form->court()->size());
    EXPECT_FALSE(board->frameGeometry().intersects(court));
    EXPECT_TRUE(form->screen()->availableGeometry().contains(board->frameGeometry()));
    EXPECT_EQ(QApplication::activeWindow(), form.get());
}

TEST_F(Courtside, ClosingTheBoardUnticksTheItemAndTheChoiceIsRemembered)
{
    form->scoreboardAction()->trigger();
    EXPECT_NE(ReadFile("sukoran.ini").find("[View]\r\nScoreboard=1"), std::string::npos);
    form->scoreboard()->close();
    EXPECT_FALSE(form->scoreboardAction()->isChecked());
    EXPECT_FALSE(form->scoreboard()->isVisible());
    EXPECT_NE(ReadFile("sukoran.ini").find("Scoreboard=0"), std::string::npos);

    form->scoreboardAction()->trigger();
    dialogs.AnswerBox(toolkit::Button::Ok);  // the close's question
    form->close();
    Start();
    QTest::qWait(50);
    EXPECT_TRUE(form->scoreboardAction()->isChecked());
    ASSERT_NE(form->scoreboard(), nullptr);
    EXPECT_TRUE(form->scoreboard()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), form.get());
}

TEST_F(Courtside, ScoringKeysScoreOnlyInRallyPlayWhereverTheFocusIs)
{
    const QKeyCombination left(Qt::Key_PageUp);
    const QKeyCombination right(Qt::Key_PageDown);
    // Players being entered, the toss: a beep, and nothing else.
    Press(right);
    Press(QKeyCombination(Qt::Key_MediaPrevious));
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(form->step(), MatchStep::PlayerEntry);
    form->playerEntry()->tossButton()->click();
    PickItem(form->gameSetup()->serverBox(), 0);
    PickItem(form->gameSetup()->receiverBox(), 0);
    form->gameSetup()->loveAllPlayButton()->setFocus();
    Press(right);
    EXPECT_EQ(form->step(), MatchStep::Toss);  // never starts the game
    EXPECT_EQ(beeps, 3);
    form->gameSetup()->loveAllPlayButton()->click();

    // In rally play, from any control: the clicker's keys, the media keys, the keyboard's pair.
    form->court()->undoButton()->setFocus();
    Press(left);
    Press(QKeyCombination(Qt::Key_MediaPrevious));
    Press(QKeyCombination(Qt::Key_F7));
    form->court()->rightWinsButton()->setFocus();
    Press(left);
    EXPECT_EQ(Scores(), std::make_pair(4, 0));
    Press(right);
    Press(QKeyCombination(Qt::Key_MediaNext));
    Press(QKeyCombination(Qt::KeypadModifier, Qt::Key_PageDown));  // the keypad's own
    EXPECT_EQ(Scores(), std::make_pair(4, 3));
    Press(QKeyCombination(Qt::Key_F9));  // undo: "レット"
    EXPECT_EQ(Scores(), std::make_pair(4, 2));
    Press(left, true);  // a held key's repeats are no presses
    EXPECT_EQ(Scores(), std::make_pair(4, 2));
    EXPECT_EQ(beeps, 3);

    // A question open: a beep, never an answer or a rally.
    {
        QDialog question(form.get());
        question.setModal(true);
        question.show();
        QApplication::setActiveWindow(&question);
        Press(left);
        EXPECT_EQ(question.result(), 0);
        EXPECT_TRUE(question.isVisible());
    }
    EXPECT_EQ(Scores(), std::make_pair(4, 2));
    EXPECT_EQ(beeps, 4);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    // Between games the keys neither start the next game nor score.
    Play(std::string(17, 'L'));
    ASSERT_EQ(form->step(), MatchStep::BetweenGames);
    Press(left);
    Press(right);
    EXPECT_EQ(form->step(), MatchStep::BetweenGames);
    EXPECT_EQ(beeps, 6);
}

TEST_F(Courtside, ScoringKeysFollowTheEndsAfterTheChangeOfEnds)
{
    StartMatch();
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    for (int i = 0; i < 11; ++i)
        Press(QKeyCombination(Qt::Key_PageUp));
    // The pair that reached 11 is now at the right; the left key scores for the left end.
    EXPECT_TRUE(form->court()->changeEndsNotice()->isVisible());
    EXPECT_EQ(Scores(), std::make_pair(0, 11));
    const int pair1Games = form->state().GamesWonPair1;
    const bool pair1Left = engine::IsLeftEnd(form->state().RallyLog[11].Position[0]);
    Press(QKeyCombination(Qt::Key_PageUp));
    EXPECT_EQ(Scores(), std::make_pair(1, 11));
    EXPECT_EQ(form->session().rallyWinner(12), pair1Left ? 1 : 2);
    EXPECT_EQ(form->state().GamesWonPair1, pair1Games);

    // At the match's end a key neither starts the next match nor scores.
    for (int i = 0; i < 10; ++i)
        Press(QKeyCombination(Qt::Key_PageDown));
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    const int before = beeps;
    form->court()->nextMatchButton()->setFocus();
    Press(QKeyCombination(Qt::Key_PageDown));
    Press(QKeyCombination(Qt::Key_F9));
    EXPECT_EQ(form->step(), MatchStep::MatchOver);
    EXPECT_EQ(beeps, before + 2);
}

TEST_F(Courtside, TheKeyDialogAssignsAKeyRefusesConflictsAndStoresTheKeys)
{
    AnswerDialog<ScoringKeysDialog>([](ScoringKeysDialog& d) {
        QPushButton* slot = d.keyButton(toolkit::ScoringAction::LeftWins, 0);
        slot->click();
        EXPECT_EQ(slot->text(), QStringLiteral("キーを押して下さい"));
        QTest::keyClick(slot, Qt::Key_PageDown);  // right wins has it
        EXPECT_EQ(d.messageLabel()->text(), QStringLiteral("PgDown は「右の勝ち」に割り当て済みです。"));
        QTest::keyClick(slot, Qt::Key_A);
        EXPECT_EQ(d.messageLabel()->text(), QStringLiteral("A は文字の入力に使うため、割り当てられません。"));
        QTest::keyClick(slot, Qt::Key_Return);
        EXPECT_EQ(d.messageLabel()->text(), QStringLiteral("Return は操作に使うキーのため、割り当てられません。"));
        EXPECT_TRUE(d.isVisible());  // Enter did not close it
        QTest::keyClick(slot, Qt::Key_F5);
        EXPECT_EQ(slot->text(), QStringLiteral("F5"));
        EXPECT_EQ(d.messageLabel()->text(), QString());
        // The undo's second slot emptied again after a key, and the guard off.
        QPushButton* undo = d.keyButton(toolkit::ScoringAction::Undo, 1);
        undo->click();
        QTest::keyClick(undo, Qt::Key_Escape);  // stops waiting, changes nothing
        EXPECT_EQ(undo->text(), QStringLiteral("（なし）"));
        d.bounceGuardBox()->setValue(0);
        d.okButton()->click();
    });
    form->scoringKeysAction()->trigger();
    const std::string ini = ReadFile("sukoran.ini");
    EXPECT_NE(ini.find("[Keys]\r\nLeftWins1=F5\r\nBounceGuard=0\r\n"), std::string::npos) << ini;

    StartMatch();
    Press(QKeyCombination(Qt::Key_PageUp));
    EXPECT_EQ(Scores(), std::make_pair(0, 0));
    Press(QKeyCombination(Qt::Key_F5));
    EXPECT_EQ(Scores(), std::make_pair(1, 0));

    // Kept across a start; Cancel changes nothing.
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->close();
    dialogs.AnswerBox(toolkit::Button::Cancel);  // the match is not resumed
    Start();
    EXPECT_EQ(form->scoringKeys().key(toolkit::ScoringAction::LeftWins, 0), QKeyCombination(Qt::Key_F5));
    AnswerDialog<ScoringKeysDialog>([](ScoringKeysDialog& d) {
        d.defaultsButton()->click();
        EXPECT_EQ(d.keyButton(toolkit::ScoringAction::LeftWins, 0)->text(), QStringLiteral("PgUp"));
        EXPECT_EQ(d.bounceGuardBox()->value(), 500);
        d.cancelButton()->click();
    });
    form->scoringKeysAction()->trigger();
    EXPECT_EQ(ReadFile("sukoran.ini"), ini);
}

TEST_F(Courtside, TheBounceGuardIgnoresARallyPressTooSoonAfterTheLast)
{
    struct Case {
        const char* what;
        const char* guard;  // the settings' BounceGuard, null for none
        std::int64_t gap;
        bool taken;
    };
    const Case cases[] = {
        {"500 ms by default: 499 ms later ignored", nullptr, 499, false},
        {"500 ms by default: 501 ms later taken", nullptr, 501, true},
        {"off: at the same moment taken", "0", 0, true},
        {"set to 100: 101 ms later taken", "100", 101, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string ini = "[Option]\r\nPlayersList=" + QFile::encodeName(PathInFolder("players.csv")).toStdString() + "\r\n";
        if (c.guard)
            ini += std::string("[Keys]\r\nBounceGuard=") + c.guard + "\r\n";
        WriteFile("sukoran.ini", ini);
        Start();
        StartMatch();
        // Well after "ラブオールプレイ", by a clock that only goes forward.
        monotonicRuns = false;
        const std::int64_t first = monotonic + 10000;
        monotonic = first;
        Play("L");
        monotonic += c.gap;
        Play("L");  // the button, for the second press of a double click
        EXPECT_EQ(Scores(), std::make_pair(c.taken ? 2 : 1, 0));
        ASSERT_EQ(form->court()->ignoredFlash() != nullptr && form->court()->ignoredFlash()->isVisible(), !c.taken);
        // The same by key, measured from the last press taken.
        monotonic = (c.taken ? monotonic : first) + c.gap;
        Press(QKeyCombination(Qt::Key_PageDown));
        EXPECT_EQ(Scores().second, c.taken ? 1 : 0);
        monotonicRuns = true;
        dialogs.AnswerBox(toolkit::Button::Ok);  // the question of abandoning
        dialogs.AnswerBox(toolkit::Button::Ok);  // the close's question
        form->court()->abandonButton()->click();
        form->close();
    }
}

// A key or Enter held down repeats: a rally button pressed so counts once, whatever the bounce
// guard. A rally press right after "ラブオールプレイ" (a double click or a double Enter on it) is a
// bounce too.
TEST_F(Courtside, AHeldKeyIsOnePressAndAPressOnTheHeelsOfLoveAllIsABounce)
{
    const auto send = [this](QWidget* target, Qt::Key key, QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
        QApplication::sendEvent(target, &event);
    };
    StartMatch();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Space");
        const int before = Scores().first;
        QPushButton* left = form->court()->leftWinsButton();
        left->setFocus();
        send(left, key, QEvent::KeyPress, false);
        for (int repeat = 0; repeat < 5; ++repeat) {
            send(left, key, QEvent::KeyRelease, true);
            send(left, key, QEvent::KeyPress, true);
        }
        send(left, key, QEvent::KeyRelease, false);
        EXPECT_EQ(Scores().first, before + 1);
    }

    struct Case {
        const char* what;
        std::function<void()> loveAll;
        std::int64_t gap;
        bool taken;
    };
    const Case cases[] = {
        {"clicked, then a click 300 ms later", [this] { form->gameSetup()->loveAllPlayButton()->click(); }, 300, false},
        {"Enter, then Enter 300 ms later", [this] { QTest::keyClick(form.get(), Qt::Key_Return); }, 300, false},
        {"clicked, then a click 600 ms later", [this] { form->gameSetup()->loveAllPlayButton()->click(); }, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.AnswerBox(toolkit::Button::Ok);  // the question of abandoning
        form->court()->abandonButton()->click();
        Toss(0, 0);
        monotonicRuns = false;
        monotonic += 10000;
        c.loveAll();
        ASSERT_EQ(form->step(), MatchStep::RallyPlay);
        monotonic += c.gap;
        QTest::keyClick(form.get(), Qt::Key_Return);  // Enter at the start of a game: left wins
        EXPECT_EQ(Scores(), std::make_pair(c.taken ? 1 : 0, 0));
        if (!c.taken) {
            EXPECT_TRUE(form->court()->ignoredFlash() != nullptr && form->court()->ignoredFlash()->isVisible());
        }
        monotonicRuns = true;
    }
}

// The Enter or click that answers a question, doubled by a hurried umpire, must not score: the
// press on its heels is a bounce, whichever question it was.
TEST_F(Courtside, APressOnTheHeelsOfAnAnsweredQuestionIsABounce)
{
    struct Case {
        const char* what;
        std::function<void()> ask;
        std::function<void()> press;
        std::int64_t gap;
        bool taken;
    };
    const auto abandonDeclined = [this] {
        dialogs.AnswerBox(toolkit::Button::Cancel);
        form->court()->abandonButton()->click();
    };
    const auto enter = [this] { QTest::keyClick(form.get(), Qt::Key_Return); };
    const auto resumed = [this] {
        dialogs.AnswerBox(toolkit::Button::Ok);  // the match killed in the middle, resumed
        Start();
    };
    const auto click = [this] { Play("L"); };
    const Case cases[] = {
        {"試合中止 declined, Enter 300 ms later", abandonDeclined, enter, 300, false},
        {"試合中止 declined, Enter 600 ms later", abandonDeclined, enter, 600, true},
        {"the match resumed after a kill, a click 300 ms later", resumed, click, 300, false},
        {"the match resumed after a kill, a click 600 ms later", resumed, click, 600, true},
    };
    StartMatch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->court()->leftWinsButton()->setFocus();
        monotonicRuns = false;
        monotonic += 10000;
        c.ask();
        ASSERT_EQ(form->step(), MatchStep::RallyPlay);
        const int before = Scores().first;
        monotonic += c.gap;
        c.press();
        EXPECT_EQ(Scores().first, before + (c.taken ? 1 : 0));
        if (!c.taken) {
            EXPECT_TRUE(form->court()->ignoredFlash() != nullptr && form->court()->ignoredFlash()->isVisible());
        }
        monotonicRuns = true;
    }
}

// Keys the settings file names that cannot score, or that another slot has, are told once at
// the start, naming each; the first slot keeps the key, the others keep their own defaults.
TEST_F(Courtside, KeysFromTheFileThatCollideOrCannotScoreAreToldAndLeftOut)
{
    WriteFile("sukoran.ini", "[Option]\r\nPlayersList=" + QFile::encodeName(PathInFolder("players.csv")).toStdString()
                                 + "\r\n[Keys]\r\nLeftWins1=PgDown\r\nRightWins2=A\r\n");
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    EXPECT_EQ(dialogs.AskedSoFar()[0].message.text,
              Screen(u8"設定ファイルの [Keys] の次のキーは使えないため、キー設定の元のキーを使います。\n"
                     u8"右の勝ち 1「PgDown」：左の勝ち と同じキーです\n"
                     u8"右の勝ち 2「A」：文字の入力に使うキーです"));
    StartMatch();
    Press(QKeyCombination(Qt::Key_PageDown));
    EXPECT_EQ(Scores(), std::make_pair(1, 0));
    Press(QKeyCombination(Qt::Key_MediaNext));
    EXPECT_EQ(Scores(), std::make_pair(1, 1));
    // The file keeps what it says until the key dialog changes it.
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->close();
    EXPECT_NE(ReadFile("sukoran.ini").find("LeftWins1=PgDown\r\nRightWins2=A\r\n"), std::string::npos);
}

TEST_F(Courtside, UndoIsNeverGuardedAndAPressAfterItIsTaken)
{
    StartMatch();
    monotonicRuns = false;
    monotonic = 10000;
    Play("L");
    monotonic += 100;
    Press(QKeyCombination(Qt::Key_F9));  // the wrong end pressed: taken back at once
    EXPECT_EQ(Scores(), std::make_pair(0, 0));
    monotonic += 100;
    Play("R");
    EXPECT_EQ(Scores(), std::make_pair(0, 1));
    monotonicRuns = true;
}

}  // namespace
}  // namespace mainwindowtest
