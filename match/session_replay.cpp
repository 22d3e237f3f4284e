/*
 * Plays one journal entry on the session, sending each kind of press to the method that carries it
 * out and turning a press that doesn't fit into a Refusal. Rebuilding a match means applying its
 * entries in order to a fresh MatchSession, as replayWithout and replayGame do for undos and
 * corrections; these in turn are started from here when the entry is itself an Undo, Correction or
 * StrikeIncident. Most branches check the step and the player first, because many of the methods
 * they call give no reason for doing nothing. While an entry is applied, replaying_ keeps mended
 * presses from being sent to the sink again.
 */
#include "match/match_session.h"

#include "engine/match_setup.h"

#include <algorithm>
#include <type_traits>

namespace match {

namespace {

// Needed before a player number is halved to find the pair: -1 / 2 is 0 in C++, so an unset -1
// would pass for a player of pair 1.
bool isPlayer(int player) { return player >= 0 && player <= 3; }

}  // namespace

Refusal MatchSession::apply(const journal::Entry& entry)
{
    // An undo or correction may replace the whole session during the visit. takeOver carries this
    // flag across, as the rebuilt session's own flag is already false by then.
    replaying_ = true;
    const auto& t = entry.time;
    const Refusal refusal = std::visit(
        [&](const auto& press) -> Refusal {
            using P = std::decay_t<decltype(press)>;
            // Read before any method below can change the step.
            const bool tossing = step_ == MatchStep::Toss;
            if constexpr (std::is_same_v<P, journal::Toss>) {
                if (step_ != MatchStep::PlayerEntry)
                    return Refusal::NotAtThisStep;
                toss(press, t);
            } else if constexpr (std::is_same_v<P, journal::Intervals>) {
                // Accepted from the toss on, even after the match is over.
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
                    // Between games the press picks among the players proposed for the next game;
                    // at the toss, further down, it may name any player of the discipline.
                    const auto servers = engine::ProposeNextGame(state_).servers;
                    if (std::find(servers.begin(), servers.end(), press.player) == servers.end())
                        return Refusal::WrongPlayer;
                    pickNextServer(static_cast<std::uint8_t>(press.player), t);
                    return Refusal::None;
                }
                if (!tossing)
                    return Refusal::NotAtThisStep;
                if (!engine::Plays(state_.Discipline, press.player))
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
                // The server must come first, because the receiver is checked against the server's
                // pair: with server 1, receiver 0 is refused (0 / 2 == 1 / 2) and receiver 2
                // passes (1 against 0).
                if (!tossing || !serverChosen_)
                    return Refusal::NotAtThisStep;
                if (!engine::Plays(state_.Discipline, press.player) || press.player / 2 == state_.MatchFirstServer / 2)
                    return Refusal::WrongPlayer;
                chooseFirstReceiver(static_cast<std::uint8_t>(press.player), t);
            } else if constexpr (std::is_same_v<P, journal::LoveAllPlay>) {
                // gamePresses relies on this refusal: it starts reading a game with play not
                // suspended.
                if (suspended_)
                    return Refusal::Suspended;
                if (tossing) {
                    if (!serverChosen_ || !receiverChosen_)
                        return Refusal::NotAtThisStep;
                    // At the toss the two were chosen by FirstServer and FirstReceiver presses, so
                    // this press must leave both at -1.
                    if (press.server != -1 || press.receiver != -1)
                        return Refusal::WrongPlayer;
                    if (!loveAllPlay(t))
                        return Refusal::NotAtThisStep;
                } else if (step_ == MatchStep::BetweenGames) {
                    // The umpire may type any player into either box; the two must face each
                    // other.
                    if (!isPlayer(press.server) || !isPlayer(press.receiver) || press.server / 2 == press.receiver / 2)
                        return Refusal::WrongPlayer;
                    // In singles the winner of the game serves: nobody else can have.
                    const engine::GameProposal next = engine::ProposeNextGame(state_);
                    // Doubles skip this test, so there a pairing other than the proposed one is
                    // accepted as long as the two face each other.
                    if (state_.Discipline == engine::Discipline::Singles
                        && (press.server != next.servers[0] || press.receiver != next.receivers[0]))
                        return Refusal::WrongPlayer;
                    if (!loveAllPlay(t, {{}, press.server}, {{}, press.receiver}))
                        return Refusal::NotAtThisStep;
                } else {
                    return Refusal::NotAtThisStep;
                }
            } else if constexpr (std::is_same_v<P, journal::Rally>) {
                if (step_ != MatchStep::RallyPlay)
                    return Refusal::NotAtThisStep;
                if (suspended_)
                    return Refusal::Suspended;
                if (!rally(press.side, t).made)
                    return Refusal::NotAtThisStep;
            } else if constexpr (std::is_same_v<P, journal::Undo>) {
                // A game or match that has ended is reopened by replaying the history without the
                // latest undoable press. In rally play, undo() does the work. At the toss it is
                // tried when something stands to be undone; otherwise the press is refused as out
                // of step.
                if (step_ == MatchStep::BetweenGames || step_ == MatchStep::MatchOver) {
                    if (!undoGameEnd(t))
                        return Refusal::NothingToUndo;
                } else if (step_ != MatchStep::RallyPlay && !(tossing && hasUndoInGame())) {
                    return Refusal::NotAtThisStep;
                } else if (!undo(t).made) {
                    return Refusal::NothingToUndo;
                }
            } else if constexpr (std::is_same_v<P, journal::MatchEnd>) {
                // Changes nothing: the press before it has already ended the match. It checks that
                // the replay reached the same end, and replayWithout drops it when the undone
                // press was what ended the match.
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
                // Abandon and NextMatch both start a fresh match and split the steps between them:
                // Abandon for a match under way, NextMatch for one that is over.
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
                // The id is set once: a second one is refused, and so is an empty one, which would
                // look the same as none set. The match number follows the same rule.
                if (step_ == MatchStep::PlayerEntry || !matchId_.empty() || press.id.empty())
                    return Refusal::NotAtThisStep;
                setMatchId(press.id, t);
            } else if constexpr (std::is_same_v<P, journal::MatchNumber>) {
                if (step_ == MatchStep::PlayerEntry || !matchNumber_.empty() || press.number.empty())
                    return Refusal::NotAtThisStep;
                setMatchNumber(press.number, t);
            } else if constexpr (std::is_same_v<P, journal::Correction>) {
                // correct() applies the game's entries to a separate session and takes it over on
                // success, so a refused correction leaves this match as it was.
                const CorrectionOutcome outcome = correct(press.rally, press.happened, t);
                if (outcome.refusal != Refusal::None)
                    return outcome.refusal;
            } else if constexpr (std::is_same_v<P, journal::Incident>) {
                if (!recordOpen())
                    return Refusal::NotAtThisStep;
                // recordIncident and retire make the same two checks but return an empty Change,
                // so they are repeated here to name the reason.
                if (!engine::Plays(state_.Discipline, press.player))
                    return Refusal::WrongPlayer;
                recordIncident(press.kind, press.player, t);
            } else if constexpr (std::is_same_v<P, journal::Retire>) {
                if (!recordOpen())
                    return Refusal::NotAtThisStep;
                if (!engine::Plays(state_.Discipline, press.player))
                    return Refusal::WrongPlayer;
                retire(press.player, t);
            } else if constexpr (std::is_same_v<P, journal::Walkover>) {
                // A wrong step and a pair other than 1 or 2 give the same refusal.
                if (!walkover(press.absentPair, t))
                    return Refusal::NotAtThisStep;
            } else if constexpr (std::is_same_v<P, journal::Resume>) {
                // Refused when play is not suspended. Mending counts on that: a resume whose
                // suspension is gone is passed over and the rest of the match still replays.
                if (!resumePlay(t))
                    return Refusal::NotAtThisStep;
            } else if constexpr (std::is_same_v<P, journal::Shuttle>) {
                if (!recordOpen())
                    return Refusal::NotAtThisStep;
                changeShuttle(t);
            } else if constexpr (std::is_same_v<P, journal::TossChoice>) {
                if (!tossing)
                    return Refusal::NotAtThisStep;
                chooseAtToss(press, t);
            } else if constexpr (std::is_same_v<P, journal::StrikeIncident>) {
                const CorrectionOutcome outcome = strikeIncident(press.number, t);
                if (outcome.refusal != Refusal::None)
                    return outcome.refusal;
            } else {
                // The condition depends on P, so it fails the build only when a press type reaches
                // this branch, that is, when a new one is added without its own case.
                static_assert(sizeof(P) == 0, "every press needs its replay");
            }
            return Refusal::None;
        },
        entry.press);
    // Cleared after a refusal too, since the branches return from the lambda and not from apply().
    replaying_ = false;
    return refusal;
}

}  // namespace match
