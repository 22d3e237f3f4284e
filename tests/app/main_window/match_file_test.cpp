// "試合データを書き出す": the match file written for the match on the screen from the file menu
// and for a past match from the list, read back as the same match; a write that fails is told
// and leaves no file.

#include "main_window_harness.h"
#include "app/dialogs/past_matches_dialog.h"
#include "matchjson/match_json.h"
#include "sheet/score_file.h"
#include "data_dir.h"

#include "tests/support/system_limits.h"

#include <QDir>

#include <optional>

namespace mainwindowtest {
namespace {

// Plays a scripted match by clicking, writes it through the file menu or the past matches list,
// and reads the file back with ReadMatchJson. The session read is turned into score file bytes and
// compared with a stored fixture, so one comparison covers its state, teams, sheet and summary.
// Answers to dialogs are queued before the click that opens them, and the base class fails a test
// that leaves one unused. The clock starts at 09:05 and is moved to 10:02:40 before the last game.
class MatchFile : public MainWindowTest {
protected:
    std::string Fixture(const char* name) const
    {
        QFile file(DataDir() + QLatin1Char('/') + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll().toStdString();
    }

    // The file written, read back; its sheet must be the fixture's.
    void ExpectTheTwoGamesToOneMatch(const char* name)
    {
        // ReadFile gives "(missing)" when there is no such file, which is not JSON, so an export
        // that wrote nothing stops at the next assertion.
        const matchjson::MatchRead read = matchjson::ReadMatchJson(ReadFile(name));
        ASSERT_EQ(read.problem, matchjson::ReadProblem::None) << read.where;
        const match::MatchSession& s = read.session;
        EXPECT_EQ(sheet::ScoreFileBytes(s.state(), s.teams(), s.sheet(), s.summary()),
                  Fixture("main_window/two_games_to_one.txt"));
    }

    static std::string ScoreFile(const match::MatchSession& s)
    {
        return sheet::ScoreFileBytes(s.state(), s.teams(), s.sheet(), s.summary());
    }
};

TEST_F(MatchFile, TheItemFollowsThePastMatchesAndIsOfferedExactlyWhenTheSheetIs)
{
    EXPECT_EQ(form->exportMatchAction()->text(), Screen(u8"試合データを書き出す(&J)..."));
    // Each call checks that the two actions agree and returns the shared answer, so the caller
    // also pins which answer it is.
    const auto offered = [this] {
        EXPECT_EQ(form->exportMatchAction()->isEnabled(), form->saveScoreSheetAction()->isEnabled());
        return form->exportMatchAction()->isEnabled();
    };
    EXPECT_FALSE(offered());
    StartMatch(0, 0);
    EXPECT_FALSE(offered());
    FinishTwoGamesToOne();
    EXPECT_TRUE(offered());
    // The last game ended 21-0, 11 points at the left and 10 at the right after the change of
    // ends. Undo leaves 20, so a single "R" ends the match again.
    form->undoLastRallyAction()->trigger();  // the end taken back
    EXPECT_FALSE(offered());
    Play("R");
    EXPECT_TRUE(offered());
    form->court()->nextMatchButton()->click();
    EXPECT_FALSE(offered());
}

TEST_F(MatchFile, TheFinishedMatchIsWrittenAsJsonThatReadsBackAsTheMatchOnTheScreen)
{
    StartMatch(0, 0);
    FinishTwoGamesToOne();
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("match.json"), 0});
    form->exportMatchAction()->trigger();

