// Roster writes respect the file as it is on disk now: another program (or a second スコラン in
// the same folder) may have changed it since it was loaded, and it may be UTF-8.

#include "main_window_harness.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"

#include <QDir>

#include <optional>

namespace mainwindowtest {
namespace {

const std::string Loaded = "Name,Team,,\r\nA,T1,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\n";

class RosterOnDisk : public MainWindowTest {
protected:
    // Plays a 2-0 match with "Ann" typed for player 1, up to the last rally.
    void PlayMatchWithATypedName()
    {
        form->playerEntry()->playerBox(0)->setFocus();
        form->playerEntry()->playerBox(0)->lineEdit()->selectAll();
        Type(form->playerEntry()->playerBox(0)->lineEdit(), QStringLiteral("Ann"));
        Toss(0, 0);
        form->gameSetup()->loveAllPlayButton()->click();
        Play(std::string(21, 'L'));
        form->gameSetup()->loveAllPlayButton()->click();
        Play(std::string(20, 'R'));
    }

    // The last rally; the save question is answered "add to the current roster", and the
    // question about the file, when one is expected, with `answer`.
    void EndMatchAddingTheName(std::optional<toolkit::Button> answer = std::nullopt)
    {
        AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { q.addToCurrentButton()->click(); });
        if (answer)
            dialogs.AnswerBox(*answer);
        Play("R");
    }

    QString LastQuestion() const
    {
        return dialogs.AskedSoFar().empty() ? QString() : dialogs.AskedSoFar().back().message.text;
    }
    toolkit::Button LastDefault() const { return dialogs.AskedSoFar().back().message.defaultButton; }
};

TEST_F(RosterOnDisk, TypedNamesAreAppendedAfterPlayersAnotherProgramAddedMeanwhile)
{
    PlayMatchWithATypedName();
    WriteFile("players.csv", Loaded + "E,T3,,\r\n");
    EndMatchAddingTheName();
    EXPECT_EQ(ReadFile("players.csv"), Loaded + "E,T3,,\r\nAnn,,,\r\n");
    EXPECT_EQ(dialogs.AskedSoFar().size(), 1u);  // the save question only
}

TEST_F(RosterOnDisk, ARosterChangedOtherwiseIsAppendedToOnlyWhenTheUmpireSaysSo)
{
    const std::string changed = "Name,Team,,\r\nA,T1,,\r\nC,T2,,\r\n";
    for (const toolkit::Button answer : {toolkit::Button::Cancel, toolkit::Button::Ok}) {
        SCOPED_TRACE(answer == toolkit::Button::Ok ? "OK" : "Cancel");
        WriteFile("players.csv", Loaded);
        Start();
        PlayMatchWithATypedName();
        WriteFile("players.csv", changed);
        EndMatchAddingTheName(answer);
        EXPECT_EQ(LastQuestion(), Screen(u8"選手名簿 ") + PathInFolder("players.csv")
                                      + Screen(u8" は読み込んだ後に変更されています。今の内容に選手名を追加しますか？"));
        EXPECT_EQ(LastDefault(), toolkit::Button::Cancel);
        EXPECT_EQ(ReadFile("players.csv"), answer == toolkit::Button::Ok ? changed + "Ann,,,\r\n" : changed);
    }
}

TEST_F(RosterOnDisk, ARosterThatCannotBeReadNowIsWrittenAsLoadedWithTheTypedNamesOnlyWhenTheUmpireSaysSo)
{
    for (const toolkit::Button answer : {toolkit::Button::Cancel, toolkit::Button::Ok}) {
        SCOPED_TRACE(answer == toolkit::Button::Ok ? "OK" : "Cancel");
        WriteFile("players.csv", Loaded);
        Start();
        PlayMatchWithATypedName();
        // Meanwhile the roster grew past what the program reads (sparse: no disk is used).
        ASSERT_TRUE(QFile::resize(PathInFolder("players.csv"), (qint64{64} << 20) + 1));
        EndMatchAddingTheName(answer);
        EXPECT_EQ(LastQuestion(), Screen(u8"選手名簿 ") + PathInFolder("players.csv")
                                      + Screen(u8" を読めません。読み込んだときの内容に選手名を追加して書き込みますか？"));
        EXPECT_EQ(LastDefault(), toolkit::Button::Cancel);
        if (answer == toolkit::Button::Ok)
            EXPECT_EQ(ReadFile("players.csv"), Loaded + "Ann,,,\r\n");
        else
            EXPECT_EQ(QFileInfo(PathInFolder("players.csv")).size(), (qint64{64} << 20) + 1);
    }
}

TEST_F(RosterOnDisk, TheEditorsOkOverAFileChangedMeanwhileAsksAndCancelReturnsToTheEdits)
{
    const std::string changed = Loaded + "E,T3,,\r\n";
    int runs = 0;
    const auto deleteFirstPlayerAndOk = [&](RosterEditorDialog& editor) {
        ++runs;
        if (runs == 1) {
            WriteFile("players.csv", changed);  // another program, while the editor is open
            editor.deleteRowButton()->click();              // deletes the current row, player A
        }
        EXPECT_EQ(editor.resultLines().size(), 4u);  // the edit is still there the second time
        editor.okButton()->click();
    };
    AnswerDialog<RosterEditorDialog>(deleteFirstPlayerAndOk);
    dialogs.AnswerBox(toolkit::Button::Cancel);
    AnswerDialog<RosterEditorDialog>(deleteFirstPlayerAndOk);
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->editRosterAction()->trigger();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(LastQuestion(), Screen(u8"選手名簿 ") + PathInFolder("players.csv")
                                  + Screen(u8" は読み込んだ後にほかのプログラムで変更されています。上書きしますか？"));
    EXPECT_EQ(LastDefault(), toolkit::Button::Cancel);
    EXPECT_EQ(ReadFile("players.csv"), "Name,Team,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\n");
}

TEST_F(RosterOnDisk, TheEditorsOkOverAnUnchangedFileAsksNothing)
{
    AnswerDialog<RosterEditorDialog>([](RosterEditorDialog& editor) { editor.okButton()->click(); });
    form->editRosterAction()->trigger();
    EXPECT_EQ(dialogs.AskedSoFar().size(), 1u);
    EXPECT_EQ(ReadFile("players.csv"), Loaded);
}

// A roster saved by a UTF-8 editor: read as UTF-8, said once, and rewritten in Shift-JIS only
// after asking, never appended to in another encoding.
class Utf8Roster : public RosterOnDisk {
protected:
    void SetUp() override
    {
        RosterOnDisk::SetUp();
        WriteFile("players.csv", utf8);
        dialogs.AnswerBox(toolkit::Button::Ok);
        Start();
    }

