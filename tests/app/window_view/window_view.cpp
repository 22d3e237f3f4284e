/*
 * Writes a test window out as plain text, one line for each thing it reports. ViewOf starts with
 * the step, then takes the visible widgets from ShownWidgets in screen order and formats the ones
 * it recognises through Line. The menu actions, the countdown's state and the score sheet's cells
 * follow in a fixed order. The window is only read, so the text describes the moment of the call.
 */
#include "window_view.h"

#include "tests/support/test_window.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace windowview {

namespace {

// The widgets shown to the umpire, in their place on the screen (top to bottom, left to right).
std::vector<const QWidget*> ShownWidgets(const TestWindow& window)
{
    std::vector<const QWidget*> shown;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // findChildren also returns child dialogs and popups with their contents; the window()
        // test drops them. isVisibleTo ignores whether the window itself is on the screen.
        if (w->isVisibleTo(&window) && w->window() == &window)
            shown.push_back(w);
    }
    // The pair puts y first: a widget at x 200, y 10 comes before one at x 0, y 40.
    const auto place = [&](const QWidget* w) { const QPoint p = w->mapTo(&window, QPoint(0, 0)); return std::pair(p.y(), p.x()); };
    // A container and the child in its top left corner share a place; the stable sort keeps them
    // in the order findChildren gave.
    std::stable_sort(shown.begin(), shown.end(), [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    return shown;
}

std::string Line(const QWidget* w, const QString& what)
{
    const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
    // The text goes in last, so a "%1" within a caption is not taken for a place marker. A
    // disabled button might read: 12,40 80x24 (disabled) button "OK".
    return (QStringLiteral("%1,%2 %3x%4 %5%6")
                .arg(p.x())
                .arg(p.y())
                .arg(w->width())
                .arg(w->height())
                .arg(w->isEnabled() ? QString() : QStringLiteral("(disabled) "))
                .arg(what))
               .toStdString()
        + "\n";
}

}  // namespace

std::string ViewOf(const TestWindow& window, std::initializer_list<const QObject*> leaveOut)
{
    // Compares pointers, so leaving out a container does not leave out its children, which are
    // listed on their own.
    const auto left = [&](const QObject* o) { return std::find(leaveOut.begin(), leaveOut.end(), o) != leaveOut.end(); };
    std::string view = "step " + std::string(StepName(window.step())) + "\n";
    for (const QWidget* w : ShownWidgets(window)) {
        if (left(w))
            continue;
        if (const auto* box = qobject_cast<const toolkit::ComboBox*>(w)) {
            // Which item a box has picked shows only where it can still be used.
            view += Line(w, QStringLiteral("box \"") + QString::fromStdString(box->Text()) + QStringLiteral("\"")
                                + (box->isEnabled() ? QStringLiteral(" item %1").arg(box->ItemIndex()) : QString()));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            view += Line(w, QStringLiteral("button \"") + button->text() + QStringLiteral("\"")
                                + (button->isCheckable() ? (button->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off")) : QString()));
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            // An empty label shows nothing, whether it is hidden or not.
            if (label->text().isEmpty() && label->pixmap().isNull())
                continue;
            view += Line(w, QStringLiteral("label \"") + label->text() + QStringLiteral("\""));
        } else if (const auto* panel = dynamic_cast<const toolkit::Panel*>(w); panel && !panel->caption().isEmpty()) {
            view += Line(w, QStringLiteral("panel \"") + panel->caption() + QStringLiteral("\""));
        }
    }
    // Actions are not widgets, so the loop above cannot find them.
    for (const QAction* action : {window.saveScoreSheetAction(), window.chooseRosterAction(), window.editRosterAction(),
                                  window.setIntervalsAction(), window.scoring21Action(), window.scoring15Action()}) {
        if (left(action))
            continue;
        view += "menu " + action->text().toStdString() + (action->isEnabled() ? " enabled" : " disabled")
            + (action->isChecked() ? " ticked" : "") + "\n";
    }
    view += std::string("countdown ") + (window.countdownTimer()->isActive() ? "running" : "stopped") + "\n";
    // Each cell adds its space even when empty, so an empty cell shows as a doubled or trailing
    // space and later columns keep their count.
    for (int row = 0; row < sheet::RowCount; ++row) {
        view += "sheet " + std::to_string(row) + ":";
        for (int column = 0; column < sheet::ColumnCount; ++column)
            view += " " + window.sheet().Cell(column, row);
        view += "\n";
    }
    return view;
}

}  // namespace windowview
