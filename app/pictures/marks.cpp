/*
 * Draws small pictures in code, each on a cleared image with an alpha channel that is turned into
 * a pixmap at the end. Triangles are given by the x of their upright side and of their tip, so the
 * order of the two decides which way they point. Pixmaps need a running application, so these
 * functions must be called after it exists.
 */
#include "marks.h"

#include "app/toolkit/fonts.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>

namespace pictures {

namespace {

constexpr QColor Teal(0, 206, 156);
constexpr QColor Green(0, 150, 0);

QImage Transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this fill stray colours would show around the
    // drawing.
    image.fill(Qt::transparent);
    return image;
}

// A triangle with its upright side on whole pixels, so that side stays sharp.
QPolygonF Triangle(double uprightX, double tipX, double top, double bottom)
{
    return QPolygonF{} << QPointF(uprightX, top) << QPointF(tipX, (top + bottom) / 2)
                       << QPointF(uprightX, bottom);
}

void FillTriangle(QPainter& painter, const QPolygonF& triangle, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
}

}  // namespace

QPixmap Brace()
{
    QImage image = Transparent(13, 29);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Upright parts on pixel centres, so they stay one sharp pixel wide.
    QPainterPath brace;
    brace.moveTo(1.0, 1.0);
    brace.cubicTo(4.5, 1.0, 6.5, 2.0, 6.5, 5.0);
    brace.lineTo(6.5, 10.5);
    // The point reaches (12, 14.5), halfway down the 29 pixels, and the lower half mirrors the
    // upper around it.
    brace.cubicTo(6.5, 13.0, 8.5, 14.5, 12.0, 14.5);
    brace.cubicTo(8.5, 14.5, 6.5, 16.0, 6.5, 18.5);
    brace.lineTo(6.5, 24.0);
    brace.cubicTo(6.5, 27.0, 4.5, 28.0, 1.0, 28.0);
    painter.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(brace);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap SwapEnds()
{
    constexpr int width = 130;
    constexpr int height = 20;
    QImage image = Transparent(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillTriangle(painter, Triangle(15, 2, 3, 17), Teal);
    // Mirrors the first triangle: its upright side is at x 115 and its tip at 128, leaving x 15 to
    // 115 for the words.
    FillTriangle(painter, Triangle(width - 15, width - 2, 3, 17), Teal);
    // Must follow the triangles: FillTriangle() leaves the painter without a pen, and the text
    // would not be drawn.
    painter.setPen(Qt::black);
    painter.setFont(toolkit::UiFont(14));
    painter.drawText(QRect(15, 0, width - 30, height), Qt::AlignCenter,
                     QStringLiteral("左右入れ替え"));
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap LeftTriangle()
{
    QImage image = Transparent(16, 21);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tip falls at y 10.5, the middle of the 21 pixels.
    FillTriangle(painter, Triangle(14, 2, 3, 18), Green);
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace pictures
