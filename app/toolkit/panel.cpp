/*
 * Paints a plain coloured panel by hand: the outer bevel, then the inner one in the rectangle the
 * outer left, then the caption on top. The fill is not drawn here: Qt lays down the palette's
 * Window colour before paintEvent, and setColor changes that colour.
 */
#include "app/toolkit/panel.h"

#include <QPainter>
#include <QPalette>

namespace toolkit {

namespace {

// Draws one bevel inside `rect` and returns the rectangle left inside it.
QRect drawBevel(QPainter& painter, QRect rect, Panel::Bevel bevel, int width, const QPalette& palette)
{
    // The rectangle comes back whole, so an inner bevel then sits on the panel's very edge.
    if (bevel == Panel::Bevel::None)
        return rect;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = bevel == Panel::Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Panel::Bevel::Raised ? dark : light;
    // One ring per pixel of width, each 1 px further in: a 10 x 10 rectangle with width 2 leaves 6
    // x 6.
    for (int i = 0; i < width; ++i) {
        painter.setPen(topLeft);
        // These lines stop a pixel short, as the top right and bottom left corners belong to the
        // other colour.
        painter.drawLine(rect.topLeft(), rect.topRight() - QPoint(1, 0));
        painter.drawLine(rect.topLeft(), rect.bottomLeft() - QPoint(0, 1));
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

}  // namespace

Panel::Panel(QWidget* parent, Bevel outer, Bevel inner, int bevelWidth)
    : QWidget(parent), outer_(outer), inner_(inner), bevelWidth_(bevelWidth)
{
    // Without this the Window colour would not be filled in and setColor would have no visible
    // effect.
    setAutoFillBackground(true);
}

void Panel::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void Panel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = drawBevel(painter, rect(), outer_, bevelWidth_, palette());
    drawBevel(painter, inside, inner_, 1, palette());
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        // Centred in the full rectangle, so the bevels do not shift the caption.
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

}  // namespace toolkit
