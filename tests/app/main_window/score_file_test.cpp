// Saving the finished match's score sheet from the menu, compared byte for byte with files
// written by hand.

#include "main_window_harness.h"
#include "app/panels/summary_view.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"

#include "data_dir.h"

#include <QAction>
#include <QDir>
#include <QLabel>

#include <algorithm>

namespace mainwindowtest {
namespace {

// Each match is played through the form itself: roster, toss, first server and receiver, then
// rallies fed to Play, and the sheet is saved from the menu and its bytes are checked. The letters
// given to Play name the side of the court that wins the rally, not a pair, so the letter for a
// pair swaps whenever ends change. `clock` supplies the times that reach the sheet and the
// proposed file name, so it is set before the step that should carry the time. Several tests
// restart the program with their own roster, which must come before any other step on the form.
class ScoreFile : public MainWindowTest {
protected:
    // Opened without text mode, so line ends are compared as they are stored. A file that cannot
    // be opened is recorded as a failure and gives an empty string; EXPECT is used because ASSERT
    // cannot return from a function that has a result.
    std::string Fixture(const char* name) const
    {
        QFile file(DataDir() + QLatin1Char('/') + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll().toStdString();
    }

    // Saves through the menu into the program's folder under `name`.
    void Save(const char* name)
    {
        // Triggering a disabled action does nothing, which would leave the queued answer to be
        // taken by some later dialog. ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(form->saveScoreSheetAction()->isEnabled());
        dialogs.AnswerSave(toolkit::FileChoice{PathInFolder(name), 0});
        form->saveScoreSheetAction()->trigger();
    }

    // The settings name the roster by its full path in the file system's encoding, and both files
    // must be in place before Start() reads them.
    void UseRoster(const std::string& bytes)
    {
        WriteFile("roster.csv", bytes);
        WriteFile("sukoran.ini",
                  "[Option]\r\nPlayersList=" + QFile::encodeName(PathInFolder("roster.csv")).toStdString()
                      + "\r\n");
        Start();
    }

    // The match of "sheet/one_game_match.txt": one game, with its change of ends.
    void PlayTheOneGameMatch()
    {
        UseRoster(Sjis(u8"選手名,チーム名,予備,予備\r\n小林,チーム１,,\r\n加藤,チーム１,,\r\n"
                       u8"ｶﾄｳ ｼﾞﾛｳ,ｸﾗﾌﾞ,,\r\n吉田,チーム２,,\r\n"));
        form->playerEntry()->oneGameMatchBox()->click();
        // The start time, set before the toss. The proposed file name 20231123_1400 comes from it,
        // with the seconds dropped and not from the later 14:25.
        clock = {QDate(2023, 11, 23), QTime(14, 0, 5)};
        form->playerEntry()->tossButton()->click();
        PickItem(form->gameSetup()->serverBox(), 3);
        PickItem(form->gameSetup()->receiverBox(), 1);
        form->gameSetup()->loveAllPlayButton()->click();
        clock = {QDate(2023, 11, 23), QTime(14, 25, 0)};
        // The left pair takes one rally, then the right pair takes eleven and ends change at 11-1.
        // That pair now stands at the left, so its last ten points are L and the game ends 21-1.
        Play("L" + std::string(11, 'R') + std::string(10, 'L'));
    }
};

TEST_F(ScoreFile, AOneGameMatchWithAnEndChangeIsSavedAsWrittenByHand)
{
    PlayTheOneGameMatch();
    ASSERT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));

    Save("one.txt");
    EXPECT_EQ(ReadFile("one.txt"), Fixture("sheet/one_game_match.txt"));
    const auto& asked = dialogs.AskedSoFar().back().file;
    EXPECT_EQ(QDir(asked.folder), QDir(folder.path()));
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].name, QStringLiteral("Text files (*.txt)"));
    EXPECT_EQ(asked.filters[0].pattern, QStringLiteral("*.TXT"));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("txt"));
    EXPECT_TRUE(asked.confirmOverwrite);
    EXPECT_EQ(asked.fileName, QStringLiteral("20231123_1400.txt"));
}

