// The program entry: the application, its title and fonts, the main window centred on the
// screen (its menu bar always on it), the event loop.

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/Unit4.h"
#include "app/config_home.h"
#include "app/pictures/fonts.h"
#include "app/toolkit/screen_dialogs.h"
#include "app/toolkit/termination_signals.h"
#include "app/screen_texts.h"
#include "app/window_place.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ui::ApplicationTitle.toString());
    QGuiApplication::setDesktopFileName(ui::ApplicationTitle.toString());
    InstallFontSubstitutions();
    QApplication::setFont(UiFont(12));

    // A logout or shutdown ends the program as a confirmed close would; modal loops end too.
    // Caught from here on: one that comes while the window is built waits for the event loop.
    toolkit::TerminationSignals termination;

    toolkit::ScreenDialogs dialogs;
    const QString configHome =
        ConfigHome(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
    TForm1 form1({QCoreApplication::applicationFilePath(), &dialogs,
                  [] { return QDateTime::currentDateTime(); }, configHome});
    dialogs.SetOwner(&form1);
    TForm2 form2(&form1);
    TForm3 form3(&form1);
    TForm4 form4(dialogs, &form1);
    form1.Form2 = &form2;
    form1.Form3 = &form3;
    form1.Form4 = &form4;

    QObject::connect(&termination, &toolkit::TerminationSignals::received, &form1, [&form1] {
        form1.closeWithoutQuestion();
        QCoreApplication::exit(0);
    });

    // move() places the frame, which Qt knows only as far as the platform has told it.
    form1.move(WindowTopLeft(form1.frameGeometry().size(), form1.screen()->availableGeometry()));
    form1.show();
    return QApplication::exec();
}
