// "編集 → ラリーを訂正" and a click on a rally's column in the sheet: a past rally of the game
// put right, and the window shows the game as if the rallies had been pressed so.

#include "main_window_harness.h"
#include "app/dialogs/correct_rally_dialog.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/score_sheet_grid.h"
#include "app/panels/score_sheet_view.h"
#include "window_view.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>

namespace mainwindowtest {
namespace {

class Correction : public MainWindowTest {
protected:
    // The window after the rallies `pressed` of game 1 (and `before` them: whole games, each
    // followed by love all of the next with the set-up's first choices).
    std::string ViewOfMatchPlayed(const std::string& pressed)
    {
        StartMatch(0, 0);
        Play(pressed);
        const std::string view = windowview::ViewOf(*form);
        dialogs.AnswerBox(toolkit::Button::Ok);
        form->court()->abandonButton()->click();
        return view;
    }

    void ClickSheet(int game, int rally)
    {
        ScoreSheetGrid* grid = form->scoreSheet()->grid();
        const sheet::SheetGeometry& g = grid->sheetGeometry();
        QTest::mouseClick(grid, Qt::LeftButton, {},
                          QPoint(g.ColumnLeft(sheet::RallyColumn(rally)) + 5, g.RowTop(sheet::BlockTop(game)) + 5));
    }

    // The next correction dialog: which rally it offers first and its lines are kept; `rally`
    // is chosen and corrected as won by the other pair or not played.
    void AnswerCorrection(int rally, bool otherPair, bool ok = true)
    {
        AnswerDialog<CorrectRallyDialog>([this, rally, otherPair, ok](CorrectRallyDialog& d) {
            offered = d.rallyBox()->currentIndex() + 1;
            lines.clear();
            for (int i = 0; i < d.rallyBox()->count(); ++i)
                lines << d.rallyBox()->itemText(i);
            EXPECT_TRUE(d.otherPairButton()->isChecked());
            EXPECT_EQ(d.focusWidget(), d.cancelButton());
            d.rallyBox()->setCurrentIndex(rally - 1);
            (otherPair ? d.otherPairButton() : d.notPlayedButton())->click();
            (ok ? d.okButton() : d.cancelButton())->click();
        });
    }

    int offered = 0;
    QStringList lines;
};

TEST_F(Correction, ARallyClickedInTheSheetIsCorrectedAndTheGameShowsAsIfPressedSo)
{
    const std::string asMeant = ViewOfMatchPlayed("LRRLR");
    StartMatch(0, 0);
    Play("LLRLR");
    AnswerCorrection(2, true);
    ClickSheet(0, 2);
    EXPECT_EQ(offered, 2);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], Screen(u8"1本目　A・B 1-0 C・D（左の得点）"));
    EXPECT_EQ(lines[1], Screen(u8"2本目　A・B 2-0 C・D（左の得点）"));
    EXPECT_EQ(lines[4], Screen(u8"5本目　A・B 3-2 C・D（右の得点）"));
    EXPECT_EQ(windowview::ViewOf(*form), asMeant);

    // The journal keeps the correction: killed now, the window comes back as it is.
    const std::string corrected = windowview::ViewOf(*form);
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();
    EXPECT_EQ(windowview::ViewOf(*form), corrected);
}

// The lines wrote the scorer's points first ("（2-20）") while the court shows the left end's:
// each line shows the score as the court did after that rally, the pairs at their ends, also
// across the change of ends in the deciding game.
TEST_F(Correction, EachRallysScoreReadsAsTheCourtShowedItWithThePairsAtTheirEnds)
{
    StartMatch(0, 0);
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'L'));  // pair 2, at the left in game 2
    form->gameSetup()->loveAllPlayButton()->click();
    ASSERT_EQ(State().GameNo, 2);
    Play(std::string(10, 'L') + "R");  // 10-1, pair 1 at the left
    // Pair 1's eleventh point changes the ends; the left end's points are pair 2's from then on.
    Play(std::string(8, 'L'));
    AnswerCorrection(12, true, false);
    form->correctRallyAction()->trigger();
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[10], Screen(u8"11本目　A・B 10-1 C・D（右の得点）"));
    EXPECT_EQ(lines[11], Screen(u8"12本目　C・D 1-11 A・B（右の得点）"));
    EXPECT_EQ(lines[18], Screen(u8"19本目　C・D 8-11 A・B（左の得点）"));
}

TEST_F(Correction, ARallyThatDidNotHappenGoesAndTheMenuOffersTheLatestRally)
{
    const std::string asMeant = ViewOfMatchPlayed("LRL");
    StartMatch(0, 0);
    Play("LRRL");
    AnswerCorrection(3, false);
    form->correctRallyAction()->trigger();
    EXPECT_EQ(offered, 4);
    EXPECT_EQ(windowview::ViewOf(*form), asMeant);
}

TEST_F(Correction, TheLastRallyCorrectedToAWinEndsTheGameAsThatWinWould)
{
    const std::string asMeant = ViewOfMatchPlayed(std::string(21, 'L'));
    StartMatch(0, 0);
    Play(std::string(20, 'L') + "R");
    AnswerCorrection(21, true);
    form->correctRallyAction()->trigger();
    EXPECT_EQ(form->step(), MatchStep::BetweenGames);
    EXPECT_TRUE(form->countdownTimer()->isActive());
    EXPECT_EQ(windowview::ViewOf(*form), asMeant);
    EXPECT_FALSE(form->correctRallyAction()->isEnabled());
}

TEST_F(Correction, ACorrectionThatWouldEndTheGameEarlyIsRefusedWithWhyAndChangesNothing)
{
    StartMatch(0, 0);
    Play("R" + std::string(20, 'L') + std::string(17, 'R'));  // 20-18
    const std::string before = windowview::ViewOf(*form);
    AnswerCorrection(1, true);
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->correctRallyAction()->trigger();
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
              Screen(u8"この訂正では、ゲームが 21 本目のラリーで終わってしまい、その後の 17 本のラリーが成り立ちません。訂正できません。"));
    EXPECT_EQ(windowview::ViewOf(*form), before);
}

TEST_F(Correction, OnlyARallyOfTheGameBeingPlayedIsOfferedAndCancelChangesNothing)
{
    EXPECT_FALSE(form->correctRallyAction()->isEnabled());
    StartMatch(0, 0);
    EXPECT_FALSE(form->correctRallyAction()->isEnabled());  // love all: nothing to correct
    Play(std::string(21, 'L'));
    EXPECT_FALSE(form->correctRallyAction()->isEnabled());  // between games
    ClickSheet(0, 3);
    form->gameSetup()->loveAllPlayButton()->click();
    Play("RL");
    EXPECT_TRUE(form->correctRallyAction()->isEnabled());
    ClickSheet(0, 3);  // a rally of game 1
    ClickSheet(1, 3);  // not played yet
    ClickSheet(1, 0);  // love all
    EXPECT_TRUE(dialogs.AskedSoFar().empty());

    const std::string before = windowview::ViewOf(*form);
    AnswerCorrection(1, false, false);
    ClickSheet(1, 1);
    EXPECT_EQ(dialogs.AskedSoFar().size(), 1u);
    EXPECT_EQ(windowview::ViewOf(*form), before);
}

}  // namespace
}  // namespace mainwindowtest
