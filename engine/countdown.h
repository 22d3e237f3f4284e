#pragma once

#include "engine/match_state.h"
#include "engine/texts.h"

#include <cstdint>
#include <string>

namespace engine {

// Starts an interval countdown of `seconds` with the given first part; nothing happens for a
// length of 0 or less. Returns whether a countdown started (Timer1 must then run at 1000 ms).
bool StartCountdown(MatchState& state, std::int32_t seconds, const texts::Literal& caption);

// The countdown text for the remaining time: caption, whole seconds, "秒".
std::string CountdownText(const MatchState& state);

struct Tick {
    std::string caption;  // LabelInfo's new text (CP932)
    bool stop = false;    // the countdown has run out: stop Timer1
};

// One tick of Timer1: 1000 ms less, whatever time has really passed.
Tick Timer1Timer(MatchState& state);

}  // namespace engine
