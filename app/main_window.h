#pragma once
// The main window: it builds the menus and the panels, makes each feature of the program and
// connects them; the features carry out the umpire's presses. It holds the match the features
// share, and answers the close box and the keys that press the default buttons.

#include "app/match_panels.h"
#include "app/match_step.h"
#include "app/roster_files.h"
#include "app/settings_store.h"
#include "app/toolkit/answered_dialogs.h"
#include "app/window_environment.h"
#include "match/match_session.h"

#include <QMainWindow>

#include <memory>

class CourtView;
class CourtNetwork;
class DeskOffer;
class Courtside;
class FixedNames;
class GameSetupFlow;
class GameSetupPanel;
class JournalKeeper;
class MatchJournal;
class MatchOnScreen;
class MatchResume;
class MatchOptions;
class Mending;
class OfficialRecord;
class PastMatches;
class PlayerEntryPanel;
class RosterActions;
class ScoreSheetView;
class ScoreboardWindow;
class SheetFiles;
class SummaryView;
class ViewKeeper;
class TwentySecondCall;
class QAction;
class QMenu;
class QTimer;

namespace toolkit {
class ScoringKeys;
}  // namespace toolkit

namespace match {
struct Scoreboard;
}  // namespace match

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    using Environment = WindowEnvironment;

    explicit MainWindow(Environment environment, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The designed client area below the menu bar.
    static constexpr int ClientWidth = MatchPanels::ClientWidth;
    static constexpr int ClientHeight = MatchPanels::ClientHeight;

    // Closes as a confirmed close does, without the question or any message: the session is
    // ending.
    void closeWithoutQuestion();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // What the program's tests work and read (a test's subclass makes them public): the match,
    // the files, the panels, the menu items, the scoreboard and the countdown.
    engine::MatchState& state() { return session_.state(); }
    const engine::MatchState& state() const { return session_.state(); }
    const sheet::ScoreSheet& sheet() const { return session_.sheet(); }
    const match::MatchSession& session() const { return session_; }
    MatchStep step() const { return session_.step(); }
    const SettingsStore& settings() const { return settings_; }
    const ProgramPaths& paths() const { return settings_.paths(); }
    // The current roster file and the folder offered for score sheets (UTF-8 paths).
    const std::string& rosterPath() const { return settings_.rosterPath(); }
    const std::string& scoreFolder() const { return settings_.scoreFolder(); }
    const roster::Roster& roster() const { return rosterFiles_.roster(); }
    // The journal of the match being played; null when the program has no folder to keep it in.
    const MatchJournal* journal() const;

    MatchPanels* panels() const { return panels_; }
    PlayerEntryPanel* playerEntry() const;
    // Made on the first call, if the window's first paint has not made them yet.
    GameSetupPanel* gameSetup() const;
    CourtView* court() const;
    SummaryView* summaryView() const;
    ScoreSheetView* scoreSheet() const;

    QAction* saveScoreSheetAction() const;
    QAction* saveSheetPdfAction() const;
    QAction* printSheetAction() const;
    QAction* pastMatchesAction() const;
    QAction* exportMatchAction() const;
    QAction* exitAction() const { return exitAction_; }
    QAction* undoLastRallyAction() const;
    QAction* correctRallyAction() const;
    QAction* editMatchInfoAction() const;
    QAction* chooseRosterAction() const;
    QAction* editRosterAction() const;
    QAction* setIntervalsAction() const;
    QMenu* scoringMenu() const;
    QAction* scoring21Action() const;
    QAction* scoring15Action() const;
    QMenu* disciplineMenu() const;
    QAction* doublesAction() const;
    QAction* singlesAction() const;
    QAction* scoreboardAction() const;
    QAction* fixedNamesAction() const;
    QAction* scoringKeysAction() const;
    // "オプション → 大会ネットワーク", the network itself and its status beside the menus.
    QAction* networkAction() const;
    CourtNetwork* network() const { return network_; }
    QAction* helpContentsAction() const { return helpContentsAction_; }
    QMenu* recordMenu() const;
    QAction* recordIncidentAction() const;
    QAction* resumePlayAction() const;
    QAction* changeShuttleAction() const;
    QAction* walkoverAction() const;
    QAction* tossChoiceAction() const;
    QAction* twentySecondsAction() const;
    QTimer* suspensionTimer() const;
    void suspensionTick();

    // The scoreboard window; null until it is first opened.
    ScoreboardWindow* scoreboard() const;
    match::Scoreboard scoreboardNow() const;
    const toolkit::ScoringKeys& scoringKeys() const;
    QTimer* countdownTimer() const;
    void countdownTick();

private:
    void createMenus();
    void connectFeatures();
    void connectMatchPanels();
    // Whether the window may close: only after the umpire confirms.
    bool mayClose();

    // Every question is asked through these, and each answer is told to the match on screen.
    toolkit::AnsweredDialogs dialogs_;
    Environment environment_;
    SettingsStore settings_;
    RosterFiles rosterFiles_;
    match::MatchSession session_;

    MatchPanels* panels_ = nullptr;
    JournalKeeper* keeper_ = nullptr;
    std::unique_ptr<MatchResume> resume_;
    GameSetupFlow* setupFlow_ = nullptr;
    MatchOnScreen* match_ = nullptr;
    Mending* mending_ = nullptr;
    SheetFiles* sheetFiles_ = nullptr;
    PastMatches* pastMatches_ = nullptr;
    Courtside* courtside_ = nullptr;
    FixedNames* fixedNames_ = nullptr;
    ViewKeeper* viewKeeper_ = nullptr;
    RosterActions* rosters_ = nullptr;
    MatchOptions* options_ = nullptr;
    CourtNetwork* network_ = nullptr;
    DeskOffer* deskOffer_ = nullptr;
    OfficialRecord* record_ = nullptr;
    TwentySecondCall* twentySeconds_ = nullptr;

    QAction* exitAction_ = nullptr;
    QAction* helpContentsAction_ = nullptr;
    bool closingWithoutQuestion_ = false;
};
