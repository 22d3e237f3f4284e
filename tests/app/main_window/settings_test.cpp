// Start-up from the settings file beside the program, and the question and the write at close.

#include "main_window_harness.h"
#include "app/dialogs/intervals_dialog.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/toolkit/number_box.h"

#include <QDir>

namespace mainwindowtest {
namespace {

// Each answer is queued in `dialogs` before the action that opens the dialog, because the code
// under test asks its question while `trigger()` or `close()` is still running. Answers are taken
// in the order they were queued.
class Settings : public MainWindowTest {
protected:
    // `thenError`: the write that follows the dialog fails and is reported.
    void SetIntervalInTheDialog(const QString& seconds, bool thenError = false)
    {
        // Selecting all first makes the typed digits replace the old value. Without it, typing 30
        // into a box that shows 60 would leave a number with both sets of digits.
        AnswerDialog<IntervalsDialog>([seconds](IntervalsDialog& d) {
            d.elevenPointBox()->setFocus();
            d.elevenPointBox()->selectAll();
            QTest::keyClicks(d.elevenPointBox(), seconds);
            d.okButton()->click();
        });
        // The error box comes after the intervals dialog, so its answer is queued second. It is
        // queued just for the failing case, where a box is expected.
        if (thenError)
            dialogs.AnswerBox(toolkit::Button::Ok);
        form->setIntervalsAction()->trigger();
    }

    bool IniHolds(const std::string& line) const
    {
        // The line end is part of the search, so "ElevenPoint=30" is not found in
        // "ElevenPoint=300". A missing file reads as "(missing)" and therefore gives false.
        return ReadFile("sukoran.ini").find(line + "\r\n") != std::string::npos;
    }

