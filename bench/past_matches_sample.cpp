/*
 * Measures how long the list of past matches takes to open when the folder holds many journals,
 * and how much memory that costs. One match is played through a session in memory and its encoded
 * journal is written under many names into a temporary folder. The main window is then built twice
 * over that folder, with the peak memory reset in between, and the list is opened twice in the
 * second window. A dialogs object stands in for the user and notes the moment the list is about to
 * run. One line of results goes to standard output; a failure goes to standard error.
 */
#include "bench/past_matches_sample.h"

#include "app/screen_texts.h"
#include "app/toolkit/fonts.h"
#include "bench/quiet_dialogs.h"
#include "bench/sample_line.h"
#include "engine/game_start.h"
#include "engine/match_setup.h"
#include "journal/journal_format.h"
#include "match/match_session.h"
#include "tests/support/test_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace {

qint64 NowNs()
{
    // The steady clock never goes backwards, but its zero is arbitrary, so only differences
    // between two calls mean anything.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 PeakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // The file is read whole because files under /proc report no size.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmHWM:   51200 kB" the six characters of the key are cut off, the padding is
        // trimmed and the first word gives 51200.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Sets the peak resident size (VmHWM) back to what is resident now.
bool ResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// A match won 2-1 as the umpire's presses make it, as its journal holds it: the rallies of a
// tournament's usual match, some 130 lines.
std::string MatchJournal()
{
    std::string bytes = journal::JournalHeader();
    match::MatchSession session;
    // The sink must be in place before the match starts, or the entries of the opening steps would
    // be missing from the bytes.
    session.setPressSink([&bytes](const journal::Entry& entry) { bytes += journal::EncodeEntry(entry); });
    engine::LocalDateTime t{2026, 12, 14, 9, 0, 0};
    session.startAMatch(t);
    journal::Toss toss;
    toss.players = {journal::TossPlayer{"T1", "Yamada", 0, "T1"}, {"T1", "Suzuki", 1, "T1"},
                    {"T2", "Sato", 2, "T2"}, {"T2", "Takahashi", 3, "T2"}};
    session.toss(toss, t);
    session.chooseFirstServer(0, t);
    session.chooseFirstReceiver(2, t);
    session.loveAllPlay(t);
    constexpr std::string_view pattern = "LLRLRLRRLL";
    // The bound of 1000 rallies ends the loop even if the match never reaches its end.
    for (int rally = 0; session.step() != match::MatchStep::MatchOver && rally < 1000; ++rally) {
        t.minute = (t.minute + 1) % 60;
        if (session.step() == match::MatchStep::BetweenGames) {
            const engine::GameProposal next = engine::ProposeNextGame(session.state());
            // Two lookups: serverItem picks an entry of the proposal's servers, and that entry is
            // itself the index into PlayerNames. The receiver is found the same way.
            const int server = next.servers[static_cast<std::size_t>(next.serverItem)];
            const int receiver = next.receivers[static_cast<std::size_t>(next.receiverItem)];
            session.loveAllPlay(t, {session.state().PlayerNames[static_cast<std::size_t>(server)], server},
                                {session.state().PlayerNames[static_cast<std::size_t>(receiver)], receiver});
        }
        // The pattern repeats every ten rallies, so rally 13 takes index 3, an L, and goes to the
        // left.
        session.rally(pattern[static_cast<std::size_t>(rally) % pattern.size()] == 'L' ? engine::Side::Left
                                                                                      : engine::Side::Right,
                      t);
    }
    // "次の試合": a court's matches follow one another.
    session.startAMatch(t);
    return bytes;
}

// Stops at the first failure and leaves the files already written; with zero journals it only
// makes the folder and succeeds.
bool WriteJournals(const QString& folder, int journals)
{
    if (!QDir().mkpath(folder))
        return false;
    const std::string bytes = MatchJournal();
    QDateTime toss(QDate(2026, 1, 1), QTime(9, 0));
    // Steps of 30 minutes 11 seconds give each file its own name: 20260101_090000, then
    // 20260101_093011. A repeated name would overwrite the earlier journal.
    for (int k = 0; k < journals; ++k, toss = toss.addSecs(1811)) {
        QFile file(folder + QLatin1Char('/') + toss.toString(QStringLiteral("yyyyMMdd_HHmmss")) + ".journal");
        if (!file.open(QIODevice::WriteOnly)
            || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            return false;
    }
    return true;
}

}  // namespace

int RunPastMatchesSample(int journals)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !WriteJournals(folder.filePath(QStringLiteral("matches")), journals)) {
        std::fprintf(stderr, "sample failed: the journals could not be written\n");
        return 1;
    }
    // Declared before the window, which keeps using it through the environment's pointer, so it is
    // destroyed after the window.
    QuietDialogs dialogs;
    qint64 shownNs = 0;
    // The callback runs inside Exec, which then returns at once, so the time covers preparing the
    // list but not painting the dialog.
    dialogs.Expect(ui::PastMatchesCaption.toString(), [&shownNs] { shownNs = NowNs(); });
    const TestWindow::Environment environment{folder.filePath(QStringLiteral("sukoran")), &dialogs,
                                              [] { return QDateTime::currentDateTime(); }, folder.path()};
    // The first start after the journals came (or after an update) reads each of them once.
    qint64 start = NowNs();
    std::optional<TestWindow> window(std::in_place, environment);
    const qint64 firstStart = NowNs() - start;
    // The first window must be gone before the reset, or its memory would still be resident and
    // count towards the new peak.
    window.reset();
    // From here on the program as it starts every day: its peak is measured from now.
    if (!ResetPeakResident()) {
        std::fprintf(stderr, "sample failed: the peak resident size cannot be reset\n");
        return 1;
    }
    start = NowNs();
    window.emplace(environment);
    const qint64 laterStart = NowNs() - start;
    window->show();
    QCoreApplication::processEvents();
    const qint64 beforeKb = PeakResidentKb();
    const auto open = [&] {
        // Cleared so that an opening that never reaches the dialog cannot pass with the time of
        // the one before.
        shownNs = 0;
        const qint64 opened = NowNs();
        window->pastMatchesAction()->trigger();
        // The callback must have run by the time trigger() returns; otherwise shownNs is still 0
        // and the result is -1.
        return shownNs > 0 ? shownNs - opened : -1;
    };
    const qint64 first = open();
    const qint64 again = open();
    // Anything noted by the dialogs object since its creation, including during either start, also
    // discards the sample.
    if (first < 0 || again < 0 || !dialogs.Asked().isEmpty()) {
        std::fprintf(stderr, "sample failed: the list of past matches did not open alone\n");
        return 1;
    }
    SampleLine line;
    line.insert(QStringLiteral("first_start_ns"), QString::number(firstStart));
    line.insert(QStringLiteral("start_ns"), QString::number(laterStart));
    line.insert(QStringLiteral("first_ns"), QString::number(first));
    line.insert(QStringLiteral("again_ns"), QString::number(again));
    line.insert(QStringLiteral("before_kb"), QString::number(beforeKb));
    line.insert(QStringLiteral("peak_kb"), QString::number(PeakResidentKb()));
    line.insert(QStringLiteral("platform"), QGuiApplication::platformName());
    std::printf("%s\n", qPrintable(FormatSampleLine(line)));
    return 0;
}
