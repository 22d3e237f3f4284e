/*
 * Carries out the umpire's presses on the engine's state and keeps the sheet, the summary, the
 * call and the step in line with it. A press usually changes the state first and is then passed to
 * `record`, which hands it to the sink and adds it to the history. A rally goes through
 * `playRally`, where the engine scores it, and on to `judge`, which acts on a countdown, a change
 * of ends or the end of a game or match. An undo of a rally steps the engine back and judges
 * again; other presses are undone by replaying the match without them.
 */
#include "match/match_session.h"

#include "engine/courts.h"
#include "engine/match_setup.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace match {

void MatchSession::record(const engine::LocalDateTime& now, journal::Press press)
{
    journal::Entry entry{now, std::move(press)};
    // The sink comes first because the entry is moved into the history afterwards. During a replay
    // the history still grows, but the sink is not called, so no press is handed to the journal
    // twice.
    if (sink_ && !replaying_)
        sink_(entry);
    history_.push_back(std::move(entry));
}

MatchSession::MatchSession() { reset(); }

roster::Roster MatchSession::teams() const
{
    roster::Roster teams;
    for (const journal::TossPlayer& player : players_) {
        teams.names.push_back(player.name);
        teams.teams.push_back(player.fileTeam);
    }
    // Four even in singles: the toss empties players 1 and 3 but keeps their places.
    teams.count = 4;
    return teams;
}

// Leaves `sink_` and `closed_` as they are: the sink outlives a match, and `startAMatch` settles
// `closed_` after this call.
void MatchSession::reset()
{
    sheet_.Clear();
    // Nothing of the last match stays but the interval lengths in force: a match played again
    // from its presses (an undo of the record) starts from the same state.
    const engine::MatchState lengths = state_;
    state_ = {};
    state_.IntervalMidGame = lengths.IntervalMidGame;
    state_.IntervalInterGame = lengths.IntervalInterGame;
    state_.IntervalBeforeFinal = lengths.IntervalBeforeFinal;
    engine::StartAMatch(state_);
    step_ = MatchStep::PlayerEntry;
    // A walkover or an ending at the toss has no game of its own to show.
    summary_ = {};
    players_ = {};
    serverChosen_ = false;
    receiverChosen_ = false;
    saved_ = false;
    call_.clear();
    changeEndsShown_ = false;
    countdownRunning_ = false;
    nextServer_ = -1;
    nextReceiver_ = -1;
    matchInfo_ = {};
    matchId_.clear();
    matchNumber_.clear();
    history_.clear();
    incidents_.clear();
    shuttles_ = 0;
    suspended_ = false;
    tossChoice_.reset();
    ending_ = Ending::None;
    winnerPair_ = 0;
    endedByPair_ = 0;
}

void MatchSession::startAMatch(const engine::LocalDateTime& now)
{
    // Read before `reset` puts the step back to player entry.
    const bool closing = step_ != MatchStep::PlayerEntry;
    // The closing press must be recorded before the reset, while the step still tells an ended
    // match from an abandoned one. The reset then empties the history, so only the sink keeps this
    // press.
    if (step_ == MatchStep::MatchOver)
        record(now, journal::NextMatch{});
    else if (closing)
        record(now, journal::Abandon{});
    reset();
    // A second start from player entry closes nothing, yet a match closed just before still counts
    // as closed until the next toss.
    closed_ = closing || closed_;
}

void MatchSession::setOneGameMatch(bool oneGame, const engine::LocalDateTime& now)
{
    const bool changed = state_.OneGameMatch != oneGame;
    state_.OneGameMatch = oneGame;
    // Before the toss nothing is recorded, because the toss press carries the setting itself.
    if (changed && step_ == MatchStep::Toss)
        record(now, journal::OneGameMatch{oneGame});
}

void MatchSession::toss(const journal::Toss& given, const engine::LocalDateTime& now)
{
    // In singles nobody plays as players 1 and 3: whatever their boxes held is not the match's.
    journal::Toss toss = given;
    for (std::size_t p = 0; p < toss.players.size(); ++p) {
        if (!engine::Plays(toss.discipline, static_cast<int>(p)))
            toss.players[p] = {};
    }
    players_ = toss.players;
    closed_ = false;
    state_.OneGameMatch = toss.oneGame;
    engine::Toss(state_, {toss.players[0].name, toss.players[1].name, toss.players[2].name, toss.players[3].name},
                 toss.scoring, toss.discipline);
    step_ = MatchStep::Toss;
    serverChosen_ = false;
    receiverChosen_ = false;
    // The copy with the unused players emptied is recorded, so the history agrees with `players_`.
    record(now, toss);
    // The lengths in force, so that a replay counts the same intervals.
    record(now, journal::Intervals{state_.IntervalMidGame, state_.IntervalInterGame, state_.IntervalBeforeFinal});
}