    // Closes the main window as the umpire does, answering the question.
    bool CloseAnswering(toolkit::Button answer)
    {
        // The count taken here is the index of the question about to be asked. It still finds the
        // question if another box follows it during the close.
        const std::size_t before = dialogs.AskedSoFar().size();
        dialogs.AnswerBox(answer);
        const bool closed = form->close();
        // A function that returns a value cannot use ASSERT, so this check lets the run go on. If
        // nothing was asked, `at(before)` throws instead of reading past the end.
        EXPECT_GT(dialogs.AskedSoFar().size(), before);
        const auto& asked = dialogs.AskedSoFar().at(before).message;
        EXPECT_EQ(asked.text, Screen(u8"プログラムを終了して良いですか？"));
        EXPECT_EQ(asked.caption, Screen(u8"確認"));
        EXPECT_EQ(asked.defaultButton, toolkit::Button::Ok);
        return closed;
    }
};

TEST_F(Settings, FirstStartUsesTheDefaultsAndWritesTheFileOnlyAtAConfirmedClose)
{
    StartAsFirstTime();
    EXPECT_EQ(State().IntervalMidGame, 60);
    EXPECT_EQ(State().IntervalInterGame, 120);
    EXPECT_EQ(State().IntervalBeforeFinal, 120);
    // Folder settings are compared as encoded bytes with a closing slash, which is how the program
    // holds them and how they appear in the file.
    const std::string folderPath = QFile::encodeName(folder.path()).toStdString() + "/";
    EXPECT_EQ(form->paths().exeDir, folderPath);
    EXPECT_EQ(form->scoreFolder(), folderPath);
    EXPECT_EQ(form->paths().settingsFile, folderPath + "sukoran.ini");
    EXPECT_EQ(form->paths().helpFile, folderPath + "sukoran.hlp");
    // `ReadFile` gives "(missing)" for a file that does not exist, so this shows that the start
    // alone wrote nothing.
    EXPECT_EQ(ReadFile("sukoran.ini"), "(missing)");

    // The state is changed directly, not through the dialog, so nothing is written at this point
    // and the close has to notice that 45 differs from the 60 it started with.
    State().IntervalMidGame = 45;
    ASSERT_TRUE(CloseAnswering(toolkit::Button::Ok));
    // The whole file is compared, so the order of sections and keys and the CRLF line ends count
    // too. There is no Scoring line, as the scoring was not changed in this run.
    const std::string expected = "[Option]\r\nPlayersList=" + form->rosterPath()
        + "\r\nScoreSaveDirectory=" + folderPath
        + "\r\n[Interval]\r\nElevenPoint=45\r\nInterGame=120\r\nBeforeFinal=120\r\n";
    EXPECT_EQ(ReadFile("sukoran.ini"), expected);

    // A second start reads the file just written. The default of 60 would show here if the 45 had
    // not been read back.
    Start();
    EXPECT_EQ(State().IntervalMidGame, 45);
}

TEST_F(Settings, CancelAtCloseChangesNothingAndTheCountdownGoesOn)
{
    StartMatch();
    // Eleven rallies to the left side make it 11-0, which is where the mid-game interval starts
    // its countdown.
    Play(std::string(11, 'L'));
    ASSERT_TRUE(form->countdownTimer()->isActive());
    const std::string before = ReadFile("sukoran.ini");
    // Cancel makes `close()` return false. The window, the running timer and the bytes of the file
    // must then all be as they were before the question.
    EXPECT_FALSE(CloseAnswering(toolkit::Button::Cancel));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->countdownTimer()->isActive());
    EXPECT_EQ(ReadFile("sukoran.ini"), before);
}

TEST_F(Settings, ValuesAreReadByTheIniRulesAndWrittenBackInPlace)
{
    // The section and the first key are in lower case to show that names match without regard to
    // case. The three values cover text that is no number, a hexadecimal number and a negative
    // one.
    const std::string original =
        "; umpire's settings\r\n"
        "[interval]\r\n"
        "elevenpoint=abc\r\n"
        "InterGame=0x10\r\n"
        "BeforeFinal=-5\r\n"
        "Extra=kept\r\n"
        "[Other]\r\n"
        "Key=value\r\n";
    WriteFile("sukoran.ini", original);
    Start();
    // "abc" does not read as a number, so the default 60 stands. "0x10" reads as 16, and -5 is
    // taken as it is, not raised to zero or replaced by the default.
    EXPECT_EQ(State().IntervalMidGame, 60);
    EXPECT_EQ(State().IntervalInterGame, 16);
    EXPECT_EQ(State().IntervalBeforeFinal, -5);

    ASSERT_TRUE(CloseAnswering(toolkit::Button::Ok));
    // The lower-case key `elevenpoint` stays and just its value turns into 60. The comment line,
    // the unknown key Extra and the section [Other] must come through unchanged and in the same
    // order.
    const std::string saved = ReadFile("sukoran.ini");
    // A value this run did not change keeps the file's own spelling; one that does not read is
    // replaced.
    EXPECT_NE(saved.find("; umpire's settings\r\n[interval]\r\nelevenpoint=60\r\nInterGame=0x10\r\n"
                         "BeforeFinal=-5\r\nExtra=kept\r\n[Other]\r\nKey=value\r\n"),
              std::string::npos)
        << saved;
    // The original has no [Option] section, so the save has to add one. It is searched for
    // separately because its place relative to the kept lines is not part of this test.
    EXPECT_NE(saved.find("[Option]\r\nPlayersList="), std::string::npos) << saved;
}

// Two programs in one folder, closed one after the other: the later one must not put back the
// values the earlier one changed.
TEST_F(Settings, AtCloseOnlyTheValuesThisRunChangedAreWrittenOverTheFileAsItIsNow)
{
    const std::string players = QFile::encodeName(PathInFolder("players.csv")).toStdString();
    const std::string folderPath = QFile::encodeName(folder.path()).toStdString() + "/";
    // All the values are given here, so the run starts with 60, 120 and 120 and the close has
    // nothing of its own to add.
    WriteFile("sukoran.ini", "[Option]\r\nPlayersList=" + players + "\r\nScoreSaveDirectory=" + folderPath
                                 + "\r\n[Interval]\r\nElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n");
    WriteFile("other.csv", "Name,Team,,\r\n");
    Start();

    // Meanwhile the other program chose a roster and changed an interval, and closed.
    const std::string other = QFile::encodeName(PathInFolder("other.csv")).toStdString();
    // Three things differ from what this run read: the roster, InterGame at 90 and the comment at
    // the end. This run still holds 120 for InterGame and must not write it.
    WriteFile("sukoran.ini", "[Option]\r\nPlayersList=" + other + "\r\nScoreSaveDirectory=" + folderPath
                                 + "\r\n[Interval]\r\nElevenPoint=60\r\nInterGame=90\r\nBeforeFinal=120\r\n; kept\r\n");

    State().IntervalMidGame = 45;
    ASSERT_TRUE(CloseAnswering(toolkit::Button::Ok));
    // The result mixes both programs: ElevenPoint=45 comes from this run, while the other roster,
    // InterGame=90 and the last comment come from the file as it was found at the close.
    EXPECT_EQ(ReadFile("sukoran.ini"),
              "[Option]\r\nPlayersList=" + other + "\r\nScoreSaveDirectory=" + folderPath
                  + "\r\n[Interval]\r\nElevenPoint=45\r\nInterGame=90\r\nBeforeFinal=120\r\n; kept\r\n");
}

// A crash or a kill must not lose a setting the umpire has just made.
TEST_F(Settings, EachSettingTheUmpireChangesIsWrittenAtOnceSoAKillLosesNone)
{
    // Saving into a subfolder gives a score folder that differs from the default, so the later
    // check cannot pass by accident.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sheets")));
    WriteFile("other.csv", "Name,Team,,\r\nP,T,,\r\nQ,T,,\r\nR,U,,\r\nS,U,,\r\n");
    const std::string other = QFile::encodeName(PathInFolder("other.csv")).toStdString();
    const std::string sheets = QFile::encodeName(PathInFolder("sheets")).toStdString() + "/";

    // From here on, each setting is changed by the umpire's own action and the file is read
    // straight after it, with no close in between.
    SetIntervalInTheDialog(QStringLiteral("30"));
    EXPECT_TRUE(IniHolds("ElevenPoint=30"));
    form->scoring15Action()->trigger();
    EXPECT_TRUE(IniHolds("Scoring=15"));
    dialogs.AnswerOpen(toolkit::FileChoice{PathInFolder("other.csv"), 0});
    form->chooseRosterAction()->trigger();
    EXPECT_TRUE(IniHolds("PlayersList=" + other));

    // One game to 15 is the shortest way to a finished match, and the score sheet is saved from
    // there.
    form->playerEntry()->oneGameMatchBox()->click();
    form->playerEntry()->tossButton()->click();
    PickItem(form->gameSetup()->serverBox(), 0);
    PickItem(form->gameSetup()->receiverBox(), 0);
    form->gameSetup()->loveAllPlayButton()->click();
    // After the change of ends the leading pair stands on the right, so 'R' goes on scoring for
    // it: 8 + 7 = 15.
    Play(std::string(8, 'L') + std::string(7, 'R'));  // 15-0, the ends changed at 8
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    // Just the folder part of the chosen path, with a slash at its end, becomes
    // ScoreSaveDirectory.
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("sheets/match.txt"), 0});
    form->saveScoreSheetAction()->trigger();
    EXPECT_TRUE(IniHolds("ScoreSaveDirectory=" + sheets));

    Start();  // the window is gone without a close
    EXPECT_EQ(State().IntervalMidGame, 30);
    EXPECT_EQ(form->settings().scoring(), engine::ScoringSystem::Points15);
    EXPECT_EQ(form->rosterPath(), other);
    EXPECT_EQ(form->scoreFolder(), sheets);
}

