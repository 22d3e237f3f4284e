#pragma once
// The program as it starts: the application's name and fonts, the main window placed on its
// screen. The program's entry and the benchmark both start it from here, so that what is
// measured is what the umpire runs.

#include "app/main_window.h"

class QString;
class QTranslator;
class QWidget;

class Application {
public:
    // Once, after the QApplication exists and before any window: the name the desktop shows,
    // the fonts the designed screens name, the Japanese locale and Qt's texts in Japanese.
    static void setUp();
    // Qt's own texts (the file dialogs, the standard buttons, their questions) in Japanese, from
    // Qt's translation file in `folder`. Without the file they stay English: returns null.
    // The translator installed belongs to the application.
    static QTranslator* loadQtTranslations(const QString& folder);
    // Where the program puts a window of its own: its frame centred on the screen's free area,
    // its menu bar always on it.
    static void place(QWidget& window);
    // Shown again if minimised, raised and given the keyboard: a second start asked for it.
    static void bringToFront(QWidget& window);

    explicit Application(MainWindow::Environment environment);

    MainWindow& window() { return window_; }
    // Placed, then shown.
    void show();

private:
    MainWindow window_;
};
