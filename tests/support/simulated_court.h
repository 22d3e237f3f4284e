#pragma once
// A court's program in miniature for the desk's tests and benchmark: real matches pressed on a
// real MatchSession, and after each press the messages a court publishes, made by the same
// code the court's program uses (its state, its journal as the file holds it, the match file
// as its result). No network: the caller publishes them.

#include "match/match_session.h"

#include <QByteArray>

#include <array>
#include <utility>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct CourtMessage {
    std::string topic;
    QByteArray payload;
};

class SimulatedCourt {
public:
    using Clock = std::function<engine::LocalDateTime()>;

    // Court `court` of tournament `tournament`, its players named after the court ("1-A", ...);
    // `seed` chooses who wins each rally. `clock` stamps the presses.
    SimulatedCourt(std::string tournament, std::string court, std::uint32_t seed, Clock clock);
    // The session's journal sink holds the court: it stays where it was made.
    SimulatedCourt(const SimulatedCourt&) = delete;
    SimulatedCourt& operator=(const SimulatedCourt&) = delete;

    // The order of play's number the next match takes at its toss (as a court that took the
    // desk's offer); empty for none.
    void setMatchNumber(std::string number) { matchNumber_ = std::move(number); }
    // The ends that win the rallies from now on, 'L' or 'R' each, in turn and over again;
    // empty: chosen by the seed.
    void setRallies(std::string sides) { rallies_ = std::move(sides); }
    // The next toss's players and teams (CP932), pair 1 first; unset: named after the court.
    void setPlayers(std::array<std::pair<std::string, std::string>, 4> players) { players_ = std::move(players); }

    // The next press of an endless run of three-game matches (toss, server, receiver, love all,
    // rallies, and after a match's end "次の試合"), and the messages the court publishes after
    // it: the state, the journal (emptied once the match is closed) and at a match's end the
    // result.
    std::vector<CourtMessage> press();

    // An incident of the official record for player 0..3 (I and S suspend play, D ends the
    // match), a resume, or キケン; the messages the court publishes after it.
    std::vector<CourtMessage> incident(journal::IncidentKind kind, int player);
    std::vector<CourtMessage> resumePlay();
    std::vector<CourtMessage> retire(int player);

    // Presses until the match ends; the messages of every press in order.
    std::vector<CourtMessage> playToTheEnd();

    const std::string& name() const { return court_; }
    const match::MatchSession& session() const { return session_; }
    const std::string& journal() const { return journal_; }
    std::uint64_t presses() const { return presses_; }
    std::string topic(const char* leaf) const;
    std::string resultTopic() const;

private:
    std::vector<CourtMessage> messages();

    std::string tournament_;
    std::string court_;
    std::uint32_t random_;
    Clock clock_;
    std::string matchNumber_;
    std::string rallies_;
    std::optional<std::array<std::pair<std::string, std::string>, 4>> players_;
    std::size_t rally_ = 0;
    match::MatchSession session_;
    std::string journal_;
    std::uint64_t presses_ = 0;
    int matchesPlayed_ = 0;
    bool journalShown_ = false;
};

}  // namespace testsupport
