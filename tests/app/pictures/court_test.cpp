/*
 * Pins the drawn court and the serve block to exact pixels. Rows and columns of the court are
 * sampled, and the full list of green or red positions on each is compared with the expected one,
 * so a pixel too many fails just as one too few does. The last test ties the two pictures
 * together: the block's size has to match the surface between the lines of each service court.
 * Changing a line's position therefore means changing the sampled lists, the sampled positions and
 * perhaps the block.
 */
#include "image_probe.h"

#include "pictures/court.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using probe::Is;
using probe::Join;
using probe::Span;

// Compared as whole values, alpha included, so a pixel of the right shade that is not fully opaque
// does not match.
const QRgb Surface = probe::Opaque(255, 255, 198);
const QRgb Green = probe::Opaque(0, 132, 0);
const QRgb Red = probe::Opaque(255, 0, 0);

class CourtPicture : public ::testing::Test {
protected:
    // Made anew for each test. A QPixmap needs the application object, so the picture cannot be a
    // namespace constant like the colours, which are set up before main.
    QImage court = probe::Pixels(pictures::Court());
};

TEST_F(CourtPicture, HoldsOnlyTheSurfaceTheLinesAndTheNet)
{
    // A 16-colour picture: a blurred line edge would show up as a fourth colour.
    ASSERT_EQ(court.size(), QSize(308, 140));
    const auto stray = probe::Find(court, court.rect(), [](QRgb pixel) {
        return pixel != Surface && pixel != Green && pixel != Red;
    });
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(stray.empty()) << "first stray pixel at " << stray.front().x() << ", "
                               << stray.front().y();
}

// One sampled row: the x positions expected to be green and those expected to be red, in rising
// order as ColumnsIn returns them.
struct Row {
    int y;
    std::vector<int> green;
    std::vector<int> red;
    const char* where;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row;
// otherwise the parameter is printed as raw bytes.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << "y " << row.y << ", " << row.where;
}

class CourtRows : public ::testing::TestWithParam<Row> {};

TEST_P(CourtRows, CrossesTheDesignedLinesAndNothingElse)
{
    const Row& row = GetParam();
    const QImage court = probe::Pixels(pictures::Court());
    EXPECT_EQ(probe::ColumnsIn(court, row.y, Is(Green)), row.green) << row.where;
    EXPECT_EQ(probe::ColumnsIn(court, row.y, Is(Red)), row.red) << row.where;
}

// Lines are two pixels thick, and the set mirrors about the net: x pairs with 307 - x, so 17 pairs
// with 290 and 109 with 198.
const std::vector<int> Uprights{0, 1, 17, 18, 108, 109, 198, 199, 289, 290, 306, 307};
const std::vector<int> NetColumns{153, 154};

// On boundary rows green runs from edge to edge except at 153 and 154, where the net lies over it.
// Rows 2, 68, 71 and 137 touch a horizontal line, so a line one pixel too thick shows there.
INSTANTIATE_TEST_SUITE_P(
    Court, CourtRows,
    ::testing::Values(
        Row{0, Join({Span(0, 152), Span(155, 307)}), NetColumns, "top boundary"},
        Row{1, Join({Span(0, 152), Span(155, 307)}), NetColumns, "top boundary"},
        Row{2, Uprights, NetColumns, "just inside the top boundary"},
        Row{11, Uprights, NetColumns, "where a singles side line would be"},
        Row{30, Uprights, NetColumns, "upper service courts"},
        Row{68, Uprights, NetColumns, "just above the centre line"},
        // The centre line ends at the short service lines: none between them.
        Row{69, Join({Span(0, 109), Span(198, 307)}), NetColumns, "centre line"},
        Row{70, Join({Span(0, 109), Span(198, 307)}), NetColumns, "centre line"},
        Row{71, Uprights, NetColumns, "just below the centre line"},
        Row{128, Uprights, NetColumns, "where a singles side line would be"},
        Row{137, Uprights, NetColumns, "just inside the bottom boundary"},
        Row{138, Join({Span(0, 152), Span(155, 307)}), NetColumns, "bottom boundary"},
        Row{139, Join({Span(0, 152), Span(155, 307)}), NetColumns, "bottom boundary"}),
    [](const ::testing::TestParamInfo<Row>& param) {
        // Becomes part of the test's name, so each y may be listed only once.
        return "y" + std::to_string(param.param.y);
    });

