/*
 * Runs every sample as a fresh process of this executable, reads the fields it prints, reduces
 * repeated values to a median and quartiles, and prints them as a table with goals. RunBenchmark
 * gathers the start-ups, matches, paint check, network and past-match samples before it prints
 * anything; the desk samples, if wanted, run while the report is being printed. A sample that
 * fails ends the run with 1. A missed goal is only shown in its row and does not change the exit
 * code.
 */
#include "bench/driver.h"

#include "bench/sample_line.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Two minutes, the limit for a sample whose caller names none; the desk samples pass a longer one.
constexpr int SampleTimeoutMs = 120000;

// Three figures of one set of samples, already scaled to the unit that is printed. With quartiles
// 9 and 11 around a median of 10, Noise() is 10 per cent; a median of zero gives 0 instead of a
// division by zero.
struct Spread {
    double median = 0;
    double lowQuartile = 0;
    double highQuartile = 0;
    // Half the interquartile range against the median, in per cent: how noisy the samples were.
    double Noise() const { return median > 0 ? 50.0 * (highQuartile - lowQuartile) / median : 0; }
};

// Interpolates between the two nearest values. For {10, 20, 30, 40} and q = 0.25 the position is
// 0.75, so the result is 10 * 0.25 + 20 * 0.75 = 17.5. The values must be in ascending order and
// there must be at least one, since size() - 1 would wrap round on an empty vector.
double Quantile(const std::vector<double>& sorted, double q)
{
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    // Keeps the upper neighbour inside the vector when the position is the last element, as with a
    // single sample, where all three quantiles are that one value.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double weight = at - static_cast<double>(below);
    return sorted[below] * (1 - weight) + sorted[above] * weight;
}

// Takes its own copy, so scaling and sorting leave the collected samples as they were. It needs at
// least one value, because Quantile does.
Spread SpreadOf(std::vector<double> values, double scale)
{
    for (double& v : values)
        v *= scale;
    std::sort(values.begin(), values.end());
    return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75)};
}

// Starts this executable again with "--sample" in front of the arguments and parses what it prints
// to stdout. Its stderr is passed through, so the sample's own message appears before the one
// printed here. Callers get nullopt for any failure and need only stop.
std::optional<SampleLine> RunSample(const QStringList& arguments, int timeoutMs = SampleTimeoutMs)
{
    const QString shown = arguments.join(QLatin1Char(' '));
    QProcess sample;
    sample.setProgram(QCoreApplication::applicationFilePath());
    sample.setArguments(QStringList{QStringLiteral("--sample")} + arguments);
    sample.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sample.start();
    // waitForFinished is also false when the process could not start. After a timeout the process
    // is still running; QProcess kills it in its destructor when this function returns.
    if (!sample.waitForFinished(timeoutMs) || sample.exitStatus() != QProcess::NormalExit
        || sample.exitCode() != 0) {
        std::fprintf(stderr, "the sample \"%s\" failed\n", qPrintable(shown));
        return std::nullopt;
    }
    SampleLine line = ParseSampleLine(QString::fromUtf8(sample.readAllStandardOutput()));
    if (line.isEmpty()) {
        std::fprintf(stderr, "the sample \"%s\" printed nothing\n", qPrintable(shown));
        return std::nullopt;
    }
    return line;
}

// Field -> window -> one value per sample.
using Collected = QMap<QString, QMap<QString, std::vector<double>>>;

// `rounds` samples of each window, each in a fresh process. The windows take turns, and the
// first of each round rotates, so that a slow spell of the machine falls on all of them alike.
std::optional<Collected> Collect(int rounds, const QString& kind, const QStringList& windows,
                                 const QStringList& extra, const QStringList& fields,
                                 QString& platform)
{
    // Filled only as samples succeed: one failure discards the whole collection, so a returned
    // result has exactly `rounds` values for each field and window. SpreadOf relies on that, and
    // on `rounds` being at least 1.
    Collected collected;
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype turn = 0; turn < windows.size(); ++turn) {
            // With four windows, round 0 runs them in the order 0, 1, 2, 3 and round 1 in the
            // order 1, 2, 3, 0.
            const QString& window = windows[(round + turn) % windows.size()];
            const std::optional<SampleLine> line = RunSample(QStringList{kind, window} + extra);
            if (!line)
                return std::nullopt;
            // Overwritten by each sample, so the caller is left with the platform of the last one.
            platform = line->value(QStringLiteral("platform"));
            for (const QString& field : fields) {
                // A missing field must stop the run here: converted to a number it would become 0
                // and pass for a very fast sample.
                if (!line->contains(field)) {
                    std::fprintf(stderr, "a sample left out %s\n", qPrintable(field));
                    return std::nullopt;
                }
                collected[field][window].push_back(line->value(field).toDouble());
            }
        }
    }
    return collected;
}

