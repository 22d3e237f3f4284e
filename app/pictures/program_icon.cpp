#include "program_icon.h"

#include "shuttlecock.h"

#include <QColor>
#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace pictures {

namespace {

constexpr QColor Frame(160, 16, 32);
constexpr QColor FrameEdge(80, 0, 10);
constexpr QColor Strings(235, 235, 235);
constexpr QColor Grip(60, 10, 16);

// The racket upright, head up, in a 128-unit box: head centre (0, -30), butt at y 60.
// `pixel` is the size of one pixel in those units: below 32 pixels the strings and the dark
// edge are left out and the frame is thickened, or the racket would fade to a pink smudge.
void DrawRacket(QPainter& painter, double pixel)
{
    const bool detailed = pixel <= 4.0;
    const QRectF head(-25, -62, 50, 64);
    QPainterPath inside;
    inside.addEllipse(head);
    if (detailed) {
        painter.save();
        painter.setClipPath(inside);
        painter.setPen(QPen(Strings, 1.6));
        for (double x = head.left() + 6; x < head.right(); x += 7)
            painter.drawLine(QPointF(x, head.top()), QPointF(x, head.bottom()));
        for (double y = head.top() + 6; y < head.bottom(); y += 7)
            painter.drawLine(QPointF(head.left(), y), QPointF(head.right(), y));
        painter.restore();
    }

    // Throat and shaft as one stroke, under the head's rim.
    QPainterPath throat;
    throat.moveTo(-13, -4);
    throat.quadTo(-2, 4, 0, 14);
    throat.quadTo(2, 4, 13, -4);
    throat.moveTo(0, 12);
    throat.lineTo(0, 32);
    painter.setBrush(Qt::NoBrush);
    if (detailed) {
        painter.setPen(QPen(FrameEdge, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(throat);
        painter.drawEllipse(head);
    }
    const double frameWidth = detailed ? 5.0 : 1.6 * pixel;
    painter.setPen(QPen(Frame, frameWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(throat);
    painter.drawEllipse(head);

    painter.setPen(QPen(FrameEdge, 1.5));
    painter.setBrush(Grip);
    painter.drawRoundedRect(QRectF(-6, 30, 12, 32), 4, 4);
    painter.setPen(QPen(Frame, 1.5));
    for (double y = 36; y < 60; y += 6)
        painter.drawLine(QPointF(-5, y + 2), QPointF(5, y - 2));
}

}  // namespace

QImage ProgramIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 128.0, size / 128.0);

    painter.save();
    painter.translate(54, 66);
    painter.rotate(-35);
    DrawRacket(painter, 128.0 / size);
    painter.restore();

    // Beside the head, dropping cork first.
    painter.save();
    painter.translate(104, 12);
    painter.rotate(115);
    painter.scale(2.7, 2.7);
    detail::DrawShuttlecock(painter);
    painter.restore();
    painter.end();
    return image;
}

namespace {

// Draws the sizes when the icon's pixels are first asked for: a window system may never ask,
// and drawing all five is a noticeable part of start-up before the first paint.
class DrawnOnFirstUse final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new DrawnOnFirstUse(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : ProgramIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& drawn()
    {
        if (drawn_.isNull()) {
            for (const int size : ProgramIconSizes)
                drawn_.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
        }
        return drawn_;
    }

    QIcon drawn_;
};

}  // namespace

QIcon ProgramIcon() { return QIcon(new DrawnOnFirstUse); }

}  // namespace pictures
