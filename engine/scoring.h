#pragma once
// The scoring systems a match can be played under. Judging and undo take every score they test
// from here, so both systems share one set of rules.

#include "engine/calls.h"

#include <cstdint>

namespace engine {

enum class ScoringSystem : std::uint8_t {
    Points21,  // 3 x 21, setting to 30: the default
    Points15,  // 3 x 15, setting to 21: the laws from 4 January 2027
};

struct ScoringRules {
    int pointsToWin;    // the first side to reach it wins the game, unless the score was tied at tiePoint
    int tiePoint;       // from this score all, a two-point lead wins
    int cap;            // the side that reaches it wins, whatever the lead
    int intervalPoint;  // the leading score that brings the interval and, in the deciding game, the change of ends
    const texts::Literal* intervalCaption;  // the first part of that interval's countdown
};

inline constexpr ScoringRules Rules21{21, 20, 30, 11, &texts::ElevenPointCaption};
inline constexpr ScoringRules Rules15{15, 14, 21, 8, &texts::EightPointCaption};

constexpr const ScoringRules& RulesOf(ScoringSystem system)
{
    return system == ScoringSystem::Points15 ? Rules15 : Rules21;
}

}  // namespace engine
