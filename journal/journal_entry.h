#pragma once
// One line of the match journal: a press that changed the match, with the local time it was
// made. Plain values; the replay decides whether a press makes sense where it stands.

#include "engine/match_state.h"
#include "engine/rally.h"
#include "engine/scoring.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace journal {

// One player as the toss fixed him. Texts are CP932 bytes, kept byte for byte whatever they hold.
struct TossPlayer {
    std::string teamBox;   // the team box's text
    std::string name;      // the player's name
    int item = -1;         // the player box's item index, -1 when typed; -1..999999
    std::string fileTeam;  // the team the score-sheet file writes for him

    friend bool operator==(const TossPlayer&, const TossPlayer&) = default;
};

struct Toss {
    engine::ScoringSystem scoring = engine::ScoringSystem::Points21;
    bool oneGame = false;
    std::array<TossPlayer, 4> players;  // in singles players 1 and 3 stay empty
    engine::Discipline discipline = engine::Discipline::Doubles;

    friend bool operator==(const Toss&, const Toss&) = default;
};

// Interval lengths in seconds, as the settings hold them: any signed 32-bit value.
struct Intervals {
    std::int32_t midGame = 0;
    std::int32_t interGame = 0;
    std::int32_t beforeFinal = 0;

    friend bool operator==(const Intervals&, const Intervals&) = default;
};

// The one-game-match box, changed during the toss.
struct OneGameMatch {
    bool on = false;

    friend bool operator==(const OneGameMatch&, const OneGameMatch&) = default;
};

struct SwapEnds {
    friend bool operator==(const SwapEnds&, const SwapEnds&) = default;
};

struct FirstServer {
    int player = 0;  // 0..3

    friend bool operator==(const FirstServer&, const FirstServer&) = default;
};

struct FirstReceiver {
    int player = 0;  // 0..3

    friend bool operator==(const FirstReceiver&, const FirstReceiver&) = default;
};

// "Love all, play": both -1 for game 1, whose server and receiver the toss chose; otherwise
// the server and receiver (0..3 each) of game 2 or 3.
struct LoveAllPlay {
    int server = -1;
    int receiver = -1;

    friend bool operator==(const LoveAllPlay&, const LoveAllPlay&) = default;
};

struct Rally {
    engine::Side side = engine::Side::Left;

    friend bool operator==(const Rally&, const Rally&) = default;
};

struct Undo {
    friend bool operator==(const Undo&, const Undo&) = default;
};

// A rally (1..99) of the current game put right: it did not happen (false), or it was won by
// the other side (true).
struct Correction {
    int rally = 1;
    bool happened = false;

    friend bool operator==(const Correction&, const Correction&) = default;
};

struct MatchEnd {
    friend bool operator==(const MatchEnd&, const MatchEnd&) = default;
};

struct SheetSaved {
    friend bool operator==(const SheetSaved&, const SheetSaved&) = default;
};

struct Abandon {
    friend bool operator==(const Abandon&, const Abandon&) = default;
};

struct NextMatch {
    friend bool operator==(const NextMatch&, const NextMatch&) = default;
};

// The match's court and officials as the umpire typed them (CP932 bytes, each may be empty).
struct MatchInfo {
    std::string court;
    std::string umpire;
    std::string serviceJudge;

    friend bool operator==(const MatchInfo&, const MatchInfo&) = default;
};

// The match's id for the tournament's network: unique across courts and laptops, it names the
// match's result when the network publishes it. Written only where a network is set up.
struct MatchId {
    std::string id;

    friend bool operator==(const MatchId&, const MatchId&) = default;
};

// The match's number in the tournament's order of play, as the desk sent it (CP932), so that the
// desk links the match's result to its line. Written only for a match taken from the desk.
struct MatchNumber {
    std::string number;

    friend bool operator==(const MatchNumber&, const MatchNumber&) = default;
};

// The marks of the official record, each written as its letter in a column of the score sheet.
enum class IncidentKind : std::uint8_t {
    Warning,           // W: warning for misconduct (yellow card)
    Fault,             // F: fault for misconduct (red card); in rally play the opponents' rally
    Disqualification,  // D: disqualified (black card); the match ends, the other pair wins
    Referee,           // R: the referee called to the court
    Injury,            // I: play stopped for an injury; a suspension
    Suspension,        // S: play suspended; a suspension
    ServiceCourt,      // C: a service-court error corrected
    Overruled,         // O: a line judge overruled
};

// An incident concerning player 0..3.
struct Incident {
    IncidentKind kind = IncidentKind::Warning;
    int player = 0;

    friend bool operator==(const Incident&, const Incident&) = default;
};

// キケン: player 0..3 retires, and with him his pair; the other pair wins.
struct Retire {
    int player = 0;

    friend bool operator==(const Retire&, const Retire&) = default;
};

// The pair (1 or 2) that did not appear: the other pair wins without a toss or a rally.
struct Walkover {
    int absentPair = 1;

    friend bool operator==(const Walkover&, const Walkover&) = default;
};

// Play resumed after an injury or a suspension.
struct Resume {
    friend bool operator==(const Resume&, const Resume&) = default;
};

// A shuttle changed.
struct Shuttle {
    friend bool operator==(const Shuttle&, const Shuttle&) = default;
};

// What the winner of the toss chose.
enum class TossOption : std::uint8_t { Serve, Receive, End };

// The toss's outcome on the record (optional): the pair (1 or 2) that won it and its choice.
struct TossChoice {
    int winnerPair = 1;
    TossOption option = TossOption::Serve;

    friend bool operator==(const TossChoice&, const TossChoice&) = default;
};

// The incident `number` (1..99) of the game being played struck from the record: the game is
// played again from its love all without it.
struct StrikeIncident {
    int number = 1;

    friend bool operator==(const StrikeIncident&, const StrikeIncident&) = default;
};

using Press = std::variant<Toss, Intervals, SwapEnds, FirstServer, FirstReceiver, LoveAllPlay, Rally, Undo,
                           Correction, MatchEnd, SheetSaved, Abandon, NextMatch, OneGameMatch, MatchInfo, Incident,
                           Retire, Walkover, Resume, Shuttle, TossChoice, StrikeIncident, MatchId, MatchNumber>;

struct Entry {
    engine::LocalDateTime time;
    Press press;

    friend bool operator==(const Entry&, const Entry&) = default;
};

}  // namespace journal
