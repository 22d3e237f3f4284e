// Names typed instead of picked: offered for saving at the match's end and when a match is
// abandoned, appended to the current roster or written into a new one.

#include "main_window_harness.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"

#include <QDir>

namespace mainwindowtest {
namespace {

// The tests share one course: names are typed over the picked ones, `PlayMatch` brings the match
// to its last rally, the answers are queued, and the final `Play("R")` ends the match and brings
// up the question about saving.
class TypedNames : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since it prepares the folder and the dialogs that the
        // start below relies on.
        MainWindowTest::SetUp();
        StartAsFirstTime();  // the sample roster is current
    }

    void TypeName(toolkit::ComboBox* box, const QString& name)
    {
        // The box already shows a picked player. Selecting its text makes the typed name replace
        // that one instead of being added to it.
        box->setFocus();
        box->lineEdit()->selectAll();
        Type(box->lineEdit(), name);
    }

    // Plays the entered players to a 2-0 match.
    void PlayMatch()
    {
        // This stops one rally short of the end, at 1-0 in games and 20-0 in points, so that a
        // test can queue its answers before the deciding rally.
        form->playerEntry()->tossButton()->click();
        PickItem(form->gameSetup()->serverBox(), 0);
        PickItem(form->gameSetup()->receiverBox(), 0);
        form->gameSetup()->loveAllPlayButton()->click();
        Play(std::string(21, 'L'));
        form->gameSetup()->loveAllPlayButton()->click();
        // The ends change after the first game, so the pair that won it from the left now scores
        // from the right.
        Play(std::string(20, 'R'));
    }

    // The button is passed as a pointer to its getter, so one helper serves all the answers. Being
    // static, it can be called from lambdas that capture nothing.
    static void Choose(SaveNamesDialog& question, QPushButton* (SaveNamesDialog::*button)() const)
    {
        (question.*button)()->click();
    }

    // The exact bytes of the sample roster in Shift-JIS with CRLF line ends. Tests compare the
    // file with this text, or with this text plus the expected new lines.
    const std::string sample = Sjis(u8"選手名,チーム名,予備,予備\r\nプレーヤーＡ,チーム１,,\r\nプレーヤーＢ,チーム１,,\r\n"
                                    u8"プレーヤーＣ,チーム２,,\r\nプレーヤーＤ,チーム２,,\r\n");
};

TEST_F(TypedNames, AllPickedAsksNothing)
{
    PlayMatch();
    Play("R");
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));
    // No dialog of any kind may appear when the four names are the roster's own.
    EXPECT_TRUE(dialogs.AskedSoFar().empty());
}

TEST_F(TypedNames, TypedPlayersAreAppendedToTheCurrentRosterInIndexOrder)
{
    // Player 1 is typed without picking a team afterwards, while player 3 has one picked. This
    // gives one appended line without a team and one with it.
    TypeName(form->playerEntry()->playerBox(1), Screen(u8"鈴木"));
    PickItem(form->playerEntry()->teamBox(3), 2);  // チーム２, then D typed over the pick
    TypeName(form->playerEntry()->playerBox(3), Screen(u8"佐藤"));
    PlayMatch();
    // The flag proves that the question really appeared; the checks inside the lambda would
    // otherwise be skipped unnoticed.
    bool asked = false;
    AnswerDialog<SaveNamesDialog>([&](SaveNamesDialog& question) {
        asked = true;
        EXPECT_TRUE(question.addToCurrentButton()->isEnabled());
        // Meanwhile the label still reads the game's end.
        EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"ゲーム終了"));
        Choose(question, &SaveNamesDialog::addToCurrentButton);
    });
    Play("R");
    EXPECT_TRUE(asked);
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));
    // Box 1 comes before box 3 in the file, and the picked players are not written again. The old
    // content stays in front byte for byte.
    EXPECT_EQ(ReadFile("sample.csv"), sample + Sjis(u8"鈴木,,,\r\n佐藤,チーム２,,\r\n"));
}

