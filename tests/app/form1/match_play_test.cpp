// Whole matches played by clicking: the court, the score sheet and the summary as they go.

#include "form1_harness.h"

#include <QClipboard>

namespace form1test {
namespace {

class MatchPlay : public Form1Test {};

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
    EXPECT_EQ(form->PanelLP->caption(), QStringLiteral("4"));
    EXPECT_EQ(form->PanelRP->caption(), QStringLiteral("3"));

    Play(std::string(17, 'L'));
    for (int column = 10; column <= 26; ++column)
        EXPECT_EQ(Cell(column, 0), std::to_string(column - 5));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Cell(27, row), "") << row;
    EXPECT_EQ(Cell(28, 0), "21");
    EXPECT_EQ(Cell(28, 1), "");
    EXPECT_EQ(Cell(28, 2), "3");
    EXPECT_EQ(Cell(28, 3), "");
    EXPECT_EQ(form->LabelST4->text(), QStringLiteral("21 -  3"));
    EXPECT_EQ(form->LabelST3->text(), QStringLiteral("1"));
    EXPECT_EQ(form->LabelST7->text(), QStringLiteral("0"));
    EXPECT_EQ(form->LabelST1->text(), QStringLiteral("A"));
    EXPECT_EQ(form->LabelST9->text(), QStringLiteral("D"));
    EXPECT_TRUE(form->ImageServe->isHidden());
    EXPECT_FALSE(form->BtnLet->isEnabled());
}

TEST_F(MatchPlay, TheCourtShowsEveryoneInTheirCourtsAndTheServersArrow)
{
    StartMatch(0, 0);  // A in LF serves to C in RF
    EXPECT_EQ(form->LabelLF->text(), QStringLiteral("A"));
    EXPECT_EQ(form->LabelLB->text(), QStringLiteral("B"));
    EXPECT_EQ(form->LabelRF->text(), QStringLiteral("C"));
    EXPECT_EQ(form->LabelRB->text(), QStringLiteral("D"));
    EXPECT_EQ(form->ImageServe->pos(), QPoint(227 + 19, 15 + 71));
    EXPECT_FALSE(form->ImageLF->isHidden());
    EXPECT_TRUE(form->ImageLB->isHidden() && form->ImageRF->isHidden() && form->ImageRB->isHidden());

    Play("L");  // the server's side wins: A and B swap courts
    EXPECT_EQ(form->LabelLB->text(), QStringLiteral("A"));
    EXPECT_EQ(form->LabelLF->text(), QStringLiteral("B"));
    EXPECT_EQ(form->ImageServe->pos(), QPoint(227 + 19, 15 + 2));
    EXPECT_FALSE(form->ImageLB->isHidden());

    Play("R");  // the serve passes: nobody moves, D serves from RB
    EXPECT_EQ(form->LabelRB->text(), QStringLiteral("D"));
    EXPECT_EQ(form->ImageServe->pos(), QPoint(227 + 200, 15 + 71));
    EXPECT_FALSE(form->ImageRB->isHidden());
}

TEST_F(MatchPlay, TheNextGamesAreProposedToTheWinners)
{
    // Game 1 begins with A (0) serving to D (3).
    StartMatch(0, 1);
    Play(std::string(21, 'R'));  // pair 2 wins at the right
    EXPECT_EQ(form->ComBoServer->Items(), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(form->ComBoServer->ItemIndex(), 1);
    EXPECT_EQ(form->ComBoReceiver->Items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(form->ComBoReceiver->ItemIndex(), 0);

    // The umpire changes the server to C; the names shown decide.
    PickItem(form->ComBoServer, 0);
    form->BtnStartGames->click();
    EXPECT_EQ(State().GameFirstServer, 2);
    EXPECT_EQ(State().GameFirstReceiver, 0);
    EXPECT_EQ(Cell(1, 7), "S");
    EXPECT_EQ(Cell(1, 5), "R");
    EXPECT_EQ(Cell(0, 5), "A");
    EXPECT_EQ(Cell(0, 8), "D");
    // Pair 2 won the last rally at the right and now serves from the left.
    EXPECT_EQ(form->LabelLF->text(), QStringLiteral("C"));

    Play(std::string(21, 'R'));  // pair 1, now at the right, wins: one game all
    EXPECT_EQ(State().GameNo, 2);
    EXPECT_EQ(form->ComBoServer->Items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(form->ComBoServer->ItemIndex(), 0);
    EXPECT_EQ(form->ComBoReceiver->Items(), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(form->ComBoReceiver->ItemIndex(), 0);
}

TEST_F(MatchPlay, ADecidingGameChangesEndsAtElevenAndTheMatchEndsTwoGamesToOne)
{
    State().IntervalElevenPoint = 60;
    StartMatch(0, 0);
    Play(std::string(21, 'L'));  // pair 1
    form->BtnStartGames->click();
    Play(std::string(21, 'L'));  // pair 2, now at the left
    ASSERT_EQ(State().GameNo, 2);
    form->BtnStartGames->click();
    // Game 3: pair 2 serves from the right, pair 1 at the left as in game 1.
    EXPECT_EQ(State().RallyLog[0].ServerPosition, engine::RF);
    EXPECT_EQ(State().RallyLog[0].ServerPlayer / 2, 1);
    EXPECT_EQ(State().RallyLog[0].Position[0] / 2, 0);

    Play(std::string(10, 'L'));
    const int server = State().RallyLog[10].ServerPlayer;
    Play("L");  // 11-0: ends change
    EXPECT_FALSE(form->LabelInfo2->isHidden());
    EXPECT_EQ(form->LabelInfo2->text(), Screen(u8"エンドを変えて下さい"));
    EXPECT_EQ(form->PanelLP->caption(), QStringLiteral("0"));
    EXPECT_EQ(form->PanelRP->caption(), QStringLiteral("11"));
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"11点インターバル\nあと60秒"));
    // The 11 stays in its cell, in the row of the player who serves next.
    EXPECT_EQ(Cell(13, 10 + server), "11");
    int written = 0;
    for (int row = 10; row < 14; ++row)
        written += Cell(13, row).empty() ? 0 : 1;
    EXPECT_EQ(written, 1);

    Play("R");  // the pair of the 11, now at the right
    EXPECT_TRUE(form->LabelInfo2->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
    Play(std::string(8, 'R'));
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"マッチポイント"));
    Play("R");
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"試合終了"));
    EXPECT_EQ(form->LabelST3->text(), QStringLiteral("2"));
    EXPECT_EQ(form->LabelST7->text(), QStringLiteral("1"));
    EXPECT_EQ(form->LabelST6->text(), QStringLiteral("21 -  0"));
    EXPECT_TRUE(form->MenuSave->isEnabled());
}

