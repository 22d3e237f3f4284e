// sukoran_bench: run without arguments it measures the main window against an empty window
// and prints a table; "--sample KIND WINDOW [CLICKS]" is one sample, in a process of its own,
// and "--sample check" the check that the window shown after each rally is all up to date.
//
//   sukoran_bench [--starts N] [--matches N] [--journals N] [--desk-seconds N]

#include "app/application.h"
#include "bench/driver.h"
#include "bench/desk_sample.h"
#include "bench/past_matches_sample.h"
#include "bench/samples.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string_view>

namespace {

bool IsPlatformNoise(const QString& message)
{
    return message.contains(QLatin1String("propagateSizeHints"))
        || message.contains(QLatin1String("XDG_RUNTIME_DIR"))
        || message.contains(QLatin1String("This plugin does not support"));
}

void PrintWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || IsPlatformNoise(message))
        return;
    std::fprintf(stderr, "Qt: %s\n", qPrintable(message));
}

int Usage()
{
    std::fprintf(stderr, "usage: sukoran_bench [--starts N] [--matches N] [--journals N] [--desk-seconds N]\n");
    return 2;
}

// The application as the program's entry sets it up, then one sample.
int Sample(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Start-up is timed from here: the program's set-up is part of it.
    const auto ready = std::chrono::steady_clock::now();
    Application::setUp();

    const QStringList arguments = QCoreApplication::arguments();
    const QString kind = arguments.value(2);
    if (kind == QLatin1String("check"))
        return RunPaintCheck();
    if (kind == QLatin1String("network"))
        return RunNetworkSample();
    if (kind == QLatin1String("past"))
        return RunPastMatchesSample(arguments.value(3).toInt());
    if (kind == QLatin1String("desk"))
        return RunDeskSample(arguments.value(3).toInt(), arguments.value(4).toInt());
    if (kind == QLatin1String("courts"))
        return RunCourtsSample(arguments.value(3).toInt(), arguments.value(4).toInt(), arguments.value(5).toInt());
    const QString window = arguments.value(3);
    BenchWindow which = BenchWindow::Empty;
    if (window == QLatin1String("main"))
        which = BenchWindow::Main;
    else if (window == QLatin1String("board"))
        which = BenchWindow::Board;
    else if (window == QLatin1String("singles"))
        which = BenchWindow::Singles;
    else if (window == QLatin1String("button"))
        which = BenchWindow::Button;
    else if (window == QLatin1String("label"))
        which = BenchWindow::Label;
    else if (window != QLatin1String("empty"))
        return Usage();
    if (kind == QLatin1String("start"))
        return RunStartSample(which, ready);
    if (kind == QLatin1String("click"))
        return RunClickSample(which, arguments.value(4).toInt());
    return Usage();
}

}  // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(PrintWarnings);
    if (argc >= 3 && std::string_view(argv[1]) == "--sample")
        return Sample(argc, argv);

    QCoreApplication app(argc, argv);
    BenchPlan plan;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        bool ok = false;
        const int value = arguments.value(i + 1).toInt(&ok);
        if (!ok || value < (arguments[i] == QLatin1String("--desk-seconds") ? 0 : 1))
            return Usage();
        if (arguments[i] == QLatin1String("--starts"))
            plan.starts = value;
        else if (arguments[i] == QLatin1String("--matches"))
            plan.matches = value;
        else if (arguments[i] == QLatin1String("--journals"))
            plan.journals = value;
        else if (arguments[i] == QLatin1String("--desk-seconds"))
            plan.deskSeconds = value;
        else
            return Usage();
    }

    // The samples share a private runtime folder, as the desktop would give them.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    return RunBenchmark(plan);
}
