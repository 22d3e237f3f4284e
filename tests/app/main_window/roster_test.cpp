// The roster at every fresh match: the sample written at the first start, the pickers filled
// from it, another roster chosen, rosters that are missing or cannot be read.

#include "main_window_harness.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"

#include <QAction>
#include <QDir>

namespace mainwindowtest {
namespace {

// These tests work the main window as a user would, through menu actions and picker boxes, and
// then check the form's roster state and the bytes left on disk. Replies to file dialogs and
// message boxes are queued in `dialogs`, and replies to the roster editor are set with
// AnswerDialog, before the action that opens them is triggered. What a dialog was given is read
// afterwards from the end of AskedSoFar(). A test that brings its own roster or settings writes
// the files first and then calls Start(), which reads them.
class Roster : public MainWindowTest {
protected:
    std::vector<std::string> Items(toolkit::ComboBox* box) const { return box->Items(); }
};

TEST_F(Roster, TheFirstStartWritesTheSampleRosterAndPresetsItsFourPlayers)
{
    StartAsFirstTime();
    EXPECT_EQ(ReadFile("sample.csv"),
              Sjis(u8"選手名,チーム名,予備,予備\r\nプレーヤーＡ,チーム１,,\r\nプレーヤーＢ,チーム１,,\r\n"
                   u8"プレーヤーＣ,チーム２,,\r\nプレーヤーＤ,チーム２,,\r\n"));
    EXPECT_EQ(form->rosterPath(), QFile::encodeName(PathInFolder("sample.csv")).toStdString());
    EXPECT_TRUE(form->editRosterAction()->isEnabled());
    const std::vector<std::string> teams{Sjis(u8"すべて"), Sjis(u8"チーム１"), Sjis(u8"チーム２")};
    // The first entry stands for all teams, followed by each team once although two players belong
    // to it. With entry 0 chosen nothing is filtered, which is why the player boxes below still
    // list four names.
    for (toolkit::ComboBox* team : {form->playerEntry()->teamBox(0), form->playerEntry()->teamBox(1), form->playerEntry()->teamBox(2), form->playerEntry()->teamBox(3)}) {
        EXPECT_EQ(team->Items(), teams);
        EXPECT_EQ(team->ItemIndex(), 0);
    }
    const char8_t* const expected[] = {u8"プレーヤーＡ", u8"プレーヤーＢ", u8"プレーヤーＣ", u8"プレーヤーＤ"};
    toolkit::ComboBox* const players[] = {form->playerEntry()->playerBox(0), form->playerEntry()->playerBox(1), form->playerEntry()->playerBox(2), form->playerEntry()->playerBox(3)};
    // Picker p is preset to roster row p, so picker 2 shows プレーヤーＣ at index 2 of the full list.
    for (std::size_t p = 0; p < 4; ++p) {
        EXPECT_EQ(players[p]->Text(), Sjis(expected[p]));
        EXPECT_EQ(players[p]->ItemIndex(), static_cast<int>(p));
        EXPECT_EQ(players[p]->Items().size(), 4u);
    }
}

TEST_F(Roster, AnExistingSampleFileIsKeptAndMadeCurrent)
{
    // Two columns and one player: unlike the four-column sample in both respects, so an
    // overwritten file would show at once.
    const std::string edited = Sjis(u8"選手名,チーム名\r\n山田,東\r\n");
    WriteFile("sample.csv", edited);
    WriteFile("sukoran.ini", "[Option]\r\nPlayersList=\r\n");
    Start();
    EXPECT_EQ(ReadFile("sample.csv"), edited);
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), Sjis(u8"山田"));
    // The roster has a row 0 but no row 1, so the second picker has nothing to be preset to and
    // stays unselected.
    EXPECT_EQ(form->playerEntry()->playerBox(1)->Text(), "");
    EXPECT_EQ(form->playerEntry()->playerBox(1)->ItemIndex(), -1);
}

