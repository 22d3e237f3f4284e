#include "match/match_session.h"

#include "engine/match_setup.h"

namespace match {

void MatchSession::startAMatch()
{
    sheet_.Clear();
    engine::StartAMatch(state_);
    step_ = MatchStep::PlayerEntry;
    call_.clear();
    changeEndsShown_ = false;
    countdownRunning_ = false;
}

void MatchSession::setOneGameMatch(bool oneGame) { state_.OneGameMatch = oneGame; }

void MatchSession::toss(const std::array<std::string, 4>& names, engine::ScoringSystem scoring)
{
    engine::Toss(state_, names, scoring);
    step_ = MatchStep::Toss;
}

void MatchSession::swapEnds() { engine::ToggleEnds(state_); }

void MatchSession::chooseFirstServer(std::uint8_t player) { engine::ChooseFirstServer(state_, player); }

void MatchSession::chooseFirstReceiver(std::uint8_t player) { engine::ChooseFirstReceiver(state_, player); }

bool MatchSession::loveAllPlay(const engine::LocalDateTime& now, engine::Choice server,
                               engine::Choice receiver)
{
    const bool firstGame = state_.GameNo == 0;
    if (firstGame)
        state_.MatchStartTime = now;
    countdownRunning_ = false;
    step_ = MatchStep::RallyPlay;
    call_.clear();
    if (firstGame ? !engine::StartAGame(state_) : !engine::StartAGame(state_, server, receiver))
        return false;
    if (firstGame) {
        sheet_.LayOutFirstGame(state_);
        summary_ = {};
    } else {
        sheet_.MarkLaterGame(state_);
    }
    sheet_.WriteRallyCell(state_, 0);
    return true;
}

Change MatchSession::rally(engine::Side side, const engine::LocalDateTime& now)
{
    call_.clear();
    changeEndsShown_ = false;
    countdownRunning_ = false;
    Change change;
    if (!engine::SideWins(state_, side))
        return change;
    change.made = true;
    change.cell = sheet_.WriteRallyCell(state_, state_.CurrentRally);
    return judge(change, now);
}

// An undo leaves a running countdown and the ends notice alone.
Change MatchSession::undo(const engine::LocalDateTime& now)
{
    Change change;
    const int removed = engine::Undo(state_);
    if (removed == 0)
        return change;
    change.made = true;
    change.removedRally = removed;
    sheet_.ClearRallyColumn(state_.GameNo, removed);
    change.cell = sheet_.WriteRallyCell(state_, state_.CurrentRally);
    return judge(change, now);
}

Change MatchSession::judge(Change change, const engine::LocalDateTime& now)
{
    const engine::Judgement& j = change.judgement = engine::JudgeStatus(state_, state_.CurrentRally, now);
    if (j.countdownStarted)
        countdownRunning_ = true;
    if (j.endsChanged) {
        change.cell = sheet_.WriteRallyCell(state_, state_.CurrentRally);
        changeEndsShown_ = true;
    }
    call_ = j.message;
    if (!j.gameOver)
        return change;
    sheet_.WriteGameTotals(j.endedGame, j.lastRally);
    summary_ = sheet::AfterGameEnd(summary_, state_, sheet_, j.endedGame);
    if (j.nextGame)
        step_ = MatchStep::BetweenGames;
    if (j.matchOver)
        step_ = MatchStep::MatchOver;
    call_ = j.finalMessage;
    return change;
}

engine::Tick MatchSession::tick()
{
    engine::Tick tick = engine::TickCountdown(state_);
    call_ = tick.caption;
    if (tick.stop)
        countdownRunning_ = false;
    return tick;
}

}  // namespace match