void MatchSession::swapEnds(const engine::LocalDateTime& now)
{
    engine::ToggleEnds(state_);
    record(now, journal::SwapEnds{});
}

void MatchSession::chooseFirstServer(std::uint8_t player, const engine::LocalDateTime& now)
{
    engine::ChooseFirstServer(state_, player);
    serverChosen_ = true;
    // A new server voids the receiver chosen earlier, who has to be chosen again after him.
    receiverChosen_ = false;
    record(now, journal::FirstServer{player});
}

void MatchSession::chooseFirstReceiver(std::uint8_t player, const engine::LocalDateTime& now)
{
    engine::ChooseFirstReceiver(state_, player);
    receiverChosen_ = true;
    record(now, journal::FirstReceiver{player});
}

void MatchSession::setIntervals(const journal::Intervals& lengths, const engine::LocalDateTime& now)
{
    state_.IntervalMidGame = lengths.midGame;
    state_.IntervalInterGame = lengths.interGame;
    state_.IntervalBeforeFinal = lengths.beforeFinal;
    // Before the toss the lengths are only kept; `toss` records those in force.
    if (step_ != MatchStep::PlayerEntry)
        record(now, lengths);
}

// The information belongs to a match, which begins at its toss.
void MatchSession::setMatchInfo(const journal::MatchInfo& info, const engine::LocalDateTime& now)
{
    if (step_ == MatchStep::PlayerEntry || info == matchInfo_)
        return;
    matchInfo_ = info;
    record(now, info);
}

void MatchSession::setMatchId(const std::string& id, const engine::LocalDateTime& now)
{
    // The first id given stays until `reset` clears it; a later or empty one is ignored and not
    // recorded.
    if (step_ == MatchStep::PlayerEntry || !matchId_.empty() || id.empty())
        return;
    matchId_ = id;
    record(now, journal::MatchId{id});
}

void MatchSession::setMatchNumber(const std::string& number, const engine::LocalDateTime& now)
{
    if (step_ == MatchStep::PlayerEntry || !matchNumber_.empty() || number.empty())
        return;
    matchNumber_ = number;
    record(now, journal::MatchNumber{number});
}

void MatchSession::pickNextServer(std::uint8_t player, const engine::LocalDateTime& now)
{
    // Only the pick is kept, and the engine's state is untouched: `loveAllPlay` takes the server
    // as an argument and does not read the pick. The press recorded is the same kind as at the
    // toss.
    nextServer_ = player;
    record(now, journal::FirstServer{player});
}

void MatchSession::pickNextReceiver(std::uint8_t player, const engine::LocalDateTime& now)
{
    nextReceiver_ = player;
    record(now, journal::FirstReceiver{player});
}

bool MatchSession::loveAllPlay(const engine::LocalDateTime& now, engine::Choice server,
                               engine::Choice receiver)
{
    if (suspended_)
        return false;
    nextServer_ = -1;
    nextReceiver_ = -1;
    const bool firstGame = state_.GameNo == 0;
    if (firstGame)
        state_.MatchStartTime = now;
    countdownRunning_ = false;
    ralliesPlayed_ = false;
    step_ = MatchStep::RallyPlay;
    call_.clear();
    // In game 1 the server and receiver passed in are not used: the players chosen at the toss
    // stand in the state.
    if (firstGame ? !engine::StartAGame(state_) : !engine::StartAGame(state_, server, receiver))
        return false;
    if (firstGame) {
        sheet_.LayOutFirstGame(state_);
        summary_ = {};
        record(now, journal::LoveAllPlay{});
    } else {
        sheet_.MarkLaterGame(state_);
        // Taken from the state after the game is set up, not from the arguments, which may have
        // been left at their defaults.
        record(now, journal::LoveAllPlay{state_.GameFirstServer, state_.GameFirstReceiver});
    }
    // Record 0 is the love all itself, so the game has a cell before its first rally.
    sheet_.WriteRallyCell(state_, 0);
    return true;
}

// Does not record the rally; that is left to the caller, once `made` is known.
Change MatchSession::playRally(engine::Side side, const engine::LocalDateTime& now)
{
    call_.clear();
    changeEndsShown_ = false;
    countdownRunning_ = false;
    Change change;
    if (!engine::SideWins(state_, side))
        return change;
    change.made = true;
    ralliesPlayed_ = true;
    change.cell = sheet_.WriteRallyCell(state_, state_.CurrentRally);
    return judge(change, now);
}