TEST_F(Roster, PickingATeamListsItsPlayersAndTypingATeamLetterByLetterStopsFollowing)
{
    StartAsFirstTime();
    PickItem(form->playerEntry()->teamBox(2), 1);  // チーム１ for player 2
    // Player 2 was preset to プレーヤーＣ, who is not in this team. The list is narrowed to the team's
    // two names and its first entry takes the place of the old choice.
    EXPECT_EQ(form->playerEntry()->playerBox(2)->Items(), (std::vector<std::string>{Sjis(u8"プレーヤーＡ"), Sjis(u8"プレーヤーＢ")}));
    EXPECT_EQ(form->playerEntry()->playerBox(2)->Text(), Sjis(u8"プレーヤーＡ"));
    EXPECT_EQ(form->playerEntry()->playerBox(2)->ItemIndex(), 0);

    form->playerEntry()->teamBox(0)->setFocus();
    // Selecting the whole text makes the first typed letter replace the preset entry instead of
    // being added to it.
    form->playerEntry()->teamBox(0)->lineEdit()->selectAll();
    Type(form->playerEntry()->teamBox(0)->lineEdit(), Screen(u8"チ"));  // matches no team: the list empties
    EXPECT_TRUE(form->playerEntry()->playerBox(0)->Items().empty());
    EXPECT_EQ(form->playerEntry()->playerBox(0)->ItemIndex(), -1);
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), "");
    // The box now reads チーム２, the same text as its entry 2, yet the names do not come back: typing
    // does not refill a list that an unmatched letter has emptied, whereas picking an entry does
    // fill it.
    Type(form->playerEntry()->teamBox(0)->lineEdit(), Screen(u8"ーム２"));  // now a real team, but too late
    EXPECT_TRUE(form->playerEntry()->playerBox(0)->Items().empty());

    // A typed name stays whatever its team box does.
    form->playerEntry()->playerBox(1)->setFocus();
    form->playerEntry()->playerBox(1)->lineEdit()->selectAll();
    Type(form->playerEntry()->playerBox(1)->lineEdit(), Screen(u8"鈴木"));
    // Entry 2 is チーム２. A name that came from the list would be replaced here, as player 2's was
    // above, but 鈴木 was typed and belongs to no row, hence index -1.
    PickItem(form->playerEntry()->teamBox(1), 2);
    EXPECT_EQ(form->playerEntry()->playerBox(1)->Text(), Sjis(u8"鈴木"));
    EXPECT_EQ(form->playerEntry()->playerBox(1)->ItemIndex(), -1);
}

