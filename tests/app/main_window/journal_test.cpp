// The match journal: what the window writes replays to the same match.

#include "main_window_harness.h"
#include "app/match_journal.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "data_dir.h"
#include "match/journal_replay.h"
#include "window_view.h"

#include "tests/support/system_limits.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollBar>

#include <optional>
#include <sys/stat.h>

namespace mainwindowtest {
namespace {

class Journal : public MainWindowTest {
protected:
    std::string JournalBytes() const
    {
        const QStringList names = QDir(folder.filePath(QStringLiteral("matches")))
                                      .entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
        if (names.isEmpty())
            return "(none)";
        QFile file(QDir(folder.filePath(QStringLiteral("matches"))).filePath(names.last()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    QString MatchesFolder() const { return folder.filePath(QStringLiteral("matches")); }

    QStringList MatchFiles() const
    {
        return QDir(MatchesFolder()).entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // The window goes without a close, as when the program is killed; the next start offers
    // the match and `answer` is given.
    void Kill(toolkit::Button answer = toolkit::Button::Ok)
    {
        const std::size_t before = dialogs.AskedSoFar().size();
        dialogs.AnswerBox(answer);
        Start();
        ASSERT_EQ(dialogs.AskedSoFar().size(), before + 1);
        const auto& asked = dialogs.AskedSoFar().back().message;
        // The question, then the match it is about.
        EXPECT_TRUE(asked.text.startsWith(Screen(u8"前回の試合が終わっていません。再開しますか？\n\nA・B　対　C・D\n")))
            << asked.text.toStdString();
        EXPECT_EQ(asked.defaultButton, toolkit::Button::Ok);
    }

    // Killed and resumed, the window shows exactly what it showed.
    void KillAndResume(const char* when)
    {
        SCOPED_TRACE(when);
        const std::string before = windowview::ViewOf(*form);
        Kill();
        EXPECT_EQ(windowview::ViewOf(*form), before);
    }

    std::string Fixture(const char* name) const
    {
        QFile file(DataDir() + QLatin1Char('/') + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll().toStdString();
    }

    // The journal replayed on a fresh session ends where the window is.
    void ExpectReplayMatchesTheWindow()
    {
        match::MatchSession replayed;
        const match::Replay replay = match::ReplayJournal(JournalBytes(), replayed);
        EXPECT_EQ(replay.problem, journal::ReadProblem::None);
        EXPECT_EQ(replay.refusal, match::Refusal::None) << "line " << replay.line << "\n" << JournalBytes();
        EXPECT_EQ(replayed.step(), form->step()) << JournalBytes();
        EXPECT_TRUE(replayed.state() == State());
        for (int row = 0; row < sheet::RowCount; ++row) {
            for (int column = 0; column < sheet::ColumnCount; ++column)
                EXPECT_EQ(replayed.sheet().Cell(column, row), form->sheet().Cell(column, row)) << column << "," << row;
        }
        EXPECT_EQ(replayed.call(), form->session().call());
        EXPECT_TRUE(replayed.summary() == form->session().summary());
    }
};

TEST_F(Journal, AMatchWithATypedNameReplaysToTheSameMatch)
{
    form->playerEntry()->playerBox(0)->setFocus();
    form->playerEntry()->playerBox(0)->lineEdit()->selectAll();
    Type(form->playerEntry()->playerBox(0)->lineEdit(), QStringLiteral("Ann"));
    Toss(0, 0);
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'L'));
    ExpectReplayMatchesTheWindow();
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(20, 'R'));
    ExpectReplayMatchesTheWindow();
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { q.noButton()->click(); });
    Play("R");
    ExpectReplayMatchesTheWindow();
}

// The match of the score-file test "two games to one", killed after each kind of press and at
// every step, resumed each time, and saved: the same file as the match played straight through.
TEST_F(Journal, AMatchKilledAtEveryStepResumesAsItWasAndSavesTheSameSheet)
{
    form->playerEntry()->tossButton()->click();
    KillAndResume("toss, nothing picked");
    form->gameSetup()->swapEndsButton()->click();
    form->gameSetup()->swapEndsButton()->click();
    PickItem(form->gameSetup()->serverBox(), 0);
    KillAndResume("toss, server picked");
    form->playerEntry()->oneGameMatchBox()->click();
    form->playerEntry()->oneGameMatchBox()->click();
    PickItem(form->gameSetup()->receiverBox(), 0);
    KillAndResume("toss, receiver picked");
    form->gameSetup()->loveAllPlayButton()->click();
    KillAndResume("love all");
    Play(std::string(11, 'L'));
    KillAndResume("the interval at 11");
    Play("LRU");
    KillAndResume("after an undo");
    Play(std::string(9, 'L'));
    KillAndResume("between games, counting down");
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'L'));
    PickItem(form->gameSetup()->serverBox(), 1);
    PickItem(form->gameSetup()->receiverBox(), 1);
    KillAndResume("between games, the next server and receiver picked");
    form->gameSetup()->loveAllPlayButton()->click();
    clock = {QDate(2026, 12, 14), QTime(10, 2, 40)};
    Play(std::string(11, 'L'));
    ASSERT_FALSE(form->court()->changeEndsNotice()->isHidden());
    KillAndResume("the ends changed at 11 in game 3");
    Play(std::string(10, 'R'));
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    // A finished match is not offered again.
    const std::string before = windowview::ViewOf(*form);
    const std::size_t asked = dialogs.AskedSoFar().size();
    Start();
    EXPECT_EQ(dialogs.AskedSoFar().size(), asked);
    EXPECT_EQ(form->step(), MatchStep::PlayerEntry);
}

// The court and the files came back, but the sheet was scrolled elsewhere and the focus was
// back on its first control: both come back as they were, the bar dragged by hand included.
TEST_F(Journal, AResumeBetweenGamesBringsBackTheSheetsScrollAndTheFocus)
{
    StartMatch();
    std::string deuce;
    for (int k = 0; k < 25; ++k)
        deuce += "LR";
    Play(deuce + "LL");  // 27-25 after 52 rallies: the sheet has scrolled
    ASSERT_EQ(form->step(), MatchStep::BetweenGames);
    QScrollBar* bar = form->scoreSheet()->scrollBar();
    ASSERT_GT(bar->value(), 3 * sheet::ScrollSmallStep);
    bar->setValue(bar->value() - 2 * sheet::ScrollSmallStep);  // dragged back a little
    const int scrolled = bar->value();
    form->gameSetup()->receiverBox()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::sendPostedEvents();

    KillAndResume("between games");
    EXPECT_EQ(form->scoreSheet()->scrollBar()->value(), scrolled);
    EXPECT_EQ(QApplication::focusWidget(), form->gameSetup()->receiverBox());
}

TEST_F(Journal, AResumeInAGameBringsBackTheFocusOnTheButtonLastClicked)
{
    StartMatch();
    Play("LLR");
    QTest::mouseClick(form->court()->rightWinsButton(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form->court()->rightWinsButton());
    QCoreApplication::sendPostedEvents();
    Kill();
    EXPECT_EQ(State().CurrentRally, 4);
    EXPECT_EQ(QApplication::focusWidget(), form->court()->rightWinsButton());
    // A press with the focus on it scores where it did.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(State().CurrentRally, 5);
}

// The view is written once each press has been painted: killed before that, the file holds the
// view of a press before and is not applied; nor is one of another journal or one that does
// not read. The window is then as the match draws it.
TEST_F(Journal, AViewFileOfOtherPressesOrAnotherJournalIsNotApplied)
{
    StartMatch();
    Play(std::string(20, 'L') + std::string(20, 'R') + "LRLR");
    form->court()->undoButton()->setFocus();
    QCoreApplication::sendPostedEvents();
    const QString view = QDir(MatchesFolder()).filePath(QStringLiteral(".view"));
    QFile file(view);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    ASSERT_TRUE(written.contains("focus court/undoButton\n")) << written.toStdString();

    // As a window drawn from the journal alone shows it.
    QFile::remove(view);
    Kill();
    const int drawn = form->scoreSheet()->scrollBar()->value();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    const QString focused = QApplication::focusWidget()->objectName();
    ASSERT_NE(focused, QStringLiteral("undoButton"));
    struct Case {
        const char* why;
        QByteArray bytes;
    };
    const QString journal = QString::fromLatin1(written).section(QLatin1Char('\n'), 1, 1).section(QLatin1Char(' '), 1);
    const Case cases[] = {
        {"written before the last press", QByteArray(written).replace("presses ", "presses 1")},
        {"of another journal", QByteArray(written).replace(journal.toLatin1(), "20260101_000000.journal")},
        {"cut short", written.left(written.size() - 3)},
        {"a line too many", written + "scroll 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        WriteFile("matches/.view", c.bytes.toStdString());
        Kill();
        EXPECT_EQ(form->scoreSheet()->scrollBar()->value(), drawn);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), focused);
    }
    WriteFile("matches/.view", written.toStdString());
    Kill();
    EXPECT_EQ(QApplication::focusWidget(), form->court()->undoButton());
}

TEST_F(Journal, AResumedMatchFinishesAndSavesTheSheetOfTheMatchPlayedStraightThrough)
{
    StartMatch(0, 0);
    Play(std::string(21, 'L'));
    Kill();
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(15, 'L'));
    Kill();
    Play(std::string(6, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    clock = {QDate(2026, 12, 14), QTime(10, 2, 40)};
    Play(std::string(11, 'L'));
    Kill();
    Play(std::string(10, 'R'));
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("match.txt"), 0});
    form->saveScoreSheetAction()->trigger();
    EXPECT_EQ(ReadFile("match.txt"), Fixture("main_window/two_games_to_one.txt"));
}

