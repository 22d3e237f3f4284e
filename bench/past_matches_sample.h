#pragma once
// "過去の試合" at a tournament's scale: the list opened with thousands of finished matches in
// the matches folder.

// Writes `journals` journals of a whole three-game match into a fresh program folder, starts
// the main window there and opens the list twice: the first opening after the start
// (first_ns) and a second one (again_ns), each timed from the menu item to the list filled.
// Prints those, peak_kb at the end and before_kb, the peak once the window was painted.
int RunPastMatchesSample(int journals);
