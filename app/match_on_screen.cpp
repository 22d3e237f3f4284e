/*
 * Turns presses and timer ticks into calls on the match session, then redraws the court, sheet,
 * summary and set-up from what the session holds. A rally runs from rallyPressed through rallyWon
 * and showChange to applyGameEnd when it ends the game; an undo shares showChange unless the match
 * was replayed, when showWholeMatch draws everything anew. The score lives in the session, while
 * this class keeps just the countdown timer and the time of the latest accepted press. The session
 * has to be changed before the panels are drawn, because they read its new state.
 */
#include "app/match_on_screen.h"

#include "app/game_setup_flow.h"
#include "app/journal_keeper.h"
#include "app/match_panels.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/name_width.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/screen_texts.h"
#include "app/settings_store.h"
#include "app/toolkit/beep.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/fonts.h"
#include "app/window_environment.h"
#include "match/incidents.h"
#include "sheet/sheet_geometry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int DesignedLineHeight = 12;  // the 12-pixel font's line as designed, not as measured

}  // namespace

MatchOnScreen::MatchOnScreen(match::MatchSession& session, MatchPanels& panels, GameSetupFlow& setup,
                             JournalKeeper& keeper, SettingsStore& settings, const WindowEnvironment& environment,
                             QObject* parent)
    : QObject(parent),
      session_(session),
      panels_(panels),
      setup_(setup),
      keeper_(keeper),
      settings_(settings),
      environment_(environment)
{
    countdownTimer_ = new QTimer(this);
    countdownTimer_->setInterval(1000);
    connect(countdownTimer_, &QTimer::timeout, this, &MatchOnScreen::countdownTick);
    // The sink holds a bare `this`, so the session must not report a press once this object is
    // gone.
    session_.setPressSink([this](const journal::Entry& entry) { keeper_.record(entry); });
}

void MatchOnScreen::startAMatch()
{
    // The session is reset first: the sheet, the step and the side of each pair are read back from
    // it below.
    session_.startAMatch(environment_.localNow());
    PlayerEntryPanel& entry = *panels_.entry();
    panels_.sheet()->refresh();
    for (toolkit::ComboBox* player : entry.playerBoxes())
        player->SetText({});
    panels_.showStep(session_.step());
    panels_.summary()->clearForMatch();
    panels_.sheet()->clearForMatch();
    panels_.clearMatchPanels();
    countdownTimer_->stop();

    entry.openEntry();
    // Signals stay on here, unlike in showWholeMatch, so whoever listens to the box hears it being
    // unticked.
    entry.oneGameMatchBox()->setChecked(false);
    entry.placePairs(session_.state().Pair1OnLeft);
    emit freshMatch();
    emit changed();
}

void MatchOnScreen::loveAllPlay()
{
    // Play is suspended: no game begins until it resumes.
    if (session_.suspended()) {
        toolkit::Beep();
        return;
    }
    // The interval ends with the new game, whatever the countdown had left.
    countdownTimer_->stop();
    panels_.summary()->showTable(session_.state().OneGameMatch);
    startAGame();
    // A second Enter or click on the heels of "ラブオールプレイ" is a bounce, not the first rally.
    lastRallyPressMs_ = environment_.monotonicMs();
}

void MatchOnScreen::startAGame()
{
    // Kept from before loveAllPlay, because the layout below still has to know which game this was
    // once the session has moved on. The first game is started without the set-up's picks; later
    // ones pass the server and receiver chosen there.
    const bool firstGame = session_.state().GameNo == 0;
    const bool started = firstGame ? session_.loveAllPlay(environment_.localNow())
                                   : session_.loveAllPlay(environment_.localNow(), setup_.serverChoice(),
                                                          setup_.receiverChoice());
    panels_.showStep(session_.step());
    emit matchUnderway();
    panels_.court()->openGame();
    if (!started)
        return;
    // The names are fixed by now, so the first game lays the sheet out around them. Later games
    // keep that layout and just scroll back to the start.
    if (firstGame) {
        layOutScoreSheet();
    } else {
        panels_.sheet()->refresh();
        panels_.sheet()->scrollToStart();
    }
    showRecord();
}

void MatchOnScreen::abandonMatch()
{
    if (!environment_.dialogs->Confirm(ui::ReallyAbandon.toString(), toolkit::Button::Cancel))
        return;
    panels_.setup()->hide();
    // Must come before startAMatch, which empties the player boxes the names were typed into.
    emit typedNamesDue();
    startAMatch();
}

void MatchOnScreen::nextMatch() { startAMatch(); }

