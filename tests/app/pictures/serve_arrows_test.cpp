/*
 * Checks the four serve arrow pictures by probing their pixels instead of comparing them with
 * stored images. Each parameter pairs a function that draws one picture with the corners of its
 * server and receiver, and the fixture turns that picture into a QImage afresh for each test. The
 * tests then search corner boxes and single pixel columns for the shaft, the open head, the
 * shuttlecock and the transparent ground. Boxes and columns are worked out from the designed width
 * and height, not from the image.
 */
#include "image_probe.h"

#include "pictures/serve_arrows.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

struct Arrow {
    const char* name;
    // A function rather than a finished picture, because parameters are built while tests are
    // registered and a QPixmap needs a running QGuiApplication.
    std::function<QPixmap()> draw;
    Corner server;
    Corner receiver;
};

void PrintTo(const Arrow& arrow, std::ostream* out)
{
    *out << arrow.name;
}

constexpr int Width = 154;
constexpr int Height = 48;

QRect CornerBox(Corner corner, QSize size)
{
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // A 12 x 8 box at BottomRight starts at (142, 40) and ends at the last pixel, (153, 47).
    return QRect(QPoint(left ? 0 : Width - size.width(), top ? 0 : Height - size.height()), size);
}

bool IsTop(Corner corner)
{
    return corner == Corner::TopLeft || corner == Corner::TopRight;
}

bool IsLeft(Corner corner)
{
    return corner == Corner::TopLeft || corner == Corner::BottomLeft;
}

// The two corners that lie off the diagonal of the arrow.
std::vector<Corner> OffDiagonal(const Arrow& arrow)
{
    std::vector<Corner> off;
    for (const Corner c :
         {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight})
        if (c != arrow.server && c != arrow.receiver)
            off.push_back(c);
    return off;
}

// Mean row of the cyan pixels of column x; -1 when there are none.
double CyanRow(const QImage& image, int x)
{
    const std::vector<int> rows = probe::RowsIn(image, x, probe::IsCyan);
    if (rows.empty())
        return -1;
    // The 0.0 makes the sum a double, so rows 20 to 23 give 21.5. A real mean is at least 0, which
    // keeps -1 free as the mark for "none".
    return std::accumulate(rows.begin(), rows.end(), 0.0) / static_cast<double>(rows.size());
}

class ServeArrows : public ::testing::TestWithParam<Arrow> {
protected:
    QImage image = probe::Pixels(GetParam().draw());
};

TEST_P(ServeArrows, HasTheDesignedSizeAndATransparentBackground)
{
    ASSERT_EQ(image.size(), QSize(Width, Height));
    EXPECT_TRUE(image.hasAlphaChannel());
    for (const Corner corner : OffDiagonal(GetParam()))
        EXPECT_TRUE(probe::All(image, CornerBox(corner, QSize(12, 8)), probe::IsTransparent));
    // Nothing is cut off at the edges.
    const auto drawn =
        probe::Find(image, image.rect(), [](QRgb pixel) { return qAlpha(pixel) > 64; });
    // Alpha up to 64 is not counted, so a faint antialiased fringe may reach the border. Stronger
    // pixels must stay within columns 1 to 152 and rows 1 to 46.
    for (const QPoint& p : drawn)
        EXPECT_TRUE(p.x() > 0 && p.y() > 0 && p.x() < Width - 1 && p.y() < Height - 1)
            << "drawn at the edge: " << p.x() << ", " << p.y();
    // Most of the picture must let the court show through.
    const auto clear = probe::Find(image, image.rect(), probe::IsTransparent);
    EXPECT_GT(clear.size(), static_cast<std::size_t>(Width * Height / 2));
}

TEST_P(ServeArrows, RunsCyanAcrossTheMiddleFromTheServersSideToTheReceivers)
{
    const Arrow& arrow = GetParam();
    const double middle = CyanRow(image, Width / 2);
    ASSERT_GE(middle, 0) << "no cyan in the middle column";
    EXPECT_NEAR(middle, Height / 2.0, 8.0);

    // A quarter of the way in from each side, the shaft is on that corner's half.
    const int serverX = IsLeft(arrow.server) ? Width / 4 : Width - Width / 4;
    const int receiverX = IsLeft(arrow.receiver) ? Width / 4 : Width - Width / 4;
    const double atServer = CyanRow(image, serverX);
    const double atReceiver = CyanRow(image, receiverX);
    // Needed before the half is compared: a missing shaft gives -1, which would pass as a row in
    // the top half.
    ASSERT_GE(atServer, 0);
    ASSERT_GE(atReceiver, 0);
    EXPECT_EQ(atServer < Height / 2.0, IsTop(arrow.server)) << "row " << atServer;
    EXPECT_EQ(atReceiver < Height / 2.0, IsTop(arrow.receiver)) << "row " << atReceiver;
}

TEST_P(ServeArrows, EndsInAHeadAtTheReceiversCornerAndStartsAtAShuttlecock)
{
    const Arrow& arrow = GetParam();
    const QRect receiverCorner = CornerBox(arrow.receiver, QSize(24, 20));
    const QRect serverCorner = CornerBox(arrow.server, QSize(24, 20));

    // An open head: its arms stand clear of the shaft, so some transparent pixel lies
    // between cyan above and cyan below it. A filled head or a bare line has none.
    ASSERT_TRUE(probe::Any(image, receiverCorner, probe::IsCyan));
    bool open = false;
    for (const QPoint& p : probe::Find(image, receiverCorner, probe::IsTransparent)) {
        const QRect above(p.x(), receiverCorner.top(), 1, p.y() - receiverCorner.top());
        // QRect::bottom() is the last row inside the box, so for p at row 5 of rows 0 to 19 the
        // strips are rows 0 to 4 and 6 to 19.
        const QRect below(p.x(), p.y() + 1, 1, receiverCorner.bottom() - p.y());
        if (probe::Any(image, above, probe::IsCyan) && probe::Any(image, below, probe::IsCyan))
            open = true;
    }
    EXPECT_TRUE(open) << "no open head at the receiver's corner";

    EXPECT_TRUE(probe::Any(image, serverCorner, probe::IsFeatherWhite)) << "no shuttlecock";
    EXPECT_FALSE(probe::Any(image, receiverCorner, probe::IsFeatherWhite));
    EXPECT_FALSE(probe::Any(image, serverCorner, probe::IsCyan))
        << "the arrow must start beside the shuttlecock, not under it";
}

// LF and RF share one diagonal, as do LB and RB, so the shaft's slope is the same within a pair;
// the head and shuttlecock test tells their directions apart.
INSTANTIATE_TEST_SUITE_P(
    Court, ServeArrows,
    ::testing::Values(Arrow{"LF", [] { return pictures::ServeArrows().lf; }, Corner::BottomLeft, Corner::TopRight},
                      Arrow{"LB", [] { return pictures::ServeArrows().lb; }, Corner::TopLeft, Corner::BottomRight},
                      Arrow{"RF", [] { return pictures::ServeArrows().rf; }, Corner::TopRight, Corner::BottomLeft},
                      Arrow{"RB", [] { return pictures::ServeArrows().rb; }, Corner::BottomRight, Corner::TopLeft}),
    [](const ::testing::TestParamInfo<Arrow>& param) { return std::string(param.param.name); });

}  // namespace
