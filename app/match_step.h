#pragma once
// Which panels each step of a match shows.

#include "match/match_step.h"

using match::MatchStep;
using match::StepName;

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