// Cancel only puts the question off: the journal gets no line, and the match is offered at
// every start until it is resumed or abandoned in the window.
TEST_F(Journal, CancelLeavesTheMatchUnfinishedAndItIsOfferedAgain)
{
    StartMatch(0, 0);
    Play("LLR");
    const std::string journal = JournalBytes();
    const std::string view = windowview::ViewOf(*form);
    Kill(toolkit::Button::Cancel);
    EXPECT_EQ(form->step(), MatchStep::PlayerEntry);
    EXPECT_EQ(State().CurrentRally, 0);
    EXPECT_EQ(JournalBytes(), journal);
    Kill(toolkit::Button::Cancel);
    EXPECT_EQ(JournalBytes(), journal);
    Kill();
    EXPECT_EQ(windowview::ViewOf(*form), view);
}

TEST_F(Journal, AnUnfinishedMatchIsOfferedAgainUntilItIsAnswered)
{
    StartMatch(0, 0);
    Play("LLR");
    const std::string view = windowview::ViewOf(*form);
    Kill();
    Kill();  // resumed, then killed again at once: the same window
    EXPECT_EQ(windowview::ViewOf(*form), view);
}

// The time left is the interval's length less the time since the press that started it, by the
// clock: ticks are not journaled.
TEST_F(Journal, AnIntervalCountingDownResumesWithTheTimeTheClockLeaves)
{
    StartMatch(0, 0);
    Play(std::string(11, 'L'));  // the 60-second interval at 11
    clock = clock.addSecs(25);
    Kill();
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"11点インターバル\nあと35秒"));
    EXPECT_TRUE(form->countdownTimer()->isActive());
    form->countdownTick();
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"11点インターバル\nあと34秒"));

    clock = clock.addSecs(40);
    Kill();
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"インターバル終了"));
    EXPECT_FALSE(form->countdownTimer()->isActive());
    Play("L");
    EXPECT_EQ(State().CurrentRally, 12);
}

