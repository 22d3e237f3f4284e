// The program entry: the application, its title and fonts, the main window centred on the
// screen (its menu bar always on it), the event loop.

#include "app/Unit1.h"
#include "app/config_home.h"
#include "app/dialogs/intervals_dialog.h"
#include "app/dialogs/roster_editor_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "app/toolkit/fonts.h"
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
    toolkit::InstallFontSubstitutions();
    QApplication::setFont(toolkit::UiFont(12));

    // A logout or shutdown ends the program as a confirmed close would; modal loops end too.
    // Caught from here on: one that comes while the window is built waits for the event loop.
    toolkit::TerminationSignals termination;

    toolkit::ScreenDialogs dialogs;
    const QString configHome =
        ConfigHome(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
    TForm1 form1({QCoreApplication::applicationFilePath(), &dialogs,
                  [] { return QDateTime::currentDateTime(); }, configHome});
    dialogs.SetOwner(&form1);
    IntervalsDialog intervalsDialog(&form1);
    SaveNamesDialog saveNamesDialog(&form1);
    RosterEditorDialog rosterEditorDialog(dialogs, &form1);
    form1.intervalsDialog = &intervalsDialog;
    form1.saveNamesDialog = &saveNamesDialog;
    form1.rosterEditorDialog = &rosterEditorDialog;

    QObject::connect(&termination, &toolkit::TerminationSignals::received, &form1, [&form1] {
        form1.closeWithoutQuestion();
        QCoreApplication::exit(0);
    });

    // move() places the frame, which Qt knows only as far as the platform has told it.
    form1.move(WindowTopLeft(form1.frameGeometry().size(), form1.screen()->availableGeometry()));
    form1.show();
    return QApplication::exec();
}
