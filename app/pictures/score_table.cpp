#include "score_table.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>

namespace pictures {

namespace {

constexpr int Width = 305;
constexpr int HalfHeight = 53;

// One half of the table, its top row at `top`. Lines are single pixels: drawn aliased, with
// a cosmetic pen, from pixel centre to pixel centre.
void DrawHalf(QPainter& painter, int top)
{
    const int bottom = top + HalfHeight - 1;
    const auto across = [&](int x1, int x2, int dy) {
        painter.drawLine(QPoint(x1, top + dy), QPoint(x2, top + dy));
    };
    const auto down = [&](int x) { painter.drawLine(QPoint(x, top), QPoint(x, bottom)); };

    across(0, Width - 1, 0);
    across(0, Width - 1, HalfHeight - 1);
    for (const int x : {0, 102, 127, 177, 202, Width - 1})
        down(x);
    across(0, 102, 26);  // the two players of each pair
    across(202, Width - 1, 26);
    across(127, 177, 17);  // games 1, 2 and 3
    across(127, 177, 35);
}

// Strikes a game-score cell out, from its lower-left to its upper-right inner pixel.
void StrikeOut(QPainter& painter, int top, int cellTop, int cellBottom)
{
    painter.drawLine(QPoint(128, top + cellBottom), QPoint(176, top + cellTop));
}

}  // namespace

QPixmap ScoreTable()
{
    QImage image(Width, 2 * HalfHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(192, 192, 192), 0));
    DrawHalf(painter, 0);
    DrawHalf(painter, HalfHeight);
    StrikeOut(painter, HalfHeight, 18, 34);  // game 2
    StrikeOut(painter, HalfHeight, 36, 51);  // game 3
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace pictures
