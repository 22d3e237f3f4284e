/*
 * Gives each step a fixed text that the caller need not free.
 */
#include "match/match_step.h"

namespace match {

const char* StepName(MatchStep step)
{
    switch (step) {
    case MatchStep::PlayerEntry: return "player entry";
    case MatchStep::Toss: return "toss";
    case MatchStep::RallyPlay: return "rally play";
    case MatchStep::BetweenGames: return "between games";
    case MatchStep::MatchOver: return "match over";
    }
    // Reached by a value that is none of the five steps.
    return "no step";
}

}  // namespace match