TEST_F(Roster, ChoosingAnotherRosterStartsAFreshMatchWithItAndTheDialogRemembersItsChoices)
{
    QDir(folder.path()).mkdir(QStringLiteral("rosters"));
    // Bare line feeds, two columns and other header words: the header is skipped by its position,
    // not its text, and 佐藤 becomes the first player.
    WriteFile("rosters/club.txt", Sjis(u8"氏名,チーム\n佐藤,北\n"));
    EnterPlayers();
    form->playerEntry()->tossButton()->click();  // a toss in progress is discarded
    // The 1 is the index of the chosen filter, the text files. It has to come back as the preset
    // filter when the dialog is opened again below.
    dialogs.AnswerOpen(toolkit::FileChoice{PathInFolder("rosters/club.txt"), 1});
    form->chooseRosterAction()->trigger();

    const auto& asked = dialogs.AskedSoFar().back().file;
    EXPECT_EQ(asked.folder, folder.path());
    ASSERT_EQ(asked.filters.size(), 2u);
    EXPECT_EQ(asked.filters[0].name, QStringLiteral("CSV files (*.csv)"));
    EXPECT_EQ(asked.filters[0].pattern, QStringLiteral("*.CSV"));
    EXPECT_EQ(asked.filters[1].name, QStringLiteral("Text files (*.txt)"));
    EXPECT_EQ(asked.filters[1].pattern, QStringLiteral("*.TXT"));
    EXPECT_EQ(asked.filter, 0);
    EXPECT_TRUE(asked.fileName.isEmpty());
    // The dialog lets a name through that does not exist, so the program itself has to cope with a
    // missing roster, as the next test shows.
    EXPECT_TRUE(asked.acceptMissingFile);

    // The toss had moved the window on to the game set-up. A new roster brings it back to player
    // entry, with the boxes that the toss had locked open again.
    EXPECT_TRUE(form->playerEntry()->isVisible());
    EXPECT_FALSE(form->gameSetup()->isVisible());
    EXPECT_TRUE(form->playerEntry()->playerBox(0)->isEnabled());
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), Sjis(u8"佐藤"));

    // An empty answer stands for Cancel. The dialog's folder, filter and file name now follow the
    // roster in use rather than the first defaults.
    dialogs.AnswerOpen(std::nullopt);
    form->chooseRosterAction()->trigger();
    const auto& again = dialogs.AskedSoFar().back().file;
    EXPECT_EQ(again.folder, PathInFolder("rosters"));
    EXPECT_EQ(again.filter, 1);
    EXPECT_EQ(again.fileName, QStringLiteral("club.txt"));
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), Sjis(u8"佐藤"));  // cancelled: nothing changed
}

TEST_F(Roster, ATypedNameOfAMissingFileLeavesTheMatchWithoutARoster)
{
    dialogs.AnswerOpen(toolkit::FileChoice{PathInFolder("nothing.csv"), 0});
    form->chooseRosterAction()->trigger();
    // The roster in use before is dropped, not kept as a fallback: path, players and the edit
    // action all go together, and the team boxes keep just the entry for all teams.
    EXPECT_EQ(form->rosterPath(), "");
    EXPECT_EQ(form->roster().count, 0);
    EXPECT_FALSE(form->editRosterAction()->isEnabled());
    EXPECT_EQ(form->playerEntry()->teamBox(0)->Items(), std::vector<std::string>{Sjis(u8"すべて")});
    EXPECT_TRUE(form->playerEntry()->playerBox(0)->Items().empty());
    // Choosing a name that does not exist must not create the file.
    EXPECT_EQ(ReadFile("nothing.csv"), "(missing)");

    // With no roster path the open dialog starts in the program's folder.
    dialogs.AnswerOpen(std::nullopt);
    form->chooseRosterAction()->trigger();
    // Comparing as QDir rather than as text ignores differences in spelling such as a trailing
    // slash.
    EXPECT_EQ(QDir(dialogs.AskedSoFar().back().file.folder), QDir(folder.path()));
}

TEST_F(Roster, ARosterThatCannotBeReadIsReportedAndNotEdited)
{
    // Here the path does exist, unlike in the missing-file test, but a directory cannot be read as
    // a file. The outcome for the form is the same.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.csv")));
    dialogs.AnswerOpen(toolkit::FileChoice{PathInFolder("folder.csv"), 0});
    form->chooseRosterAction()->trigger();
    // A folder is no roster file: the match goes on without one.
    EXPECT_EQ(form->rosterPath(), "");
    EXPECT_FALSE(form->editRosterAction()->isEnabled());
}

}  // namespace
}  // namespace mainwindowtest

