// Names typed instead of picked: offered for saving at the match's end and when a match is
// abandoned, appended to the current roster or written into a new one.

#include "form1_harness.h"

#include <QDir>

namespace form1test {
namespace {

// Plays or abandons matches with names typed over the pre-set ones and checks what the closing
// question does to the roster files. TypeName enters a name, PlayMatch stops one rally before the
// end, and the test's own last rally ends the match and brings up TForm3. Answers to that
// question, and to any save dialog or error box after it, must therefore be queued before that
// rally. The last test is apart from this and covers the interval dialog.
class TypedNames : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        StartAsFirstTime();  // the sample roster is current
    }

    void TypeName(toolkit::ComboBox* box, const QString& name)
    {
        box->setFocus();
        // The box already shows a pre-set player; selecting the text lets the typed name replace
        // it.
        box->lineEdit()->selectAll();
        Type(box->lineEdit(), name);
    }

    // Plays the entered players to a 2-0 match.
    void PlayMatch()
    {
        form->BtnToss->click();
        PickItem(form->ComBoServer, 0);
        PickItem(form->ComBoReceiver, 0);
        form->BtnStartGames->click();
        // Twenty-one rallies end the first game. The pairs then change ends, so the same pair wins
        // from the right; at 20-0 the match is one rally short, which each test plays itself.
        Play(std::string(21, 'L'));
        form->BtnStartGames->click();
        Play(std::string(20, 'R'));
    }

    // Takes the button as a pointer to member, so a test names its answer: BitBtn1 appends to the
    // current roster, BitBtn2 writes a new one, BitBtn3 declines. Being static, it can be called
    // from lambdas that capture nothing.
    static void Choose(TForm3& question, QPushButton* TForm3::*button) { (question.*button)->click(); }

    // The whole file as first written, so that appending can be checked as this text plus the new
    // lines, and nothing else changed.
    const std::string sample = Sjis(u8"選手名,チーム名,予備,予備\r\nプレーヤーＡ,チーム１,,\r\nプレーヤーＢ,チーム１,,\r\n"
                                    u8"プレーヤーＣ,チーム２,,\r\nプレーヤーＤ,チーム２,,\r\n");
};

TEST_F(TypedNames, AllPickedAsksNothing)
{
    PlayMatch();
    Play("R");
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"試合終了"));
    EXPECT_TRUE(dialogs.AskedSoFar().empty());
}

TEST_F(TypedNames, TypedPlayersAreAppendedToTheCurrentRosterInIndexOrder)
{
    TypeName(form->ComboBox4, Screen(u8"鈴木"));
    // The team box decides the team that is saved: 佐藤 gets チーム２ from here, while 鈴木, whose box
    // stays at すべて, is saved with none.
    PickItem(form->ComboBox7, 2);  // チーム２, then D typed over the pick
    TypeName(form->ComboBox8, Screen(u8"佐藤"));
    PlayMatch();
    // The checks inside the callback run only if the question appears; the flag makes the test
    // fail if it never does.
    bool asked = false;
    AnswerDialog<TForm3>([&](TForm3& question) {
        asked = true;
        EXPECT_TRUE(question.BitBtn1->isEnabled());
        // Meanwhile the label still reads the game's end.
        EXPECT_EQ(form->LabelInfo->text(), Screen(u8"ゲーム終了"));
        Choose(question, &TForm3::BitBtn1);
    });
    Play("R");
    EXPECT_TRUE(asked);
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"試合終了"));
    EXPECT_EQ(ReadFile("sample.csv"), sample + Sjis(u8"鈴木,,,\r\n佐藤,チーム２,,\r\n"));
}

TEST_F(TypedNames, AppendingToARosterWithoutAFinalBreakStartsTheTypedLinesOnTheirOwn)
{
    // Ends right after T2. Without a break put in first, the new line would run on as
    // "D,T2Ann,,,".
    WriteFile("sample.csv", "Name,Team\r\nA,T1\r\nB,T1\r\nC,T2\r\nD,T2");
    Start();
    TypeName(form->ComboBox2, QStringLiteral("Ann"));
    PlayMatch();
    AnswerDialog<TForm3>([](TForm3& q) { Choose(q, &TForm3::BitBtn1); });
    Play("R");
    EXPECT_EQ(ReadFile("sample.csv"), "Name,Team\r\nA,T1\r\nB,T1\r\nC,T2\r\nD,T2\r\nAnn,,,\r\n");
}

TEST_F(TypedNames, ANewRosterHoldsTheHeadingAndTheTypedPlayersAndBecomesCurrent)
{
    TypeName(form->ComboBox6, QStringLiteral("Kim"));
    PlayMatch();
    AnswerDialog<TForm3>([](TForm3& q) { Choose(q, &TForm3::BitBtn2); });
    // Used once BitBtn2 has closed the question; both dialogs come up within the last rally below.
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("club.csv"), 0});
    Play("R");
    const auto& asked = dialogs.AskedSoFar().back().file;
    EXPECT_EQ(QDir(asked.folder), QDir(folder.path()));
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].pattern, QStringLiteral("*.CSV"));
    EXPECT_TRUE(asked.fileName.isEmpty());
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("csv"));
    // A new file gets a heading of its own, not a copy of the one in sample.csv, and none of the
    // sample's players.
    EXPECT_EQ(ReadFile("club.csv"), Sjis(u8"氏名,チーム,予備,予備\r\nKim,,,\r\n"));
    EXPECT_EQ(ReadFile("sample.csv"), sample);
    EXPECT_EQ(form->RosterPath(), QFile::encodeName(PathInFolder("club.csv")).toStdString());

    form->BtnNextMatch->click();  // the next match offers only the new roster's players
    // Kim was typed into the third player box but is the only entry now, so the first box shows
    // him and the others stay empty.
    EXPECT_EQ(form->ComboBox2->Text(), "Kim");
    EXPECT_EQ(form->ComboBox4->ItemIndex(), -1);
}

