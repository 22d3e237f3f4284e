#pragma once
// A match's presses replayed as the journal replay does, with what each press made: the
// scores after it, what an undo took back, each game's result and times. The match file
// states all of these beside the presses; a file is only as good as its replay agrees.

#include "journal/journal_entry.h"
#include "match/match_session.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace matchjson {

struct Score {
    int pair1 = 0;
    int pair2 = 0;

    friend bool operator==(const Score&, const Score&) = default;
};

// A rally of a game: its game (1..3), its number in the game, the score it made.
struct RallyAt {
    int game = 0;
    int rally = 0;
    Score score;

    friend bool operator==(const RallyAt&, const RallyAt&) = default;
};

// What one press made. Which fields count depends on the press: a love all its game; a rally,
// undo or correction the game and the score after it; an undo the rally it took back; a
// correction the score before it.
struct PressOutcome {
    int game = 0;  // 1..3; 0 before the first love all
    Score score;
    RallyAt tookBack;
    Score before;
};

struct GameRecord {
    Score score;
    bool ended = false;
    int winner = 0;  // 1 or 2 once ended; 0 for a game closed by D or キケン
    engine::LocalDateTime start;
    engine::LocalDateTime end;  // once ended
};

enum class MatchStatus : std::uint8_t { Open, Finished, Abandoned, Retired, Disqualified, Walkover };

struct MatchRecord {
    // The first press that cannot be part of the match (0-based), or nothing.
    std::optional<std::size_t> refused;
    match::Refusal refusal = match::Refusal::None;
    std::vector<PressOutcome> outcomes;  // one per press replayed
    std::vector<GameRecord> games;       // every game begun, in order
    MatchStatus status = MatchStatus::Open;
    // The time of the abandon, for an abandoned match.
    engine::LocalDateTime abandonedAt;
    // The match as it stood before the press that closed it, if any: its sheet is the one saved.
    match::MatchSession session;
};

// Replays `entries` on a fresh session. The first must be the toss; after the press that
// closes the match (an abandon or the next match) only "sheet saved" may follow.
MatchRecord ReplayMatch(const std::vector<journal::Entry>& entries);

}  // namespace matchjson
