#pragma once
// TForm1, the main window: the whole match is run on it. Each handler carries out one step
// of the match: it asks the engine, the sheet or the roster logic, then updates its controls.

#include "app/match_step.h"
#include "app/program_paths.h"
#include "app/roster_files.h"
#include "app/settings_store.h"
#include "engine/judging.h"
#include "engine/match_state.h"
#include "roster/roster_file.h"
#include "roster/typed_names.h"
#include "sheet/score_sheet.h"
#include "sheet/summary.h"

#include <QDateTime>
#include <QMainWindow>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class CourtView;
class GameSetupPanel;
class PlayerEntryPanel;
class ScoreSheetView;
class SummaryView;
class IntervalsDialog;
class RosterEditorDialog;
class SaveNamesDialog;
class QAction;
class QMenu;
class QTimer;

namespace toolkit {
class ComboBox;
class Dialogs;
}  // namespace toolkit

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // What the window needs from outside: where the program file is (its settings, help and
    // sample roster live beside it), who answers its questions, and the clock.
    struct Environment {
        QString exePath;
        toolkit::Dialogs* dialogs = nullptr;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // Where the settings and the sample roster go when the program's own folder cannot be
        // written (an installed program): the user's configuration folder.
        QString configHome;
    };

    explicit TForm1(Environment environment, QWidget* parent = nullptr);
    ~TForm1() override;

    engine::MatchState& State() { return state_; }
    const engine::MatchState& State() const { return state_; }
    const sheet::ScoreSheet& Sheet() const { return sheet_; }
    const SettingsStore& Settings() const { return settings_; }
    const ProgramPaths& Paths() const { return settings_.paths(); }
    // The current roster file and the folder offered for score sheets (UTF-8 paths).
    const std::string& RosterPath() const { return settings_.rosterPath(); }
    const std::string& ScoreFolder() const { return settings_.scoreFolder(); }
    const roster::Roster& Roster() const { return rosterFiles_.roster(); }


    // The designed client area below the menu bar.
    static constexpr int ClientWidth = 772;
    static constexpr int ClientHeight = 496;

    // Menu
    QMenu* F1 = nullptr;
    QAction* MenuSave = nullptr;
    QAction* MenuX1 = nullptr;
    QMenu* O1 = nullptr;
    QAction* MenuS1 = nullptr;
    QAction* MenuE1 = nullptr;
    QAction* MenuT1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* MemuContents1 = nullptr;

    // The step of the match the window is at.
    MatchStep step() const { return step_; }

    // The panels, each owning its controls.
    PlayerEntryPanel* playerEntry() const { return entry_; }
    GameSetupPanel* gameSetup() const { return setup_; }
    CourtView* court() const { return court_; }
    SummaryView* summaryView() const { return summaryView_; }
    ScoreSheetView* scoreSheet() const { return sheetView_; }

    QTimer* Timer1 = nullptr;

    // Start-up and shutdown
    void FormCreate();
    bool FormCloseQuery();
    // Closes as a confirmed close does, without the question or any message: the session is
    // ending.
    void closeWithoutQuestion();
    void MenuX1Click();
    void MemuContents1Click();

    // The score sheet file, the interval lengths, typed names
    void MenuSaveClick();
    void MenuT1Click();
    void AddNameOrNot();

    // The roster and the pickers
    void MakeSampleCsv();
    void MenuS1Click();
    void MenuE1Click();

    // The match flow
    void StartAMatch();
    void BtnTossClick();
    void SetupPanelSheet1a();
    void BtnRightLeftClick();
    void ComBoServerChange();
    void ComBoReceiverChange();
    void CbOneGameMatchClick();
    void BtnStartGamesClick();
    void StartAGame();
    void RestartAGame();
    void BtnGameEnd1Click();
    void BtnNextMatchClick();

    // Rallies, judging and the views of the current record
    void BtnLWinClick();
    void BtnRWinClick();
    void rallyWon(bool left);
    void BtnLetClick();
    void ShowStatus(int rally);
    void JudgeStatus(int rally);
    void countdownTick();
    void SetScoreSheet();
    void ShowResults();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SettingsStore::Intervals intervalLengths() const;

    void createMenu();
    void setTabOrder();
    // Goes to `step`: the panels it shows are shown, the others hidden.
    void enterStep(MatchStep step);

    void applyGameEnd(const engine::Judgement& judgement);
    engine::LocalDateTime now() const;
    void loadRoster();
    QString proposedScoreFileName() const;

    Environment environment_;
    SettingsStore settings_;
    RosterFiles rosterFiles_;
    IntervalsDialog* intervalsDialog = nullptr;
    SaveNamesDialog* saveNamesDialog = nullptr;
    RosterEditorDialog* rosterEditorDialog = nullptr;
    MatchStep step_ = MatchStep::PlayerEntry;
    PlayerEntryPanel* entry_ = nullptr;
    GameSetupPanel* setup_ = nullptr;
    CourtView* court_ = nullptr;
    SummaryView* summaryView_ = nullptr;
    ScoreSheetView* sheetView_ = nullptr;
    engine::MatchState state_;
    sheet::ScoreSheet sheet_;
    // What the summary table shows, kept for the score-sheet file.
    sheet::Summary summary_;
    // The players the items of the server and receiver boxes stand for, in list order.
    std::vector<std::uint8_t> serverPlayers_;
    std::vector<std::uint8_t> receiverPlayers_;
    bool closingWithoutQuestion_ = false;
};