TEST_F(TypedNames, AppendingToARosterWithoutAFinalBreakStartsTheTypedLinesOnTheirOwn)
{
    // The last line has no line end. Without a break put in first, the new player would be joined
    // to it as "D,T2Ann,,,".
    WriteFile("sample.csv", "Name,Team\r\nA,T1\r\nB,T1\r\nC,T2\r\nD,T2");
    Start();
    TypeName(form->playerEntry()->playerBox(0), QStringLiteral("Ann"));
    PlayMatch();
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { Choose(q, &SaveNamesDialog::addToCurrentButton); });
    Play("R");
    EXPECT_EQ(ReadFile("sample.csv"), "Name,Team\r\nA,T1\r\nB,T1\r\nC,T2\r\nD,T2\r\nAnn,,,\r\n");
}

TEST_F(TypedNames, ANewRosterHoldsTheHeadingAndTheTypedPlayersAndBecomesCurrent)
{
    TypeName(form->playerEntry()->playerBox(2), QStringLiteral("Kim"));
    PlayMatch();
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { Choose(q, &SaveNamesDialog::newRosterButton); });
    // The file dialog opens after the question has been answered with a new roster, so its answer
    // is queued second.
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("club.csv"), 0});
    Play("R");
    const auto& asked = dialogs.AskedSoFar().back().file;
    // Comparing as `QDir` leaves aside differences in how the same folder is spelled.
    EXPECT_EQ(QDir(asked.folder), QDir(folder.path()));
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].pattern, QStringLiteral("*.CSV"));
    EXPECT_TRUE(asked.fileName.isEmpty());
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("csv"));
    // The heading of a new roster has its own wording, different from the sample's. Of the four
    // players, just the typed one is written.
    EXPECT_EQ(ReadFile("club.csv"), Sjis(u8"氏名,チーム,予備,予備\r\nKim,,,\r\n"));
    EXPECT_EQ(ReadFile("sample.csv"), sample);
    EXPECT_EQ(form->rosterPath(), QFile::encodeName(PathInFolder("club.csv")).toStdString());

    form->court()->nextMatchButton()->click();  // the next match offers only the new roster's players
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), "Kim");
    // The new roster has a single player, so the second box has nothing to select and its index is
    // -1.
    EXPECT_EQ(form->playerEntry()->playerBox(1)->ItemIndex(), -1);
}

TEST_F(TypedNames, ANewRosterWithTheSaveCancelledChangesNothing)
{
    TypeName(form->playerEntry()->playerBox(0), QStringLiteral("Ann"));
    PlayMatch();
    const std::string path = form->rosterPath();
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { Choose(q, &SaveNamesDialog::newRosterButton); });
    // An empty answer stands for a cancelled file dialog. The current roster path and the old file
    // must then both stay as they are.
    dialogs.AnswerSave(std::nullopt);
    Play("R");
    EXPECT_EQ(form->rosterPath(), path);
    EXPECT_EQ(ReadFile("sample.csv"), sample);
}

TEST_F(TypedNames, NoOrTheCloseBoxSavesNothing)
{
    TypeName(form->playerEntry()->playerBox(0), QStringLiteral("Ann"));
    PlayMatch();
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { Choose(q, &SaveNamesDialog::noButton); });
    Play("R");
    EXPECT_EQ(ReadFile("sample.csv"), sample);

    // A refused name is not kept for the next match, so it is typed again before the second half
    // tries the close box.
    form->court()->nextMatchButton()->click();
    TypeName(form->playerEntry()->playerBox(0), QStringLiteral("Ann"));
    PlayMatch();
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { q.close(); });
    Play("R");
    EXPECT_EQ(ReadFile("sample.csv"), sample);
}

