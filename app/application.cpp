#include "app/application.h"

#include "app/screen_texts.h"
#include "app/toolkit/fonts.h"
#include "app/window_place.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <memory>

void Application::setUp()
{
    QApplication::setApplicationName(ui::ApplicationTitle.toString());
    QGuiApplication::setDesktopFileName(ui::ApplicationTitle.toString());
    toolkit::InstallFontSubstitutions();
    QApplication::setFont(toolkit::UiFont(12));
    // Whatever the system's locale: Qt's dialogs write dates, sizes and file types in Japanese.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    loadQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QTranslator* Application::loadQtTranslations(const QString& folder)
{
    // Deleted here when the load fails; once installed, release() leaves it to its parent, the
    // application object.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"), folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

void Application::place(QWidget& window)
{
    // move() places the frame, which Qt knows only as far as the platform has told it.
    window.move(WindowTopLeft(window.frameGeometry().size(), window.screen()->availableGeometry()));
}

void Application::bringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

Application::Application(MainWindow::Environment environment) : window_(std::move(environment)) {}

void Application::show()
{
    place(window_);
    window_.show();
}
