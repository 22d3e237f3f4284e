#pragma once
// Mistakes mended from the "編集" menu: "直前のラリーを取り消す" ("レット" during a game; between
// games and at the match's end, the rally that ended the game) and "ラリーを訂正", a rally of the
// game being played won by the other pair or not played, also offered by a click on the rally's
// column in the score sheet.

#include "match/match_step.h"

#include <QObject>
#include <QString>

class CorrectRallyDialog;
class MatchOnScreen;
class MatchPanels;
struct WindowEnvironment;
class QAction;
class QWidget;

namespace match {
class MatchSession;
}  // namespace match

class Mending : public QObject {
    Q_OBJECT

public:
    // The correction dialog belongs to `window`.
    Mending(match::MatchSession& session, MatchOnScreen& match, MatchPanels& panels, QWidget& window,
            const WindowEnvironment& environment, QObject* parent);

    QAction* undoLastRallyAction() const { return undoLastRallyAction_; }
    QAction* correctRallyAction() const { return correctRallyAction_; }

    // What can be mended at `step`.
    void stepShown(match::MatchStep step);
    // The latest record shown: a game with a rally has one to correct.
    void offerCorrection();
    // A click in the block of game `game` on the column a game without marks gives rally `rally`:
    // with marks, the rally written there (a mark's column offers nothing).
    void sheetRallyClicked(int game, int rally);

signals:
    // A correction ended the match: the names typed for it may be offered to the roster.
    void typedNamesDue();
    // A walkover was taken back: the match is at its toss again, its roster still open.
    void tossReopened();

private:
    void undoLastRally();
    // Rally `rally` (1-based; out of range: the latest) offered for correction.
    void correctRally(int rally);
    QString rallyLine(int rally) const;

    match::MatchSession& session_;
    MatchOnScreen& match_;
    MatchPanels& panels_;
    QWidget& window_;
    const WindowEnvironment& environment_;
    QAction* undoLastRallyAction_ = nullptr;
    QAction* correctRallyAction_ = nullptr;
    CorrectRallyDialog* correctRallyDialog_ = nullptr;  // made when first needed
};