// The question names the match: the players, where it stands (pair 1's points first whatever
// end pair 1 is at) and when it was last pressed.
TEST_F(Journal, TheResumeQuestionNamesTheMatchAndWhereItStands)
{
    struct Case {
        const char* what;
        std::function<void()> play;
        const char8_t* where;
    };
    const Case cases[] = {
        {"at the toss", [this] { Toss(0, 0); }, u8"トスの途中"},
        {"in game 1", [this] { StartMatch(0, 0); Play("LLRL"); }, u8"第1ゲーム 3-1"},
        {"between games", [this] { StartMatch(0, 0); Play(std::string(21, 'L')); }, u8"第2ゲームの前（ゲーム 1-0）"},
        {"in game 2, pair 1 at the right",
         [this] {
             StartMatch(0, 0);
             Play(std::string(21, 'L'));
             form->gameSetup()->loveAllPlayButton()->click();
             clock = clock.addSecs(150);
             Play("LRR");
         },
         u8"第2ゲーム 2-1（ゲーム 1-0）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        QDir(MatchesFolder()).removeRecursively();
        clock = QDateTime(QDate(2026, 12, 14), QTime(9, 5));
        Start();
        c.play();
        const QString last = clock.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
        dialogs.AnswerBox(toolkit::Button::Cancel);
        Start();
        ASSERT_FALSE(dialogs.AskedSoFar().empty());
        EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
                  Screen(u8"前回の試合が終わっていません。再開しますか？\n\nA・B　対　C・D\n") + Screen(c.where)
                      + Screen(u8"\n最後の記録 ") + last);
    }
}

