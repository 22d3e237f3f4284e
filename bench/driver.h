#pragma once
// The benchmark as run from the command line: it starts one fresh process of itself per
// sample, alternating the main window with the empty baseline window, and prints the medians,
// their spread and the ratios as a table.

struct BenchPlan {
    int starts = 15;  // start-up samples per window
    int matches = 5;  // click samples per window: whole matches for the main window
    int journals = 20000;  // finished matches in the folder when the past matches are opened
    int pastSamples = 3;
};

int RunBenchmark(const BenchPlan& plan);
