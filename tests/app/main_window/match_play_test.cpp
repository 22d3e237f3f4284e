// Whole matches played by clicking: the court, the score sheet and the summary as they go.

#include "main_window_harness.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"

#include <QClipboard>

#include <ostream>

namespace mainwindowtest {
namespace {

class MatchPlay : public MainWindowTest {};

TEST_F(MatchPlay, TheWorkedExampleGameFillsTheSheetAndTheSummary)
{
    // Pair 1 at the left, player 0 serves first to player 2.
    StartMatch(0, 0);
    EXPECT_EQ(Cell(1, 0), "S");
    EXPECT_EQ(Cell(1, 2), "R");
    EXPECT_EQ(Cell(2, 0), "0");
    EXPECT_EQ(Cell(2, 2), "0");

    Play("LRRLLRL");
    struct Written {
        int column, row;
        const char* text;
    };
    const Written rallies[] = {{3, 0, "1"}, {4, 3, "1"}, {5, 3, "2"}, {6, 1, "2"},
                               {7, 1, "3"}, {8, 2, "3"}, {9, 0, "4"}};
    for (const Written& w : rallies)
        EXPECT_EQ(Cell(w.column, w.row), w.text) << w.column << "," << w.row;
    EXPECT_EQ(form->court()->leftScore()->caption(), QStringLiteral("4"));
    EXPECT_EQ(form->court()->rightScore()->caption(), QStringLiteral("3"));

    Play(std::string(17, 'L'));
    for (int column = 10; column <= 26; ++column)
        EXPECT_EQ(Cell(column, 0), std::to_string(column - 5));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Cell(27, row), "") << row;
    EXPECT_EQ(Cell(28, 0), "21");
    EXPECT_EQ(Cell(28, 1), "");
    EXPECT_EQ(Cell(28, 2), "3");
    EXPECT_EQ(Cell(28, 3), "");
    EXPECT_EQ(form->summaryView()->resultLabel(0)->text(), QStringLiteral("21 -  3"));
    EXPECT_EQ(form->summaryView()->gamesWonLabel(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->summaryView()->gamesWonLabel(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(form->summaryView()->nameLabel(0)->text(), QStringLiteral("A"));
    EXPECT_EQ(form->summaryView()->nameLabel(3)->text(), QStringLiteral("D"));
    EXPECT_TRUE(form->court()->serveBlock()->isHidden());
    EXPECT_FALSE(form->court()->undoButton()->isEnabled());
}

TEST_F(MatchPlay, TheCourtShowsEveryoneInTheirCourtsAndTheServersArrow)
{
    StartMatch(0, 0);  // A in LF serves to C in RF
    EXPECT_EQ(form->court()->nameLabel(engine::LF)->text(), QStringLiteral("A"));
    EXPECT_EQ(form->court()->nameLabel(engine::LB)->text(), QStringLiteral("B"));
    EXPECT_EQ(form->court()->nameLabel(engine::RF)->text(), QStringLiteral("C"));
    EXPECT_EQ(form->court()->nameLabel(engine::RB)->text(), QStringLiteral("D"));
    EXPECT_EQ(form->court()->serveBlock()->pos(), QPoint(227 + 19, 15 + 71));
    EXPECT_FALSE(form->court()->serveArrow(engine::LF)->isHidden());
    EXPECT_TRUE(form->court()->serveArrow(engine::LB)->isHidden() && form->court()->serveArrow(engine::RF)->isHidden() && form->court()->serveArrow(engine::RB)->isHidden());

    Play("L");  // the server's side wins: A and B swap courts
    EXPECT_EQ(form->court()->nameLabel(engine::LB)->text(), QStringLiteral("A"));
    EXPECT_EQ(form->court()->nameLabel(engine::LF)->text(), QStringLiteral("B"));
    EXPECT_EQ(form->court()->serveBlock()->pos(), QPoint(227 + 19, 15 + 2));
    EXPECT_FALSE(form->court()->serveArrow(engine::LB)->isHidden());

    Play("R");  // the serve passes: nobody moves, D serves from RB
    EXPECT_EQ(form->court()->nameLabel(engine::RB)->text(), QStringLiteral("D"));
    EXPECT_EQ(form->court()->serveBlock()->pos(), QPoint(227 + 200, 15 + 71));
    EXPECT_FALSE(form->court()->serveArrow(engine::RB)->isHidden());
}

TEST_F(MatchPlay, TheNextGamesAreProposedToTheWinners)
{
    // Game 1 begins with A (0) serving to D (3).
    StartMatch(0, 1);
    Play(std::string(21, 'R'));  // pair 2 wins at the right
    EXPECT_EQ(form->gameSetup()->serverBox()->Items(), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(form->gameSetup()->serverBox()->ItemIndex(), 1);
    EXPECT_EQ(form->gameSetup()->receiverBox()->Items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(form->gameSetup()->receiverBox()->ItemIndex(), 0);

    // The umpire changes the server to C; the names shown decide.
    PickItem(form->gameSetup()->serverBox(), 0);
    form->gameSetup()->loveAllPlayButton()->click();
    EXPECT_EQ(State().GameFirstServer, 2);
    EXPECT_EQ(State().GameFirstReceiver, 0);
    EXPECT_EQ(Cell(1, 7), "S");
    EXPECT_EQ(Cell(1, 5), "R");
    EXPECT_EQ(Cell(0, 5), "A");
    EXPECT_EQ(Cell(0, 8), "D");
    // Pair 2 won the last rally at the right and now serves from the left.
    EXPECT_EQ(form->court()->nameLabel(engine::LF)->text(), QStringLiteral("C"));

    Play(std::string(21, 'R'));  // pair 1, now at the right, wins: one game all
    EXPECT_EQ(State().GameNo, 2);
    EXPECT_EQ(form->gameSetup()->serverBox()->Items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(form->gameSetup()->serverBox()->ItemIndex(), 0);
    EXPECT_EQ(form->gameSetup()->receiverBox()->Items(), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(form->gameSetup()->receiverBox()->ItemIndex(), 0);
}

TEST_F(MatchPlay, ADecidingGameChangesEndsAtElevenAndTheMatchEndsTwoGamesToOne)
{
    State().IntervalMidGame = 60;
    StartMatch(0, 0);
    Play(std::string(21, 'L'));  // pair 1
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'L'));  // pair 2, now at the left
    ASSERT_EQ(State().GameNo, 2);
    form->gameSetup()->loveAllPlayButton()->click();
    // Game 3: pair 2 serves from the right, pair 1 at the left as in game 1.
    EXPECT_EQ(State().RallyLog[0].ServerPosition, engine::RF);
    EXPECT_EQ(State().RallyLog[0].ServerPlayer / 2, 1);
    EXPECT_EQ(State().RallyLog[0].Position[0] / 2, 0);

    Play(std::string(10, 'L'));
    const int server = State().RallyLog[10].ServerPlayer;
    Play("L");  // 11-0: ends change
    EXPECT_FALSE(form->court()->changeEndsNotice()->isHidden());
    EXPECT_EQ(form->court()->changeEndsNotice()->text(), Screen(u8"エンドを変えて下さい"));
    EXPECT_EQ(form->court()->leftScore()->caption(), QStringLiteral("0"));
    EXPECT_EQ(form->court()->rightScore()->caption(), QStringLiteral("11"));
    EXPECT_TRUE(form->countdownTimer()->isActive());
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"11点インターバル\nあと60秒"));
    // The 11 stays in its cell, in the row of the player who serves next.
    EXPECT_EQ(Cell(13, 10 + server), "11");
    int written = 0;
    for (int row = 10; row < 14; ++row)
        written += Cell(13, row).empty() ? 0 : 1;
    EXPECT_EQ(written, 1);

    Play("R");  // the pair of the 11, now at the right
    EXPECT_TRUE(form->court()->changeEndsNotice()->isHidden());
    EXPECT_FALSE(form->countdownTimer()->isActive());
    Play(std::string(8, 'R'));
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"マッチポイント"));
    Play("R");
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));
    EXPECT_EQ(form->summaryView()->gamesWonLabel(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(form->summaryView()->gamesWonLabel(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->summaryView()->resultLabel(2)->text(), QStringLiteral("21 -  0"));
    EXPECT_TRUE(form->saveScoreSheetAction()->isEnabled());
}

struct EndsChange {
    const char* what;
    bool fifteen;
    int pointsToWin;
    int changeAt;
};

void PrintTo(const EndsChange& change, std::ostream* out) { *out << change.what; }

class LetAtTheEndsChange : public MainWindowTest, public ::testing::WithParamInterface<EndsChange> {};

TEST_P(LetAtTheEndsChange, TakesTheNoticeBackWithTheRallyThatChangedTheEnds)
{
    // After the let the players are at their former ends again: the notice would send them wrong.
    const EndsChange& c = GetParam();
    if (c.fifteen)
        form->scoring15Action()->trigger();
    StartMatch(0, 0);
    Play(std::string(static_cast<std::size_t>(c.pointsToWin), 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(static_cast<std::size_t>(c.pointsToWin), 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    ASSERT_EQ(State().GameNo, 2);
    const auto notice = [this] { return form->court()->changeEndsNotice(); };

    Play(std::string(static_cast<std::size_t>(c.changeAt), 'L'));
    EXPECT_FALSE(notice()->isHidden());
    Play("U");
    EXPECT_TRUE(notice()->isHidden());
    EXPECT_EQ(form->court()->leftScore()->caption(), QString::number(c.changeAt - 1));

    // A resumed match shows the notice as the window last showed it.
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();
    ASSERT_EQ(State().GameNo, 2);
    EXPECT_EQ(form->court()->leftScore()->caption(), QString::number(c.changeAt - 1));
    EXPECT_TRUE(notice()->isHidden());

    Play("L");  // the rally again changes the ends again
    EXPECT_FALSE(notice()->isHidden());
    EXPECT_EQ(form->court()->rightScore()->caption(), QString::number(c.changeAt));

    // A let of a later rally leaves the ends changed, and the notice as it was: hidden.
    Play("R");
    Play("U");
    EXPECT_TRUE(notice()->isHidden());
    EXPECT_EQ(form->court()->rightScore()->caption(), QString::number(c.changeAt));
}

INSTANTIATE_TEST_SUITE_P(DecidingGame, LetAtTheEndsChange,
                         ::testing::Values(EndsChange{"TwentyOnePointsAtEleven", false, 21, 11},
                                           EndsChange{"FifteenPointsAtEight", true, 15, 8}),
                         [](const ::testing::TestParamInfo<EndsChange>& named) { return std::string(named.param.what); });

TEST_F(MatchPlay, TheIntervalCountsDownOnTheLabelAndARallyEndsIt)
{
    State().IntervalMidGame = 3;
    StartMatch();
    Play(std::string(11, 'L'));
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"11点インターバル\nあと3秒"));
    form->countdownTick();
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"11点インターバル\nあと2秒"));
    Play("U");  // an undo does not stop it
    EXPECT_TRUE(form->countdownTimer()->isActive());
    Play("L");
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"11点インターバル\nあと3秒"));
    form->countdownTick();
    form->countdownTick();
    form->countdownTick();
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"インターバル終了"));
    EXPECT_FALSE(form->countdownTimer()->isActive());
    EXPECT_EQ(form->court()->callLabel()->x(), 546);
}