    // A heading and four players, the first with Japanese name and team, after a byte order mark.
    const std::string utf8 = "\xEF\xBB\xBF"
        + std::string(reinterpret_cast<const char*>(u8"選手名,チーム\r\n鈴木,山,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\n"));
};

TEST_F(Utf8Roster, IsReadAsUtf8WithAMessageShownOnce)
{
    EXPECT_EQ(LastQuestion(), Screen(u8"選手名簿 ") + PathInFolder("players.csv")
                                  + Screen(u8" は UTF-8 で書かれているので、UTF-8 として読み込みました。"));
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), Sjis(u8"鈴木"));
    const std::size_t asked = dialogs.AskedSoFar().size();
    form->playerEntry()->tossButton()->click();
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->gameSetup()->abandonButton()->click();  // abandoned: a fresh match reads the roster again
    EXPECT_EQ(dialogs.AskedSoFar().size(), asked + 1);  // the abandon question only
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), Sjis(u8"鈴木"));
}

TEST_F(Utf8Roster, AddingTypedNamesRewritesTheWholeFileInShiftJisOnlyWhenTheUmpireSaysSo)
{
    PlayMatchWithATypedName();
    EndMatchAddingTheName(toolkit::Button::Cancel);
    EXPECT_EQ(LastQuestion(), Screen(u8"選手名簿 ") + PathInFolder("players.csv")
                                  + Screen(u8" は UTF-8 で書かれています。ファイル全体を Shift-JIS で書き直しますか？"));
    EXPECT_EQ(LastDefault(), toolkit::Button::Cancel);
    EXPECT_EQ(ReadFile("players.csv"), utf8);

    form->court()->nextMatchButton()->click();
    PlayMatchWithATypedName();
    EndMatchAddingTheName(toolkit::Button::Ok);
    EXPECT_EQ(ReadFile("players.csv"), Sjis(u8"選手名,チーム\r\n鈴木,山,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\nAnn,,,\r\n"));
}

TEST_F(Utf8Roster, TheEditorsOkAsksBeforeRewritingItInShiftJis)
{
    AnswerDialog<RosterEditorDialog>([](RosterEditorDialog& editor) { editor.okButton()->click(); });
    dialogs.AnswerBox(toolkit::Button::Cancel);
    AnswerDialog<RosterEditorDialog>([](RosterEditorDialog& editor) { editor.cancelButton()->click(); });
    form->editRosterAction()->trigger();
    EXPECT_EQ(ReadFile("players.csv"), utf8);

    AnswerDialog<RosterEditorDialog>([](RosterEditorDialog& editor) { editor.okButton()->click(); });
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->editRosterAction()->trigger();
    EXPECT_EQ(ReadFile("players.csv"), Sjis(u8"選手名,チーム\r\n鈴木,山,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\n"));
}

// The settings file holds paths in Shift-JIS: the umpire hears at once that one will be forgotten.
TEST_F(RosterOnDisk, AChosenRosterPathThatShiftJisCannotSpellIsToldAtOnce)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromUtf8("caf\u00e9")));
    const QString path = folder.filePath(QString::fromUtf8("caf\u00e9/roster.csv"));
    dialogs.AnswerOpen(toolkit::FileChoice{path, 0});
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->chooseRosterAction()->trigger();
    EXPECT_EQ(LastQuestion(), path + Screen(u8" は Shift-JIS で表せないため、プログラムを終了すると記憶されません。"));

    // A path it can spell is taken without a word.
    const std::size_t asked = dialogs.AskedSoFar().size();
    dialogs.AnswerOpen(toolkit::FileChoice{PathInFolder("players.csv"), 0});
    form->chooseRosterAction()->trigger();
    EXPECT_EQ(dialogs.AskedSoFar().size(), asked + 1);
}

}  // namespace
}  // namespace mainwindowtest
