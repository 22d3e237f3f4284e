#pragma once
// The match on the screen: a fresh match, each game from its "ラブオールプレイ", every rally and
// "レット", the interval countdown, the game's and the match's end, abandoning it and the next
// match. Each handler asks the session, then tells each panel what to show; the whole window
// can also be drawn again from the match, as after a resume or a correction.

#include "engine/rally.h"
#include "journal/journal_entry.h"
#include "match/match_session.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

class GameSetupFlow;
class JournalKeeper;
class MatchPanels;
class SettingsStore;
struct WindowEnvironment;
class QTimer;

class MatchOnScreen : public QObject {
    Q_OBJECT

public:
    // Every press of `session` goes to `keeper`'s journal.
    MatchOnScreen(match::MatchSession& session, MatchPanels& panels, GameSetupFlow& setup, JournalKeeper& keeper,
                  SettingsStore& settings, const WindowEnvironment& environment, QObject* parent);

    // Runs while an interval is counted down; its ticks come to countdownTick().
    QTimer* countdownTimer() const { return countdownTimer_; }

    // A fresh match, the players to be entered.
    void startAMatch();
    void loveAllPlay();
    // "試合中止": after a question, a fresh match.
    void abandonMatch();
    void nextMatch();

    // A rally press from a button, a key or a click: ignored, with a flash of the court, when
    // it comes within the bounce guard's time of the one before, of "ラブオールプレイ" or of a
    // question's answer.
    void rallyPressed(engine::Side side);
    // A question was answered: an Enter or a click on the heels of the one that answered it is
    // a bounce too.
    void questionAnswered();
    // "レット": the latest rally of the game taken back. Leaves a running countdown alone, and
    // the end-change notice unless it took the change back.
    void undoRally();
    // One second of the running countdown.
    void countdownTick();
    void stopCountdown();
    // A countdown of a match rebuilt from its presses goes on with the time the clock left.
    void resumeCountdownByClock();

    // The whole window drawn from the match, as after its latest press.
    void showWholeMatch();
    // A match rebuilt from its journal takes the place of the one on the screen.
    void resume(const match::MatchSession& resumed, std::vector<journal::Entry> presses);

signals:
    // A fresh match is on the screen: its players are to be entered.
    void freshMatch();
    // A game has begun, or a match under way was drawn again: the roster is fixed.
    void matchUnderway();
    // The match ended or is being abandoned: the names typed for it may be offered to the roster.
    void typedNamesDue();
    // The court shows the latest record of the game.
    void recordShown();
    // What the match shows changed beyond its presses (a fresh match, a countdown's second, the
    // window drawn again): whatever follows the match follows it.
    void changed();
    // A match rebuilt from its journal is on the screen, drawn from its presses.
    void matchResumed();
    // A second of the interval countdown was shown.
    void countdownTicked();

private:
    void rallyWon(engine::Side side);
    void startAGame();
    // The court and the sheet after a rally or an undo, then the judgement's outcome.
    void showChange(const match::Change& change);
    void showRecord();
    void applyGameEnd(const engine::Judgement& judgement);
    void layOutScoreSheet();
    void showResults();

    match::MatchSession& session_;
    MatchPanels& panels_;
    GameSetupFlow& setup_;
    JournalKeeper& keeper_;
    SettingsStore& settings_;
    const WindowEnvironment& environment_;
    QTimer* countdownTimer_ = nullptr;
    // When the latest rally press (or "ラブオールプレイ") was taken, by the monotonic clock;
    // none after an undo.
    std::optional<std::int64_t> lastRallyPressMs_;
};
