/*
 * Paints a small shuttlecock in three layers, skirt, feather lines, then cork, so that later
 * shapes cover the ends of earlier ones. Coordinates are fixed; position, angle and size come from
 * the transform the caller has already set on the painter.
 */
#include "shuttlecock.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

namespace pictures::detail {

namespace {

constexpr QColor Feather(255, 255, 255);
constexpr QColor FeatherLine(120, 120, 120);
constexpr QColor Cork(230, 196, 140);
constexpr QColor CorkBand(200, 40, 40);

}  // namespace

void DrawShuttlecock(QPainter& painter)
{
    // Pen and brush change below; saving them lets callers go on drawing with their own.
    painter.save();
    // The skirt flares out to a slightly rounded open end.
    QPainterPath skirt;
    skirt.moveTo(12, -3);
    skirt.lineTo(0, -6.5);
    skirt.quadTo(-1.6, 0, 0, 6.5);
    skirt.lineTo(12, 3);
    skirt.closeSubpath();
    painter.setPen(QPen(FeatherLine, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Feather);
    painter.drawPath(skirt);
    // Feather shafts fanning out from the cork, and the thread ring.
    painter.setPen(QPen(FeatherLine, 0.7));
    painter.drawLine(QPointF(12, -1), QPointF(-0.4, -2.8));
    painter.drawLine(QPointF(12, 1), QPointF(-0.4, 2.8));
    painter.drawLine(QPointF(7, -4.4), QPointF(7, 4.4));

    QPainterPath cork;
    cork.moveTo(12, -3.5);
    // Starts at the top and sweeps clockwise through the right edge, 8.5 + 8.5 = 17, which puts
    // the nose there.
    cork.arcTo(QRectF(8.5, -3.5, 8.5, 7), 90, -180);
    cork.closeSubpath();
    painter.setPen(QPen(FeatherLine, 1.0));
    painter.setBrush(Cork);
    painter.drawPath(cork);
    painter.setPen(QPen(CorkBand, 1.2));
    painter.drawLine(QPointF(12.6, -3.2), QPointF(12.6, 3.2));
    painter.restore();
}

}  // namespace pictures::detail
