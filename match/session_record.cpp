/*
 * Marks incidents on the score sheet and ends a match by disqualification, retirement or walkover.
 * A press is checked against the step, changes the session and is journaled through record(); one
 * that ends the match is followed by a MatchEnd entry. Disqualifications and retirements meet in
 * endMatchEarly, while a walkover, which needs the toss step, closes the match by itself. Both
 * endings take the players' places from courtNow before step_ leaves Toss, because courtNow works
 * them out at that step alone.
 */
#include "match/match_session.h"

#include "engine/calls.h"
#include "engine/courts.h"
#include "match/record_texts.h"

#include <string>

namespace match {

namespace {

// A time whose year is 0 counts as not set.
bool isSet(const engine::LocalDateTime& t) { return t.year != 0; }

// The call at an ending other than the last rally: "試合終了" and the reason on a line of its own.
std::string endingCall(const texts::Literal& reason)
{
    return std::string(texts::MatchOver.cp932) + '\r' + std::string(reason.cp932);
}

}  // namespace

engine::RallyRecord MatchSession::courtNow() const
{
    engine::RallyRecord record = state_.RallyLog[static_cast<std::size_t>(state_.CurrentRally)];
    if (step_ != MatchStep::Toss)
        return record;
    // As game 1 would begin from the toss's ends.
    const std::uint8_t pair1Even = state_.Pair1OnLeft ? engine::LF : engine::RF;
    const std::uint8_t pair2Even = state_.Pair1OnLeft ? engine::RF : engine::LF;
    // With Pair1OnLeft true and both flags false, player 0 stands in LF, player 3 in RF, and
    // players 1 and 2 in the partner courts. The flags have opposite senses: Pair1EvenSecond puts
    // pair 1's second player in the even court, Pair2EvenFirst puts pair 2's first player there.
    const std::uint8_t player0 = state_.Pair1EvenSecond ? engine::PartnerCourt(pair1Even) : pair1Even;
    const std::uint8_t player2 = state_.Pair2EvenFirst ? pair2Even : engine::PartnerCourt(pair2Even);
    record.Position = {player0, engine::PartnerCourt(player0), player2, engine::PartnerCourt(player2)};
    // Until one is chosen, pair 1's player in the even court stands as the server.
    record.ServerPlayer = static_cast<std::uint8_t>(serverChosen_ ? state_.MatchFirstServer : state_.Pair1EvenSecond ? 1 : 0);
    record.ServerPosition = record.Position[record.ServerPlayer];
    record.LeftScore = 0;
    record.RightScore = 0;
    if (state_.Discipline == engine::Discipline::Singles) {
        // Player 0 stands as the server until one is chosen.
        record.ServerPlayer = static_cast<std::uint8_t>(serverChosen_ ? state_.MatchFirstServer : 0);
        // The server goes to the even court of the pair's own end: with pair 1 on the left, server
        // 2 gives true == false, so RF.
        record.Position[record.ServerPlayer] = state_.Pair1OnLeft == (record.ServerPlayer == 0) ? engine::LF : engine::RF;
        engine::PlaceSinglesPlayers(record);
    }
    return record;
}

// False before the toss and once the match is over. apply() asks the same question first, since
// the methods here give no reason when they turn a press away.
bool MatchSession::recordOpen() const
{
    return step_ == MatchStep::Toss || step_ == MatchStep::RallyPlay || step_ == MatchStep::BetweenGames;
}

std::optional<sheet::CellAt> MatchSession::mark(journal::IncidentKind kind, bool retirement, int player,
                                                const engine::LocalDateTime& now)
{
    RecordedIncident incident;
    incident.kind = kind;
    incident.retirement = retirement;
    incident.player = player;
    incident.game = state_.GameNo;
    incident.inPlay = step_ == MatchStep::RallyPlay;
    // Outside rally play the mark belongs to no rally: it goes to record 0 and the scores below
    // are not filled in.
    incident.afterRecord = incident.inPlay ? state_.CurrentRally : 0;
    incident.time = now;
    if (incident.inPlay) {
        const engine::RallyRecord& r = state_.RallyLog[static_cast<std::size_t>(state_.CurrentRally)];
        const bool pair1Left = engine::IsLeftEnd(r.Position[0]);
        incident.pair1Score = pair1Left ? r.LeftScore : r.RightScore;
        incident.pair2Score = pair1Left ? r.RightScore : r.LeftScore;
    }
    incidents_.push_back(incident);
    return sheet_.WriteMark(state_, incident.game, incident.afterRecord, player, MarkText(incident));
}

// Marks the sheet first, so that the incident holds the score and rally from before a fault's
// point. A fault in play is journaled as this one Incident entry, which gamePresses counts as a
// rally too. Play already suspended makes a fault a mark without a point.
Change MatchSession::recordIncident(journal::IncidentKind kind, int player, const engine::LocalDateTime& now)
{
    if (!recordOpen() || !engine::Plays(state_.Discipline, player))
        return {};
    const bool faultInPlay = kind == journal::IncidentKind::Fault && step_ == MatchStep::RallyPlay && !suspended_;
    const std::optional<sheet::CellAt> cell = mark(kind, false, player, now);
    Change change;
    if (faultInPlay) {
        // The faulted player's opponents win the rally, at whatever end they stand.
        const engine::RallyRecord& r = state_.RallyLog[static_cast<std::size_t>(state_.CurrentRally)];
        const bool pair1Left = engine::IsLeftEnd(r.Position[0]);
        // Players 2 and 3 are pair 2. If player 3 faults while pair 1 is on the right, this is
        // true and pair1Left false, so the right side wins the rally.
        const bool opponentsArePair1 = player >= 2;
        change = playRally(opponentsArePair1 == pair1Left ? engine::Side::Left : engine::Side::Right, now);
    }
    record(now, journal::Incident{kind, player});
    if (kind == journal::IncidentKind::Disqualification) {
        // The pair comes from the player number: 3 / 2 + 1 = 2. endMatchEarly journals MatchEnd,
        // so the Incident entry has to be recorded before it.
        change = endMatchEarly(Ending::Disqualified, player / 2 + 1, now);
    } else if (faultInPlay && change.judgement.matchOver) {
        record(now, journal::MatchEnd{});
    } else if (Suspends(kind) && !suspended_) {
        // A further incident during a suspension leaves suspensionStart_ at the first one's time.
        suspended_ = true;
        suspensionStart_ = now;
    }
    change.made = true;
    // Set last, because playRally and endMatchEarly replace the whole Change.
    change.markCell = cell;
    return change;
}

Change MatchSession::retire(int player, const engine::LocalDateTime& now)
{
    if (!recordOpen() || !engine::Plays(state_.Discipline, player))
        return {};
    // Warning merely fills the kind here; the retirement flag is what sets this incident apart,
    // and closeSuspension tests it.
    const std::optional<sheet::CellAt> cell = mark(journal::IncidentKind::Warning, true, player, now);
    record(now, journal::Retire{player});
    Change change = endMatchEarly(Ending::Retired, player / 2 + 1, now);
    change.markCell = cell;
    return change;
}

// The caller journals its own press first, so that the MatchEnd recorded here follows its cause.
// losingPair must be 1 or 2, as the winner is 3 minus it.
Change MatchSession::endMatchEarly(Ending ending, int losingPair, const engine::LocalDateTime& now)
{
    Change change;
    change.made = true;
    closeSuspension(now);
    engine::Judgement& j = change.judgement;
    if (step_ == MatchStep::RallyPlay) {
        // The game in progress is closed as it stands; the games won stay as they were.
        j.gameOver = true;
        j.endedGame = state_.GameNo;
        j.lastRally = state_.CurrentRally;
        sheet_.WriteGameTotals(state_.GameNo, state_.CurrentRally);
        summary_ = sheet::AfterGameEnd(summary_, state_, sheet_, state_.GameNo);
    } else {
        summary_ = sheet::AfterGameEnd(summary_, state_, sheet_, -1);
        // Ended at the toss: the court shows the players where the toss placed them.
        if (step_ == MatchStep::Toss) {
            // courtNow reads the record at CurrentRally, so the index is reset before the call.
            state_.CurrentRally = 0;
            state_.RallyLog[0] = courtNow();
        }
    }
    // A match ended before its start was noted gets the same start and end time.
    if (!isSet(state_.MatchStartTime))
        state_.MatchStartTime = now;
    state_.MatchEndTime = now;
    countdownRunning_ = false;
    changeEndsShown_ = false;
    step_ = MatchStep::MatchOver;
    ending_ = ending;
    endedByPair_ = losingPair;
    winnerPair_ = 3 - losingPair;
    call_ = endingCall(ending == Ending::Retired ? texts::Retirement : texts::Disqualified);
    j.matchOver = true;
    j.creditedPair = winnerPair_;
    j.message = call_;
    j.finalMessage = call_;
    record(now, journal::MatchEnd{});
    return change;
}

bool MatchSession::walkover(int absentPair, const engine::LocalDateTime& now)
{
    // The pair is checked before anything is written: 3 - absentPair names a winner only for 1 and
    // 2.
    if (step_ != MatchStep::Toss || (absentPair != 1 && absentPair != 2))
        return false;
    sheet_.WriteWalkover(state_, absentPair, texts::Retirement.cp932);
    state_.CurrentRally = 0;
    state_.RallyLog[0] = courtNow();
    record(now, journal::Walkover{absentPair});
    state_.MatchStartTime = now;
    state_.MatchEndTime = now;
    step_ = MatchStep::MatchOver;
    ending_ = Ending::Walkover;
    endedByPair_ = absentPair;
    winnerPair_ = 3 - absentPair;
    call_ = endingCall(texts::WalkoverWin);
    record(now, journal::MatchEnd{});
    return true;
}

// Stamps every suspending incident still open with the same time, since several may fall within
// one suspension. It journals nothing: resumePlay adds the Resume entry, while an early ending
// closes the suspension without one.
void MatchSession::closeSuspension(const engine::LocalDateTime& now)
{
    if (!suspended_)
        return;
    for (RecordedIncident& incident : incidents_) {
        if (!incident.retirement && Suspends(incident.kind) && !incident.resumed)
            incident.resumed = now;
    }
    suspended_ = false;
}

bool MatchSession::resumePlay(const engine::LocalDateTime& now)
{
    if (!suspended_)
        return false;
    closeSuspension(now);
    record(now, journal::Resume{});
    return true;
}

void MatchSession::changeShuttle(const engine::LocalDateTime& now)
{
    if (!recordOpen())
        return;
    // Nothing counts this down here; undoGameEnd takes a shuttle back by replaying the history
    // without its entry.
    ++shuttles_;
    record(now, journal::Shuttle{});
}

void MatchSession::chooseAtToss(const journal::TossChoice& choice, const engine::LocalDateTime& now)
{
    if (step_ != MatchStep::Toss)
        return;
    // A later choice replaces the earlier one.
    tossChoice_ = choice;
    record(now, choice);
}

std::vector<RecordedIncident> MatchSession::gameIncidents() const
{
    std::vector<RecordedIncident> game;
    if (step_ != MatchStep::RallyPlay)
        return game;
    for (const RecordedIncident& incident : incidents_) {
        // Incidents from the toss or between games carry a game number too, so inPlay is needed to
        // keep them out.
        if (incident.inPlay && incident.game == state_.GameNo)
            game.push_back(incident);
    }
    return game;
}

}  // namespace match
