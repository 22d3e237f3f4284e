// Rallies, undo and judging, and the views drawn from the current record: the court, the
// score sheet and the summary.

#include "app/main_window.h"

#include "app/panels/court_view.h"
#include "app/panels/name_width.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/toolkit/fonts.h"
#include "app/toolkit/panel.h"
#include "engine/countdown.h"
#include "engine/rally.h"
#include "sheet/sheet_geometry.h"
#include "sheet/summary.h"
#include "text/cp932.h"

#include <QPushButton>
#include <QTimer>

using toolkit::UiFont;

namespace {

constexpr int DesignedLineHeight = 12;  // the 12-pixel font's line as designed, not as measured

}  // namespace

void MainWindow::rallyWon(engine::Side side)
{
    court_->hideCall();
    court_->hideChangeEnds();
    countdownTimer_->stop();
    if (!engine::SideWins(state_, side))
        return;
    showStatus(state_.CurrentRally);
    judgeStatus(state_.CurrentRally);
}

// Undo leaves a running countdown and the end-change notice alone.
void MainWindow::undoRally()
{
    const int removed = engine::Undo(state_);
    if (removed == 0)
        return;
    sheet_.ClearRallyColumn(state_.GameNo, removed);
    sheetView_->refresh();
    showStatus(state_.CurrentRally);
    judgeStatus(state_.CurrentRally);
}

void MainWindow::showStatus(int rally)
{
    const engine::RallyRecord& record = state_.RallyLog[static_cast<std::size_t>(rally)];
    court_->showRecord(record, state_.PlayerNames, rally);
    if (const auto cell = sheet_.WriteRallyCell(state_, rally))
        sheetView_->refreshCell(*cell);
    sheetView_->followRally(record);
}

void MainWindow::judgeStatus(int rally)
{
    court_->clearCall();
    const engine::Judgement judgement = engine::JudgeStatus(state_, rally, now());
    if (judgement.countdownStarted)
        countdownTimer_->start(1000);
    if (judgement.endsChanged) {
        showStatus(rally);
        court_->showChangeEnds();
    }
    court_->showCall(judgement.message);
    if (judgement.gameOver)
        applyGameEnd(judgement);
}

void MainWindow::applyGameEnd(const engine::Judgement& judgement)
{
    sheet_.WriteGameTotals(judgement.endedGame, judgement.lastRally);
    sheetView_->refresh();
    court_->closeGame();
    summary_ = sheet::AfterGameEnd(summary_, state_, sheet_, judgement.endedGame);
    showResults();

    if (judgement.nextGame)
        restartAGame();
    if (judgement.matchOver) {
        enterStep(MatchStep::MatchOver);
        court_->showMatchOver();
        saveScoreSheetAction_->setEnabled(true);
        court_->nextMatchButton()->setFocus();
        addNameOrNot();  // the call still reads "ゲーム終了" meanwhile
    }
    court_->showCall(judgement.finalMessage);
}

void MainWindow::countdownTick()
{
    const engine::Tick tick = engine::TickCountdown(state_);
    court_->showCountdown(tick.caption);
    if (tick.stop)
        countdownTimer_->stop();
}

void MainWindow::setScoreSheet()
{
    sheet_.LayOutFirstGame(state_);
    const QFont sheetFont = UiFont(12);
    const sheet::SheetGeometry geometry =
        sheet::MakeSheetGeometry(sheet::NameRoom(widestName(sheetFont, state_.PlayerNames)),
                                DesignedLineHeight);
    sheetView_->layOut(geometry, ClientWidth, ClientHeight);
    summary_ = {};
    summaryView_->layOut(state_.PlayerNames);
}

void MainWindow::showResults() { summaryView_->showSummary(summary_); }
