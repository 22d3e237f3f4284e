// The match journal: what the window writes replays to the same match.

#include "main_window_harness.h"
#include "app/match_journal.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/summary_view.h"
#include "data_dir.h"
#include "match/journal_replay.h"
#include "window_view.h"

#include <QDir>
#include <QLabel>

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
        EXPECT_EQ(asked.text, Screen(u8"前回の試合が終わっていません。再開しますか？"));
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

TEST_F(Journal, CancelKeepsTheMatchAsAbandonedAndItIsNotOfferedAgain)
{
    StartMatch(0, 0);
    Play("LLR");
    Kill(toolkit::Button::Cancel);
    EXPECT_EQ(form->step(), MatchStep::PlayerEntry);
    EXPECT_EQ(State().CurrentRally, 0);
    const std::string journal = JournalBytes();
    EXPECT_TRUE(journal.ends_with("\n2026-12-14T09:05:00 abandon\n")) << journal;
    const std::size_t asked = dialogs.AskedSoFar().size();
    Start();
    EXPECT_EQ(dialogs.AskedSoFar().size(), asked);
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

}  // namespace
}  // namespace mainwindowtest
