/*
 * Gives each match step a fixed English name, and "no step" for a value outside the enumeration.
 */
#include "app/match_step.h"

const char* StepName(MatchStep step)
{
    switch (step) {
    case MatchStep::PlayerEntry: return "player entry";
    case MatchStep::Toss: return "toss";
    case MatchStep::RallyPlay: return "rally play";
    case MatchStep::BetweenGames: return "between games";
    case MatchStep::MatchOver: return "match over";
    }
    return "no step";
}
