// Rallies, undo and judging, and the views drawn from the current record: the court, the
// score sheet and the summary.

#include "app/Unit1.h"

#include "app/panels/court_view.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/toolkit/fonts.h"
#include "app/toolkit/panel.h"
#include "text/cp932.h"
#include "app/panels/name_width.h"
#include "engine/countdown.h"
#include "engine/rally.h"
#include "sheet/sheet_geometry.h"
#include "sheet/summary.h"

#include <QPushButton>
#include <QTimer>

using toolkit::UiFont;

namespace {

// Carries a rally from the button to the views. rallyWon and BtnLetClick change the engine's
// record, ShowStatus draws that record on court and sheet, and JudgeStatus then asks the engine
// what follows from it: a countdown, a change of ends or, through applyGameEnd, the end of a game
// or match. Drawing comes before judging, so the sheet already holds the rally when the totals are
// written.
constexpr int DesignedLineHeight = 12;  // the 12-pixel font's line as designed, not as measured

}  // namespace

void TForm1::BtnLWinClick() { rallyWon(true); }

void TForm1::BtnRWinClick() { rallyWon(false); }

void TForm1::rallyWon(bool left)
{
    // The old call, notice and countdown go at the press itself, even if the engine then refuses
    // the rally.
    court_->hideCall();
    court_->hideChangeEnds();
    Timer1->stop();
    if (!engine::SideWins(state_, left ? engine::Side::Left : engine::Side::Right))
        return;
    ShowStatus(state_.CurrentRally);
    JudgeStatus(state_.CurrentRally);
}

// Undo leaves a running countdown and the end-change notice alone.
void TForm1::BtnLetClick()
{
    const int removed = engine::Undo(state_);
    if (removed == 0)
        return;
    // Undo returns the number of the rally it took back, and that column is emptied; 0 means there
    // was nothing to undo.
    sheet_.ClearRallyColumn(state_.GameNo, removed);
    sheetView_->refresh();
    ShowStatus(state_.CurrentRally);
    JudgeStatus(state_.CurrentRally);
}

void TForm1::ShowStatus(int rally)
{
    const engine::RallyRecord& record = state_.RallyLog[static_cast<std::size_t>(rally)];
    court_->showRecord(record, state_.PlayerNames, rally);
    if (const auto cell = sheet_.WriteRallyCell(state_, rally))
        sheetView_->refreshCell(*cell);
    sheetView_->followRally(record);
}

void TForm1::JudgeStatus(int rally)
{
    court_->clearCall();
    const engine::Judgement judgement = engine::JudgeStatus(state_, rally, now());
    if (judgement.countdownStarted)
        Timer1->start(1000);
    if (judgement.endsChanged) {
        // The record was drawn before the ends changed, so it is drawn again with the sides
        // exchanged.
        ShowStatus(rally);
        court_->showChangeEnds();
    }
    court_->showCall(judgement.message);
    if (judgement.gameOver)
        applyGameEnd(judgement);
}

void TForm1::applyGameEnd(const engine::Judgement& judgement)
{
    sheet_.WriteGameTotals(judgement.endedGame, judgement.lastRally);
    sheetView_->refresh();
    court_->closeGame();
    // Takes the summary so far and returns it with this game added, so it must run once for each
    // ended game, after the totals are in the sheet.
    summary_ = sheet::AfterGameEnd(summary_, state_, sheet_, judgement.endedGame);
    ShowResults();

    if (judgement.nextGame)
        RestartAGame();
    if (judgement.matchOver) {
        enterStep(MatchStep::MatchOver);
        court_->showMatchOver();
        MenuSave->setEnabled(true);
        court_->nextMatchButton()->setFocus();
        AddNameOrNot();  // the call still reads "ゲーム終了" meanwhile
    }
    // Shown last, once the next set-up is open or the name question is done, so it replaces the
    // earlier call.
    court_->showCall(judgement.finalMessage);
}

void TForm1::countdownTick()
{
    const engine::Tick tick = engine::TickCountdown(state_);
    court_->showCountdown(tick.caption);
    if (tick.stop)
        Timer1->stop();
}

void TForm1::SetScoreSheet()
{
    sheet_.LayOutFirstGame(state_);
    const QFont sheetFont = UiFont(12);
    const sheet::SheetGeometry geometry =
        sheet::MakeSheetGeometry(sheet::NameRoom(widestName(sheetFont, state_.PlayerNames)),
                                DesignedLineHeight);
    sheetView_->layOut(geometry, ClientWidth, ClientHeight);
    // Drops the previous match's results, since AfterGameEnd builds on what is already there.
    summary_ = {};
    summaryView_->layOut(state_.PlayerNames);
}

void TForm1::ShowResults() { summaryView_->showSummary(summary_); }
