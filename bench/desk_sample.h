#pragma once
// The desk's figures: `courts` simulated courts on a broker of the bench's own, each pressing
// every two seconds for `seconds`, published by a process of their own (RunCourtsSample), and
// the desk's window taking them. Prints paint_ns and paint_p99_ns (from each state's publish to
// its tile painted, median and 99th percentile), cpu_percent (the desk process's CPU time over
// the wall time while the courts press, in per cent of one core), rss_kb and peak_kb (resident
// size at the end, and its peak), states and unpainted.
int RunDeskSample(int courts, int seconds);

// The courts of RunDeskSample: publishes to 127.0.0.1:`port` and prints, once done, one line
// "<court> <journal bytes> <sent ns>" per state it published (steady clock).
int RunCourtsSample(int courts, int seconds, int port);
