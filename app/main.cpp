// The program entry: the application set up, the program started on the screen, the event loop.
//
//   sukoran [--new-window]
//
// A second start from the same program file brings the running window to the front instead;
// "--new-window" starts a second copy on purpose.

#include "app/application.h"
#include "app/config_home.h"
#include "app/toolkit/running_copy.h"
#include "app/toolkit/runtime_notice.h"
#include "app/toolkit/screen_dialogs.h"
#include "app/toolkit/termination_signals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    toolkit::QuietRuntimeFolderNotice();
    QApplication app(argc, argv);
    Application::setUp();

    // A logout or shutdown ends the program as a confirmed close would; modal loops end too,
    // a question of the start-up included: the window is then closed as soon as it is made.
    toolkit::TerminationSignals termination;
    MainWindow* window = nullptr;
    bool ending = false;
    QObject::connect(&termination, &toolkit::TerminationSignals::received, &app, [&window, &ending] {
        if (window)
            window->closeWithoutQuestion();
        else
            ending = true;
        QCoreApplication::exit(0);
    });

    const bool secondCopy = QCoreApplication::arguments().contains(QStringLiteral("--new-window"));
    toolkit::RunningCopy running(QCoreApplication::applicationFilePath());
    if (!secondCopy) {
        if (running.askRunningCopy())
            return 0;
        running.listen();
    }

    toolkit::ScreenDialogs dialogs;
    const QString configHome =
        ConfigHome(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
    MainWindow::Environment environment{QCoreApplication::applicationFilePath(), &dialogs,
                                        [] { return QDateTime::currentDateTime(); }, configHome};
    environment.documentsFolder = DocumentsFolder(qEnvironmentVariable("HOME"));
    Application program(std::move(environment));
    dialogs.SetOwner(&program.window());
    if (ending) {
        program.window().closeWithoutQuestion();
        return 0;
    }
    window = &program.window();
    QObject::connect(&running, &toolkit::RunningCopy::asked, window,
                     [&program] { Application::bringToFront(program.window()); });

    program.show();
    return QApplication::exec();
}