TEST_F(TypedNames, ANewRosterWithTheSaveCancelledChangesNothing)
{
    TypeName(form->ComboBox2, QStringLiteral("Ann"));
    PlayMatch();
    // Taken before the last rally, since a new roster would change the path.
    const std::string path = form->RosterPath();
    AnswerDialog<TForm3>([](TForm3& q) { Choose(q, &TForm3::BitBtn2); });
    dialogs.AnswerSave(std::nullopt);
    Play("R");
    EXPECT_EQ(form->RosterPath(), path);
    EXPECT_EQ(ReadFile("sample.csv"), sample);
}

TEST_F(TypedNames, NoOrTheCloseBoxSavesNothing)
{
    TypeName(form->ComboBox2, QStringLiteral("Ann"));
    PlayMatch();
    AnswerDialog<TForm3>([](TForm3& q) { Choose(q, &TForm3::BitBtn3); });
    Play("R");
    EXPECT_EQ(ReadFile("sample.csv"), sample);

    form->BtnNextMatch->click();
    // The fresh match has put the roster's players back in the boxes, so the name is typed again;
    // with picked names only, no question would come.
    TypeName(form->ComboBox2, QStringLiteral("Ann"));
    PlayMatch();
    AnswerDialog<TForm3>([](TForm3& q) { q.close(); });
    Play("R");
    EXPECT_EQ(ReadFile("sample.csv"), sample);
}

TEST_F(TypedNames, AbandoningDuringTheTossAsksBeforeTheFreshMatch)
{
    TypeName(form->ComboBox8, QStringLiteral("Dee"));
    form->BtnToss->click();
    // Confirms abandoning the match; the question about the names follows it.
    dialogs.AnswerBox(toolkit::Button::Ok);
    AnswerDialog<TForm3>([&](TForm3& q) {
        EXPECT_FALSE(form->PanelSheet1a->isVisible());
        // The names are read from the boxes, so saving has to come before the fresh match fills
        // them again.
        EXPECT_EQ(form->ComboBox8->Text(), "Dee");  // not yet the fresh match
        Choose(q, &TForm3::BitBtn1);
    });
    form->BtnGameEnd0->click();
    EXPECT_EQ(ReadFile("sample.csv"), sample + "Dee,,,\r\n");
    // Dee is now the fifth entry, and only the first four are pre-set.
    EXPECT_EQ(form->ComboBox8->Text(), Sjis(u8"プレーヤーＤ"));
}

TEST_F(TypedNames, WithoutARosterFileOnlyANewRosterCanBeChosen)
{
    dialogs.AnswerOpen(toolkit::FileChoice{PathInFolder("none.csv"), 0});
    form->MenuS1->trigger();
    // With no roster there is nothing to pick, so all four names are typed and the question is
    // sure to come.
    EnterPlayers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    PlayMatch();
    AnswerDialog<TForm3>([](TForm3& q) {
        EXPECT_FALSE(q.BitBtn1->isEnabled());
        Choose(q, &TForm3::BitBtn3);
    });
    Play("R");
}

TEST_F(TypedNames, ARosterThatCannotBeWrittenIsReportedAndLeftAsItWas)
{
    TypeName(form->ComboBox2, QStringLiteral("Ann"));
    PlayMatch();
    AnswerDialog<TForm3>([](TForm3& q) { Choose(q, &TForm3::BitBtn2); });
    // A folder with the chosen name makes creating the file fail. It has to be there before the
    // last rally, which does the saving.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.csv")));
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("taken.csv"), 0});
    dialogs.AnswerBox(toolkit::Button::Ok);
    const std::string path = form->RosterPath();
    Play("R");
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
              Screen(u8"ファイル ") + PathInFolder("taken.csv") + Screen(u8" を作成できません"));
    // The new path is taken over only after a successful write, and the match still ends as usual.
    EXPECT_EQ(form->RosterPath(), path);
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"試合終了"));
}

TEST_F(TypedNames, TheIntervalDialogStoresOnOkAndKeepsTheLengthsOnCancel)
{
    AnswerDialog<TForm2>([](TForm2& d) {
        EXPECT_EQ(d.SpinEdit1->text(), QStringLiteral("60"));
        // Cancel has the focus at first, so a stray Return leaves the lengths as they are.
        EXPECT_EQ(d.focusWidget(), d.BitBtnCancel);
        d.SpinEdit1->setFocus();
        // Otherwise the digits would be added to the 60 already there.
        d.SpinEdit1->selectAll();
        QTest::keyClicks(d.SpinEdit1, QStringLiteral("30"));
        d.BitBtnOK->click();
    });
    form->MenuT1->trigger();
    EXPECT_EQ(State().IntervalElevenPoint, 30);

    AnswerDialog<TForm2>([](TForm2& d) {
        d.BitBtnStandardClick();
        QTest::keyClick(d.BitBtnCancel, Qt::Key_Return);
    });
    form->MenuT1->trigger();
    // Still the 30 stored by the first OK: what was changed in the dialog is dropped on Cancel.
    EXPECT_EQ(State().IntervalElevenPoint, 30);
}

}  // namespace
}  // namespace form1test