TEST_F(Settings, ASettingWrittenAtOnceIsNotPutBackAtCloseOverAnotherProgramsLaterChange)
{
    SetIntervalInTheDialog(QStringLiteral("30"));
    ASSERT_TRUE(IniHolds("ElevenPoint=30"));
    std::string ini = ReadFile("sukoran.ini");
    // 14 is the length of "ElevenPoint=30". The assertion above guarantees that `find` succeeds;
    // with no match, `replace` would throw.
    ini.replace(ini.find("ElevenPoint=30"), 14, "ElevenPoint=90");
    WriteFile("sukoran.ini", ini);

    ASSERT_TRUE(CloseAnswering(toolkit::Button::Ok));
    // The 30 was already written when it was set, so it no longer counts as a change at the close.
    // Comparing the whole file shows that the 90 and everything around it survive.
    EXPECT_EQ(ReadFile("sukoran.ini"), ini);
}

TEST_F(Settings, ASettingThatCannotBeWrittenAtOnceIsReportedAndKeptForTheRun)
{
    QFile::remove(PathInFolder("sukoran.ini"));
    // A folder with the name of the settings file makes opening it for writing fail, whatever the
    // permissions of the user who runs the tests.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sukoran.ini")));
    Start();
    SetIntervalInTheDialog(QStringLiteral("30"), true);
    const auto& error = dialogs.AskedSoFar().back().message;
    EXPECT_EQ(error.text, Screen(u8"ファイル ") + PathInFolder("sukoran.ini") + Screen(u8" を作成できません"));
    // The failed write does not undo the change: the interval stays at 30 in memory.
    EXPECT_EQ(State().IntervalMidGame, 30);
}

