#include "match/match_session.h"

#include "engine/courts.h"
#include "engine/match_setup.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace match {

namespace {

bool isPlayer(int player) { return player >= 0 && player <= 3; }

}  // namespace

void MatchSession::record(const engine::LocalDateTime& now, journal::Press press)
{
    journal::Entry entry{now, std::move(press)};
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
    teams.count = 4;
    return teams;
}

void MatchSession::reset()
{
    sheet_.Clear();
    engine::StartAMatch(state_);
    step_ = MatchStep::PlayerEntry;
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
}

void MatchSession::startAMatch(const engine::LocalDateTime& now)
{
    const bool closing = step_ != MatchStep::PlayerEntry;
    if (step_ == MatchStep::MatchOver)
        record(now, journal::NextMatch{});
    else if (closing)
        record(now, journal::Abandon{});
    reset();
    closed_ = closing || closed_;
}

void MatchSession::setOneGameMatch(bool oneGame, const engine::LocalDateTime& now)
{
    const bool changed = state_.OneGameMatch != oneGame;
    state_.OneGameMatch = oneGame;
    if (changed && step_ == MatchStep::Toss)
        record(now, journal::OneGameMatch{oneGame});
}

void MatchSession::toss(const journal::Toss& toss, const engine::LocalDateTime& now)
{
    players_ = toss.players;
    closed_ = false;
    state_.OneGameMatch = toss.oneGame;
    engine::Toss(state_, {toss.players[0].name, toss.players[1].name, toss.players[2].name, toss.players[3].name},
                 toss.scoring);
    step_ = MatchStep::Toss;
    serverChosen_ = false;
    receiverChosen_ = false;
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
    nextServer_ = -1;
    nextReceiver_ = -1;
    const bool firstGame = state_.GameNo == 0;
    if (firstGame)
        state_.MatchStartTime = now;
    countdownRunning_ = false;
    ralliesPlayed_ = false;
    step_ = MatchStep::RallyPlay;
    call_.clear();
    if (firstGame ? !engine::StartAGame(state_) : !engine::StartAGame(state_, server, receiver))
        return false;
    if (firstGame) {
        sheet_.LayOutFirstGame(state_);
        summary_ = {};
        record(now, journal::LoveAllPlay{});
    } else {
        sheet_.MarkLaterGame(state_);
        record(now, journal::LoveAllPlay{state_.GameFirstServer, state_.GameFirstReceiver});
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
    ralliesPlayed_ = true;
    change.cell = sheet_.WriteRallyCell(state_, state_.CurrentRally);
    record(now, journal::Rally{side});
    change = judge(change, now);
    if (change.judgement.matchOver)
        record(now, journal::MatchEnd{});
    return change;
}

// An undo leaves a running countdown alone, and the ends notice unless it takes back the
// rally that changed the ends: the players are then at their former ends again.
Change MatchSession::undo(const engine::LocalDateTime& now)
{
    Change change;
    const auto pair1Left = [this] {
        return engine::IsLeftEnd(state_.RallyLog[static_cast<std::size_t>(state_.CurrentRally)].Position[0]);
    };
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

void MatchSession::markSaved(const engine::LocalDateTime& now)
{
    saved_ = true;
    record(now, journal::SheetSaved{});
}

bool MatchSession::undoGameEnd(const engine::LocalDateTime& now)
{
    if (step_ != MatchStep::BetweenGames && step_ != MatchStep::MatchOver)
        return false;
    const auto rallyEnded = std::find_if(history_.rbegin(), history_.rend(), [](const journal::Entry& entry) {
        return std::holds_alternative<journal::Rally>(entry.press);
    });
    if (rallyEnded == history_.rend())
        return false;
    std::vector<journal::Entry> kept(history_.begin(), std::prev(rallyEnded.base()));
    // Of what came after it, only the interval lengths and match information set meanwhile
    // still count.
    for (auto later = rallyEnded.base(); later != history_.end(); ++later) {
        if (std::holds_alternative<journal::Intervals>(later->press) || std::holds_alternative<journal::MatchInfo>(later->press)
            || std::holds_alternative<journal::MatchId>(later->press)
            || std::holds_alternative<journal::MatchNumber>(later->press))
            kept.push_back(*later);
    }
    MatchSession rebuilt;
    for (const journal::Entry& entry : kept) {
        if (rebuilt.apply(entry) != Refusal::None)
            return false;
    }
    PressSink sink = std::move(sink_);
    const bool replaying = replaying_;
    *this = std::move(rebuilt);
    sink_ = std::move(sink);
    replaying_ = replaying;
    countdownRunning_ = false;
    if (sink_ && !replaying_)
        sink_(journal::Entry{now, journal::Undo{}});
    return true;
}

int MatchSession::rallyWinner(int rally) const
{
    const auto pair1Score = [this](int record) {
        const engine::RallyRecord& r = state_.RallyLog[static_cast<std::size_t>(record)];
        return engine::IsLeftEnd(r.Position[0]) ? r.LeftScore : r.RightScore;
    };
    // A change of ends turns a record's courts and scores together, so pair 1's score is read
    // from each record at the ends it holds.
    return pair1Score(rally) > pair1Score(rally - 1) ? 1 : 2;
}

CorrectionOutcome MatchSession::correct(int rally, bool happened, const engine::LocalDateTime& now)
{
    if (step_ != MatchStep::RallyPlay)
        return {Refusal::NotAtThisStep};
    if (rally < 1 || rally > state_.CurrentRally)
        return {Refusal::NoSuchRally};
    const auto gameStart = std::find_if(history_.rbegin(), history_.rend(), [](const journal::Entry& entry) {
        return std::holds_alternative<journal::LoveAllPlay>(entry.press);
    });
    if (gameStart == history_.rend())
        return {Refusal::NotAtThisStep};

    // The game's presses that stand, in order: its rallies (an undo took back the latest) and
    // the interval lengths and match information set meanwhile, which count from where they
    // were set.
    struct Played {
        journal::Entry entry;
        int pair = 0;  // a rally's winner, 1 or 2; 0 for the other presses
    };
    std::vector<Played> played;
    for (auto entry = gameStart.base(); entry != history_.end(); ++entry) {
        if (std::holds_alternative<journal::Rally>(entry->press)) {
            played.push_back({*entry, 1});
        } else if (std::holds_alternative<journal::Intervals>(entry->press)
                   || std::holds_alternative<journal::MatchInfo>(entry->press)
                   || std::holds_alternative<journal::MatchId>(entry->press)
                   || std::holds_alternative<journal::MatchNumber>(entry->press)) {
            played.push_back({*entry, 0});
        } else if (std::holds_alternative<journal::Undo>(entry->press)) {
            const auto latest = std::find_if(played.rbegin(), played.rend(), [](const Played& p) { return p.pair != 0; });
            if (latest != played.rend())
                played.erase(std::prev(latest.base()));
        }
    }
    std::vector<std::size_t> rallies;
    for (std::size_t i = 0; i < played.size(); ++i) {
        if (played[i].pair != 0)
            rallies.push_back(i);
    }
    if (rallies.size() != static_cast<std::size_t>(state_.CurrentRally))
        return {Refusal::NotAtThisStep};
    for (std::size_t k = 0; k < rallies.size(); ++k)
        played[rallies[k]].pair = rallyWinner(static_cast<int>(k) + 1);
    Played& corrected = played[rallies[static_cast<std::size_t>(rally - 1)]];
    if (happened)
        corrected.pair = 3 - corrected.pair;
    else
        played.erase(played.begin() + static_cast<std::ptrdiff_t>(rallies[static_cast<std::size_t>(rally - 1)]));

    MatchSession rebuilt;
    for (auto entry = history_.begin(); entry != gameStart.base(); ++entry) {
        if (rebuilt.apply(*entry) != Refusal::None)
            return {Refusal::NotAtThisStep};
    }
    int replayed = 0;
    for (const Played& p : played) {
        if (p.pair == 0) {
            rebuilt.apply(p.entry);
            continue;
        }
        if (rebuilt.step_ != MatchStep::RallyPlay)
            return {Refusal::GameEndsEarly, replayed};
        // The same pair wins, at whatever end the corrected game has put it.
        const engine::RallyRecord& current = rebuilt.state_.RallyLog[static_cast<std::size_t>(rebuilt.state_.CurrentRally)];
        const bool pair1Left = engine::IsLeftEnd(current.Position[0]);
        const engine::Side side = (p.pair == 1) == pair1Left ? engine::Side::Left : engine::Side::Right;
        if (rebuilt.apply({p.entry.time, journal::Rally{side}}) != Refusal::None)
            return {Refusal::GameEndsEarly, replayed};
        ++replayed;
    }

    PressSink sink = std::move(sink_);
    const bool replaying = replaying_;
    *this = std::move(rebuilt);
    sink_ = std::move(sink);
    replaying_ = replaying;
    ralliesPlayed_ = true;
    if (sink_ && !replaying_) {
        sink_(journal::Entry{now, journal::Correction{rally, happened}});
        if (step_ == MatchStep::MatchOver)
            sink_(journal::Entry{now, journal::MatchEnd{}});
    }
    return {};
}

engine::Tick MatchSession::tick()
{
    engine::Tick tick = engine::TickCountdown(state_);
    call_ = tick.caption;
    if (tick.stop)
        countdownRunning_ = false;
    return tick;
}

void MatchSession::resumeCountdown(std::int64_t elapsedSeconds)
{
    if (!countdownRunning_ || elapsedSeconds <= 0)
        return;
    // Ticks of whole seconds, the last of which shows "インターバル終了".
    state_.IntervalRemainingMs -= (elapsedSeconds - 1) * 1000;
    tick();
}

Refusal MatchSession::apply(const journal::Entry& entry)
{
    replaying_ = true;
    const auto& t = entry.time;
    const Refusal refusal = std::visit(
        [&](const auto& press) -> Refusal {
            using P = std::decay_t<decltype(press)>;
            const bool tossing = step_ == MatchStep::Toss;
            if constexpr (std::is_same_v<P, journal::Toss>) {
                if (step_ != MatchStep::PlayerEntry)
                    return Refusal::NotAtThisStep;
                toss(press, t);
            } else if constexpr (std::is_same_v<P, journal::Intervals>) {
                if (step_ == MatchStep::PlayerEntry)
                    return Refusal::NotAtThisStep;
                setIntervals(press, t);
            } else if constexpr (std::is_same_v<P, journal::OneGameMatch>) {
                if (!tossing)
                    return Refusal::NotAtThisStep;
                setOneGameMatch(press.on, t);
            } else if constexpr (std::is_same_v<P, journal::SwapEnds>) {
                if (!tossing)
                    return Refusal::NotAtThisStep;
                swapEnds(t);
            } else if constexpr (std::is_same_v<P, journal::FirstServer>) {
                if (step_ == MatchStep::BetweenGames) {
                    const auto servers = engine::ProposeNextGame(state_).servers;
                    if (std::find(servers.begin(), servers.end(), press.player) == servers.end())
                        return Refusal::WrongPlayer;
                    pickNextServer(static_cast<std::uint8_t>(press.player), t);
                    return Refusal::None;
                }
                if (!tossing)
                    return Refusal::NotAtThisStep;
                if (!isPlayer(press.player))
                    return Refusal::WrongPlayer;
                chooseFirstServer(static_cast<std::uint8_t>(press.player), t);
            } else if constexpr (std::is_same_v<P, journal::FirstReceiver>) {
                if (step_ == MatchStep::BetweenGames) {
                    const auto receivers = engine::ProposeNextGame(state_).receivers;
                    if (std::find(receivers.begin(), receivers.end(), press.player) == receivers.end())
                        return Refusal::WrongPlayer;
                    pickNextReceiver(static_cast<std::uint8_t>(press.player), t);
                    return Refusal::None;
                }
                if (!tossing || !serverChosen_)
                    return Refusal::NotAtThisStep;
                if (!isPlayer(press.player) || press.player / 2 == state_.MatchFirstServer / 2)
                    return Refusal::WrongPlayer;
                chooseFirstReceiver(static_cast<std::uint8_t>(press.player), t);
            } else if constexpr (std::is_same_v<P, journal::LoveAllPlay>) {
                if (tossing) {
                    if (!serverChosen_ || !receiverChosen_)
                        return Refusal::NotAtThisStep;
                    if (press.server != -1 || press.receiver != -1)
                        return Refusal::WrongPlayer;
                    if (!loveAllPlay(t))
                        return Refusal::NotAtThisStep;
                } else if (step_ == MatchStep::BetweenGames) {
                    // The umpire may type any player into either box; the two must face each
                    // other.
                    if (!isPlayer(press.server) || !isPlayer(press.receiver) || press.server / 2 == press.receiver / 2)
                        return Refusal::WrongPlayer;
                    if (!loveAllPlay(t, {{}, press.server}, {{}, press.receiver}))
                        return Refusal::NotAtThisStep;
                } else {
                    return Refusal::NotAtThisStep;
                }
            } else if constexpr (std::is_same_v<P, journal::Rally>) {
                if (step_ != MatchStep::RallyPlay)
                    return Refusal::NotAtThisStep;
                if (!rally(press.side, t).made)
                    return Refusal::NotAtThisStep;
            } else if constexpr (std::is_same_v<P, journal::Undo>) {
                if (step_ == MatchStep::BetweenGames || step_ == MatchStep::MatchOver) {
                    if (!undoGameEnd(t))
                        return Refusal::NothingToUndo;
                } else if (step_ != MatchStep::RallyPlay) {
                    return Refusal::NotAtThisStep;
                } else if (!undo(t).made) {
                    return Refusal::NothingToUndo;
                }
            } else if constexpr (std::is_same_v<P, journal::MatchEnd>) {
                if (step_ != MatchStep::MatchOver)
                    return Refusal::EndMismatch;
            } else if constexpr (std::is_same_v<P, journal::SheetSaved>) {
                // A closed match's sheet may be saved later from the past matches: the press
                // then follows the close and leaves the fresh match as it is.
                if (step_ == MatchStep::PlayerEntry && closed_)
                    return Refusal::None;
                if (step_ != MatchStep::MatchOver)
                    return Refusal::NotAtThisStep;
                markSaved(t);
            } else if constexpr (std::is_same_v<P, journal::Abandon>) {
                if (step_ == MatchStep::PlayerEntry || step_ == MatchStep::MatchOver)
                    return Refusal::NotAtThisStep;
                startAMatch(t);
            } else if constexpr (std::is_same_v<P, journal::NextMatch>) {
                if (step_ != MatchStep::MatchOver)
                    return Refusal::NotAtThisStep;
                startAMatch(t);
            } else if constexpr (std::is_same_v<P, journal::MatchInfo>) {
                if (step_ == MatchStep::PlayerEntry)
                    return Refusal::NotAtThisStep;
                setMatchInfo(press, t);
            } else if constexpr (std::is_same_v<P, journal::MatchId>) {
                if (step_ == MatchStep::PlayerEntry || !matchId_.empty() || press.id.empty())
                    return Refusal::NotAtThisStep;
                setMatchId(press.id, t);
            } else if constexpr (std::is_same_v<P, journal::MatchNumber>) {
                if (step_ == MatchStep::PlayerEntry || !matchNumber_.empty() || press.number.empty())
                    return Refusal::NotAtThisStep;
                setMatchNumber(press.number, t);
            } else if constexpr (std::is_same_v<P, journal::Correction>) {
                const CorrectionOutcome outcome = correct(press.rally, press.happened, t);
                if (outcome.refusal != Refusal::None)
                    return outcome.refusal;
            } else {
                static_assert(sizeof(P) == 0, "every press needs its replay");
            }
            return Refusal::None;
        },
        entry.press);
    replaying_ = false;
    return refusal;
}

}  // namespace match