    const auto& asked = dialogs.AskedSoFar().back().file;
    EXPECT_EQ(QDir(asked.folder), QDir(folder.path()));
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].name, QStringLiteral("JSON"));
    EXPECT_EQ(asked.filters[0].pattern, QStringLiteral("*.json"));
    // The proposed name carries the time at which the match began, 09:05, although the clock
    // stands at 10:02:40 when the file is written.
    EXPECT_EQ(asked.fileName, QStringLiteral("20261214_0905.json"));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("json"));
    EXPECT_TRUE(asked.confirmOverwrite);

    ExpectTheTwoGamesToOneMatch("match.json");
    const matchjson::MatchRead read = matchjson::ReadMatchJson(ReadFile("match.json"));
    EXPECT_TRUE(read.session.state() == form->session().state());
    EXPECT_TRUE(read.session.sheet() == form->session().sheet());
    // Writing the match file is not saving the sheet.
    EXPECT_FALSE(form->session().sheetSaved());
}

TEST_F(MatchFile, AMatchResumedAfterARestartIsWrittenFromItsToss)
{
    // The presses before the restart come from the journal, those after from the window.
    StartMatch(0, 0);
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    Play("LL");
    dialogs.AnswerBox(toolkit::Button::Ok);  // resume
    Start();
    ASSERT_EQ(form->step(), MatchStep::RallyPlay);
    // Two rallies of the second game came before the restart, and 2 + 19 = 21 ends it.
    Play(std::string(19, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    // The clock belongs to the test and outlives the restarted window; it must be moved here as in
    // FinishTwoGamesToOne for the match to equal the fixture.
    clock = {QDate(2026, 12, 14), QTime(10, 2, 40)};
    Play(std::string(11, 'L') + std::string(10, 'R'));
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("match.json"), 0});
    form->exportMatchAction()->trigger();

    ExpectTheTwoGamesToOneMatch("match.json");
}

TEST_F(MatchFile, AReadOnlyFolderIsToldAsTheSheetsSaveTellsItAndLeavesNoFile)
{
    StartMatch(0, 0);
    FinishTwoGamesToOne();
    const QString out = PathInFolder("out");
    ASSERT_TRUE(QDir().mkdir(out));
    // The folder can still be entered and listed, but no file can be created in it.
    ASSERT_TRUE(QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Root passes over permission bits, which would let the write succeed. The optional lets the
    // hold end straight after the export.
    std::optional<testsupport::PermissionsHoldForRoot> hold;
    hold.emplace();
    ASSERT_TRUE(hold->Hold());
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("out/match.json"), 0});
    dialogs.AnswerBox(toolkit::Button::Ok);
    const std::size_t from = dialogs.AskedSoFar().size();
    form->exportMatchAction()->trigger();
    hold.reset();
    QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const auto& asked = dialogs.AskedSoFar();
    ASSERT_EQ(asked.size(), from + 2);  // the save dialog, then the error
    EXPECT_EQ(asked.back().message.icon, toolkit::Icon::Error);
    EXPECT_EQ(asked.back().message.text, Screen(u8"ファイル ") + PathInFolder("out/match.json") + Screen(u8" を作成できません"));
    // Hidden entries count too, so a leftover whose name begins with a dot would be found.
    EXPECT_TRUE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_TRUE(form->exportMatchAction()->isEnabled());
}

TEST_F(MatchFile, APastMatchIsWrittenFromTheListAsItStoodAtItsEnd)
{
    StartMatch(0, 0);
    FinishTwoGamesToOne();
    // The finished match leaves the screen, so its data can only come from the list.
    form->court()->nextMatchButton()->click();
    dialogs.AnswerDialog([this](QDialog& dialog) {
        auto* d = dynamic_cast<PastMatchesDialog*>(&dialog);
        EXPECT_NE(d, nullptr);
        if (d == nullptr)
            return dialog.result();
        EXPECT_TRUE(d->exportButton()->isEnabled());
        // Queued while the list is open, because the export button asks its question from inside
        // that dialog.
        dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("past.json"), 0});
        d->exportButton()->click();
        d->closeButton()->click();
        return d->result();
    });
    form->pastMatchesAction()->trigger();

    EXPECT_EQ(dialogs.AskedSoFar().back().file.fileName, QStringLiteral("20261214_0905.json"));
    ExpectTheTwoGamesToOneMatch("past.json");
}

}  // namespace
}  // namespace mainwindowtest