TEST_F(ScoreFile, TheSummaryIsWrittenFromTheMatchNotReadBackFromTheScreen)
{
    // What the summary table happens to show when the file is saved must not reach the file.
    PlayTheOneGameMatch();
    ASSERT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));
    // The labels are overwritten after the match has ended and before the save, and the same
    // fixture must still match.
    for (QLabel* shown : {form->summaryView()->gamesWonLabel(0), form->summaryView()->resultLabel(0), form->summaryView()->resultLabel(1), form->summaryView()->resultLabel(2), form->summaryView()->gamesWonLabel(1)})
        shown->setText(QStringLiteral("9"));

    Save("one.txt");
    EXPECT_EQ(ReadFile("one.txt"), Fixture("sheet/one_game_match.txt"));
}

TEST_F(ScoreFile, ATwoGamesToNoneMatchWithATypedPlayerIsSavedAsWrittenByHand)
{
    // 山田太郎 is listed twice: the later team is written. 田中一郎 is typed: no team.
    UseRoster(Sjis(u8"選手名,チーム名,予備,予備\r\n山田太郎,旧チーム,,\r\n鈴木花子,北高,,\r\n"
                   u8"山田太郎,南高,,\r\n佐藤①,東クラブ,,\r\n"));
    // Counted from 0 with both 山田太郎 rows listed, index 3 is 佐藤①.
    PickItem(form->playerEntry()->playerBox(2), 3);
    form->playerEntry()->playerBox(3)->setFocus();
    form->playerEntry()->playerBox(3)->lineEdit()->selectAll();
    Type(form->playerEntry()->playerBox(3)->lineEdit(), Screen(u8"田中一郎"));
    clock = {QDate(2024, 3, 5), QTime(9, 7, 30)};
    Toss(0, 0);
    form->gameSetup()->loveAllPlayButton()->click();
    // The first seven rallies give 4-3 to the left pair, and seventeen more make 21-3. The label
    // pads the 3 to two places.
    Play("LRRLLRL" + std::string(17, 'L'));  // the worked example: 21-3
    ASSERT_EQ(form->summaryView()->resultLabel(0)->text(), QStringLiteral("21 -  3"));
    form->gameSetup()->loveAllPlayButton()->click();
    clock = {QDate(2024, 3, 5), QTime(10, 41, 59)};
    // The question about the typed name comes up while Play is running the second game, so its
    // answer must be set beforehand. The clock above is moved on for the same reason: the last
    // rally ends the match.
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& question) { question.noButton()->click(); });
    // Ends have changed, so pair 1 now scores with R: it wins 21-1 and has both games.
    Play("L" + std::string(21, 'R'));
    ASSERT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));

    Save("match.txt");
    EXPECT_EQ(ReadFile("match.txt"), Fixture("sheet/two_games_to_none.txt"));
}

TEST_F(ScoreFile, ATwoGamesToOneMatchWithTheEndChangeInTheFinalIsSavedAsWrittenByHand)
{
    UseRoster("Name,Team,,\r\nA,T1,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\n");
    StartMatch(0, 0);  // A serves to C at 09:05
    Play(std::string(21, 'L'));  // pair 1, 21-0
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'L'));  // pair 2, now at the left, 21-0
    form->gameSetup()->loveAllPlayButton()->click();
    // Set before the final is played, since its last rally is the one that ends the match.
    clock = {QDate(2026, 12, 14), QTime(10, 2, 40)};
    Play(std::string(11, 'L') + std::string(10, 'R'));  // pair 1: ends change at 11-0
    ASSERT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));

    Save("match.txt");
    EXPECT_EQ(ReadFile("match.txt"), Fixture("main_window/two_games_to_one.txt"));
}

