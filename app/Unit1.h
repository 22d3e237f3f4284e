#pragma once
// TForm1, the main window: the whole match is run on it. Each handler carries out one step
// of the match: it asks the engine, the sheet or the roster logic, then updates its controls.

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

class Panel;
class TForm2;
class TForm3;
class TForm4;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

namespace toolkit {
class ComboBox;
class Dialogs;
}  // namespace toolkit
namespace views {
class ScoreSheetGrid;
}  // namespace views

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

    // The dialogs, created after the main window by the program entry; nothing before the
    // first fresh match uses them.
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;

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

    // Player entry
    Panel* PanelSheet1 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* CbOneGameMatch = nullptr;
    Panel* Panel1 = nullptr;
    Panel* Panel2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    toolkit::ComboBox* ComboBox1 = nullptr;
    toolkit::ComboBox* ComboBox2 = nullptr;
    toolkit::ComboBox* ComboBox3 = nullptr;
    toolkit::ComboBox* ComboBox4 = nullptr;
    toolkit::ComboBox* ComboBox5 = nullptr;
    toolkit::ComboBox* ComboBox6 = nullptr;
    toolkit::ComboBox* ComboBox7 = nullptr;
    toolkit::ComboBox* ComboBox8 = nullptr;
    QLabel* LabelLRends = nullptr;
    QPushButton* BtnToss = nullptr;

    // Set-up of ends, server and receiver
    Panel* PanelSheet1a = nullptr;
    QLabel* LabelX0 = nullptr;
    QLabel* LabelX1 = nullptr;
    QLabel* LabelX2 = nullptr;
    QLabel* LabelX3 = nullptr;
    toolkit::ComboBox* ComBoServer = nullptr;
    toolkit::ComboBox* ComBoReceiver = nullptr;
    QLabel* ImageX0 = nullptr;
    QPushButton* BtnRightLeft = nullptr;
    QPushButton* BtnStartGames = nullptr;
    QPushButton* BtnGameEnd0 = nullptr;

    // Court
    Panel* PanelSheet2 = nullptr;
    QLabel* ImageCourt = nullptr;
    QLabel* ImageServe = nullptr;
    QLabel* LabelLF = nullptr;
    QLabel* LabelLB = nullptr;
    QLabel* LabelRF = nullptr;
    QLabel* LabelRB = nullptr;
    QLabel* ImageLF = nullptr;
    QLabel* ImageLB = nullptr;
    QLabel* ImageRF = nullptr;
    QLabel* ImageRB = nullptr;
    Panel* PanelLP = nullptr;
    Panel* PanelRP = nullptr;
    QLabel* LabelInfo = nullptr;
    QLabel* LabelInfo2 = nullptr;
    QPushButton* BtnGameEnd1 = nullptr;
    QPushButton* BtnLet = nullptr;
    QPushButton* BtnLWin = nullptr;
    QPushButton* BtnRWin = nullptr;
    QPushButton* BtnNextMatch = nullptr;

    // Summary
    Panel* PanelScoreTop = nullptr;
    QLabel* ImageScoreTop = nullptr;
    QLabel* LabelST1 = nullptr;
    QLabel* LabelST2 = nullptr;
    QLabel* LabelST3 = nullptr;
    QLabel* LabelST4 = nullptr;
    QLabel* LabelST5 = nullptr;
    QLabel* LabelST6 = nullptr;
    QLabel* LabelST7 = nullptr;
    QLabel* LabelST8 = nullptr;
    QLabel* LabelST9 = nullptr;

    // Score sheet
    Panel* PanelSheet3 = nullptr;
    views::ScoreSheetGrid* StringGrid1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;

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
    void SetClubs();
    void SetNames(int k);
    void ComboBox1Change();
    void ComboBox3Change();
    void ComboBox5Change();
    void ComboBox7Change();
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
    void BtnLetClick();
    void ShowStatus(int rally);
    void JudgeStatus(int rally);
    void countdownTick();
    void SetScoreSheet();
    void ShowResults(int game);
    void ScrollBar1Change(int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SettingsStore::Intervals intervalLengths() const;

    void createMenu();
    void createPlayerEntry();
    void createPairPanel(Panel*& panel, int left, const QStringView& pairText, QLabel*& shadow,
                         QLabel*& label, toolkit::ComboBox*& team1, toolkit::ComboBox*& player1,
                         toolkit::ComboBox*& team2, toolkit::ComboBox*& player2,
                         QLabel*& teamCaption, QLabel*& playerCaption);
    void createGameSetup();
    void createCourt();
    void createSummary();
    void createScoreSheet();
    void setTabOrder();

    void showInfo(const std::string& message);
    void placePairPanels();
    void applyGameEnd(const engine::Judgement& judgement);
    engine::LocalDateTime now() const;
    std::array<toolkit::ComboBox*, 4> teamBoxes() const;
    std::array<toolkit::ComboBox*, 4> playerBoxes() const;
    void loadRoster();
    QString proposedScoreFileName() const;
    roster::SetupSlots setupSlots() const;
    void teamChanged(int player);

    Environment environment_;
    SettingsStore settings_;
    RosterFiles rosterFiles_;
    engine::MatchState state_;
    sheet::ScoreSheet sheet_;
    // What the summary table shows, kept for the score-sheet file.
    sheet::Summary summary_;
    // The players the items of the server and receiver boxes stand for, in list order.
    std::vector<std::uint8_t> serverPlayers_;
    std::vector<std::uint8_t> receiverPlayers_;
    bool closingWithoutQuestion_ = false;
};
