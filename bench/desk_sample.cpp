/*
 * Measures how long a court's state takes from being published to being painted on the desk's
 * tile. RunDeskSample starts a broker and a desk window, then starts this same executable again as
 * the courts, which reaches RunCourtsSample. That process notes when it sends each state and
 * prints its notes at the end; the desk's process notes when each state is painted. The two sets
 * are joined by court name and journal byte count, so both sides must use the same names and the
 * same steady clock.
 */
#include "bench/desk_sample.h"

#include "bench/quiet_dialogs.h"
#include "bench/sample_line.h"
#include "desk/court_tile_widget.h"
#include "desk/courts_view.h"
#include "desk/desk_network.h"
#include "desk/desk_window.h"
#include "network/tournament_topics.h"
#include "bench/tournament_broker.h"
#include "tests/support/simulated_court.h"
#include "tests/support/test_mqtt_client.h"
#include "tournament/court_state.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <thread>
#include <utility>

namespace {

// Makes the members named here public, so that the sample can read the board, the tiles and the
// connection. It adds no behaviour, so what is measured is DeskWindow itself.
class BenchDesk : public DeskWindow {
public:
    using DeskWindow::board;
    using DeskWindow::courts;
    using DeskWindow::DeskWindow;
    using DeskWindow::network;
};

// Send times from the courts' process are subtracted from paint times in the desk's. That works
// because the steady clock on Linux counts from one origin for all processes; a single value means
// nothing by itself.
std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// User plus system time of this process, all its threads included. RUSAGE_SELF leaves out child
// processes, so the simulated courts' work is not charged to the desk. A timeval of 1 s and 250000
// us gives 1250000000.
std::int64_t CpuNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) { return std::int64_t{t.tv_sec} * 1000000000 + std::int64_t{t.tv_usec} * 1000; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// `field` must include the colon. For "VmRSS:", a line "VmRSS:   5120 kB" is cut after the name,
// trimmed to "5120 kB" and split at the space, giving 5120. The result is -1 when the file cannot
// be opened or has no such line.
qint64 StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

engine::LocalDateTime LocalNow()
{
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()};
}

// Returns the exit code, so that a caller can leave with `return Fail(...)`. The text goes to
// stderr because stdout carries the figures that the parent process parses.
int Fail(const char* what)
{
    std::fprintf(stderr, "desk sample failed: %s\n", what);
    return 1;
}

}  // namespace

int RunCourtsSample(int courts, int seconds, int port)
{
    testsupport::TestMqttClient client(static_cast<std::uint16_t>(port));
    if (!client.isConnected())
        return Fail("the courts could not connect");
    // A deque builds each court in place and never moves it when it grows, so references stay
    // valid and the type need not be movable.
    std::deque<testsupport::SimulatedCourt> simulated;
    for (int c = 1; c <= courts; ++c)
        simulated.emplace_back("bench", std::to_string(c), static_cast<std::uint32_t>(c), LocalNow);
    for (const testsupport::SimulatedCourt& court : simulated)
        client.publish(court.topic("online"), "1", true);
    struct Sent {
        int court;
        std::int64_t journalBytes;
        std::int64_t ns;
    };
    std::vector<Sent> sent;
    constexpr auto Every = std::chrono::seconds(2);
    const auto start = std::chrono::steady_clock::now();
    // Whole rounds only, and at least one: 180 seconds give 90 rounds, 5 give 2, and 1 still gives
    // 1.
    const int rounds = std::max(1, seconds / 2);
    for (int round = 0; round < rounds; ++round) {
        for (int c = 0; c < courts; ++c) {
            // Deadlines are counted from `start`, not from the previous press, so a slow publish
            // does not push the later rounds back. A deadline already past returns at once.
            std::this_thread::sleep_until(start + round * Every + c * Every / courts);
            for (const testsupport::CourtMessage& m : simulated[static_cast<std::size_t>(c)].press()) {
                const bool state = m.topic.ends_with("/state");
                // Taken before the publish, so the latency includes the time spent in that call.
                const std::int64_t at = NowNs();
                if (!client.publish(m.topic, m.payload.toStdString(), true))
                    return Fail("a court's message was not taken");
                if (state)
                    sent.push_back({c + 1, tournament::ReadCourtState(m.payload)->journalBytes, at});
            }
        }
    }
    // Printed only after the last press, so that output does not disturb the timing of the
    // presses.
    for (const Sent& s : sent)
        std::printf("%d %lld %lld\n", s.court, static_cast<long long>(s.journalBytes), static_cast<long long>(s.ns));
    return 0;
}

