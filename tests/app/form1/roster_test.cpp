// The roster at every fresh match: the sample written at the first start, the pickers filled
// from it, another roster chosen, rosters that are missing or cannot be read.

#include "form1_harness.h"

#include <QAction>
#include <QDir>

namespace form1test {
namespace {

// Drives the main window through loading, choosing and editing rosters, and checks the files, the
// pickers and the dialogs that result. A roster fills the team boxes (ComboBox1, 3, 5, 7) and the
// player boxes paired with them (ComboBox2, 4, 6, 8); choosing another roster or confirming an
// edit starts a fresh match, which fills them again. Answers to dialogs are queued before the menu
// action is triggered, because a dialog is answered while the trigger is still running. Rosters
// are compared as exact CP932 bytes, line breaks included.
class Roster : public Form1Test {
protected:
    std::vector<std::string> Items(toolkit::ComboBox* box) const { return box->Items(); }
};

TEST_F(Roster, TheFirstStartWritesTheSampleRosterAndPresetsItsFourPlayers)
{
    StartAsFirstTime();
    EXPECT_EQ(ReadFile("sample.csv"),
              Sjis(u8"選手名,チーム名,予備,予備\r\nプレーヤーＡ,チーム１,,\r\nプレーヤーＢ,チーム１,,\r\n"
                   u8"プレーヤーＣ,チーム２,,\r\nプレーヤーＤ,チーム２,,\r\n"));
    // The roster path is kept as file system bytes, so the QString goes through encodeName before
    // the comparison.
    EXPECT_EQ(form->RosterPath(), QFile::encodeName(PathInFolder("sample.csv")).toStdString());
    EXPECT_TRUE(form->MenuE1->isEnabled());
    // Two players share each team, yet a team is listed once, in file order after すべて.
    const std::vector<std::string> teams{Sjis(u8"すべて"), Sjis(u8"チーム１"), Sjis(u8"チーム２")};
    for (toolkit::ComboBox* team : {form->ComboBox1, form->ComboBox3, form->ComboBox5, form->ComboBox7}) {
        EXPECT_EQ(team->Items(), teams);
        EXPECT_EQ(team->ItemIndex(), 0);
    }
    const char8_t* const expected[] = {u8"プレーヤーＡ", u8"プレーヤーＢ", u8"プレーヤーＣ", u8"プレーヤーＤ"};
    toolkit::ComboBox* const players[] = {form->ComboBox2, form->ComboBox4, form->ComboBox6, form->ComboBox8};
    // With すべて selected each player box lists all four names, and box p is pre-set to entry p:
    // ComboBox6 (p = 2) shows プレーヤーＣ at index 2.
    for (std::size_t p = 0; p < 4; ++p) {
        EXPECT_EQ(players[p]->Text(), Sjis(expected[p]));
        EXPECT_EQ(players[p]->ItemIndex(), static_cast<int>(p));
        EXPECT_EQ(players[p]->Items().size(), 4u);
    }
}

TEST_F(Roster, AnExistingSampleFileIsKeptAndMadeCurrent)
{
    // Unlike the sample in columns and players, so writing the sample over it would show in both
    // the bytes and the pickers.
    const std::string edited = Sjis(u8"選手名,チーム名\r\n山田,東\r\n");
    WriteFile("sample.csv", edited);
    WriteFile("sukoran.ini", "[Option]\r\nPlayersList=\r\n");
    Start();
    EXPECT_EQ(ReadFile("sample.csv"), edited);
    EXPECT_EQ(form->ComboBox2->Text(), Sjis(u8"山田"));
    // One entry fills the first box only; a box with no entry left for it has empty text and index
    // -1.
    EXPECT_EQ(form->ComboBox4->Text(), "");
    EXPECT_EQ(form->ComboBox4->ItemIndex(), -1);
}

TEST_F(Roster, PickingATeamListsItsPlayersAndTypingATeamLetterByLetterStopsFollowing)
{
    StartAsFirstTime();
    // Index 1 follows すべて at 0. The box showed プレーヤーＣ, who is not in this team, so the team's
    // first player takes his place.
    PickItem(form->ComboBox5, 1);  // チーム１ for player 2
    EXPECT_EQ(form->ComboBox6->Items(), (std::vector<std::string>{Sjis(u8"プレーヤーＡ"), Sjis(u8"プレーヤーＢ")}));
    EXPECT_EQ(form->ComboBox6->Text(), Sjis(u8"プレーヤーＡ"));
    EXPECT_EQ(form->ComboBox6->ItemIndex(), 0);

    form->ComboBox1->setFocus();
    // Selecting the old text makes the first typed character replace it; otherwise the letters
    // would be added to すべて.
    form->ComboBox1->lineEdit()->selectAll();
    Type(form->ComboBox1->lineEdit(), Screen(u8"チ"));  // matches no team: the list empties
    EXPECT_TRUE(form->ComboBox2->Items().empty());
    EXPECT_EQ(form->ComboBox2->ItemIndex(), -1);
    EXPECT_EQ(form->ComboBox2->Text(), "");
    // The text now reads チーム２, the same as an item, but the player list is not filled again as it
    // is after a pick.
    Type(form->ComboBox1->lineEdit(), Screen(u8"ーム２"));  // now a real team, but too late
    EXPECT_TRUE(form->ComboBox2->Items().empty());

    // A typed name stays whatever its team box does.
    form->ComboBox4->setFocus();
    form->ComboBox4->lineEdit()->selectAll();
    Type(form->ComboBox4->lineEdit(), Screen(u8"鈴木"));
    // ComboBox3 is the team box of ComboBox4. A picked name would give way to the team's first
    // player, as in ComboBox6 above; a typed one stays, with index -1 because it is no list item.
    PickItem(form->ComboBox3, 2);
    EXPECT_EQ(form->ComboBox4->Text(), Sjis(u8"鈴木"));
    EXPECT_EQ(form->ComboBox4->ItemIndex(), -1);
}

TEST_F(Roster, ChoosingAnotherRosterStartsAFreshMatchWithItAndTheDialogRemembersItsChoices)
{
    QDir(folder.path()).mkdir(QStringLiteral("rosters"));
    // LF breaks, two columns and another heading: the first line is skipped whatever it says, so
    // 佐藤 is the first player.
    WriteFile("rosters/club.txt", Sjis(u8"氏名,チーム\n佐藤,北\n"));
    EnterPlayers();
    form->BtnToss->click();  // a toss in progress is discarded
    // The second value is the index of the filter in use, here 1 for text files; the next dialog
    // has to start with it.
    dialogs.AnswerOpen(toolkit::FileChoice{PathInFolder("rosters/club.txt"), 1});
    form->MenuS1->trigger();

    const auto& asked = dialogs.AskedSoFar().back().file;
    EXPECT_EQ(asked.folder, folder.path());
    ASSERT_EQ(asked.filters.size(), 2u);
    EXPECT_EQ(asked.filters[0].name, QStringLiteral("CSV files (*.csv)"));
    EXPECT_EQ(asked.filters[0].pattern, QStringLiteral("*.CSV"));
    EXPECT_EQ(asked.filters[1].name, QStringLiteral("Text files (*.txt)"));
    EXPECT_EQ(asked.filters[1].pattern, QStringLiteral("*.TXT"));
    EXPECT_EQ(asked.filter, 0);
    EXPECT_TRUE(asked.fileName.isEmpty());
    // The dialog lets a name through that has no file, so the form itself has to cope with one;
    // the next test does that.
    EXPECT_TRUE(asked.acceptMissingFile);

    EXPECT_TRUE(form->PanelSheet1->isVisible());
    EXPECT_FALSE(form->PanelSheet1a->isVisible());
    EXPECT_TRUE(form->ComboBox2->isEnabled());
    EXPECT_EQ(form->ComboBox2->Text(), Sjis(u8"佐藤"));

    dialogs.AnswerOpen(std::nullopt);
    form->MenuS1->trigger();
    const auto& again = dialogs.AskedSoFar().back().file;
    // Folder, filter and file name all come from the last accepted choice: filter 0 and no name
    // before, filter 1 and club.txt now.
    EXPECT_EQ(again.folder, PathInFolder("rosters"));
    EXPECT_EQ(again.filter, 1);
    EXPECT_EQ(again.fileName, QStringLiteral("club.txt"));
    EXPECT_EQ(form->ComboBox2->Text(), Sjis(u8"佐藤"));  // cancelled: nothing changed
}

// The path is cleared rather than kept, editing is switched off, and the team boxes fall back to
// すべて alone. The missing file is not created.
TEST_F(Roster, ATypedNameOfAMissingFileLeavesTheMatchWithoutARoster)
{
    dialogs.AnswerOpen(toolkit::FileChoice{PathInFolder("nothing.csv"), 0});
    form->MenuS1->trigger();
    EXPECT_EQ(form->RosterPath(), "");
    EXPECT_EQ(form->Roster().count, 0);
    EXPECT_FALSE(form->MenuE1->isEnabled());
    EXPECT_EQ(form->ComboBox1->Items(), std::vector<std::string>{Sjis(u8"すべて")});
    EXPECT_TRUE(form->ComboBox2->Items().empty());
    EXPECT_EQ(ReadFile("nothing.csv"), "(missing)");

    // With no roster path the open dialog starts in the program's folder.
    dialogs.AnswerOpen(std::nullopt);
    form->MenuS1->trigger();
    // Compared as QDir, so that a different spelling of the same folder, such as a trailing slash,
    // makes no difference.
    EXPECT_EQ(QDir(dialogs.AskedSoFar().back().file.folder), QDir(folder.path()));
}

TEST_F(Roster, ARosterThatCannotBeReadIsReportedAndNotEdited)
{
    // Without the folder this would only repeat the case of the missing file, so the test stops if
    // it cannot be made.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.csv")));
    dialogs.AnswerOpen(toolkit::FileChoice{PathInFolder("folder.csv"), 0});
    form->MenuS1->trigger();
    // A folder is no roster file: the match goes on without one.
    EXPECT_EQ(form->RosterPath(), "");
    EXPECT_FALSE(form->MenuE1->isEnabled());
}

}  // namespace
}  // namespace form1test

