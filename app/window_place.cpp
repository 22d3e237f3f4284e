/*
 * Centres a frame, clamping left and top only, so an oversized one overflows right and below.
 */
#include "app/window_place.h"

#include <algorithm>

QPoint WindowTopLeft(const QSize& frame, const QRect& available)
{
    const QPoint centred = available.center() - QRect(QPoint(0, 0), frame).center();
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}
