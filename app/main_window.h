#pragma once
// The main window: the whole match is run on it. Each handler carries out one step of the
// match: it asks the engine, the sheet or the roster logic, then tells each panel what to show.
// Nothing is read back from the screen: the match, the sheet, the summary and the step are
// values the window holds.

#include "app/match_step.h"
#include "app/program_paths.h"
#include "app/roster_files.h"
#include "app/settings_store.h"
#include "app/toolkit/scoring_keys.h"
#include "engine/judging.h"
#include "engine/match_state.h"
#include "engine/rally.h"
#include "match/match_session.h"
#include "match/past_match.h"
#include "match/scoreboard.h"
#include "roster/roster_file.h"
#include "roster/typed_names.h"
#include "sheet/score_sheet.h"
#include "sheet/summary.h"

#include <QDateTime>
#include <QList>
#include <QMainWindow>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct SheetPage;
class CorrectRallyDialog;
class CourtView;
class MatchJournal;
class PastMatchesDialog;
class GameSetupPanel;
class IntervalsDialog;
class MatchInfoDialog;
class PlayerEntryPanel;
class RosterEditorDialog;
class SaveNamesDialog;
class ScoreSheetView;
class ScoreboardWindow;
class ScoringKeysDialog;
class SummaryView;
class QAction;
class QMenu;
class QScreen;
class QTimer;

namespace toolkit {
class Dialogs;
}  // namespace toolkit

