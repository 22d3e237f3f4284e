/*
 * Checks the button glyphs and the program icon by colour and rough shape instead of exact pixels,
 * since smoothed edges blend their colours. Each icon is asked for its pixmap at every size it
 * must support, and predicates on single pixels then tell strokes, feathers and clear background
 * apart.
 */
#include "image_probe.h"

#include "pictures/button_glyphs.h"
#include "pictures/program_icon.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The alpha limit leaves out the faint pixels of smoothed edges. No pixel can pass both this and
// IsGreen, as one needs red above 150 and the other below 80.
bool IsRed(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) > 150 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

bool IsGreen(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qGreen(pixel) > 100 && qRed(pixel) < 80;
}

struct Glyph {
    const char* name;
    // A function, not a finished icon, so the drawing happens inside the test body.
    std::function<QIcon()> draw;
    bool green;
    bool ring;  // the prohibition sign's circle
};

void PrintTo(const Glyph& glyph, std::ostream* out)
{
    *out << glyph.name;
}

class ButtonGlyphs : public ::testing::TestWithParam<Glyph> {};

TEST_P(ButtonGlyphs, AreDrawnForBothButtonSizesInTheirOwnColour)
{
    // Drawn at the size asked for, not scaled from another: a scaled glyph is blurred.
    const Glyph& glyph = GetParam();
    const QIcon icon = glyph.draw();
    for (const int size : {16, 18}) {
        SCOPED_TRACE(size);
        // QIcon::pixmap would shrink a larger picture without complaint, so the exact size must be
        // listed by the icon itself.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = probe::Pixels(icon.pixmap(size, size));
        ASSERT_EQ(image.size(), QSize(size, size));
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, size - 1)})
            EXPECT_TRUE(probe::IsTransparent(image.pixel(corner)));
        // Exactly one of the two colours may appear, the one the glyph is meant to have.
        EXPECT_EQ(probe::Any(image, image.rect(), IsGreen), glyph.green);
        EXPECT_EQ(probe::Any(image, image.rect(), IsRed), !glyph.green);
        // A ring passes through the top middle; the cross and the check mark leave it clear.
        const QRect topMiddle(size / 2 - 1, 1, 2, 2);
        // At size 16 the probe covers columns 7 and 8 of rows 1 and 2.
        EXPECT_EQ(probe::Any(image, topMiddle, IsRed), glyph.ring);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonGlyphs,
                         ::testing::Values(Glyph{"Ok", pictures::OkGlyph, true, false},
                                           Glyph{"No", pictures::NoGlyph, false, true},
                                           Glyph{"Abort", pictures::AbortGlyph, false, false}),
                         [](const ::testing::TestParamInfo<Glyph>& param) {
                             return std::string(param.param.name);
                         });

// The upper limit on red keeps out white and bright red.
bool IsDarkRed(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qRed(pixel) >= 100 && qRed(pixel) <= 200
        && qGreen(pixel) < 60 && qBlue(pixel) < 70;
}

TEST(ProgramIcon, ShowsADarkRedRacketAtEverySize)
{
    const QIcon icon = pictures::ProgramIcon();
    for (const int size : {16, 32, 48, 64, 128}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = probe::Pixels(icon.pixmap(size, size));
        ASSERT_EQ(image.size(), QSize(size, size));
        const auto racket = probe::Find(image, image.rect(), IsDarkRed);
        // Limits grow with the area: at size 16 more than 256 / 20 = 12 dark red pixels, and more
        // than 256 / 3 = 85 clear ones.
        EXPECT_GT(racket.size(), static_cast<std::size_t>(size * size / 20));
        const auto clear = probe::Find(image, image.rect(), probe::IsTransparent);
        EXPECT_GT(clear.size(), static_cast<std::size_t>(size * size / 3));
    }
}

TEST(ProgramIcon, HasAShuttlecockBesideTheRacket)
{
    const QImage image = probe::Pixels(pictures::ProgramIcon().pixmap(32, 32));
    // Feathers are white; the racket is red, so white pixels are the shuttlecock's.
    const auto feathers = probe::Find(image, image.rect(), probe::IsFeatherWhite);
    // With no feathers found, the loop below would check nothing and pass.
    ASSERT_GE(feathers.size(), 10u);
    // Looks at the pixel and its eight neighbours; Find clips the square at the picture's edge.
    for (const QPoint& p : feathers)
        EXPECT_TRUE(probe::Find(image, QRect(p.x() - 1, p.y() - 1, 3, 3), IsDarkRed).empty())
            << "shuttlecock touches the racket at " << p.x() << ", " << p.y();
}

}  // namespace
