/*
 * Opens up a window's inner parts to tests by access alone: the class adds no state and overrides
 * nothing, so a test drives the same code as the program does. Each using-declaration names the
 * base's own member, not a copy, and what a test changes through it is changed in the window
 * itself.
 */
#pragma once
// The main window with what the tests work and read made public: its match, files, panels,
// menu items, scoreboard and countdown.

#include "app/main_window.h"

// A using-declaration works only for members that a derived class may reach, so what is listed
// here must stay protected or public in MainWindow; made private, renamed or removed there, it
// stops this header from compiling. The members are open only through a TestWindow: a MainWindow
// pointer or reference to the same object still keeps them closed.
class TestWindow : public MainWindow {
public:
    using MainWindow::MainWindow;

    using MainWindow::panels;

    using MainWindow::changeShuttleAction;
    using MainWindow::chooseRosterAction;
    using MainWindow::correctRallyAction;
    using MainWindow::countdownTick;
    using MainWindow::countdownTimer;
    using MainWindow::court;
    using MainWindow::disciplineMenu;
    using MainWindow::doublesAction;
    using MainWindow::editMatchInfoAction;
    using MainWindow::editRosterAction;
    using MainWindow::exitAction;
    using MainWindow::exportMatchAction;
    using MainWindow::fixedNamesAction;
    using MainWindow::gameSetup;
    using MainWindow::helpContentsAction;
    using MainWindow::journal;
    using MainWindow::network;
    using MainWindow::networkAction;
    using MainWindow::pastMatchesAction;
    using MainWindow::paths;
    using MainWindow::playerEntry;
    using MainWindow::printSheetAction;
    using MainWindow::recordIncidentAction;
    using MainWindow::recordMenu;
    using MainWindow::resumePlayAction;
    using MainWindow::roster;
    using MainWindow::rosterPath;
    using MainWindow::saveScoreSheetAction;
    using MainWindow::saveSheetPdfAction;
    using MainWindow::scoreFolder;
    using MainWindow::scoreSheet;
    using MainWindow::scoreboard;
    using MainWindow::scoreboardAction;
    using MainWindow::scoreboardNow;
    using MainWindow::scoring15Action;
    using MainWindow::scoring21Action;
    using MainWindow::scoringKeys;
    using MainWindow::scoringKeysAction;
    using MainWindow::scoringMenu;
    using MainWindow::session;
    using MainWindow::singlesAction;
    using MainWindow::setIntervalsAction;
    using MainWindow::settings;
    using MainWindow::sheet;
    using MainWindow::state;
    using MainWindow::step;
    using MainWindow::summaryView;
    using MainWindow::suspensionTick;
    using MainWindow::suspensionTimer;
    using MainWindow::tossChoiceAction;
    using MainWindow::twentySecondsAction;
    using MainWindow::undoLastRallyAction;
    using MainWindow::walkoverAction;
};