// One row: the baseline's median and noise, the main window's, then `comparison` as ready-made
// text. `decimals` applies to both medians. Each figure takes 17 columns with a two-letter unit,
// which the hand-written rows below copy.
void PrintRow(const char* what, const char* baseline, const Spread& base, const Spread& main,
              const char* unit, int decimals, const QString& comparison, const char* goal,
              std::optional<bool> met)
{
    std::printf("%-28s %-11s %8.*f %s ±%3.0f%%  %8.*f %s ±%3.0f%%  %9s", what, baseline, decimals,
                base.median, unit, base.Noise(), decimals, main.median, unit, main.Noise(),
                qPrintable(comparison));
    // Without a verdict the goal is not printed either, so rows that only inform pass an empty
    // goal and nullopt.
    if (met)
        std::printf("  %-10s %s", goal, *met ? "met" : "MISSED");
    std::printf("\n");
}

// Main over baseline, so more than 1 means the main window is slower: 45 ms against 30 ms gives
// "1.50 x".
QString Ratio(const Spread& base, const Spread& main)
{
    return QString::number(main.median / base.median, 'f', 2) + QStringLiteral(" x");
}

}  // namespace

int RunBenchmark(const BenchPlan& plan)
{
    const QString empty = QStringLiteral("empty");
    const QString button = QStringLiteral("button");
    const QString label = QStringLiteral("label");
    const QString main = QStringLiteral("main");
    const QString board = QStringLiteral("board");
    const QString singles = QStringLiteral("singles");
    const QString startField = QStringLiteral("start_ns");
    const QString clickField = QStringLiteral("click_ns");
    const QString peakField = QStringLiteral("peak_kb");
    QString platform;

    // The windows are passed as text because they serve both as the sample's argument and as the
    // key under which its values are found again.
    const auto starts = Collect(plan.starts, QStringLiteral("start"), {empty, button, label, main}, {},
                                {startField, peakField}, platform);
    if (!starts)
        return 1;
    // One match first, to give the button as many clicks as a match has rallies.
    const std::optional<SampleLine> first = RunSample({QStringLiteral("click"), main});
    if (!first)
        return 1;
    // Left as text, since it is only handed on as an argument to the samples below and printed in
    // the heading.
    const QString clicks = first->value(QStringLiteral("clicks"));
    const QString syncField = QStringLiteral("sync_ns");
    const QString boardField = QStringLiteral("board_ns");
    // Collect asks every window for every field, so each of the four must report all of them, even
    // though sync_ns is read only for the main window and board_ns only for the scoreboard.
    const auto matches = Collect(plan.matches, QStringLiteral("click"), {button, main, board, singles}, {clicks},
                                 {clickField, peakField, syncField, boardField}, platform);
    if (!matches)
        return 1;
    // Run here so that a failing check stops the benchmark before any table is printed; its
    // verdict is reported at the very end.
    const std::optional<SampleLine> check = RunSample({QStringLiteral("check")});
    if (!check)
        return 1;
    const QString stateField = QStringLiteral("state_ns");
    const QString stateP99Field = QStringLiteral("state_p99_ns");
    const QString networkWindow = QStringLiteral("network");
    // A single window, so the rotation has no effect. Its clicks are later set against the
    // button's from the matches above.
    const auto networked = Collect(plan.matches, QStringLiteral("network"), {networkWindow}, {},
                                   {clickField, stateField, stateP99Field}, platform);
    if (!networked)
        return 1;
    const QString firstField = QStringLiteral("first_ns");
    const QString againField = QStringLiteral("again_ns");
    const QString beforeField = QStringLiteral("before_kb");
    const QString firstStartField = QStringLiteral("first_start_ns");
    // The number of journals takes the place of the window, so its text is also the key for
    // reading these values back.
    const auto past = Collect(plan.pastSamples, QStringLiteral("past"), {QString::number(plan.journals)}, {},
                              {firstStartField, startField, firstField, againField, beforeField, peakField}, platform);
    if (!past)
        return 1;

    // Factors from the samples' units to the printed ones: 1500000 ns become 1.5 ms, and 51200 kB
    // become 50 MB.
    constexpr double Milli = 1e-6;
    constexpr double Mega = 1.0 / 1024;
    const Spread startEmpty = SpreadOf(starts->value(startField).value(empty), Milli);
    const Spread startButton = SpreadOf(starts->value(startField).value(button), Milli);
    const Spread startLabel = SpreadOf(starts->value(startField).value(label), Milli);
    const Spread startMain = SpreadOf(starts->value(startField).value(main), Milli);
    const Spread clickButton = SpreadOf(matches->value(clickField).value(button), Milli);
    const Spread clickMain = SpreadOf(matches->value(clickField).value(main), Milli);
    const Spread clickBoard = SpreadOf(matches->value(clickField).value(board), Milli);
    const Spread peakEmpty = SpreadOf(starts->value(peakField).value(empty), Mega);
    const Spread peakButton = SpreadOf(matches->value(peakField).value(button), Mega);
    const Spread peakMain = SpreadOf(matches->value(peakField).value(main), Mega);
    // A difference of two medians, not the median of paired differences: the two windows' samples
    // are independent processes.
    const double peakAbove = peakMain.median - peakButton.median;

    std::printf("\nplatform %s; each sample a fresh process: %d start-ups of each window, %d "
                "matches of %s rallies and as many clicks on the button\n\n",
                qPrintable(platform), plan.starts, plan.matches, qPrintable(clicks));
    // "±" is two bytes: the first field is padded by hand.
    std::printf("median, ± half the IQR       %-11s %17s  %17s  %9s  %s\n", "baseline", "",
                "main window", "", "goal");
    // Goals are tested on the unrounded medians, while the ratio is shown with two decimals. A
    // ratio of 1.252 is therefore printed as "1.25 x" and still counts as MISSED.
    PrintRow("start-up to first paint", "empty", startEmpty, startMain, "ms", 1,
             Ratio(startEmpty, startMain), "<= 1.25 x", startMain.median <= 1.25 * startEmpty.median);
    PrintRow("start-up to first paint", "one button", startButton, startMain, "ms", 1,
             Ratio(startButton, startMain), "", std::nullopt);
    PrintRow("start-up to first paint", "one label", startLabel, startMain, "ms", 1,
             Ratio(startLabel, startMain), "<= 1.5 x", startMain.median <= 1.5 * startLabel.median);
    // At the first paint, against the label's window: what the program holds beyond the fonts.
    const Spread firstPeakLabel = SpreadOf(starts->value(peakField).value(label), Mega);
    const Spread firstPeakMain = SpreadOf(starts->value(peakField).value(main), Mega);
    // May be negative, when the main window holds less than the label's; the "+" in the format
    // prints the sign either way.
    const double firstAbove = firstPeakMain.median - firstPeakLabel.median;
    PrintRow("peak resident at first paint", "one label", firstPeakLabel, firstPeakMain, "MB", 1,
             QString::asprintf("%+.1f MB", firstAbove), "<= +6 MB", firstAbove <= 6.0);
    // The goal is an absolute time, so the ratio to the button only informs and has no part in the
    // verdict.
    PrintRow("one rally, click to painted", "one button", clickButton, clickMain, "ms", 3,
             Ratio(clickButton, clickMain), "< 1 ms", clickMain.median < 1.0);
    PrintRow("  the same, scoreboard open", "one button", clickButton, clickBoard, "ms", 3,
             Ratio(clickButton, clickBoard), "< 1 ms", clickBoard.median < 1.0);
    const Spread boardPainted = SpreadOf(matches->value(boardField).value(board), Milli);
    // No baseline to compare with, so PrintRow does not fit. The empty %17s stands in for the
    // baseline's figure: 8 columns of number, a space, "ms", a space, "±", 3 digits and "%".
    std::printf("%-28s %-11s %17s  %8.3f ms ±%3.0f%%  (the board too: it paints after the umpire's window)\n",
                "  click to the board painted", "", "", boardPainted.median, boardPainted.Noise());
    const Spread clickSingles = SpreadOf(matches->value(clickField).value(singles), Milli);
    PrintRow("  the same, a singles match", "one button", clickButton, clickSingles, "ms", 3,
             Ratio(clickButton, clickSingles), "< 1 ms", clickSingles.median < 1.0);
    const Spread syncMain = SpreadOf(matches->value(syncField).value(main), Milli);
    std::printf("%-28s %-11s %17s  %8.3f ms ±%3.0f%%  (fdatasync once the rally is painted)\n",
                "one rally, journal synced", "", "", syncMain.median, syncMain.Noise());
    PrintRow("peak resident after a match", "one button", peakButton, peakMain, "MB", 1,
             QString::asprintf("%+.1f MB", peakAbove), "<= +10 MB", peakAbove <= 10.0);
    // The empty window has loaded no font when it is first painted, and does nothing more: its
    // peak then is its peak, and the two rows differ by what the fonts take.
    const double aboveEmpty = peakMain.median - peakEmpty.median;
    PrintRow("peak resident after a match", "empty", peakEmpty, peakMain, "MB", 1,
             QString::asprintf("%+.1f MB", aboveEmpty), "<= +10 MB", aboveEmpty <= 10.0);

    const Spread clickNetworked = SpreadOf(networked->value(clickField).value(networkWindow), Milli);
    PrintRow("  the same, network on", "one button", clickButton, clickNetworked, "ms", 3,
             Ratio(clickButton, clickNetworked), "< 1 ms", clickNetworked.median < 1.0);
    const Spread stateArrived = SpreadOf(networked->value(stateField).value(networkWindow), Milli);
    // Each match reports its own 99th percentile; the figure printed is the median of those, not a
    // percentile over all the matches together.
    const Spread stateP99 = SpreadOf(networked->value(stateP99Field).value(networkWindow), Milli);
    std::printf("%-28s %-11s %17s  %8.3f ms ±%3.0f%%  (median of a match; its 99th percentile %.3f ms)\n",
                "  click to state at a subscriber", "", "", stateArrived.median, stateArrived.Noise(), stateP99.median);

    // Must be the same text as the one given to Collect above, or the lookups would find no
    // values.
    const QString journals = QString::number(plan.journals);
    const Spread pastFirst = SpreadOf(past->value(firstField).value(journals), Milli);
    const Spread pastAgain = SpreadOf(past->value(againField).value(journals), Milli);
    const Spread pastBefore = SpreadOf(past->value(beforeField).value(journals), Mega);
    const Spread pastPeak = SpreadOf(past->value(peakField).value(journals), Mega);
    std::printf("\n\"過去の試合\" with %d finished matches in the folder (%d samples):\n", plan.journals,
                plan.pastSamples);
    const Spread pastFirstStart = SpreadOf(past->value(firstStartField).value(journals), Milli);
    const Spread pastStart = SpreadOf(past->value(startField).value(journals), Milli);
    std::printf("  the window made, first start %9.1f ms ±%3.0f%%   (each journal read once into the index)\n",
                pastFirstStart.median, pastFirstStart.Noise());
    std::printf("  the window made, later starts%9.1f ms ±%3.0f%%   (the unfinished matches found by the index)\n",
                pastStart.median, pastStart.Noise());
    std::printf("  first opening after a start  %9.1f ms ±%3.0f%%   goal < 500 ms  %s\n", pastFirst.median,
                pastFirst.Noise(), pastFirst.median < 500 ? "met" : "MISSED");
    std::printf("  opened again                 %9.1f ms ±%3.0f%%   goal < 500 ms  %s\n", pastAgain.median,
                pastAgain.Noise(), pastAgain.median < 500 ? "met" : "MISSED");
    // The growth is measured from before_kb, which the same samples report, so this goal needs no
    // baseline window.
    const double pastAbove = pastPeak.median - pastBefore.median;
    std::printf("  peak resident                %9.1f MB: %+.1f MB over the window before it  goal <= +50 MB  %s\n",
                pastPeak.median, pastAbove, pastAbove <= 50 ? "met" : "MISSED");

    if (plan.deskSeconds > 0) {
        std::printf("\nThe desk beside simulated courts, each pressing every 2 s for %d s (one sample each; the\n"
                    "courts publish from a process of their own to a broker of the bench's own):\n", plan.deskSeconds);
        // Each size is measured once, so these figures carry no spread and no goal.
        for (const int courts : {50, 200}) {
            // The sample waits for the courts' whole run.
            const std::optional<SampleLine> desk =
                RunSample({QStringLiteral("desk"), QString::number(courts), QString::number(plan.deskSeconds)},
                          (plan.deskSeconds + 120) * 1000);
            if (!desk)
                return 1;
            std::printf("  %3d courts: state published to tile painted %.2f ms median, %.2f ms 99th percentile "
                        "(%s states, %s never painted); desk CPU %s %% of a core; resident %.1f MB (peak %.1f MB)\n",
                        courts, desk->value(QStringLiteral("paint_ns")).toDouble() * Milli,
                        desk->value(QStringLiteral("paint_p99_ns")).toDouble() * Milli,
                        qPrintable(desk->value(QStringLiteral("states"))), qPrintable(desk->value(QStringLiteral("unpainted"))),
                        qPrintable(desk->value(QStringLiteral("cpu_percent"))),
                        desk->value(QStringLiteral("rss_kb")).toDouble() * Mega,
                        desk->value(QStringLiteral("peak_kb")).toDouble() * Mega);
        }
    }

    // Counted from 0, with a negative number for no difference: 4 is printed as rally 5. A missing
    // field would read as 0 and so count as a difference, not as a pass.
    const int firstDifference = check->value(QStringLiteral("first_difference")).toInt();
    if (firstDifference >= 0) {
        std::printf("\nafter rally %d the window shown differs from a full repaint of it\n",
                    firstDifference + 1);
        // The table is already printed by now, so the timings can still be read although the run
        // fails.
        return 1;
    }
    std::printf("\nafter each of %s rallies, a doubles and a singles match, the window shown equals a full repaint of it\n",
                qPrintable(check->value(QStringLiteral("rallies"))));
    return 0;
}