void MatchOnScreen::rallyPressed(engine::Side side)
{
    if (session_.suspended()) {
        toolkit::Beep();
        return;
    }
    const std::int64_t pressed = environment_.monotonicMs();
    const int guard = settings_.courtside().bounceGuardMs;
    // With a guard of 300 ms and a press taken at 10000, one at 10200 is ignored and one at 10300
    // counts, as 300 is not below the guard. An ignored press leaves lastRallyPressMs_ alone, so a
    // run of bounces cannot stretch the guard. A guard of 0 turns the check off.
    if (guard > 0 && lastRallyPressMs_ && pressed - *lastRallyPressMs_ < guard) {
        panels_.court()->flashIgnored();
        return;
    }
    lastRallyPressMs_ = pressed;
    rallyWon(side);
}

void MatchOnScreen::questionAnswered() { lastRallyPressMs_ = environment_.monotonicMs(); }

void MatchOnScreen::rallyWon(engine::Side side)
{
    // What the rally before left behind goes first; showChange then puts up whatever the new
    // judgement brings, which may be a new countdown or another end-change notice.
    panels_.court()->hideCall();
    panels_.court()->hideChangeEnds();
    countdownTimer_->stop();
    const match::Change change = session_.rally(side, environment_.localNow());
    if (change.made)
        showChange(change);
}

void MatchOnScreen::undoRally()
{
    // A press put right at once is not a bounce.
    lastRallyPressMs_.reset();
    const match::Change change = session_.undo(environment_.localNow());
    if (!change.made)
        return;
    // An incident or a shuttle taken back: the game was played again without it.
    if (change.replayed) {
        // The replay may have changed whether an interval is running, so the old beat is dropped.
        // The session gets its remaining time from the clock before showWholeMatch, which starts
        // the timer again if a countdown is still running.
        countdownTimer_->stop();
        panels_.court()->hideChangeEnds();
        resumeCountdownByClock();
        showWholeMatch();
        return;
    }
    if (change.endsChangeTakenBack)
        panels_.court()->hideChangeEnds();
    // showChange refreshes a single cell at most, so the whole sheet is redrawn here for what the
    // undo removed.
    panels_.sheet()->refresh();
    showChange(change);
}

void MatchOnScreen::showRecord()
{
    const engine::MatchState& s = session_.state();
    // CurrentRally must index an existing record, so this is called only when a game has been
    // started.
    const engine::RallyRecord& record = s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];
    panels_.court()->showRecord(record, s.PlayerNames, s.CurrentRally);
    panels_.sheet()->followRally(record);
    // Marks take columns of their own: the grid grows with them and keeps the rally in sight.
    const sheet::ScoreSheet& sheet = session_.sheet();
    if (sheet.HasMarks(s.GameNo)) {
        // The grid is widened before scrolling, so that the rally's column, pushed along by marks,
        // exists when it is asked for.
        panels_.sheet()->fitColumns(sheet.Columns());
        panels_.sheet()->showColumn(sheet.RallyColumnOf(s.GameNo, s.CurrentRally));
    }
    emit recordShown();
}

void MatchOnScreen::showChange(const match::Change& change)
{
    showRecord();
    if (change.cell)
        panels_.sheet()->refreshCell(*change.cell);
    CourtView& court = *panels_.court();
    court.clearCall();
    const engine::Judgement& judgement = change.judgement;
    // Starting the timer anew makes the first tick come a full second after this press.
    if (judgement.countdownStarted)
        countdownTimer_->start(1000);
    if (judgement.endsChanged)
        court.showChangeEnds();
    court.showCall(judgement.message);
    if (judgement.gameOver)
        applyGameEnd(judgement);
}

// Runs after showChange has already shown the judgement's first message. The next game's set-up
// and the match's end are separate flags, and a match that is over moves the step on and gives the
// focus to the next-match button.
void MatchOnScreen::applyGameEnd(const engine::Judgement& judgement)
{
    CourtView& court = *panels_.court();
    panels_.sheet()->refresh();
    court.closeGame();
    showResults();

    if (judgement.nextGame)
        setup_.setUpNextGame();
    if (judgement.matchOver) {
        panels_.showStep(session_.step());
        court.showMatchOver();
        court.nextMatchButton()->setFocus();
        emit typedNamesDue();  // the call still reads "ゲーム終了" meanwhile
    }
    // Comes last, so that it replaces the message showChange put up.
    court.showCall(judgement.finalMessage);
}

