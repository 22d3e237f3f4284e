/*
 * Keeps the interval countdown in two MatchState fields, which StartCountdown fills and each
 * TickCountdown call then runs down.
 */
#include "engine/countdown.h"

namespace engine {

bool StartCountdown(MatchState& state, std::int32_t seconds, const texts::Literal& caption)
{
    if (seconds <= 0)
        return false;
    state.IntervalRemainingMs = std::int64_t{seconds} * 1000;
    state.IntervalCaption = caption.cp932;
    return true;
}

std::string CountdownText(const MatchState& state)
{
    return state.IntervalCaption + std::to_string(state.IntervalRemainingMs / 1000)
        + std::string(texts::Seconds.cp932);
}

Tick TickCountdown(MatchState& state)
{
    state.IntervalRemainingMs -= 1000;
    // From 2 seconds, the first tick shows 1 and the second gives the closing text, so 0 is not
    // shown.
    if (state.IntervalRemainingMs > 0)
        return {CountdownText(state), false};
    return {std::string(texts::IntervalOver.cp932), true};
}

}  // namespace engine
