#pragma once
// The official record from the "記録" menu: an incident of a player (W F D R I S C O, キケン) in
// at most three actions, play resumed after an injury or a suspension, a shuttle change, a
// walkover at player entry and the toss's outcome. A suspension is shown on the court with the
// time since it began, and holds the rallies until play resumes.

#include "match/match_step.h"

#include <QObject>

class GameSetupFlow;
class IncidentDialog;
class MatchOnScreen;
class MatchPanels;
class PickDialog;
struct WindowEnvironment;
class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace match {
class MatchSession;
}  // namespace match

class OfficialRecord : public QObject {
    Q_OBJECT

public:
    // The menu and the dialogs belong to `window`.
    OfficialRecord(match::MatchSession& session, MatchOnScreen& match, MatchPanels& panels, GameSetupFlow& setup,
                   QWidget& window, const WindowEnvironment& environment, QObject* parent);

    QMenu* menu() const { return menu_; }
    QAction* recordIncidentAction() const { return recordIncidentAction_; }
    QAction* resumePlayAction() const { return resumePlayAction_; }
    QAction* changeShuttleAction() const { return changeShuttleAction_; }
    QAction* walkoverAction() const { return walkoverAction_; }
    QAction* tossChoiceAction() const { return tossChoiceAction_; }
    // Runs while play is suspended; its ticks come to suspensionTick().
    QTimer* suspensionTimer() const { return suspensionTimer_; }
    void suspensionTick();

    // The match changed (a press, an undo, the window drawn again): what can be recorded now,
    // and the suspension shown while it lasts.
    void matchChanged();

signals:
    // An incident, a retirement or a walkover ended the match: the names typed for it may be
    // offered to the roster.
    void typedNamesDue();

private:
    void recordIncident();
    void resumePlay();
    void changeShuttle();
    void recordWalkover();
    void recordTossChoice();
    // The window drawn again after a press of the record; `before` the step it was made at.
    void showRecorded(match::MatchStep before);
    void showSuspension();

    match::MatchSession& session_;
    MatchOnScreen& match_;
    MatchPanels& panels_;
    GameSetupFlow& setup_;
    QWidget& window_;
    const WindowEnvironment& environment_;
    QMenu* menu_ = nullptr;
    QAction* recordIncidentAction_ = nullptr;
    QAction* resumePlayAction_ = nullptr;
    QAction* changeShuttleAction_ = nullptr;
    QAction* walkoverAction_ = nullptr;
    QAction* tossChoiceAction_ = nullptr;
    QTimer* suspensionTimer_ = nullptr;
    IncidentDialog* incidentDialog_ = nullptr;  // made when first needed
    PickDialog* pickDialog_ = nullptr;
};
