/*
 * Builds button icons from vector drawings. Each public function asks Render() for one kind; the
 * first request draws it with Draw() at four sizes, and later ones make a new icon from the kept
 * images. The cache is static and has no lock, and pixmaps need a running application, so calls
 * belong on the GUI thread.
 */
#include "button_glyphs.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace pictures {

namespace {

constexpr QColor CheckGreen(0, 150, 40);
constexpr QColor SignRed(215, 20, 20);

// The values index the cache in Render(), so a further kind needs a larger array there and a case
// in Draw().
enum class Glyph { Ok, No, Abort };

// Drawn on an 18-unit grid, scaled to the size asked for.
void Draw(QPainter& painter, Glyph glyph)
{
    switch (glyph) {
    case Glyph::Ok:
        painter.setPen(QPen(CheckGreen, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{} << QPointF(3.5, 9.5) << QPointF(7.5, 13.5)
                                         << QPointF(14.5, 4.5));
        break;
    case Glyph::No:
        painter.setPen(QPen(SignRed, 2.2));
        painter.drawEllipse(QPointF(9, 9), 6.6, 6.6);
        // The bar's ends lie 4.7 units from the centre both ways, about 6.65 along the diagonal,
        // so they meet the ring of radius 6.6.
        painter.drawLine(QPointF(4.3, 4.3), QPointF(13.7, 13.7));
        break;
    case Glyph::Abort:
        painter.setPen(QPen(SignRed, 2.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
        painter.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
        break;
    }
}

QIcon Render(Glyph glyph)
{
    // Drawn once per kind: several buttons show the same glyph, and every drawing costs
    // start-up time. Images, not pixmaps, so that the cache may outlive the application.
    static std::array<std::vector<QImage>, 3> drawn;
    std::vector<QImage>& images = drawn[static_cast<std::size_t>(glyph)];
    if (images.empty()) {
        for (const int size : {16, 18, 32, 36}) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // Pen widths scale too: at 36 pixels the factor is 2, and a stroke of 2.8 becomes 5.6.
            painter.scale(size / 18.0, size / 18.0);
            Draw(painter, glyph);
            painter.end();
            images.push_back(std::move(image));
        }
    }
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace

QIcon OkGlyph()
{
    return Render(Glyph::Ok);
}

QIcon NoGlyph()
{
    return Render(Glyph::No);
}

QIcon AbortGlyph()
{
    return Render(Glyph::Abort);
}

}  // namespace pictures
