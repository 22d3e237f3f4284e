#pragma once
// What a court's program tells the tournament of its match, as the match stands now: the
// `state` message a court publishes after every press (UTF-8 JSON), and reading one back, as the
// desk does, strictly: a message that does not read is no state at all.
//
// Texts are CP932 bytes inside the program: a message holds each as text, and also as hex
// ("nameHex") when the bytes are not CP932 or would not come back from their text.

#include "engine/match_state.h"
#include "match/incidents.h"
#include "match/match_step.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace match {
class MatchSession;
}  // namespace match

namespace tournament {

inline constexpr int CourtStateVersion = 1;
// A state is a few kilobytes; a larger message is none.
inline constexpr qsizetype CourtStateCap = 64 * 1024;

struct StatePlayer {
    std::string name;  // CP932
    std::string team;  // CP932
    friend bool operator==(const StatePlayer&, const StatePlayer&) = default;
};

struct CourtState {
    std::string matchId;  // empty before the toss
    std::string matchNumber;  // CP932: the order of play's number of a match taken from the desk
    match::MatchStep step = match::MatchStep::PlayerEntry;
    int scoring = 21;  // the points a game is played to
    bool oneGameMatch = false;
    std::array<StatePlayer, 4> players;  // 0 and 1 are pair 1; from the toss on
    bool pair1Left = true;
    int game = 0;                        // 1..3: the game in play, or the one to be set up next
    std::array<int, 2> score{0, 0};      // the game in play, pair 1's first
    std::array<int, 2> gamesWon{0, 0};
    std::vector<std::array<int, 2>> games;  // the games ended, pair 1's points first
    int server = -1;                     // player 0..3 in rally play, else -1
    int receiver = -1;
    std::string call;                    // CP932: the call beside the score
    bool changeEnds = false;
    // A running interval countdown: its seconds left at the last press, from which a reader
    // counts it down, and its text.
    int countdownSeconds = -1;
    std::string countdownCaption;        // CP932
    bool suspended = false;              // play stopped for an injury or a suspension
    // How the match ended when not played to its end (retired, disqualified, walkover), and the
    // pair (1 or 2) that retired, was disqualified or did not appear; else None and 0.
    match::Ending ending = match::Ending::None;
    int endedBy = 0;
    std::optional<engine::LocalDateTime> lastPress;
    std::int64_t journalBytes = 0;       // the length of the match's journal on disk

    friend bool operator==(const CourtState&, const CourtState&) = default;
};

// The match of `session` as it stands; the journal's length and the match id are the caller's.
// `now`: when a state is made after the last press (as on a reconnect), the countdown has run
// since; its seconds left are given back as they were at that press.
CourtState CourtStateOf(const match::MatchSession& session, std::optional<engine::LocalDateTime> now = std::nullopt);

QByteArray WriteCourtState(const CourtState& state);
// Nothing for anything but a state this version writes (or an older one): bytes that are no
// JSON object, another format, a newer version, a field missing or out of range.
std::optional<CourtState> ReadCourtState(QByteArrayView bytes);

}  // namespace tournament
