#pragma once
// The program as it starts: the application's name and fonts, the main window placed on its
// screen. The program's entry and the benchmark both start it from here, so that what is
// measured is what the umpire runs.

#include "app/main_window.h"

class QWidget;

class Application {
public:
    // Once, after the QApplication exists and before any window: the name the desktop shows,
    // the fonts the designed screens name.
    static void setUp();
    // Where the program puts a window of its own: its frame centred on the screen's free area,
    // its menu bar always on it.
    static void place(QWidget& window);

    explicit Application(MainWindow::Environment environment);

    MainWindow& window() { return window_; }
    // Placed, then shown.
    void show();

private:
    MainWindow window_;
};
