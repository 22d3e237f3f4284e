#pragma once
// The panels of the main window's client area, and which of them each step of a match shows.
// The player entry, the summary and the score sheet are made with the window; the court and
// the game set-up, hidden until the toss or a resumed match, right after the window's first
// paint or when first asked for, whichever comes first.

#include "app/match_step.h"

#include <QObject>

class CourtView;
class GameSetupPanel;
class NextMatchPanel;
class PlayerEntryPanel;
class ScoreSheetView;
class SummaryView;
class QWidget;

namespace match {
class MatchSession;
}  // namespace match

class MatchPanels : public QObject {
    Q_OBJECT

public:
    // The designed client area below the menu bar.
    static constexpr int ClientWidth = 772;
    static constexpr int ClientHeight = 496;

    // The panels are made in `client`; the score sheet shows `session`'s sheet, which must
    // outlive them.
    MatchPanels(QWidget* client, const match::MatchSession& session, QObject* parent);

    PlayerEntryPanel* entry() const { return entry_; }
    SummaryView* summary() const { return summary_; }
    ScoreSheetView* sheet() const { return sheet_; }
    // The desk's next match, below the entry.
    NextMatchPanel* nextMatch() const { return next_; }
    // Made on the first call.
    GameSetupPanel* setup();
    CourtView* court();
    // Where the court is, or is to be, on the screen.
    QRect courtOnScreen() const;

    // Makes the court and the set-up, in the state the current step shows, once.
    void buildMatchPanels();
    // The panels of `step` shown, the others hidden; then stepShown().
    void showStep(MatchStep step);
    // Once made: the court and the set-up as a new match leaves them.
    void clearMatchPanels();

    // Enter: the focused button, or else the default button on show. Esc: the "試合中止" on
    // show, which asks first. Each returns whether a button was pressed.
    bool pressDefaultButton(QWidget* focused);
    bool pressAbandonButton();

signals:
    // The court and the set-up have just been made: their signals can be connected.
    void matchPanelsBuilt();
    // The panels of a step are shown: what follows the step (menu items) follows it.
    void stepShown(MatchStep step);

private:
    void showMatchPanels(const StepPanels& shown);
    void setTabOrder();

    QWidget* client_;
    const match::MatchSession& session_;
    SummaryView* summary_ = nullptr;
    ScoreSheetView* sheet_ = nullptr;
    PlayerEntryPanel* entry_ = nullptr;
    NextMatchPanel* next_ = nullptr;
    CourtView* court_ = nullptr;
    GameSetupPanel* setup_ = nullptr;
};