int RunDeskSample(int courts, int seconds)
{
    // The desk's subscription takes every court's burst of messages.
    testsupport::MosquittoBroker broker(TournamentBrokerConfig("max_queued_messages 100000\n"), 1);
    if (!broker.isRunning())
        return Fail("the broker did not start");
    // The folder and the dialogs are declared before the desk, so they are destroyed after the
    // window that uses them.
    QTemporaryDir folder;
    QuietDialogs dialogs;
    QFile ini(folder.filePath(QStringLiteral("sukoran-desk.ini")));
    if (!folder.isValid() || !ini.open(QIODevice::WriteOnly))
        return Fail("no folder");
    ini.write("[Network]\r\nBroker=127.0.0.1\r\nPort=" + QByteArray::number(broker.port()) + "\r\nTournament=bench\r\n");
    ini.close();
    BenchDesk desk({folder.filePath(QStringLiteral("sukoran-desk")), &dialogs, [] { return QDateTime::currentDateTime(); },
                    folder.path(), {}});
    desk.show();
    desk.start();

    // Each state as it arrives, and the paint of its tile that follows.
    std::map<std::pair<std::string, std::int64_t>, std::int64_t> painted;  // (court, journal bytes) -> ns
    std::map<CourtTileWidget*, std::vector<std::int64_t>> waiting;          // states not painted yet
    // The byte count is read from the board, not from the message, so the desk's own handling must
    // have run first. Qt calls directly connected slots in the order they were connected, which is
    // why this one is connected after start().
    QObject::connect(desk.network(), &DeskNetwork::messageReceived, &desk, [&](const QString& topic, const QByteArray&, bool) {
        const auto parsed = network::ParseTournamentTopic(topic.toStdString());
        if (!parsed || parsed->leaf != network::CourtLeaf::State || parsed->kind != network::TournamentTopic::Kind::Court)
            return;
        const desk::Court* court = desk.board().court(parsed->name);
        CourtTileWidget* tile = desk.courts()->tile(parsed->name);
        if (!court || !court->state || !tile)
            return;
        // The map entry also marks the tile as connected. It is emptied after a paint but never
        // removed, so a tile gets one connection however many states it receives.
        if (!waiting.contains(tile)) {
            waiting[tile];
            QObject::connect(tile, &CourtTileWidget::painted, &desk, [&, tile](const std::string& name) {
                // One paint can settle several states: if two arrive before the tile repaints,
                // both get that paint's time. emplace keeps the first time recorded for a state.
                for (const std::int64_t bytes : waiting[tile])
                    painted.emplace(std::pair{name, bytes}, tile->paintedAtNs());
                waiting[tile].clear();
            });
        }
        waiting[tile].push_back(court->state->journalBytes);
    });
    // Waits for events without spinning, so that the CPU counted is the desk's; the timer wakes the
    // loop for the checks.
    QTimer wake;
    wake.start(50);
    QElapsedTimer waited;
    waited.start();
    while (desk.network()->client().status() != network::MqttClient::Status::Connected) {
        if (waited.elapsed() > 10000)
            return Fail("the desk did not connect");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Started only once the desk is connected, so that connecting is not part of the latencies.
    // The arguments are the ones that lead to RunCourtsSample, with the broker's port last.
    QProcess simulator;
    simulator.setProgram(QCoreApplication::applicationFilePath());
    simulator.setArguments({QStringLiteral("--sample"), QStringLiteral("courts"), QString::number(courts),
                            QString::number(seconds), QString::number(broker.port())});
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const std::int64_t cpuBefore = CpuNs();
    const std::int64_t wallBefore = NowNs();
    simulator.start();
    while (simulator.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // `waited` has been running since before the desk connected, so that time counts against
        // the limit too: 240 s in all for a run of 180.
        if (waited.elapsed() > (seconds + 60) * 1000LL)
            return Fail("the courts never finished");
    }
    const std::int64_t cpu = CpuNs() - cpuBefore;
    const std::int64_t wall = NowNs() - wallBefore;
    if (simulator.exitCode() != 0)
        return Fail("the courts failed");
    // The last messages in flight.
    const qint64 settle = waited.elapsed() + 2000;
    while (waited.elapsed() < settle)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    std::vector<std::int64_t> latencies;
    std::int64_t unpainted = 0;
    for (const QByteArray& line : simulator.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Skips the empty piece after the last newline.
        if (fields.size() != 3)
            continue;
        const auto found = painted.find({fields[0].toStdString(), fields[1].toLongLong()});
        if (found == painted.end())
            ++unpainted;
        else
            latencies.push_back(found->second - fields[2].toLongLong());
    }
    if (latencies.empty())
        return Fail("no tile was painted");
    std::sort(latencies.begin(), latencies.end());
    // For an even count the median is the upper of the two middle values: of 4, index 2. For 1000
    // latencies the 99th percentile is index 990.
    SampleLine line{{QStringLiteral("paint_ns"), QString::number(latencies[latencies.size() / 2])},
                    {QStringLiteral("paint_p99_ns"), QString::number(latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)])},
                    {QStringLiteral("cpu_percent"), QString::number(100.0 * static_cast<double>(cpu) / static_cast<double>(wall), 'f', 1)},
                    {QStringLiteral("rss_kb"), QString::number(StatusKb("VmRSS:"))},
                    {QStringLiteral("peak_kb"), QString::number(StatusKb("VmHWM:"))},
                    {QStringLiteral("states"), QString::number(latencies.size())},
                    {QStringLiteral("unpainted"), QString::number(unpainted)},
                    {QStringLiteral("platform"), QGuiApplication::platformName()}};
    std::printf("%s\n", qPrintable(FormatSampleLine(line)));
    return 0;
}
