#pragma once
// The benchmark as run from the command line: it starts one fresh process of itself per
// sample, alternating the main window with the empty baseline window, and prints the medians,
// their spread and the ratios as a table.

struct BenchPlan {
    int starts = 15;  // start-up samples per window
    int matches = 5;  // click samples per window: whole matches for the main window
    int journals = 20000;  // finished matches in the folder when the past matches are opened
    int pastSamples = 3;
    // The desk beside 50 and beside 200 simulated courts, each pressing every two seconds for
    // this long; 0 leaves the desk out.
    int deskSeconds = 180;
};

int RunBenchmark(const BenchPlan& plan);
