// Rallies, undo and judging, and the views drawn from the current record: the court, the
// score sheet and the summary.

#include "app/main_window.h"

#include "app/dialogs/correct_rally_dialog.h"
#include "app/panels/court_view.h"
#include "app/panels/name_width.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/fonts.h"
#include "app/toolkit/panel.h"
#include "engine/countdown.h"
#include "engine/courts.h"
#include "engine/rally.h"
#include "sheet/sheet_geometry.h"
#include "sheet/summary.h"
#include "text/cp932.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

using toolkit::UiFont;

namespace {

constexpr int DesignedLineHeight = 12;  // the 12-pixel font's line as designed, not as measured

}  // namespace

// Call, notice and countdown are cleared before the session judges the rally, because showChange
// may set them going again for this very rally. Clearing them afterwards would wipe out the new
// ones.
void MainWindow::rallyWon(engine::Side side)
{
    court()->hideCall();
    court()->hideChangeEnds();
    countdownTimer_->stop();
    const match::Change change = session_.rally(side, now());
    if (change.made)
        showChange(change);
}

// Undo leaves a running countdown alone, and the end-change notice unless it took the change
// back.
void MainWindow::undoRally()
{
    // A press put right at once is not a bounce.
    lastRallyPressMs_.reset();
    // The session does the undoing and hands back a Change like that of a won rally, so showChange
    // can draw both.
    const match::Change change = session_.undo(now());
    if (!change.made)
        return;
    // Hidden before showChange runs, which shows the notice again if the judgement now in force
    // calls for it.
    if (change.endsChangeTakenBack)
        court()->hideChangeEnds();
    // The whole sheet is refreshed, since showChange asks for one cell at most.
    sheetView_->refresh();
    showChange(change);
}

// The step decides what an undo means: during play one rally is taken back, after a game's end the
// ended game is opened again. In the other steps there is nothing to undo.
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
        // These take back what applyGameEnd turned on at the match's end. After a game that did
        // not end the match they change nothing.
        saveScoreSheetAction_->setEnabled(false);
        court()->nextMatchButton()->hide();
        court()->hideChangeEnds();
        showWholeMatch();
        return;
    default:
        return;
    }
}

void MainWindow::offerCorrection()
{
    // RallyLog[0] is the record before the first rally, so with CurrentRally at 0 there is no
    // rally to correct.
    correctRallyAction_->setEnabled(session_.step() == MatchStep::RallyPlay && state().CurrentRally > 0);
}

void MainWindow::sheetRallyClicked(int game, int rally)
{
    // Clicks on another game, or on a cell past the last rally played, are ignored.
    if (game == state().GameNo && rally >= 1 && rally <= state().CurrentRally)
        correctRally(rally);
}

// "12本目　山田・佐藤 の得点（7-5）"
QString MainWindow::rallyLine(int rally) const
{
    const engine::MatchState& s = state();
    const engine::RallyRecord& record = s.RallyLog[static_cast<std::size_t>(rally)];
    // Scores are logged by end, not by pair, so the end of the first player tells whose is whose.
    // With pair 1 on the right and a record of 5 left and 7 right, pair 1 has 7; if it won the
    // rally, the line reads 7-5.
    const bool pair1Left = engine::IsLeftEnd(record.Position[0]);
    const int pair1Score = pair1Left ? record.LeftScore : record.RightScore;
    const int pair2Score = pair1Left ? record.RightScore : record.LeftScore;
    const int winner = session_.rallyWinner(rally);
    // Players 0 and 1 are pair 1, players 2 and 3 are pair 2.
    const std::size_t first = winner == 1 ? 0 : 2;
    const QString pair = ui::PairNames.arg(cp932::toScreen(s.PlayerNames[first]),
                                           cp932::toScreen(s.PlayerNames[first + 1]));
    return ui::RallyLine.toString().arg(rally)
        .arg(pair)
        .arg(winner == 1 ? pair1Score : pair2Score)
        .arg(winner == 1 ? pair2Score : pair1Score);
}

void MainWindow::correctRally(int rally)
{
    const int rallies = state().CurrentRally;
    if (session_.step() != MatchStep::RallyPlay || rallies < 1)
        return;
    QStringList lines;
    for (int k = 1; k <= rallies; ++k)
        lines << rallyLine(k);
    if (!correctRallyDialog_)
        correctRallyDialog_ = new CorrectRallyDialog(this);
    // A rally outside 1 to `rallies` selects the latest one: of 12 rallies, 0 selects the 12th.
    correctRallyDialog_->prepare(lines, rally >= 1 && rally <= rallies ? rally : rallies);
    if (environment_.dialogs->Exec(*correctRallyDialog_) != QDialog::Accepted)
        return;
    const bool otherPair = correctRallyDialog_->otherPairWon();
    const match::CorrectionOutcome outcome = session_.correct(correctRallyDialog_->rally(), otherPair, now());
    if (outcome.refusal == match::Refusal::GameEndsEarly) {
        // Counts the rallies that would be left over after the early end. If the rally goes to the
        // other pair, all still count: 20 rallies with an end at 17 leave 3. Otherwise the
        // corrected one drops out, and 2 are left.
        const int left = rallies - (otherPair ? 0 : 1) - outcome.gameEndsAt;
        environment_.dialogs->Warn(ui::CorrectionEndsGameEarly.toString().arg(outcome.gameEndsAt).arg(left));
        return;
    }
    // Other refusals leave the window as it was, without a message.
    if (outcome.refusal != match::Refusal::None)
        return;
    // Everything from the corrected rally on may have changed: the whole window is drawn again.
    countdownTimer_->stop();
    court()->hideChangeEnds();
    resumeCountdownByClock();
    showWholeMatch();
    // A correction can also end the match, and then the names are asked for as in applyGameEnd.
    if (session_.step() == MatchStep::MatchOver)
        addNameOrNot();
}

void MainWindow::showRecord()
{
    const engine::MatchState& s = state();
    const engine::RallyRecord& record = s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];
    court()->showRecord(record, s.PlayerNames, s.CurrentRally);
    sheetView_->followRally(record);
    offerCorrection();
}

// The order matters: showRecord shows the serve block and enables undo, and applyGameEnd, coming
// last, has closeGame take both away again.
void MainWindow::showChange(const match::Change& change)
{
    showRecord();
    if (change.cell)
        sheetView_->refreshCell(*change.cell);
    court()->clearCall();
    const engine::Judgement& judgement = change.judgement;
    // One tick a second, each handled by countdownTick.
    if (judgement.countdownStarted)
        countdownTimer_->start(1000);
    if (judgement.endsChanged)
        court()->showChangeEnds();
    court()->showCall(judgement.message);
    if (judgement.gameOver)
        applyGameEnd(judgement);
}

void MainWindow::applyGameEnd(const engine::Judgement& judgement)
{
    sheetView_->refresh();
    court()->closeGame();
    showResults();

    if (judgement.nextGame)
        restartAGame();
    if (judgement.matchOver) {
        showStep();
        court()->showMatchOver();
        saveScoreSheetAction_->setEnabled(true);
        court()->nextMatchButton()->setFocus();
        addNameOrNot();  // the call still reads "ゲーム終了" meanwhile
    }
    // Replaces the judgement's first message, which showChange put up before coming here.
    court()->showCall(judgement.finalMessage);
}

void MainWindow::countdownTick()
{
    const engine::Tick tick = session_.tick();
    court()->showCountdown(tick.caption);
    postBoardUpdate();
    // The timer stops after the caption is shown and posted, so the last tick is seen too.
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