Change MatchSession::rally(engine::Side side, const engine::LocalDateTime& now)
{
    if (suspended_)
        return {};
    Change change = playRally(side, now);
    if (!change.made)
        return change;
    journal::Entry entry{now, journal::Rally{side}};
    if (sink_ && !replaying_)
        sink_(entry);
    history_.push_back(std::move(entry));
    // The end follows the rally that made it, so the history holds Rally and then MatchEnd. A
    // game's end that does not end the match adds no press.
    if (change.judgement.matchOver)
        record(now, journal::MatchEnd{});
    return change;
}

// An undo leaves a running countdown alone, and the ends notice unless it takes back the
// rally that changed the ends: the players are then at their former ends again.
Change MatchSession::undo(const engine::LocalDateTime& now)
{
    Change change;
    const int latest = lastUndoable();
    if (latest < 0)
        return change;
    // Only a rally can be stepped back in the engine; any other press is left out by replaying the
    // match.
    if (!std::holds_alternative<journal::Rally>(history_[static_cast<std::size_t>(latest)].press)) {
        if (!replayWithout(static_cast<std::size_t>(latest)))
            return change;
        change.made = true;
        change.replayed = true;
        // Sent to the sink alone, not through `record`: the replay has already dropped the press
        // from the history, so an Undo there would take back another one. A rally's undo below is
        // recorded, and the rally stays in the history with it.
        if (sink_ && !replaying_)
            sink_(journal::Entry{now, journal::Undo{}});
        return change;
    }
    const auto pair1Left = [this] {
        return engine::IsLeftEnd(state_.RallyLog[static_cast<std::size_t>(state_.CurrentRally)].Position[0]);
    };
    // Must be read before the engine's undo, which moves `CurrentRally` back. Comparing player 0's
    // end before and after shows whether the rally taken back had changed the ends.
    const bool pair1LeftBefore = pair1Left();
    const int removed = engine::Undo(state_);
    if (removed == 0)
        return change;
    change.made = true;
    if (pair1Left() != pair1LeftBefore) {
        change.endsChangeTakenBack = true;
        changeEndsShown_ = false;
    }
    sheet_.ClearRallyColumn(state_.GameNo, removed);
    change.cell = sheet_.WriteRallyCell(state_, state_.CurrentRally);
    record(now, journal::Undo{});
    // Judging the earlier record again brings back the call that belongs to it.
    return judge(change, now);
}

Change MatchSession::judge(Change change, const engine::LocalDateTime& now)
{
    const engine::Judgement& j = change.judgement = engine::JudgeStatus(state_, state_.CurrentRally, now);
    if (j.countdownStarted) {
        countdownRunning_ = true;
        countdownStart_ = now;
    }
    if (j.endsChanged) {
        // Written again, as the judging has changed the ends since the cell was first written.
        change.cell = sheet_.WriteRallyCell(state_, state_.CurrentRally);
        changeEndsShown_ = true;
    }
    call_ = j.message;
    if (!j.gameOver)
        return change;
    if (j.matchOver) {
        ending_ = Ending::Won;
        winnerPair_ = j.creditedPair;
    }
    sheet_.WriteGameTotals(j.endedGame, j.lastRally);
    // The totals are written first because the summary is made from the sheet as well as from the
    // state.
    summary_ = sheet::AfterGameEnd(summary_, state_, sheet_, j.endedGame);
    if (j.nextGame)
        step_ = MatchStep::BetweenGames;
    if (j.matchOver)
        step_ = MatchStep::MatchOver;
    // At a game's end this replaces the message set above.
    call_ = j.finalMessage;
    return change;
}

void MatchSession::markSaved(const engine::LocalDateTime& now)
{
    saved_ = true;
    record(now, journal::SheetSaved{});
}

engine::Tick MatchSession::tick()
{
    engine::Tick tick = engine::TickCountdown(state_);
    call_ = tick.caption;
    if (tick.stop)
        countdownRunning_ = false;
    return tick;
}

// With 10 seconds gone, 9000 ms are taken off at once and the last second is left to `tick`, which
// also sets the call and stops a countdown that has run out.
void MatchSession::resumeCountdown(std::int64_t elapsedSeconds)
{
    // A clock that has not moved on, or has gone back, leaves the countdown as it stands.
    if (!countdownRunning_ || elapsedSeconds <= 0)
        return;
    // Ticks of whole seconds, the last of which shows "インターバル終了".
    state_.IntervalRemainingMs -= (elapsedSeconds - 1) * 1000;
    tick();
}

}  // namespace match