// 15 points, setting to 21. Game 1: pair 1 (left) 14-0, pair 2 to 14-all, pair 1 16-14.
// Game 2, ends changed: pair 1 (right) 14-0, pair 2 to 14-all, point for point to 20-all, pair 2
// 21-20. Game 3: pair 2 (right) 3-0, pair 1 to 8-3, where the ends change, then to 15.
TEST_F(ScoreFile, AFifteenPointMatchIsCalledByItsRulesAndSavedAsWrittenByHand)
{
    UseRoster("Name,Team,,\r\nA,T1,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\n");
    // Must come before StartMatch, because the toss fixes the scoring system for the match.
    form->scoring15Action()->trigger();
    StartMatch(0, 0);  // A serves to C at 09:05
    ASSERT_EQ(State().Scoring, engine::ScoringSystem::Points15);
    // Reads the label anew at each use, so one helper serves after each batch of rallies.
    const auto call = [this] { return form->court()->callLabel()->text(); };

    Play(std::string(8, 'L'));
    EXPECT_EQ(call(), Screen(u8"8点インターバル\nあと60秒"));
    Play(std::string(6, 'L'));
    EXPECT_EQ(call(), Screen(u8"ゲームポイント"));
    Play(std::string(14, 'R'));
    EXPECT_EQ(call(), Screen(u8"ジュース"));
    // 15-14 reaches fifteen but is not two points clear, so the game goes on and the call is game
    // point again. The next rally makes it 16-14 and ends it.
    Play("L");
    EXPECT_EQ(call(), Screen(u8"ゲームポイント"));
    Play("L");
    ASSERT_EQ(form->summaryView()->resultLabel(0)->text(), QStringLiteral("16 - 14"));
    form->gameSetup()->loveAllPlayButton()->click();

    Play(std::string(14, 'R'));
    EXPECT_EQ(call(), Screen(u8"マッチポイント"));  // pair 1 has a game
    Play(std::string(14, 'L'));
    EXPECT_EQ(call(), Screen(u8"ジュース"));
    Play("R");
    EXPECT_EQ(call(), Screen(u8"マッチポイント"));
    // Starts at 15-14 to pair 1, on the right. Six L take pair 2 from 14 to 20 and five R take
    // pair 1 from 15 to 20.
    Play("LRLRLRLRLRL");
    // The next rally decides the game for either side: for pair 1 it would be the match, for pair
    // 2 the game, so both are called.
    EXPECT_EQ(call(), Screen(u8"マッチ・ゲームポイント"));  // 20-all
    Play("L");
    // At 21 a lead of one is enough. The label gives pair 1's score first, although pair 2 won.
    ASSERT_EQ(form->summaryView()->resultLabel(1)->text(), QStringLiteral("20 - 21"));
    form->gameSetup()->loveAllPlayButton()->click();

    clock = {QDate(2026, 12, 14), QTime(10, 30, 0)};
    Play(std::string(3, 'R') + std::string(8, 'L'));
    EXPECT_EQ(call(), Screen(u8"8点インターバル\nあと60秒"));
    EXPECT_FALSE(form->court()->changeEndsNotice()->isHidden());
    // Pair 1 scored its eight points at the left; after the change its score is shown at the
    // right, and its remaining seven points are played as R.
    EXPECT_EQ(form->court()->rightScore()->caption(), QStringLiteral("8"));
    Play(std::string(6, 'R'));
    EXPECT_EQ(call(), Screen(u8"マッチポイント"));
    Play("R");
    ASSERT_EQ(call(), Screen(u8"試合終了"));

    Save("match.txt");
    EXPECT_EQ(ReadFile("match.txt"), Fixture("main_window/fifteen_points_two_games_to_one.txt"));
}

TEST_F(ScoreFile, ATabInARosterNameIsSavedAsABlankSoEveryLineKeepsItsColumns)
{
    // The roster may come from another program; a TAB written as it is would shift the
    // player's scores one column.
    UseRoster(Sjis(u8"選手名,チーム名,予備,予備\r\n") + "Ann\tLee,T\t1,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\n");
    // The picker keeps the TAB as read. It is turned into a blank in the saved sheet, not when the
    // roster is loaded.
    ASSERT_EQ(form->playerEntry()->playerBox(0)->Text(), "Ann\tLee");
    form->playerEntry()->oneGameMatchBox()->click();
    form->playerEntry()->tossButton()->click();
    PickItem(form->gameSetup()->serverBox(), 0);
    PickItem(form->gameSetup()->receiverBox(), 0);
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(11, 'L') + std::string(10, 'R'));  // 21-0, ends changed at 11
    ASSERT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));

    Save("tab.txt");
    const std::string saved = ReadFile("tab.txt");
    EXPECT_NE(saved.find("\r\nT 1\tAnn Lee\r\n"), std::string::npos) << saved;
    std::size_t lines = 0;
    for (std::size_t from = 0, end; (end = saved.find("\r\n", from)) != std::string::npos;
         from = end + 2, ++lines) {
        const std::string line = saved.substr(from, end - from);
        if (lines >= 14 && lines < 18) {
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 62) << "line " << lines;
        }
    }
    EXPECT_EQ(lines, 28u);
}