TEST_F(Settings, ASettingsFileThatCannotBeWrittenIsReportedAndTheProgramStillCloses)
{
    QFile::remove(PathInFolder("sukoran.ini"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sukoran.ini")));
    Start();
    // Two answers are queued because two boxes follow each other: the question whether to close,
    // then the report of the failed write.
    dialogs.AnswerBox(toolkit::Button::Ok);
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error box
    // A failed write does not hold the window open; the close is still accepted after the error
    // box.
    EXPECT_TRUE(form->close());
    const auto& error = dialogs.AskedSoFar().back().message;
    EXPECT_EQ(error.text, Screen(u8"ファイル ") + PathInFolder("sukoran.ini") + Screen(u8" を作成できません"));
    // The folder in the way must still be there, neither removed nor replaced by a file.
    EXPECT_TRUE(QFileInfo(PathInFolder("sukoran.ini")).isDir());
}

// An installed program cannot write beside itself.
TEST_F(Settings, AProgramFolderThatCannotBeWrittenKeepsItsFilesInTheConfigurationFolder)
{
    programName = QStringLiteral("installed/bin/sukoran");  // a folder that does not exist
    Start();
    // The three characters of the first heading take two bytes each in Shift-JIS, hence the 6.
    // Finding them here shows that the sample roster went to the configuration folder.
    EXPECT_EQ(ReadFile("config/sukoran/sample.csv").substr(0, 6), Sjis(u8"選手名"));
    // With no usable program folder, the score sheets default to the home folder, while `exeDir`
    // still names the folder the program was said to start from.
    EXPECT_EQ(form->scoreFolder(), QFile::encodeName(QDir::homePath() + QLatin1Char('/')).toStdString());
    EXPECT_EQ(form->paths().exeDir, QFile::encodeName(PathInFolder("installed/bin/")).toStdString());
    ASSERT_TRUE(CloseAnswering(toolkit::Button::Ok));
    EXPECT_NE(ReadFile("config/sukoran/sukoran.ini").find("[Interval]"), std::string::npos);
}

// Without HOME there is no configuration folder: Qt's home path would be "/", and the
// program made "/.config/sukoran" there.
TEST_F(Settings, WithNoFolderToSaveInTheProgramSaysSoAndRunsWithoutWritingItsFiles)
{
    // The window from the set-up is destroyed before its files are removed, so the next start
    // finds a folder without settings or roster.
    form.reset();
    QFile::remove(PathInFolder("sukoran.ini"));
    QFile::remove(PathInFolder("players.csv"));
    programName = QStringLiteral("installed/bin/sukoran");  // a folder that does not exist
    configFolder.clear();
    // The warning appears while `Start()` is running, so its answer has to be queued before the
    // call.
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();
    ASSERT_FALSE(dialogs.AskedSoFar().empty());
    const toolkit::Message& said = dialogs.AskedSoFar().back().message;
    EXPECT_EQ(said.text, Screen(u8"設定を保存するフォルダーがないため、設定と名簿の見本は保存されません。"));
    EXPECT_EQ(said.caption, Screen(u8"警告"));

    // The program still works: typed names, a toss, a rally.
    EnterPlayers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    Toss(0, 0);
    form->gameSetup()->loveAllPlayButton()->click();
    Play("L");
    EXPECT_EQ(State().RallyLog[1].LeftScore, 1);

    // The warning is already in the list, so the count is taken again. One more entry after the
    // close means that no box about a failed write was added.
    const std::size_t asked = dialogs.AskedSoFar().size();
    ASSERT_TRUE(CloseAnswering(toolkit::Button::Ok));
    EXPECT_EQ(dialogs.AskedSoFar().size(), asked + 1) << "only the question before closing";
    // Neither the program folder nor a configuration folder may have been created on the way, and
    // no settings or sample file may have landed in the test folder instead.
    EXPECT_FALSE(QFileInfo::exists(PathInFolder("installed")));
    EXPECT_FALSE(QFileInfo::exists(PathInFolder("config")));
    EXPECT_EQ(ReadFile("sukoran.ini"), "(missing)");
    EXPECT_EQ(ReadFile("sample.csv"), "(missing)");
}

TEST_F(Settings, TheHelpShowsTheFileBesideTheProgram)
{
    form->helpContentsAction()->trigger();
    ASSERT_FALSE(dialogs.AskedSoFar().empty());
    // The help request is recorded like a dialog, so its path can be checked without a help
    // viewer. The file itself is not opened here.
    EXPECT_EQ(dialogs.AskedSoFar().back().path, PathInFolder("sukoran.hlp"));
}

}  // namespace
}  // namespace mainwindowtest