struct Column {
    int x;
    std::vector<int> green;
    const char* where;
};

void PrintTo(const Column& column, std::ostream* out)
{
    *out << "x " << column.x << ", " << column.where;
}

class CourtColumns : public ::testing::TestWithParam<Column> {};

// The sampled columns lie between the upright lines, so green appears only where horizontal lines
// cross, and red not at all.
TEST_P(CourtColumns, CrossesTheDesignedLinesAndNothingElse)
{
    const Column& column = GetParam();
    const QImage court = probe::Pixels(pictures::Court());
    EXPECT_EQ(probe::RowsIn(court, column.x, Is(Green)), column.green) << column.where;
    EXPECT_TRUE(probe::RowsIn(court, column.x, Is(Red)).empty()) << column.where;
}

// Symmetric about the middle: y pairs with 139 - y.
const std::vector<int> BoundaryAndCentre{0, 1, 69, 70, 138, 139};
const std::vector<int> BoundaryOnly{0, 1, 138, 139};

// Each x is right beside an upright line or the net, such as 16 before the line at 17 and 19 after
// the one at 18. A line moved or widened by one pixel would fill a sampled column.
INSTANTIATE_TEST_SUITE_P(
    Court, CourtColumns,
    ::testing::Values(Column{2, BoundaryAndCentre, "behind the long service line"},
                      Column{16, BoundaryAndCentre, "behind the long service line"},
                      Column{19, BoundaryAndCentre, "left service courts"},
                      Column{107, BoundaryAndCentre, "left service courts"},
                      Column{110, BoundaryOnly, "between short service line and net"},
                      Column{152, BoundaryOnly, "beside the net"},
                      Column{155, BoundaryOnly, "beside the net"},
                      Column{197, BoundaryOnly, "between net and short service line"},
                      Column{200, BoundaryAndCentre, "right service courts"},
                      Column{288, BoundaryAndCentre, "right service courts"},
                      Column{291, BoundaryAndCentre, "behind the long service line"},
                      Column{305, BoundaryAndCentre, "behind the long service line"}),
    [](const ::testing::TestParamInfo<Column>& param) {
        return "x" + std::to_string(param.param.x);
    });

TEST(CourtNet, IsRedFromEndToEnd)
{
    const QImage court = probe::Pixels(pictures::Court());
    for (const int x : {153, 154})
        EXPECT_EQ(probe::RowsIn(court, x, Is(Red)), Span(0, 139)) << "x " << x;
}

TEST(ServeBlock, IsOneServiceCourtOfPlainLightPink)
{
    const QImage block = probe::Pixels(pictures::ServeBlock());
    ASSERT_EQ(block.size(), QSize(89, 67));
    EXPECT_TRUE(probe::All(block, block.rect(), Is(probe::Opaque(255, 222, 222))));
}

TEST(ServeBlock, FillsEachServiceCourtOfTheCourtExactly)
{
    // Laid at a service court's inside corner, the block must cover all of the court's
    // surface there and hide none of its lines.
    const QImage court = probe::Pixels(pictures::Court());
    const QSize block = pictures::ServeBlock().size();
    for (const QPoint corner : {QPoint(19, 2), QPoint(19, 71), QPoint(200, 2), QPoint(200, 71)}) {
        // From corner 19, 2 the block covers x = 19 to 107 and y = 2 to 68, the 89 by 67 pixels
        // between the lines.
        const QRect inside(corner, block);
        // One pixel larger on each side, here x = 18 to 108 and y = 1 to 69. These outermost rows
        // and columns must be line all along, which shows that the block leaves no gap.
        const QRect around = inside.adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(probe::All(court, inside, Is(Surface))) << corner.x() << ", " << corner.y();
        for (const QRect& edge : {QRect(around.topLeft(), QSize(around.width(), 1)),
                                  QRect(around.bottomLeft(), QSize(around.width(), 1)),
                                  QRect(around.topLeft(), QSize(1, around.height())),
                                  QRect(around.topRight(), QSize(1, around.height()))})
            EXPECT_TRUE(probe::All(court, edge, Is(Green))) << corner.x() << ", " << corner.y();
    }
}

}  // namespace
