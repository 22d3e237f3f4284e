#pragma once
// The five steps of a match as the umpire goes through them.

#include <cstdint>

namespace match {

enum class MatchStep : std::uint8_t {
    PlayerEntry,   // the four players are being entered
    Toss,          // the toss: ends, first server and receiver
    RallyPlay,     // a game is being played
    BetweenGames,  // a game is over; the next one's server and receiver are being set up
    MatchOver,     // the match is decided; the sheet may be saved
};

// For messages and test reports.
const char* StepName(MatchStep step);

}  // namespace match
