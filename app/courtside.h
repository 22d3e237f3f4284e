#pragma once
// Courtside: the scoreboard window for players and spectators, and the keys that score
// wherever the focus is (clickers, pedals, the keyboard) with the dialog that sets them.

#include "app/toolkit/scoring_keys.h"
#include "match/scoreboard.h"

#include <QObject>

#include <memory>
#include <vector>

class MatchOnScreen;
class MatchPanels;
class ScoreboardWindow;
class ScoringKeysDialog;
class SettingsStore;
struct WindowEnvironment;
class QAction;
class QWidget;

namespace match {
class MatchSession;
}  // namespace match

class Courtside : public QObject {
    Q_OBJECT

public:
    // `window` is the umpire's: the board opens beside or away from it, and the keys score
    // while it or the board has the focus.
    Courtside(const match::MatchSession& session, MatchOnScreen& match, MatchPanels& panels, SettingsStore& settings,
              QWidget& window, const WindowEnvironment& environment, QObject* parent);
    ~Courtside() override;

    // "表示 → スコアボード": the board, open while ticked.
    QAction* scoreboardAction() const { return scoreboardAction_; }
    // "オプション → キー設定".
    QAction* scoringKeysAction() const { return scoringKeysAction_; }

    // Once the settings are read: the keys they hold, and the board opened as it was left.
    void setUp();

    // The scoreboard window; null until it is first opened.
    ScoreboardWindow* scoreboard() const { return scoreboard_.get(); }
    // What the scoreboard shows of the match as it stands.
    match::Scoreboard scoreboardNow() const;
    const toolkit::ScoringKeys& scoringKeys() const { return scoringKeys_; }

    // The board is drawn again once the press being handled is done.
    void postBoardUpdate();
    // The program is closing: hidden, not closed, so that it opens again at the next start.
    void hideBoard();

protected:
    bool event(QEvent* event) override;
    // The scoring keys, seen before any control of the program gets them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showScoreboard(bool open);
    // Full screen on a screen other than the umpire's, else a normal window.
    void placeScoreboard();
    void refreshScoreboard();
    void scoringKeyPressed(toolkit::ScoringAction action);
    void setScoringKeys();
    void tellRefusedKeys(const std::vector<toolkit::RefusedKey>& refused) const;

    const match::MatchSession& session_;
    MatchOnScreen& match_;
    MatchPanels& panels_;
    SettingsStore& settings_;
    QWidget& window_;
    const WindowEnvironment& environment_;
    QAction* scoreboardAction_ = nullptr;
    QAction* scoringKeysAction_ = nullptr;
    std::unique_ptr<ScoreboardWindow> scoreboard_;
    bool boardUpdatePosted_ = false;
    ScoringKeysDialog* scoringKeysDialog_ = nullptr;  // made when first needed
    toolkit::ScoringKeys scoringKeys_;
};