namespace mainwindowtest {
namespace {

// These tests open the editor from the menu. Those that write no roster rely on the fixture's own
// players.csv with its four players.
class RosterEditing : public MainWindowTest {};

TEST_F(RosterEditing, OkRewritesTheRosterInTheSystemsFormAndStartsAFreshMatch)
{
    WriteFile("players.csv", "Name,Team,x,y\r\nA,T1,1,2\r\nB,T1\r\nC,T2,,\r\n\r\nD\r\n");
    Start();
    form->playerEntry()->tossButton()->click();  // a toss in progress is discarded by the fresh match
    // The reply is set before the trigger because the editor opens inside trigger(), which does
    // not return until the dialog is closed.
    AnswerDialog<RosterEditorDialog>([](RosterEditorDialog& editor) {
        EXPECT_EQ(editor.windowTitle(), Screen(u8"選手名簿：players.csv を編集する"));
        editor.okButton()->click();
    });
    form->editRosterAction()->trigger();
    // One comma gives no team; no comma gives neither name nor team; an empty line a blank row.
    EXPECT_EQ(ReadFile("players.csv"), "Name,Team,x,y\r\nA,T1,,\r\nB,,,\r\nC,T2,,\r\n,,,\r\n,,,\r\n");
    EXPECT_TRUE(form->playerEntry()->isVisible());
    EXPECT_FALSE(form->gameSetup()->isVisible());
    EXPECT_TRUE(form->playerEntry()->playerBox(0)->isEnabled());
    // Blank rows count too: A, B, C, the empty line and the line with D make five.
    EXPECT_EQ(form->roster().count, 5);
}

TEST_F(RosterEditing, CancelChangesNeitherTheFileNorTheSetUp)
{
    const std::string before = ReadFile("players.csv");
    form->playerEntry()->tossButton()->click();
    AnswerDialog<RosterEditorDialog>([](RosterEditorDialog& editor) {
        // Gives Cancel a real change to throw away; the row is removed in the editor alone.
        editor.deleteRowButton()->click();
        editor.cancelButton()->click();
    });
    form->editRosterAction()->trigger();
    EXPECT_EQ(ReadFile("players.csv"), before);
    // The toss survives, so the window is still at the game set-up. After OK it would be back at
    // player entry.
    EXPECT_TRUE(form->gameSetup()->isVisible());
    EXPECT_EQ(form->roster().count, 4);
}

TEST_F(RosterEditing, BytesThatAreNotCp932SurviveAnUnchangedOk)
{
    const std::string odd = "Name,Team\r\n\x85\x40name,\xff\xfe,\r\n";
    WriteFile("players.csv", odd);
    Start();
    AnswerDialog<RosterEditorDialog>([](RosterEditorDialog& editor) { editor.okButton()->click(); });
    form->editRosterAction()->trigger();
    // The odd bytes must return exactly as they went in, not replaced on their way through the
    // editor's text fields. The sole difference is the third comma that fills the row up to four
    // columns.
    EXPECT_EQ(ReadFile("players.csv"), "Name,Team\r\n\x85\x40name,\xff\xfe,,\r\n");
}

TEST_F(RosterEditing, ARosterThatCannotBeWrittenIsReportedAndTheMatchSetUpStays)
{
    form->playerEntry()->tossButton()->click();
    // Between opening and OK the roster's place is taken by a folder.
    AnswerDialog<RosterEditorDialog>([this](RosterEditorDialog& editor) {
        // The file has to go first, since a directory cannot be created under a name that is still
        // taken.
        QFile::remove(PathInFolder("players.csv"));
        QDir(folder.path()).mkdir(QStringLiteral("players.csv"));
        editor.okButton()->click();
    });
    // The two answers are used in the order they are queued: this one for the question about the
    // changed file, the next for the message that the file could not be created.
    dialogs.AnswerBox(toolkit::Button::Ok);  // the file is not as loaded: overwrite it all the same
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->editRosterAction()->trigger();
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
              Screen(u8"ファイル ") + PathInFolder("players.csv") + Screen(u8" を作成できません"));
    EXPECT_TRUE(form->gameSetup()->isVisible());
    // A failed write leaves the loaded roster and the toss as they were; a fresh match starts
    // after a successful one.
    EXPECT_EQ(form->roster().count, 4);
    EXPECT_TRUE(QFileInfo(PathInFolder("players.csv")).isDir());
}

}  // namespace
}  // namespace mainwindowtest
