#pragma once
// Where the main window opens.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left of a window of `frame` size (its frame included) centred in the screen's
// `available` area, but never above or left of it: on a screen smaller than the window the
// menu bar and the window's left edge stay reachable.
QPoint WindowTopLeft(const QSize& frame, const QRect& available);