class MainWindow : public QMainWindow {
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
        // A clock that only goes forward, in milliseconds: rally presses too close together are
        // ignored by it.
        std::function<std::int64_t()> monotonicMs = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        // The screens the scoreboard may go to; empty: the screens Qt reports.
        std::function<QList<QScreen*>()> screens = {};
    };

    explicit MainWindow(Environment environment, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The match, the sheet and the files as the window holds them, for the program's tests.
    engine::MatchState& state() { return session_.state(); }
    const engine::MatchState& state() const { return session_.state(); }
    const sheet::ScoreSheet& sheet() const { return session_.sheet(); }
    const match::MatchSession& session() const { return session_; }
    const SettingsStore& settings() const { return settings_; }
    const ProgramPaths& paths() const { return settings_.paths(); }
    // The current roster file and the folder offered for score sheets (UTF-8 paths).
    const std::string& rosterPath() const { return settings_.rosterPath(); }
    const std::string& scoreFolder() const { return settings_.scoreFolder(); }
    const roster::Roster& roster() const { return rosterFiles_.roster(); }

    // The designed client area below the menu bar.
    static constexpr int ClientWidth = 772;
    static constexpr int ClientHeight = 496;

    // The step of the match the window is at.
    MatchStep step() const { return session_.step(); }

    // The panels, each owning its controls.
    PlayerEntryPanel* playerEntry() const { return entry_; }
    // Hidden until the toss or a resumed match, these two are made right after the window's
    // first paint, or on the first call, whichever comes first.
    GameSetupPanel* gameSetup() const;
    CourtView* court() const;
    SummaryView* summaryView() const { return summaryView_; }
    ScoreSheetView* scoreSheet() const { return sheetView_; }

    QAction* saveScoreSheetAction() const { return saveScoreSheetAction_; }
    // The sheet as a PDF file and on paper; open exactly when the sheet's save is.
    QAction* saveSheetPdfAction() const { return saveSheetPdfAction_; }
    QAction* printSheetAction() const { return printSheetAction_; }
    // "過去の試合": the matches of the matches folder, to save a sheet of or delete.
    QAction* pastMatchesAction() const { return pastMatchesAction_; }
    QAction* exportMatchAction() const { return exportMatchAction_; }
    QAction* exitAction() const { return exitAction_; }
    QAction* chooseRosterAction() const { return chooseRosterAction_; }
    QAction* editRosterAction() const { return editRosterAction_; }
    QAction* setIntervalsAction() const { return setIntervalsAction_; }
    // "直前のラリーを取り消す": "レット" during a game; between games and at the match's end, the
    // rally that ended the game.
    QAction* undoLastRallyAction() const { return undoLastRallyAction_; }
    // "ラリーを訂正": a rally of the game being played, won by the other pair or not played;
    // also offered by a click on the rally's column in the score sheet.
    QAction* correctRallyAction() const { return correctRallyAction_; }
    // "試合情報": the court and officials of the match, remembered for the next.
    QAction* editMatchInfoAction() const { return editMatchInfoAction_; }
    // The exclusive items of the scoring-system submenu, open while the players are entered.
    QMenu* scoringMenu() const { return scoringMenu_; }
    QAction* scoring21Action() const { return scoring21Action_; }
    QAction* scoring15Action() const { return scoring15Action_; }
    QAction* helpContentsAction() const { return helpContentsAction_; }
    // "表示 → スコアボード": the board for players and spectators, open while ticked.
    QAction* scoreboardAction() const { return scoreboardAction_; }
    // "オプション → キー設定": the keys that score wherever the focus is, and the bounce guard.
    QAction* scoringKeysAction() const { return scoringKeysAction_; }
    // The scoreboard window; null until it is first opened.
    ScoreboardWindow* scoreboard() const { return scoreboard_.get(); }
    // What the scoreboard shows of the match as it stands.
    match::Scoreboard scoreboardNow() const;
    const toolkit::ScoringKeys& scoringKeys() const { return scoringKeys_; }
    // Runs while an interval is counted down; its ticks come to countdownTick().
    QTimer* countdownTimer() const { return countdownTimer_; }

    // Closes as a confirmed close does, without the question or any message: the session is
    // ending.
    void closeWithoutQuestion();
    // One second of the running countdown.
    void countdownTick();

    // The journal of the match being played; null when the program has no folder to keep it in.
    const MatchJournal* journal() const { return journal_.get(); }

protected:
    bool event(QEvent* event) override;
    // The scoring keys, seen before any control of the program gets them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Whether the window may close: only after the umpire confirms.
    bool mayClose();
    void exitProgram();
    void showHelp();

    // The score sheet file, the interval lengths, typed names
    void saveScoreSheet();
    // The save dialog and the file write of "スコアシートを保存", for a match that started at
    // `start`; `saved` is called once the file is written.
    void writeScoreSheet(const std::string& bytes, const engine::LocalDateTime& start,
                         const std::function<void()>& saved);

    // The sheet printed, or saved as PDF (main_window_print.cpp), of the match on the screen
    // or of a past one.
    void saveSheetPdf();
    void printSheet();
    void writeSheetPdf(const SheetPage& page, const engine::LocalDateTime& start);
    void printSheetPage(const SheetPage& page);

    // The past matches (main_window_past.cpp)
    struct PastListed {
        QString path;
        QString fileName;
        match::PastMatch match;  // status Unreadable when the file did not read
        bool current = false;    // the match being played, whose journal is open
    };
    void showPastMatches();
    void readPastMatches();
    // The list shown again, `path` chosen when it is still there.
    void showPastRows(const QString& path);
    void savePastSheet(int row);
    // The session of a past match whose sheet may be saved, or null.
    const match::MatchSession* pastSheetSession(int row) const;
    void savePastPdf(int row);
    void printPastSheet(int row);
    void exportPastMatch(int row);
    // The match file of `presses` through the save dialog, named after the match's start.
    void exportMatch(const std::vector<journal::Entry>& presses, const engine::LocalDateTime& start);
    void deletePastMatch(int row);
    void setIntervals();
    void editMatchInfo();
    void chooseScoring(engine::ScoringSystem scoring);
    void showScoring();
    void addNameOrNot();

    // The roster
    void writeSampleRoster();
    void loadRoster();
    void chooseRoster();
    void editRoster();

    // The journal: every press is written before it is shown and synced after it is painted;
    // an unfinished match is offered at start-up.
    void journalPress(const journal::Entry& entry);
    void resumeLatestMatch();
    // A countdown of the match rebuilt from its presses goes on with the time the clock left.
    void resumeCountdownByClock();
    QString setJournalAside(const QString& path);
    // The whole window drawn from the match, as after its latest press.
    void showWholeMatch();

    // The match flow
    void startAMatch();
    void toss();
    void prepareGameSetup();
    void swapEnds();
    void serverPicked();
    void offerReceivers(std::uint8_t server);
    void receiverPicked();
    void oneGameMatchToggled();
    void loveAllPlay();
    void startAGame();
    void restartAGame();
    void abandonMatch();
    void nextMatch();

    // The scoreboard and the scoring keys (main_window_courtside.cpp)
    void createCourtsideMenus();
    void setUpCourtside();
    void showScoreboard(bool open);
    // Full screen on a screen other than the umpire's, else a normal window.
    void placeScoreboard();
    // The board is drawn again once the press being handled is done.
    void postBoardUpdate();
    void refreshScoreboard();
    void scoringKeyPressed(toolkit::ScoringAction action);
    void setScoringKeys();
    // A rally press from a button, a key or a click: ignored, with a flash of the court, when
    // it comes within the bounce guard's time of the one before.
    void rallyPressed(engine::Side side);

    // Rallies, judging and the views of the current record
    void rallyWon(engine::Side side);
    void undoRally();
    void undoLastRally();
    // Rally `rally` (1-based; out of range: the latest) offered for correction.
    void correctRally(int rally);
    void sheetRallyClicked(int game, int rally);
    QString rallyLine(int rally) const;
    // The correction item is open while a game has a rally to correct.
    void offerCorrection();
    // The court and the sheet after a rally or an undo, then the judgement's outcome.
    void showChange(const match::Change& change);
    void showRecord();
    void applyGameEnd(const engine::Judgement& judgement);
    void layOutScoreSheet();
    void showResults();

    SettingsStore::Intervals intervalLengths() const;
    void writeSettingsNow();

    void createMenu();
    void setTabOrder();
    // Makes the court and the game set-up, in the state the current step shows, once.
    void buildMatchPanels();
    // Once made: the court and the set-up as a new match leaves them; shown as a step shows them.
    void clearMatchPanels();
    void showMatchPanels(const StepPanels& shown);
    // The panels of the match's step are shown, the others hidden.
    void showStep();

    engine::LocalDateTime now() const;

    Environment environment_;
    QMenu* fileMenu_ = nullptr;
    QAction* saveScoreSheetAction_ = nullptr;
    QAction* saveSheetPdfAction_ = nullptr;
    QAction* printSheetAction_ = nullptr;
    QAction* pastMatchesAction_ = nullptr;
    QAction* exportMatchAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* undoLastRallyAction_ = nullptr;
    QAction* correctRallyAction_ = nullptr;
    QAction* editMatchInfoAction_ = nullptr;
    QMenu* optionMenu_ = nullptr;
    QAction* chooseRosterAction_ = nullptr;
    QAction* editRosterAction_ = nullptr;
    QAction* setIntervalsAction_ = nullptr;
    QMenu* scoringMenu_ = nullptr;
    QAction* scoring21Action_ = nullptr;
    QAction* scoring15Action_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* helpContentsAction_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* scoreboardAction_ = nullptr;
    QAction* scoringKeysAction_ = nullptr;
    QTimer* countdownTimer_ = nullptr;
    SettingsStore settings_;
    RosterFiles rosterFiles_;
    // The dialogs are made when first needed, not before the window's first paint; each is
    // kept from then on, so that it opens as the user left it.
    IntervalsDialog* intervalsDialog_ = nullptr;
    CorrectRallyDialog* correctRallyDialog_ = nullptr;
    MatchInfoDialog* matchInfoDialog_ = nullptr;
    SaveNamesDialog* saveNamesDialog_ = nullptr;
    RosterEditorDialog* rosterEditorDialog_ = nullptr;
    PastMatchesDialog* pastMatchesDialog_ = nullptr;
    std::vector<PastListed> pastMatches_;  // as the dialog lists them
    PlayerEntryPanel* entry_ = nullptr;
    GameSetupPanel* setup_ = nullptr;
    CourtView* court_ = nullptr;
    SummaryView* summaryView_ = nullptr;
    ScoreSheetView* sheetView_ = nullptr;
    match::MatchSession session_;
    // The presses of the match on the screen from its toss on, as its journal holds them.
    std::vector<journal::Entry> presses_;
    std::unique_ptr<MatchJournal> journal_;
    bool syncPosted_ = false;
    // The players the items of the server and receiver boxes stand for, in list order.
    std::vector<std::uint8_t> serverPlayers_;
    std::vector<std::uint8_t> receiverPlayers_;
    bool closingWithoutQuestion_ = false;
    // The typed names of this match have been offered to the roster: a match end taken back
    // and played again does not ask a second time.
    bool namesOffered_ = false;
    std::unique_ptr<ScoreboardWindow> scoreboard_;
    bool boardUpdatePosted_ = false;
    ScoringKeysDialog* scoringKeysDialog_ = nullptr;  // made when first needed
    toolkit::ScoringKeys scoringKeys_;
    // When the latest rally press was taken, by environment_.monotonicMs; none after an undo.
    std::optional<std::int64_t> lastRallyPressMs_;
};
