// The referee desk's entry: the application set up as the court program sets it up (its name,
// its fonts, Qt's Japanese texts), the desk's window, the event loop.
//
//   sukoran-desk

#include "app/application.h"
#include "app/config_home.h"
#include "app/toolkit/screen_dialogs.h"
#include "app/toolkit/termination_signals.h"
#include "desk/desk_texts.h"
#include "desk/desk_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Application::setUp();
    QApplication::setApplicationName(desk::ui::ApplicationTitle.toString());
    QGuiApplication::setDesktopFileName(desk::ui::ApplicationTitle.toString());

    toolkit::ScreenDialogs dialogs;
    const QString configHome = ConfigHome(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
    DeskWindow window({QCoreApplication::applicationFilePath(), &dialogs, [] { return QDateTime::currentDateTime(); },
                       configHome, {}});
    dialogs.SetOwner(&window);

    // A logout or shutdown closes the desk as its close button does.
    toolkit::TerminationSignals termination;
    QObject::connect(&termination, &toolkit::TerminationSignals::received, &window, [&window] {
        window.close();
        QCoreApplication::exit(0);
    });

    Application::place(window);
    window.show();
    window.start();
    return QApplication::exec();
}