TEST_F(ScoreFile, SavingTwiceWritesTheSameAndStartsInTheFirstFilesFolder)
{
    StartMatch();
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'R'));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sheets")));

    Save("sheets/first.txt");
    EXPECT_EQ(form->scoreFolder(), QFile::encodeName(PathInFolder("sheets/")).toStdString());
    // The dialog is expected to start in the first file's folder although the answer then puts
    // this file one level up, and that move changes the remembered folder in turn.
    Save("second.txt");
    EXPECT_EQ(QDir(dialogs.AskedSoFar().back().file.folder), QDir(PathInFolder("sheets")));
    EXPECT_EQ(ReadFile("sheets/first.txt"), ReadFile("second.txt"));

    // Cancelled: nothing written, the folder kept.
    dialogs.AnswerSave(std::nullopt);
    form->saveScoreSheetAction()->trigger();
    // The folder kept is that of second.txt, the last successful save, and not the sheets folder.
    // It is stored with its trailing slash.
    EXPECT_EQ(form->scoreFolder(), QFile::encodeName(folder.path() + QLatin1Char('/')).toStdString());
}

TEST_F(ScoreFile, AFailedSaveIsReportedAndKeepsTheFolderAndAnyOldFile)
{
    StartMatch();
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'R'));
    // A directory already holds the chosen name, so the file cannot be created there. It must
    // still be a directory afterwards.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.txt")));
    const std::string before = form->scoreFolder();
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("taken.txt"), 0});
    // Answers the failure message, which appears within the trigger below, after the file dialog.
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->saveScoreSheetAction()->trigger();
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
              Screen(u8"ファイル ") + PathInFolder("taken.txt") + Screen(u8" を作成できません"));
    EXPECT_EQ(form->scoreFolder(), before);
    EXPECT_TRUE(QFileInfo(PathInFolder("taken.txt")).isDir());
}

TEST_F(ScoreFile, AThirtyTwentyNineGameEndsItsLinesWithItsLastRally)
{
    StartMatch();
    std::string level;
    // Each pass adds one point to both sides, so neither is ever two clear. After 29 passes it is
    // 29-all, and one more L ends the game at 30-29 after 59 rallies.
    for (int k = 0; k < 29; ++k)
        level += "LR";
    Play(level + "L");
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'R'));
    Save("long.txt");
    const std::string file = ReadFile("long.txt");
    std::vector<std::string> lines;
    for (std::size_t from = 0, at; (at = file.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(file.substr(from, at - from));
    ASSERT_EQ(lines.size(), 28u);
    for (int row = 0; row < 4; ++row) {
        const std::string& line = lines[static_cast<std::size_t>(14 + row)];
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 62);
        // The text after the last TAB is the final column of the row, where the game's last rally
        // has to be found.
        const std::string last = line.substr(line.rfind('\t') + 1);
        EXPECT_EQ(last, Cell(61, row)) << row;
    }
    // The two cells are joined so that the 30 is found whichever of the two rows holds it.
    EXPECT_EQ(Cell(63, 0) + Cell(63, 1), "30");
}

TEST_F(ScoreFile, SavingIsOnlyPossibleFromTheEndOfTheMatchToTheNextFreshMatch)
{
    EXPECT_FALSE(form->saveScoreSheetAction()->isEnabled());
    StartMatch();
    Play(std::string(21, 'L'));
    // One game won is not yet the match, so saving stays closed until the second game ends below.
    EXPECT_FALSE(form->saveScoreSheetAction()->isEnabled());
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'R'));
    EXPECT_TRUE(form->saveScoreSheetAction()->isEnabled());
    // Moving on to the next match closes saving again, so the sheet has to be saved before this
    // button is used.
    form->court()->nextMatchButton()->click();
    EXPECT_FALSE(form->saveScoreSheetAction()->isEnabled());
}

}  // namespace
}  // namespace mainwindowtest
