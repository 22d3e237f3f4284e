#pragma once
// What one sample process measures, on a QApplication set up as the program sets it up. Each
// prints one sample line (see sample_line.h) and returns the process's exit code.
//
// The main window is measured against baselines measured the same way: an empty QMainWindow
// of the same client size, that window with one button (whose text needs the fonts), and with
// one Japanese label in the program's font (which needs the Japanese font as well).

#include <QString>

#include <chrono>

// Board: the main window with the scoreboard open, which every rally also repaints. Singles:
// the main window playing the same match in singles.
enum class BenchWindow { Empty, Button, Label, Main, Board, Singles };

// From the application ready (`ready`: taken before the program's own set-up of it, which
// chooses the fonts) to the window's first complete paint. Prints start_ns and peak_kb (VmHWM
// then).
int RunStartSample(BenchWindow window, std::chrono::steady_clock::time_point ready);

// A click and the paint it causes, every click timed. The main window plays a whole
// three-game match by its rally buttons (with the board open, also timed to the board painted:
// board_ns); the button window's button is clicked `clicks`
// times and shows the count. Prints click_ns (the median), clicks and peak_kb (VmHWM at the end).
int RunClickSample(BenchWindow window, int clicks);

// Plays the match as RunClickSample does, in doubles and then in singles, and after every rally
// compares the window as shown with a fresh paint of the whole window: a repaint that misses a
// changed area shows up as a difference. Prints rallies and first_difference (the rally, or -1).
int RunPaintCheck();

// The match played as RunClickSample plays it, on a court publishing to a broker of its own on
// 127.0.0.1: click_ns as there, and state_ns and state_p99_ns, the median and 99th percentile of
// the time from each rally's click to its state message arriving at another subscriber.
int RunNetworkSample();
