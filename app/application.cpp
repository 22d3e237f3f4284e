#include "app/application.h"

#include "app/dialogs/intervals_dialog.h"
#include "app/dialogs/roster_editor_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "app/screen_texts.h"
#include "app/toolkit/fonts.h"
#include "app/window_place.h"

#include <QApplication>
#include <QScreen>

void Application::setUp()
{
    QApplication::setApplicationName(ui::ApplicationTitle.toString());
    QGuiApplication::setDesktopFileName(ui::ApplicationTitle.toString());
    toolkit::InstallFontSubstitutions();
    QApplication::setFont(toolkit::UiFont(12));
}

void Application::place(QWidget& window)
{
    // move() places the frame, which Qt knows only as far as the platform has told it.
    window.move(WindowTopLeft(window.frameGeometry().size(), window.screen()->availableGeometry()));
}

Application::Application(TForm1::Environment environment)
    : window_(std::make_unique<TForm1>(environment))
{
    // Nothing before the first fresh match uses them, so they may come after the window.
    intervals_ = std::make_unique<IntervalsDialog>(window_.get());
    saveNames_ = std::make_unique<SaveNamesDialog>(window_.get());
    rosterEditor_ = std::make_unique<RosterEditorDialog>(*environment.dialogs, window_.get());
    window_->intervalsDialog = intervals_.get();
    window_->saveNamesDialog = saveNames_.get();
    window_->rosterEditorDialog = rosterEditor_.get();
}

Application::~Application() = default;

void Application::show()
{
    place(*window_);
    window_->show();
}
