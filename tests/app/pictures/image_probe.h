#pragma once
// Reading pictures back pixel by pixel, in unpremultiplied ARGB.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRgb>

#include <functional>
#include <vector>

namespace probe {

inline QImage Pixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

inline QRgb Opaque(int r, int g, int b)
{
    return qRgba(r, g, b, 255);
}

inline bool IsTransparent(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

// Feathers of a shuttlecock; nothing else in these pictures is white.
inline bool IsFeatherWhite(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qRed(pixel) > 230 && qGreen(pixel) > 230
        && qBlue(pixel) > 230;
}

inline bool IsCyan(QRgb pixel)
{
    return pixel == Opaque(0, 255, 255);
}

// Every pixel of `area` (clipped to the image) that satisfies `test`, row by row.
inline std::vector<QPoint> Find(const QImage& image, const QRect& area,
                                const std::function<bool(QRgb)>& test)
{
    std::vector<QPoint> found;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (test(image.pixel(x, y)))
                found.emplace_back(x, y);
    return found;
}

inline bool Any(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    return !Find(image, area, test).empty();
}

inline bool All(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    return Find(image, area, test).size()
        == static_cast<std::size_t>((area & image.rect()).width() * (area & image.rect()).height());
}

// The rows of column x whose pixel satisfies `test`.
inline std::vector<int> RowsIn(const QImage& image, int x, const std::function<bool(QRgb)>& test)
{
    std::vector<int> rows;
    for (const QPoint& p : Find(image, QRect(x, 0, 1, image.height()), test))
        rows.push_back(p.y());
    return rows;
}

// The columns of row y whose pixel satisfies `test`.
inline std::vector<int> ColumnsIn(const QImage& image, int y,
                                  const std::function<bool(QRgb)>& test)
{
    std::vector<int> columns;
    for (const QPoint& p : Find(image, QRect(0, y, image.width(), 1), test))
        columns.push_back(p.x());
    return columns;
}

inline std::function<bool(QRgb)> Is(QRgb colour)
{
    return [colour](QRgb pixel) { return pixel == colour; };
}

// Inclusive run a..b, for expected sets of rows or columns.
inline std::vector<int> Span(int a, int b)
{
    std::vector<int> run;
    for (int i = a; i <= b; ++i)
        run.push_back(i);
    return run;
}

inline std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

}  // namespace probe
