#pragma once
// What the umpire sets for a match beside its players: the interval lengths, the scoring
// system and the discipline (each chosen while the players are entered, fixed by the toss) and
// the court and officials ("試合情報"). Each is remembered in the settings file for the next
// match.

#include "engine/discipline.h"
#include "engine/scoring.h"
#include "match/match_step.h"

#include <QObject>

class IntervalsDialog;
class MatchInfoDialog;
class MatchPanels;
class SettingsStore;
struct WindowEnvironment;
class QAction;
class QMenu;
class QWidget;

namespace match {
class MatchSession;
}  // namespace match

class MatchOptions : public QObject {
    Q_OBJECT

public:
    // The dialogs and the scoring-system submenu belong to `window`.
    MatchOptions(match::MatchSession& session, MatchPanels& panels, SettingsStore& settings, QWidget& window,
                 const WindowEnvironment& environment, QObject* parent);

    QAction* setIntervalsAction() const { return setIntervalsAction_; }
    QAction* editMatchInfoAction() const { return editMatchInfoAction_; }
    // The exclusive items of the scoring-system submenu, open while the players are entered.
    QMenu* scoringMenu() const { return scoringMenu_; }
    QAction* scoring21Action() const { return scoring21Action_; }
    QAction* scoring15Action() const { return scoring15Action_; }
    // The exclusive items of the discipline submenu, open while the players are entered.
    QMenu* disciplineMenu() const { return disciplineMenu_; }
    QAction* doublesAction() const { return doublesAction_; }
    QAction* singlesAction() const { return singlesAction_; }

    // The scoring system shown as the settings hold it: ticked, and under the left pair.
    void showScoring();
    // The discipline likewise, beside the scoring system; singles enters two players.
    void showDiscipline();
    // Only while the players are entered, as the scoring system.
    void chooseDiscipline(engine::Discipline discipline);
    void stepShown(match::MatchStep step);

private:
    void setIntervals();
    // While the players are entered it is what the next match starts with; during a match it
    // is that match's, and the next one's too.
    void editMatchInfo();
    // Only while the players are entered: the toss fixes the system for the whole match.
    void chooseScoring(engine::ScoringSystem scoring);
    void writeSettingsNow();

    match::MatchSession& session_;
    MatchPanels& panels_;
    SettingsStore& settings_;
    QWidget& window_;
    const WindowEnvironment& environment_;
    QAction* setIntervalsAction_ = nullptr;
    QAction* editMatchInfoAction_ = nullptr;
    QMenu* scoringMenu_ = nullptr;
    QAction* scoring21Action_ = nullptr;
    QAction* scoring15Action_ = nullptr;
    QMenu* disciplineMenu_ = nullptr;
    QAction* doublesAction_ = nullptr;
    QAction* singlesAction_ = nullptr;
    // Made when first needed, and kept, so that each opens as the user left it.
    IntervalsDialog* intervalsDialog_ = nullptr;
    MatchInfoDialog* matchInfoDialog_ = nullptr;
};