TEST_F(MatchPlay, AOneGameMatchShowsItsHalfOfTheSummaryAndEndsAfterOneGame)
{
    EnterPlayers();
    form->playerEntry()->oneGameMatchBox()->click();
    EXPECT_TRUE(State().OneGameMatch);
    Toss(0, 0);
    form->gameSetup()->loveAllPlayButton()->click();
    EXPECT_EQ(form->summaryView()->tablePicture()->y(), -53);
    Play(std::string(11, 'L'));
    EXPECT_FALSE(form->court()->changeEndsNotice()->isHidden());
    Play(std::string(10, 'R'));
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));
    EXPECT_EQ(form->summaryView()->gamesWonLabel(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->summaryView()->gamesWonLabel(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(form->summaryView()->resultLabel(1)->text(), QString());
    EXPECT_EQ(State().GameNo, 0);
}

TEST_F(MatchPlay, TheSheetScrollsOnFromTheFortyFirstRallyAndEachGameStartsAtTheLeft)
{
    StartMatch();
    Play(std::string(20, 'L') + std::string(20, 'R'));
    EXPECT_EQ(form->scoreSheet()->scrollBar()->value(), 0);
    Play("L");
    EXPECT_EQ(form->scoreSheet()->scrollBar()->value(), 16);
    EXPECT_EQ(form->scoreSheet()->grid()->x(), -16);
    Play("R");
    EXPECT_EQ(form->scoreSheet()->scrollBar()->value(), 32);
    Play("U");  // back to the 41st rally: the view moves on, not back
    EXPECT_EQ(form->scoreSheet()->scrollBar()->value(), 48);
    Play("U");  // back to the 40th: it stays
    EXPECT_EQ(form->scoreSheet()->scrollBar()->value(), 48);
    Play("LL");
    form->gameSetup()->loveAllPlayButton()->click();
    EXPECT_EQ(form->scoreSheet()->scrollBar()->value(), 0);
    EXPECT_EQ(form->scoreSheet()->grid()->x(), 0);
}

TEST_F(MatchPlay, TheSheetKeepsItsDesignedGeometry)
{
    StartMatch();
    EXPECT_EQ(form->scoreSheet()->geometry(), QRect(1, 264, 769, 208));
    EXPECT_EQ(form->scoreSheet()->grid()->height(), 208);
    EXPECT_EQ(form->scoreSheet()->scrollBar()->y(), 472);
    EXPECT_EQ(form->scoreSheet()->scrollBar()->height(), 17);
    const int sheetWidth = form->scoreSheet()->grid()->width();
    EXPECT_EQ(form->scoreSheet()->scrollBar()->maximum(), sheetWidth - 769);
    EXPECT_EQ(form->scoreSheet()->scrollBar()->width(), sheetWidth - 769 + 52);
    EXPECT_EQ(form->centralWidget()->size(), QSize(772, 496));
}

TEST_F(MatchPlay, AVeryLongNameWidensTheNameColumnTo160PixelsAndNoFurther)
{
    // Sized by the name alone, a pasted 1000-character name made the sheet 12,000 pixels wide.
    form->playerEntry()->playerBox(0)->setFocus();
    form->playerEntry()->playerBox(0)->lineEdit()->selectAll();
    QApplication::clipboard()->setText(QString(1000, QChar(0x5c71)));  // 山
    QTest::keyClick(form->playerEntry()->playerBox(0)->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form->playerEntry()->playerBox(0)->Text().size(), 2000u);
    form->playerEntry()->tossButton()->click();
    // By key: a list as wide as the long name would not fit the screen.
    QTest::keyClick(form->gameSetup()->serverBox(), Qt::Key_Down);
    ASSERT_EQ(form->gameSetup()->serverBox()->ItemIndex(), 0);
    PickItem(form->gameSetup()->receiverBox(), 0);
    form->gameSetup()->loveAllPlayButton()->click();
    EXPECT_EQ(form->scoreSheet()->grid()->sheetGeometry().ColumnWidth(0), 160);
    EXPECT_EQ(form->scoreSheet()->grid()->width(), 160 + 946);
    EXPECT_EQ(form->scoreSheet()->scrollBar()->maximum(), 160 + 946 - 769);
}

}  // namespace
}  // namespace mainwindowtest
