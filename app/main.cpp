// The program entry: the application set up, the program started on the screen, the event loop.

#include "app/application.h"
#include "app/config_home.h"
#include "app/toolkit/runtime_notice.h"
#include "app/toolkit/screen_dialogs.h"
#include "app/toolkit/termination_signals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    toolkit::QuietRuntimeFolderNotice();
    QApplication app(argc, argv);
    Application::setUp();

    // A logout or shutdown ends the program as a confirmed close would; modal loops end too.
    // Caught from here on: one that comes while the window is built waits for the event loop.
    toolkit::TerminationSignals termination;

    toolkit::ScreenDialogs dialogs;
    const QString configHome =
        ConfigHome(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
    MainWindow::Environment environment{QCoreApplication::applicationFilePath(), &dialogs,
                                        [] { return QDateTime::currentDateTime(); }, configHome};
    environment.documentsFolder = DocumentsFolder(qEnvironmentVariable("HOME"));
    Application program(std::move(environment));
    dialogs.SetOwner(&program.window());

    QObject::connect(&termination, &toolkit::TerminationSignals::received, &program.window(),
                     [&program] {
                         program.window().closeWithoutQuestion();
                         QCoreApplication::exit(0);
                     });

    program.show();
    return QApplication::exec();
}
