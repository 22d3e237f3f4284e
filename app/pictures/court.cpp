#include "court.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace pictures {

namespace {

constexpr QColor Surface(255, 255, 198);
constexpr QColor Line(0, 132, 0);
constexpr QColor Net(255, 0, 0);

}  // namespace

QPixmap Court()
{
    constexpr int width = 308;
    constexpr int height = 140;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Surface);

    // Whole-pixel rectangles, no antialiasing: every line is exactly two pixels wide.
    QPainter painter(&image);
    const auto column = [&](int x, const QColor& colour) {
        painter.fillRect(x, 0, 2, height, colour);
    };
    column(0, Line);
    column(306, Line);
    painter.fillRect(0, 0, width, 2, Line);
    painter.fillRect(0, 138, width, 2, Line);
    column(17, Line);   // long service lines for doubles
    column(289, Line);
    column(108, Line);  // short service lines
    column(198, Line);
    // The centre line runs only from each back boundary to its short service line.
    painter.fillRect(0, 69, 110, 2, Line);
    painter.fillRect(198, 69, 110, 2, Line);
    column(153, Net);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap ServeBlock()
{
    QImage image(89, 67, QImage::Format_RGB32);
    image.fill(QColor(255, 222, 222));
    return QPixmap::fromImage(image);
}

}  // namespace pictures
