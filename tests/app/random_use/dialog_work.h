#pragma once
// The program's own dialogs worked at random through their real controls, as they are shown
// during the run; each ends with one of the ways a user closes it (or is closed by the caller).
// Keys go to the widget meant, not to the focus: offscreen, a dialog shown a second time is
// not made active again.

#include "dice.h"

#include <QString>

#include <Qt>

class CorrectRallyDialog;
class IncidentDialog;
class PickDialog;
class IntervalsDialog;
class MatchInfoDialog;
class QWidget;
class SaveNamesDialog;
class RosterEditorDialog;

namespace randomuse {

// Lets the widgets finish what they postpone (layout, deferred deletes, closed editors).
void Settle();
// Key by key, as typed (keyClicks asserts on Japanese). `widget` must be enabled.
void Type(QWidget* widget, const QString& text);
void Key(QWidget* widget, Qt::Key key);
// Where a key pressed now would go in `window`: its focus widget when that can take it.
QWidget* KeyTarget(QWidget* window);

void WorkIntervals(IntervalsDialog& dialog, Dice& dice, Journal& journal);
void WorkSaveNames(SaveNamesDialog& dialog, Dice& dice, Journal& journal);
void WorkCorrectRally(CorrectRallyDialog& dialog, Dice& dice, Journal& journal);
void WorkMatchInfo(MatchInfoDialog& dialog, Dice& dice, Journal& journal);
void WorkRosterEditor(RosterEditorDialog& dialog, Dice& dice, Journal& journal);
// An incident: mostly the cards and calls, seldom one that ends the match.
void WorkIncident(IncidentDialog& dialog, Dice& dice, Journal& journal);
void WorkPick(PickDialog& dialog, Dice& dice, Journal& journal);

}  // namespace randomuse
