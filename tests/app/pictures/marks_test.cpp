#include "image_probe.h"

#include "app/toolkit/fonts.h"
#include "pictures/marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

bool IsDark(QRgb pixel)
{
    return qAlpha(pixel) > 160 && qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool IsTealOrGreen(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qGreen(pixel) > 100 && qRed(pixel) < 60;
}

// Height of a triangle at column x: how many of its rows are filled there.
int FilledRows(const QImage& image, int x)
{
    return static_cast<int>(probe::RowsIn(image, x, IsTealOrGreen).size());
}

TEST(Brace, IsABlackRightCurlyBracePointingRightAtItsMiddle)
{
    const QImage brace = probe::Pixels(pictures::Brace());
    ASSERT_EQ(brace.size(), QSize(13, 29));
    // Ends at the left, top and bottom; the point at the right, halfway down.
    EXPECT_TRUE(probe::Any(brace, QRect(0, 0, 4, 3), IsDark)) << "top end";
    EXPECT_TRUE(probe::Any(brace, QRect(0, 26, 4, 3), IsDark)) << "bottom end";
    EXPECT_TRUE(probe::Any(brace, QRect(10, 13, 3, 3), IsDark)) << "point";
    for (const int y : {0, 7, 21, 28})
        EXPECT_TRUE(probe::All(brace, QRect(10, y, 3, 1), probe::IsTransparent)) << "row " << y;
    for (const int y : {7, 14, 21})
        EXPECT_TRUE(probe::All(brace, QRect(0, y, 3, 1), probe::IsTransparent)) << "row " << y;
    // Every row is crossed by the stroke: the brace is unbroken from end to end.
    for (int y = 0; y < brace.height(); ++y)
        EXPECT_TRUE(probe::Any(brace, QRect(0, y, brace.width(), 1), IsDark)) << "row " << y;
}

TEST(SwapEnds, HasATrianglePointingOutwardAtEachEndAndTheWordsBetween)
{
    toolkit::InstallFontSubstitutions();
    const QImage glyph = probe::Pixels(pictures::SwapEnds());
    ASSERT_EQ(glyph.size(), QSize(130, 20));
    for (const QPoint corner : {QPoint(0, 0), QPoint(129, 0), QPoint(0, 19), QPoint(129, 19)})
        EXPECT_TRUE(probe::IsTransparent(glyph.pixel(corner))) << corner.x() << ", " << corner.y();

    EXPECT_EQ(glyph.pixel(8, 10), probe::Opaque(0, 206, 156));
    EXPECT_EQ(glyph.pixel(121, 10), probe::Opaque(0, 206, 156));
    // The left one grows towards the text (points left), the right one the other way.
    EXPECT_LT(FilledRows(glyph, 4), FilledRows(glyph, 12));
    EXPECT_LT(FilledRows(glyph, 125), FilledRows(glyph, 117));

    // The words stand clear of both triangles, centred, not clipped at top or bottom.
    const auto text = probe::Find(glyph, glyph.rect(), IsDark);
    ASSERT_FALSE(text.empty());
    const auto [left, right] = std::minmax_element(
        text.begin(), text.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [top, bottom] = std::minmax_element(
        text.begin(), text.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    EXPECT_GT(left->x(), 16);
    EXPECT_LT(right->x(), 113);
    EXPECT_NEAR(left->x(), 129 - right->x(), 3);
    EXPECT_GT(top->y(), 0);
    EXPECT_LT(bottom->y(), 19);
    // Six full-width characters of a 12 to 15 pixel font.
    EXPECT_GE(right->x() - left->x(), 66);
    EXPECT_FALSE(probe::Any(glyph, QRect(left->x(), 0, right->x() - left->x(), 20), IsTealOrGreen));
}

TEST(LeftTriangle, IsASmallGreenTrianglePointingLeft)
{
    const QImage triangle = probe::Pixels(pictures::LeftTriangle());
    ASSERT_EQ(triangle.size(), QSize(16, 21));
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 20), QPoint(15, 20)})
        EXPECT_TRUE(probe::IsTransparent(triangle.pixel(corner)))
            << corner.x() << ", " << corner.y();
    const QRgb middle = triangle.pixel(9, 10);
    EXPECT_EQ(qAlpha(middle), 255);
    EXPECT_GT(qGreen(middle), 100);
    EXPECT_LT(qRed(middle), 60);
    EXPECT_LT(FilledRows(triangle, 4), FilledRows(triangle, 8));
    EXPECT_LT(FilledRows(triangle, 8), FilledRows(triangle, 12));
}

}  // namespace
