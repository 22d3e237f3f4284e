// The program as it starts (see app/main.cpp), told what to press instead of clicked: the
// presses come on standard input and the questions are answered OK and printed, so that a test
// can play a match on the real process and kill it between any two presses.
//
//   sukoran_driven <score file to save> [presses made before this start]

#include "press_reader.h"
#include "printing_dialogs.h"

#include "app/application.h"
#include "app/config_home.h"
#include "app/toolkit/termination_signals.h"
#include "tests/support/test_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    Application::setUp();

    toolkit::TerminationSignals termination;

    PrintingDialogs dialogs(arguments[1]);
    PressReader reader(arguments.size() > 2 ? arguments[2].toInt() : 0, dialogs);
    const QString configHome =
        ConfigHome(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
    // The presses come faster than a hand: each counts as a second after the one before, so
    // that the bounce guard takes none for a bounce.
    std::int64_t monotonic = 0;
    TestWindow window({QCoreApplication::applicationFilePath(), &dialogs, [&reader] { return reader.now(); },
                       configHome, [&monotonic] { return monotonic += 1000; }});

    QObject::connect(&termination, &toolkit::TerminationSignals::received, &window, [&window] {
        window.closeWithoutQuestion();
        QCoreApplication::exit(0);
    });

    // As Application::show() shows the program's window.
    Application::place(window);
    window.show();
    reader.drive(window);
    PrintLine(QStringLiteral("ready"));
    return QApplication::exec();
}
