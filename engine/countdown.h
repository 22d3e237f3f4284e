#pragma once

#include "engine/match_state.h"
#include "engine/calls.h"

#include <cstdint>
#include <string>

namespace engine {

// Starts an interval countdown of `seconds` with the given first part; nothing happens for a
// length of 0 or less. Returns whether a countdown started (it must then be ticked every second).
bool StartCountdown(MatchState& state, std::int32_t seconds, const texts::Literal& caption);

// The countdown text for the remaining time: caption, whole seconds, "秒".
std::string CountdownText(const MatchState& state);

struct Tick {
    std::string caption;  // the countdown's text now (CP932)
    bool stop = false;    // the countdown has run out: stop ticking
};

// One tick of the countdown: 1000 ms less, whatever time has really passed.
Tick TickCountdown(MatchState& state);

}  // namespace engine