TEST_F(MatchPlay, TheIntervalCountsDownOnTheLabelAndARallyEndsIt)
{
    State().IntervalElevenPoint = 3;
    StartMatch();
    Play(std::string(11, 'L'));
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"11点インターバル\nあと3秒"));
    form->countdownTick();
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"11点インターバル\nあと2秒"));
    Play("U");  // an undo does not stop it
    EXPECT_TRUE(form->Timer1->isActive());
    Play("L");
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"11点インターバル\nあと3秒"));
    form->countdownTick();
    form->countdownTick();
    form->countdownTick();
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"インターバル終了"));
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->LabelInfo->x(), 546);
}

TEST_F(MatchPlay, AOneGameMatchShowsItsHalfOfTheSummaryAndEndsAfterOneGame)
{
    EnterPlayers();
    form->CbOneGameMatch->click();
    EXPECT_TRUE(State().OneGameMatch);
    Toss(0, 0);
    form->BtnStartGames->click();
    EXPECT_EQ(form->ImageScoreTop->y(), -53);
    Play(std::string(11, 'L'));
    EXPECT_FALSE(form->LabelInfo2->isHidden());
    Play(std::string(10, 'R'));
    EXPECT_EQ(form->LabelInfo->text(), Screen(u8"試合終了"));
    EXPECT_EQ(form->LabelST3->text(), QStringLiteral("1"));
    EXPECT_EQ(form->LabelST7->text(), QStringLiteral("0"));
    EXPECT_EQ(form->LabelST5->text(), QString());
    EXPECT_EQ(State().GameNo, 0);
}

TEST_F(MatchPlay, TheSheetScrollsOnFromTheFortyFirstRallyAndEachGameStartsAtTheLeft)
{
    StartMatch();
    Play(std::string(20, 'L') + std::string(20, 'R'));
    EXPECT_EQ(form->ScrollBar1->value(), 0);
    Play("L");
    EXPECT_EQ(form->ScrollBar1->value(), 16);
    EXPECT_EQ(form->StringGrid1->x(), -16);
    Play("R");
    EXPECT_EQ(form->ScrollBar1->value(), 32);
    Play("U");  // back to the 41st rally: the view moves on, not back
    EXPECT_EQ(form->ScrollBar1->value(), 48);
    Play("U");  // back to the 40th: it stays
    EXPECT_EQ(form->ScrollBar1->value(), 48);
    Play("LL");
    form->BtnStartGames->click();
    EXPECT_EQ(form->ScrollBar1->value(), 0);
    EXPECT_EQ(form->StringGrid1->x(), 0);
}

TEST_F(MatchPlay, TheSheetKeepsItsDesignedGeometry)
{
    StartMatch();
    EXPECT_EQ(form->PanelSheet3->geometry(), QRect(1, 264, 769, 208));
    EXPECT_EQ(form->StringGrid1->height(), 208);
    EXPECT_EQ(form->ScrollBar1->y(), 472);
    EXPECT_EQ(form->ScrollBar1->height(), 17);
    const int sheetWidth = form->StringGrid1->width();
    EXPECT_EQ(form->ScrollBar1->maximum(), sheetWidth - 769);
    EXPECT_EQ(form->ScrollBar1->width(), sheetWidth - 769 + 52);
    EXPECT_EQ(form->centralWidget()->size(), QSize(772, 496));
}

TEST_F(MatchPlay, AVeryLongNameWidensTheNameColumnTo160PixelsAndNoFurther)
{
    // Sized by the name alone, a pasted 1000-character name made the sheet 12,000 pixels wide.
    form->ComboBox2->setFocus();
    form->ComboBox2->lineEdit()->selectAll();
    QApplication::clipboard()->setText(QString(1000, QChar(0x5c71)));  // 山
    QTest::keyClick(form->ComboBox2->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form->ComboBox2->Text().size(), 2000u);
    form->BtnToss->click();
    // By key: a list as wide as the long name would not fit the screen.
    QTest::keyClick(form->ComBoServer, Qt::Key_Down);
    ASSERT_EQ(form->ComBoServer->ItemIndex(), 0);
    PickItem(form->ComBoReceiver, 0);
    form->BtnStartGames->click();
    EXPECT_EQ(form->StringGrid1->sheetGeometry().ColumnWidth(0), 160);
    EXPECT_EQ(form->StringGrid1->width(), 160 + 946);
    EXPECT_EQ(form->ScrollBar1->maximum(), 160 + 946 - 769);
}

}  // namespace
}  // namespace form1test
