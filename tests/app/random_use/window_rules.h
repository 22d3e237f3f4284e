#pragma once
// What must hold in the main window after any user action, whatever came before: the rally
// log, the score sheet, and the controls of the step of the match the window shows.

#include <string>
#include <vector>

class TestWindow;

namespace randomuse {

enum class Step { PlayerEntry, Toss, RallyPlay, BetweenGames, MatchOver, Unknown };

// The step the window says it is at.
Step StepOf(const TestWindow& form);
const char* StepName(Step step);

// Every rule the window breaks now, one line each; empty when all hold.
std::vector<std::string> BrokenRules(const TestWindow& form);

}  // namespace randomuse
