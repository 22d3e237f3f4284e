// "編集 → 直前のラリーを取り消す": "レット" during a game, and the rally that ended a game taken
// back between games and at the match's end.

#include "main_window_harness.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/summary_view.h"
#include "window_view.h"

#include <QAction>
#include <QLabel>

namespace mainwindowtest {
namespace {

using EditMenu = MainWindowTest;

// Undoing the rally that won a game must also undo what came with the win: the games count, the
// result shown and the running countdown.
TEST_F(EditMenu, TheRallyThatEndedAGameIsTakenBackAndTheGameReopensAsItWas)
{
    EXPECT_FALSE(form->undoLastRallyAction()->isEnabled());
    StartMatch(0, 0);
    Play(std::string(20, 'L'));
    // Taken at 20-0, one rally short of the game, so the whole window can be compared after the
    // undo.
    const std::string atTwentyLove = windowview::ViewOf(*form);
    Play("L");
    ASSERT_EQ(form->step(), MatchStep::BetweenGames);
    ASSERT_TRUE(form->countdownTimer()->isActive());
    ASSERT_TRUE(form->undoLastRallyAction()->isEnabled());

    form->undoLastRallyAction()->trigger();
    EXPECT_EQ(form->step(), MatchStep::RallyPlay);
    EXPECT_EQ(State().GamesWonPair1, 0);
    EXPECT_EQ(form->summaryView()->resultLabel(0)->text(), QString());
    EXPECT_FALSE(form->countdownTimer()->isActive());
    EXPECT_EQ(windowview::ViewOf(*form), atTwentyLove);

    // The game goes on from there; the reopened game can end otherwise.
    Play("R");
    // After twenty L and one R, CurrentRally is 21 and that entry holds 20-1. A point landing on
    // the other side would show that the ends had stayed changed.
    EXPECT_EQ(State().RallyLog[static_cast<std::size_t>(State().CurrentRally)].RightScore, 1);
}

TEST_F(EditMenu, DuringAGameItIsTheLet)
{
    StartMatch(0, 0);
    Play("LLR");
    const engine::MatchState before = State();
    form->undoLastRallyAction()->trigger();
    Play("R");
    // Whole states are compared, so replaying the R after the undo must leave no trace of the
    // rally taken back.
    EXPECT_TRUE(State() == before);
}

TEST_F(EditMenu, AMatchEndTakenBackReopensTheLastGameAndIsJournaledSoAResumeShowsIt)
{
    form->playerEntry()->oneGameMatchBox()->click();
    StartMatch(0, 0);
    // The ends change at 11 in a one-game match, so the nine R go to the pair that won the eleven
    // L: 20-0, and one more R ends it.
    Play(std::string(11, 'L') + std::string(9, 'R'));
    const std::string atTwenty = windowview::ViewOf(*form);
    Play("R");
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    ASSERT_TRUE(form->saveScoreSheetAction()->isEnabled());
    form->undoLastRallyAction()->trigger();
    EXPECT_EQ(form->step(), MatchStep::RallyPlay);
    EXPECT_FALSE(form->saveScoreSheetAction()->isEnabled());
    EXPECT_EQ(windowview::ViewOf(*form), atTwenty);

    // Queued before Start(), which asks whether to resume. A finished match is not offered, so the
    // question itself depends on the undo having been journaled.
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();  // killed and resumed
    EXPECT_EQ(windowview::ViewOf(*form), atTwenty);
}

TEST_F(EditMenu, TypedNamesOfferedAtTheMatchsEndAreNotOfferedAgainWhenItEndsOnceMore)
{
    form->playerEntry()->playerBox(0)->setFocus();
    form->playerEntry()->playerBox(0)->lineEdit()->selectAll();
    Type(form->playerEntry()->playerBox(0)->lineEdit(), QStringLiteral("Ann"));
    form->playerEntry()->oneGameMatchBox()->click();
    Toss(0, 0);
    form->gameSetup()->loveAllPlayButton()->click();
    // The answer is set up before Play, because the question comes up while the last rally is
    // being handled. It serves one dialog only.
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& q) { q.noButton()->click(); });
    Play(std::string(11, 'L') + std::string(10, 'R'));
    ASSERT_EQ(form->step(), MatchStep::MatchOver);
    form->undoLastRallyAction()->trigger();
    Play("R");
    EXPECT_EQ(form->step(), MatchStep::MatchOver);  // no second question was asked
}

}  // namespace
}  // namespace mainwindowtest
