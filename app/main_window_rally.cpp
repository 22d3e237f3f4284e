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
    const match::Change change = session_.rally(side, now());
    if (change.made)
        showChange(change);
}

// Undo leaves a running countdown and the end-change notice alone.
void MainWindow::undoRally()
{
    const match::Change change = session_.undo(now());
    if (!change.made)
        return;
    sheetView_->refresh();
    showChange(change);
}

void MainWindow::undoLastRally()
{
    switch (session_.step()) {
    case MatchStep::RallyPlay:
        undoRally();
        return;
    case MatchStep::BetweenGames:
    case MatchStep::MatchOver:
        if (!session_.undoGameEnd(now()))
            return;
        // The game is open again, as it was before its last rally.
        countdownTimer_->stop();
        saveScoreSheetAction_->setEnabled(false);
        court_->nextMatchButton()->hide();
        court_->hideChangeEnds();
        showWholeMatch();
        return;
    default:
        return;
    }
}

void MainWindow::showRecord()
{
    const engine::MatchState& s = state();
    const engine::RallyRecord& record = s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];
    court_->showRecord(record, s.PlayerNames, s.CurrentRally);
    sheetView_->followRally(record);
}

void MainWindow::showChange(const match::Change& change)
{
    showRecord();
    if (change.cell)
        sheetView_->refreshCell(*change.cell);
    court_->clearCall();
    const engine::Judgement& judgement = change.judgement;
    if (judgement.countdownStarted)
        countdownTimer_->start(1000);
    if (judgement.endsChanged)
        court_->showChangeEnds();
    court_->showCall(judgement.message);
    if (judgement.gameOver)
        applyGameEnd(judgement);
}

void MainWindow::applyGameEnd(const engine::Judgement& judgement)
{
    sheetView_->refresh();
    court_->closeGame();
    showResults();

    if (judgement.nextGame)
        restartAGame();
    if (judgement.matchOver) {
        showStep();
        court_->showMatchOver();
        saveScoreSheetAction_->setEnabled(true);
        court_->nextMatchButton()->setFocus();
        addNameOrNot();  // the call still reads "ゲーム終了" meanwhile
    }
    court_->showCall(judgement.finalMessage);
}

void MainWindow::countdownTick()
{
    const engine::Tick tick = session_.tick();
    court_->showCountdown(tick.caption);
    if (tick.stop)
        countdownTimer_->stop();
}

// The grid's name column fits the widest of the four names.
void MainWindow::layOutScoreSheet()
{
    const QFont sheetFont = UiFont(12);
    const sheet::SheetGeometry geometry =
        sheet::MakeSheetGeometry(sheet::NameRoom(widestName(sheetFont, state().PlayerNames)),
                                DesignedLineHeight);
    sheetView_->layOut(geometry, ClientWidth, ClientHeight);
    summaryView_->layOut(state().PlayerNames);
}

void MainWindow::showResults() { summaryView_->showSummary(session_.summary()); }