TEST_F(TypedNames, AbandoningDuringTheTossAsksBeforeTheFreshMatch)
{
    TypeName(form->playerEntry()->playerBox(3), QStringLiteral("Dee"));
    form->playerEntry()->tossButton()->click();
    // Two answers are needed in this order: Ok to abandoning the match, then the question about
    // the typed name.
    dialogs.AnswerBox(toolkit::Button::Ok);
    AnswerDialog<SaveNamesDialog>([&](SaveNamesDialog& q) {
        // The checks run while the question is open. The set-up panel is already hidden, but the
        // entry still holds the typed name; resetting it earlier would lose the name to be saved.
        EXPECT_FALSE(form->gameSetup()->isVisible());
        EXPECT_EQ(form->playerEntry()->playerBox(3)->Text(), "Dee");  // not yet the fresh match
        Choose(q, &SaveNamesDialog::addToCurrentButton);
    });
    form->gameSetup()->abandonButton()->click();
    EXPECT_EQ(ReadFile("sample.csv"), sample + "Dee,,,\r\n");
    // After the answer the fresh match is in place and the box shows the roster's own fourth
    // player again.
    EXPECT_EQ(form->playerEntry()->playerBox(3)->Text(), Sjis(u8"プレーヤーＤ"));
}

TEST_F(TypedNames, WithoutARosterFileOnlyANewRosterCanBeChosen)
{
    // This file is never created, so there is no current roster to add to, and the names have to
    // be typed.
    dialogs.AnswerOpen(toolkit::FileChoice{PathInFolder("none.csv"), 0});
    form->chooseRosterAction()->trigger();
    EnterPlayers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    PlayMatch();
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) {
        EXPECT_FALSE(q.addToCurrentButton()->isEnabled());
        Choose(q, &SaveNamesDialog::noButton);
    });
    Play("R");
}

TEST_F(TypedNames, ARosterThatCannotBeWrittenIsReportedAndLeftAsItWas)
{
    TypeName(form->playerEntry()->playerBox(0), QStringLiteral("Ann"));
    PlayMatch();
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { Choose(q, &SaveNamesDialog::newRosterButton); });
    // A folder with the chosen name makes creating the file fail. Three answers are then used in
    // turn: the question, the file name and the error box.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.csv")));
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("taken.csv"), 0});
    dialogs.AnswerBox(toolkit::Button::Ok);
    const std::string path = form->rosterPath();
    Play("R");
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
              Screen(u8"ファイル ") + PathInFolder("taken.csv") + Screen(u8" を作成できません"));
    // The path must not move to a roster that was never written, and the match must still reach
    // its end after the error.
    EXPECT_EQ(form->rosterPath(), path);
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));
}

TEST_F(TypedNames, TheIntervalDialogStoresOnOkAndKeepsTheLengthsOnCancel)
{
    AnswerDialog<IntervalsDialog>([](IntervalsDialog& d) {
        EXPECT_EQ(d.elevenPointBox()->text(), QStringLiteral("60"));
        // The focus starts on Cancel, so the test has to move it to the box before typing.
        EXPECT_EQ(d.focusWidget(), d.cancelButton());
        d.elevenPointBox()->setFocus();
        d.elevenPointBox()->selectAll();
        QTest::keyClicks(d.elevenPointBox(), QStringLiteral("30"));
        d.okButton()->click();
    });
    form->setIntervalsAction()->trigger();
    EXPECT_EQ(State().IntervalMidGame, 30);

    // The defaults button fills in the boxes of the dialog without storing them. Cancelling
    // afterwards must leave the 30 set above, not the default 60.
    AnswerDialog<IntervalsDialog>([](IntervalsDialog& d) {
        d.defaultsButton()->click();
        QTest::keyClick(d.cancelButton(), Qt::Key_Return);
    });
    form->setIntervalsAction()->trigger();
    EXPECT_EQ(State().IntervalMidGame, 30);
}

}  // namespace
}  // namespace mainwindowtest