namespace form1test {
namespace {

class RosterEditing : public Form1Test {};

TEST_F(RosterEditing, OkRewritesTheRosterInTheSystemsFormAndStartsAFreshMatch)
{
    WriteFile("players.csv", "Name,Team,x,y\r\nA,T1,1,2\r\nB,T1\r\nC,T2,,\r\n\r\nD\r\n");
    // Starts again so that the window and the editor work from the file just written, not from the
    // fixture's roster.
    Start();
    form->BtnToss->click();  // a toss in progress is discarded by the fresh match
    // Set up before the trigger, which returns only once the editor is closed; the file can
    // therefore be checked right after it.
    AnswerDialog<TForm4>([](TForm4& editor) {
        EXPECT_EQ(editor.windowTitle(), Screen(u8"選手名簿：players.csv を編集する"));
        editor.BitBtn1->click();
    });
    form->MenuE1->trigger();
    // One comma gives no team; no comma gives neither name nor team; an empty line a blank row.
    EXPECT_EQ(ReadFile("players.csv"), "Name,Team,x,y\r\nA,T1,,\r\nB,,,\r\nC,T2,,\r\n,,,\r\n,,,\r\n");
    EXPECT_TRUE(form->PanelSheet1->isVisible());
    EXPECT_FALSE(form->PanelSheet1a->isVisible());
    EXPECT_TRUE(form->ComboBox2->isEnabled());
    // The rows written as bare commas count as entries: A, B, C and two without a name make five.
    EXPECT_EQ(form->Roster().count, 5);
}

TEST_F(RosterEditing, CancelChangesNeitherTheFileNorTheSetUp)
{
    const std::string before = ReadFile("players.csv");
    form->BtnToss->click();
    AnswerDialog<TForm4>([](TForm4& editor) {
        editor.Button2Click();
        editor.BitBtn2->click();
    });
    // Cancel starts no fresh match, so the toss begun above is still on screen and the four loaded
    // players stay.
    form->MenuE1->trigger();
    EXPECT_EQ(ReadFile("players.csv"), before);
    EXPECT_TRUE(form->PanelSheet1a->isVisible());
    EXPECT_EQ(form->Roster().count, 4);
}

TEST_F(RosterEditing, BytesThatAreNotCp932SurviveAnUnchangedOk)
{
    // The name and team must travel as bytes, since a round trip through Unicode would replace
    // what CP932 cannot decode. Only the row's form changes: its two commas become three.
    const std::string odd = "Name,Team\r\n\x85\x40name,\xff\xfe,\r\n";
    WriteFile("players.csv", odd);
    Start();
    AnswerDialog<TForm4>([](TForm4& editor) { editor.BitBtn1->click(); });
    form->MenuE1->trigger();
    EXPECT_EQ(ReadFile("players.csv"), "Name,Team\r\n\x85\x40name,\xff\xfe,,\r\n");
}

TEST_F(RosterEditing, ARosterThatCannotBeWrittenIsReportedAndTheMatchSetUpStays)
{
    form->BtnToss->click();
    // Between opening and OK the roster's place is taken by a folder.
    AnswerDialog<TForm4>([this](TForm4& editor) {
        QFile::remove(PathInFolder("players.csv"));
        QDir(folder.path()).mkdir(QStringLiteral("players.csv"));
        editor.BitBtn1->click();
    });
    // Boxes are answered in the order queued: first the question about the changed file, then the
    // error when writing fails.
    dialogs.AnswerBox(toolkit::Button::Ok);  // the file is not as loaded: overwrite it all the same
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->MenuE1->trigger();
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
              Screen(u8"ファイル ") + PathInFolder("players.csv") + Screen(u8" を作成できません"));
    // The fresh match comes only after a successful write, so here the toss and the roster in
    // memory outlive the failure.
    EXPECT_TRUE(form->PanelSheet1a->isVisible());
    EXPECT_EQ(form->Roster().count, 4);
    EXPECT_TRUE(QFileInfo(PathInFolder("players.csv")).isDir());
}

}  // namespace
}  // namespace form1test
