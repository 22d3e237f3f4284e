/*
 * Paints a label's text as a column of centred characters, from the top down.
 */
#include "app/toolkit/vertical_label.h"

#include <QPainter>

namespace toolkit {

void VerticalLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Needs a font sized in pixels: pixelSize() is -1 for one sized in points.
    const int step = font().pixelSize();
    int top = 0;
    for (const QChar c : text()) {
        painter.drawText(QRect(0, top, width(), step), Qt::AlignHCenter | Qt::AlignVCenter, QString(c));
        top += step;
    }
}

}  // namespace toolkit
