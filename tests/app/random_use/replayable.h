#pragma once
// What keeps a random run replayable from its seed: timer events from the run alone, controls
// taken in a fixed order, no double-click time, beeps counted instead of sounded.

#include "app/toolkit/beep.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QRect>
#include <QStyleHints>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace randomuse {

// Ticks come from the run alone, so that a seed replays the same on a fast or a slow machine.
class TimerEventSwallower final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// Controls in the order of their place in the window, top to bottom, left to right: a seed then
// picks the same actions however the window makes and parents its widgets.
template <typename Widget>
std::vector<Widget*> InPlaceOrder(QWidget* window, QList<Widget*> widgets)
{
    const auto place = [window](const QWidget* w) {
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        return std::make_tuple(r.top(), r.left(), r.height(), r.width());
    };
    std::vector<Widget*> ordered(widgets.begin(), widgets.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    return ordered;
}

// A user can click only what is shown and not covered by another control.
inline bool Reachable(QWidget* window, QWidget* widget)
{
    const QWidget* at = window->childAt(widget->mapTo(window, widget->rect().center()));
    return at == widget || (at != nullptr && widget->isAncestorOf(at));
}

// The roster editor opens the editor of a clicked current cell once the double-click time has
// passed. With no such time it opens at the next turn of the event loop, the same in every
// run, and not at whatever later action the wall clock happens to reach it.
class NoDoubleClickTime {
public:
    NoDoubleClickTime() : previous_(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    }
    ~NoDoubleClickTime() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(previous_); }
    NoDoubleClickTime(const NoDoubleClickTime&) = delete;
    NoDoubleClickTime& operator=(const NoDoubleClickTime&) = delete;

private:
    int previous_;
};

class BeepCounter {
public:
    BeepCounter() : previous_(toolkit::ReplaceBeep([this] { ++count; })) {}
    ~BeepCounter() { toolkit::ReplaceBeep(previous_); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    long long count = 0;

private:
    toolkit::BeepSound previous_;
};

}  // namespace randomuse
