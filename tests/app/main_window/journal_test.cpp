// The match journal: what the window writes replays to the same match.

#include "main_window_harness.h"
#include "app/match_journal.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "match/journal_replay.h"

#include <QDir>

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

}  // namespace
}  // namespace mainwindowtest
