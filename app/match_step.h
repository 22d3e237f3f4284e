#pragma once
// The five steps of a match as the umpire goes through them, and which panels each shows.

#include <cstdint>

enum class MatchStep : std::uint8_t {
    PlayerEntry,   // the four players are being entered
    Toss,          // the toss: ends, first server and receiver
    RallyPlay,     // a game is being played
    BetweenGames,  // a game is over; the next one's server and receiver are being set up
    MatchOver,     // the match is decided; the sheet may be saved
};

struct StepPanels {
    bool playerEntry;
    bool gameSetup;
    bool court;
    // The summary and the score sheet, shown together from the first "love all, play" on.
    bool matchRecord;
};

constexpr StepPanels PanelsOf(MatchStep step)
{
    switch (step) {
    case MatchStep::PlayerEntry: return {true, false, false, false};
    case MatchStep::Toss: return {true, true, false, false};
    case MatchStep::RallyPlay: return {false, false, true, true};
    case MatchStep::BetweenGames: return {false, true, true, true};
    case MatchStep::MatchOver: return {false, false, true, true};
    }
    return {};
}

// For messages and test reports.
const char* StepName(MatchStep step);