const std::string TossLines =
    "sukoran-journal 1\n"
    "2026-12-14T09:05:00 toss 21 0 T1 A 0 T1 T1 B 1 T1 T2 C 2 T2 T2 D 3 T2\n"
    "2026-12-14T09:05:00 intervals 60 120 120\n";

// A journal that cannot be resumed is told at start-up, kept (aside, so that it is not offered
// again, unless it is only too new for this program) and the program starts fresh.
TEST_F(Journal, AJournalThatCannotBeResumedIsToldAndKept)
{
    struct Case {
        const char* what;
        std::string bytes;  // empty: made by `make`
        std::function<void(const QString&)> make;
        QString message;  // %1 the journal's path, %2 the name it is kept under
        bool setAside;
    };
    const QString unreadable = Screen(u8"試合の記録 %1 は読めません。%2 として残し、新しい試合を始めます。");
    const Case cases[] = {
        {"not a journal", "garbage\n", {},
         Screen(u8"試合の記録 %1 の 1 行目「garbage」は読めません。%2 として残し、新しい試合を始めます。"), true},
        {"a bad line with lines after it", TossLines + "2026-12-14T09:05:00 jump\n2026-12-14T09:05:00 ends\n", {},
         Screen(u8"試合の記録 %1 の 4 行目「2026-12-14T09:05:00 jump」は読めません。%2 として残し、新しい試合を始めます。"),
         true},
        {"a rally before love all",
         TossLines + "2026-12-14T09:05:00 server 0\n2026-12-14T09:05:00 rally L\n", {},
         Screen(u8"試合の記録 %1 の 5 行目「2026-12-14T09:05:00 rally L」は試合の規則に合いません（この場面ではできない操作です）。%2 として残し、新しい試合を始めます。"),
         true},
        {"a receiver from the server's own pair",
         TossLines + "2026-12-14T09:05:00 server 0\n2026-12-14T09:05:00 receiver 1\n", {},
         Screen(u8"試合の記録 %1 の 5 行目「2026-12-14T09:05:00 receiver 1」は試合の規則に合いません（そのサーバーまたはレシーバーは選べません）。%2 として残し、新しい試合を始めます。"),
         true},
        // What the line holds is cut to a length a message can show, its controls made visible.
        {"a long line of controls and bytes that are no text",
         "sukoran-journal 1\n\t\x80" + std::string(300, 'x') + "\n" + TossLines.substr(18), {},
         Screen(u8"試合の記録 %1 の 2 行目「\ufffd\ufffd") + QString(58, QLatin1Char('x'))
             + Screen(u8"…」は読めません。%2 として残し、新しい試合を始めます。"),
         true},
        {"a newer version", "sukoran-journal 2\nwhatever\n", {},
         Screen(u8"試合の記録 %1 は新しい版のスコランで書かれたため、読めません。"), false},
        {"a FIFO", {}, [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); },
         unreadable, true},
        {"a folder", {}, [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, unreadable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(MatchesFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(MatchesFolder()));
        const QString path = QDir(MatchesFolder()).filePath(QStringLiteral("20261213_100000.journal"));
        if (c.make) {
            c.make(path);
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
        }
        const std::size_t asked = dialogs.AskedSoFar().size();
        dialogs.AnswerBox(toolkit::Button::Ok);
        const testsupport::HangGuard guard(10);
        Start();
        ASSERT_EQ(dialogs.AskedSoFar().size(), asked + 1);
        const QString aside = QStringLiteral("20261213_100000.journal.unreadable");
        EXPECT_EQ(dialogs.AskedSoFar().back().message.text, c.setAside ? c.message.arg(path, aside) : c.message.arg(path));
        EXPECT_EQ(MatchFiles(), QStringList{c.setAside ? aside : QStringLiteral("20261213_100000.journal")});
        if (!c.bytes.empty()) {
            QFile kept(QDir(MatchesFolder()).filePath(MatchFiles().value(0)));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll().toStdString(), c.bytes);
        }
        EXPECT_EQ(form->step(), MatchStep::PlayerEntry);
    }
}