void MatchOnScreen::countdownTick()
{
    // The timer gives only the beat; the session counts the time and says when to stop. The last
    // caption is therefore shown before the timer is halted.
    const engine::Tick tick = session_.tick();
    panels_.court()->showCountdown(tick.caption);
    emit countdownTicked();
    emit changed();
    if (tick.stop)
        countdownTimer_->stop();
}

void MatchOnScreen::stopCountdown() { countdownTimer_->stop(); }

void MatchOnScreen::resumeCountdownByClock()
{
    // Hands the session the seconds gone since the countdown began: begun at 10:00:00 and resumed
    // at 10:00:45, that is 45. The timer is not started here; showWholeMatch does that if the
    // countdown is still running afterwards.
    if (session_.countdownRunning())
        session_.resumeCountdown(match::SecondsBetween(session_.countdownStart(), environment_.localNow()));
}

// The grid's name column fits the widest of the four names.
void MatchOnScreen::layOutScoreSheet()
{
    // The name column is measured in the real font, while the line height stays the designed
    // constant. The column count is filled in separately, before layOut uses the geometry.
    sheet::SheetGeometry geometry = sheet::MakeSheetGeometry(
        sheet::NameRoom(widestName(toolkit::UiFont(12), session_.state().PlayerNames)), DesignedLineHeight);
    geometry.columns = session_.sheet().Columns();
    panels_.sheet()->layOut(geometry, MatchPanels::ClientWidth, MatchPanels::ClientHeight);
    panels_.summary()->layOut(session_.state().PlayerNames);
}

void MatchOnScreen::showResults() { panels_.summary()->showSummary(session_.summary()); }

void MatchOnScreen::resume(const match::MatchSession& resumed, std::vector<journal::Entry> presses)
{
    session_ = resumed;
    // The keeper takes the earlier presses before any new one can reach it, so their order holds.
    keeper_.takePresses(std::move(presses));
    // Set again after the assignment above, which may have replaced the sink along with the rest
    // of the session.
    session_.setPressSink([this](const journal::Entry& entry) { keeper_.record(entry); });
    resumeCountdownByClock();
    showWholeMatch();
    emit matchResumed();
}

void MatchOnScreen::showWholeMatch()
{
    emit changed();
    const engine::MatchState& s = session_.state();
    const MatchStep step = session_.step();
    PlayerEntryPanel& entry = *panels_.entry();
    // The discipline the match is played in, as its toss fixed it: its boxes before their texts.
    settings_.setDiscipline(s.Discipline);
    entry.showDiscipline(s.Discipline);
    for (int p = 0; p < 4; ++p) {
        const journal::TossPlayer& player = session_.players()[static_cast<std::size_t>(p)];
        entry.teamBox(p)->SetText(player.teamBox);
        entry.playerBox(p)->SetText(player.name);
    }
    {
        // Ticking the box here only shows what the toss fixed, so its listeners must not take it
        // for the umpire's choice.
        const QSignalBlocker quiet(entry.oneGameMatchBox());
        entry.oneGameMatchBox()->setChecked(s.OneGameMatch);
    }
    entry.closeEntry();
    entry.placePairs(s.Pair1OnLeft);
    // The scoring system the match is played under, as its toss fixed it.
    settings_.setScoring(s.Scoring);

    // Before the first game there is no rally record to draw, so the set-up alone is shown and the
    // rest is skipped.
    if (step == MatchStep::Toss) {
        setup_.showResumedToss();
        return;
    }

    panels_.summary()->showTable(s.OneGameMatch);
    emit matchUnderway();
    CourtView& court = *panels_.court();
    court.openGame();
    // The layout comes before the refresh and showRecord, which scrolls within the laid-out grid.
    layOutScoreSheet();
    panels_.sheet()->refresh();
    showRecord();
    showResults();
    // As the match says: an F, D or キケン recorded during the change of ends takes it away.
    if (session_.changeEndsShown())
        court.showChangeEnds();
    else
        court.hideChangeEnds();
    court.showCall(session_.call());
    if (session_.countdownRunning())
        countdownTimer_->start(1000);
    // The court was opened above to draw the latest record, so the two steps without a game in
    // play close it again.
    switch (step) {
    case MatchStep::BetweenGames:
        court.closeGame();
        setup_.setUpNextGame();
        setup_.showResumedPicks();
        break;
    case MatchStep::MatchOver:
        court.closeGame();
        panels_.showStep(step);
        court.showMatchOver();
        court.nextMatchButton()->setFocus();
        break;
    default:
        panels_.showStep(step);
        // Enabled when there is something to take back: a rally, or another undoable entry of this
        // game.
        court.undoButton()->setEnabled(session_.ralliesPlayed() || session_.hasUndoInGame());
        break;
    }
}
