#include "serve_arrows.h"

#include "shuttlecock.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

namespace pictures {

namespace {

constexpr int Width = 154;
constexpr int Height = 48;

constexpr QColor ArrowColour(0, 255, 255);
constexpr QColor ArrowEdge(0, 128, 140);  // keeps the cyan visible on the pale court

// Open head: a V whose arms trail back from the tip.
QPolygonF Head(const QLineF& shaft)
{
    constexpr double armLength = 13.0;
    constexpr double halfAngle = 35.0;
    QLineF arm = QLineF(shaft.p2(), shaft.p1()).unitVector();
    arm.setLength(armLength);
    QLineF left = arm;
    QLineF right = arm;
    left.setAngle(arm.angle() + halfAngle);
    right.setAngle(arm.angle() - halfAngle);
    return QPolygonF{} << left.p2() << shaft.p2() << right.p2();
}

// The arrow from the bottom-left corner to the top-right one; the others are its mirrors.
QImage BottomLeftToTopRight()
{
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF tail(5.5, 38.0);
    const QPointF tip(Width - 5.5, 9.5);
    const QLineF axis(tail, tip);

    painter.save();
    painter.translate(tail);
    painter.rotate(-axis.angle());
    painter.scale(1.2, 1.2);
    detail::DrawShuttlecock(painter);
    painter.restore();

    QLineF shaft = axis;
    shaft.setP1(axis.pointAt(25.0 / axis.length()));
    QPainterPath arrow;
    arrow.moveTo(shaft.p1());
    arrow.lineTo(shaft.p2());
    arrow.addPolygon(Head(shaft));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ArrowEdge, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    painter.setPen(QPen(ArrowColour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    painter.end();
    return image;
}

}  // namespace

ServeArrowSet ServeArrows()
{
    const QImage lf = BottomLeftToTopRight();
    return {QPixmap::fromImage(lf), QPixmap::fromImage(lf.mirrored(false, true)),
            // RF is LF turned half about: as after a change of ends
            QPixmap::fromImage(lf.mirrored(true, true)), QPixmap::fromImage(lf.mirrored(true, false))};
}

}  // namespace pictures