// The journal's folder cannot be written: the umpire is told once, the match goes on, and the
// lines are written at the first press after the folder can be written again.
TEST_F(Journal, AJournalThatCannotBeWrittenIsToldOnceAndWrittenWhenItCanBe)
{
    ASSERT_TRUE(QDir().mkpath(MatchesFolder()));
    ASSERT_TRUE(QFile::setPermissions(MatchesFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    std::optional<testsupport::PermissionsHoldForRoot> hold;
    hold.emplace();
    ASSERT_TRUE(hold->Hold());

    const std::size_t asked = dialogs.AskedSoFar().size();
    dialogs.AnswerBox(toolkit::Button::Ok);
    StartMatch(0, 0);
    Play("LLR");
    ASSERT_EQ(dialogs.AskedSoFar().size(), asked + 1);
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
              Screen(u8"試合の記録を ") + MatchesFolder()
                  + Screen(u8" に書き込めません。試合はこのまま続けられます。次の操作のときに、もう一度書き込みます。"));
    EXPECT_EQ(State().CurrentRally, 3);
    EXPECT_TRUE(MatchFiles().isEmpty());

    hold.reset();
    ASSERT_TRUE(QFile::setPermissions(MatchesFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    Play("L");
    const std::string view = windowview::ViewOf(*form);
    Kill();
    EXPECT_EQ(windowview::ViewOf(*form), view);
}

// A kill can cut the journal anywhere: every cut resumes to the match as it was after one of its
// presses, never to anything else, and never fails.
TEST_F(Journal, AJournalCutAtAnyByteResumesToTheMatchAfterOneOfItsPresses)
{
    StartMatch(0, 0);
    std::vector<std::string> views{windowview::ViewOf(*form)};
    for (const char rally : std::string("LLRLURR")) {
        Play(std::string(1, rally));
        views.push_back(windowview::ViewOf(*form));
    }
    const std::string whole = JournalBytes();
    const QString path = QDir(MatchesFolder()).filePath(MatchFiles().value(0));
    const std::size_t tossEnd = whole.find('\n', whole.find('\n') + 1) + 1;
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.data(), static_cast<qint64>(cut));
        file.close();
        const std::size_t asked = dialogs.AskedSoFar().size();
        // Cut before the toss's line was whole, the journal holds no press: nothing to offer.
        const bool offered = cut >= tossEnd;
        if (offered)
            dialogs.AnswerBox(toolkit::Button::Ok);
        Start();
        ASSERT_EQ(dialogs.AskedSoFar().size(), asked + (offered ? 1 : 0));
        if (!offered) {
            EXPECT_EQ(form->step(), MatchStep::PlayerEntry);
            continue;
        }
        ASSERT_TRUE(dialogs.AskedSoFar().back().message.text.startsWith(Screen(u8"前回の試合が終わっていません。再開しますか？\n")));
        if (form->step() == MatchStep::RallyPlay)
            EXPECT_NE(std::find(views.begin(), views.end(), windowview::ViewOf(*form)), views.end());
        else
            EXPECT_EQ(form->step(), MatchStep::Toss);
    }
}

}  // namespace
}  // namespace mainwindowtest
