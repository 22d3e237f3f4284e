/*
 * Pins the empty score table to exact pixels. The picture is two halves of 53 rows, one above the
 * other, with the same frame and columns but a different game-score column: three clear cells
 * above, one clear and two struck-out cells below. Rows are counted from the top of a half, so the
 * same expected numbers serve both. The score column is left out of the shared checks and tested
 * by itself for each half.
 */
#include "image_probe.h"

#include "pictures/score_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using probe::Join;
using probe::Span;

const QRgb White = probe::Opaque(255, 255, 255);
const QRgb Silver = probe::Opaque(192, 192, 192);

// The upper half covers y = 0 to 52 and the lower one y = 53 to 105.
struct Half {
    int top;
    const char* name;
};
constexpr Half Upper{0, "upper half"};
constexpr Half Lower{53, "lower half"};

// The game-score column's inside; the lower half strikes cells out there.
constexpr int ScoresLeft = 128;
// Both limits are inside the column: 128 to 176 is 49 pixels, between the rules at 127 and 177.
constexpr int ScoresRight = 176;

class ScoreTable : public ::testing::Test {
protected:
    QImage table = probe::Pixels(pictures::ScoreTable());

    // Silver rows of column x within one half, counted from the half's top.
    std::vector<int> SilverRows(int x, const Half& half) const
    {
        std::vector<int> rows;
        for (int dy = 0; dy < 53; ++dy)
            if (table.pixel(x, half.top + dy) == Silver)
                rows.push_back(dy);
        return rows;
    }

    // Silver columns of a row of one half, leaving the game-score column's inside out.
    std::vector<int> SilverColumnsBesideScores(int dy, const Half& half) const
    {
        std::vector<int> columns;
        // The strict comparisons keep the rules at 127 and 177 in the result.
        for (int x = 0; x < table.width(); ++x)
            if ((x < ScoresLeft || x > ScoresRight) && table.pixel(x, half.top + dy) == Silver)
                columns.push_back(x);
        return columns;
    }
};

TEST_F(ScoreTable, IsWhiteWithSharpSilverLinesOnly)
{
    ASSERT_EQ(table.size(), QSize(305, 106));
    const auto stray = probe::Find(table, table.rect(), [](QRgb pixel) {
        return pixel != White && pixel != Silver;
    });
    EXPECT_TRUE(stray.empty()) << "first stray pixel at " << stray.front().x() << ", "
                               << stray.front().y();
}

TEST_F(ScoreTable, BothHalvesHaveTheFrameTheColumnsAndTheTwoPlayerRows)
{
    // Mirrored about the middle: x pairs with 304 - x, so 102 pairs with 202.
    const std::vector<int> uprights{0, 102, 127, 177, 202, 304};
    for (const Half& half : {Upper, Lower}) {
        SCOPED_TRACE(half.name);
        EXPECT_EQ(probe::ColumnsIn(table, half.top, probe::Is(Silver)), Span(0, 304));
        EXPECT_EQ(probe::ColumnsIn(table, half.top + 52, probe::Is(Silver)), Span(0, 304));
        for (const int dy : {1, 10, 25, 27, 34, 36, 51})
            EXPECT_EQ(SilverColumnsBesideScores(dy, half), uprights) << "row " << dy;
        // The line between the two players crosses the name columns only. The games columns, 103
        // to 126 and 178 to 201, are open here, as one number stands for both rows.
        EXPECT_EQ(SilverColumnsBesideScores(26, half),
                  Join({Span(0, 102), {127, 177}, Span(202, 304)}));
        for (const int x : {1, 50, 101, 203, 250, 303})
            EXPECT_EQ(SilverRows(x, half), (std::vector<int>{0, 26, 52})) << "name column x " << x;
        for (const int x : {103, 115, 126, 178, 190, 201})
            EXPECT_EQ(SilverRows(x, half), (std::vector<int>{0, 52})) << "games column x " << x;
        for (const int x : {127, 177})
            EXPECT_EQ(probe::RowsIn(table, x, probe::Is(Silver)), Span(0, 105)) << "x " << x;
    }
}

TEST_F(ScoreTable, UpperHalfSplitsTheGameScoresIntoThreeClearCells)
{
    // The rules at 17 and 35 leave cells of 16, 17 and 16 rows: 1 to 16, 18 to 34 and 36 to 51.
    for (int x = ScoresLeft; x <= ScoresRight; ++x)
        EXPECT_EQ(SilverRows(x, Upper), (std::vector<int>{0, 17, 35, 52})) << "x " << x;
}

TEST_F(ScoreTable, LowerHalfKeepsTheFirstGameCellClear)
{
    const QRect game1(ScoresLeft, Lower.top + 1, ScoresRight - ScoresLeft + 1, 16);
    EXPECT_TRUE(probe::All(table, game1, probe::Is(White)));
    // The rules above games 2 and 3 run from 127 to 177 and do not reach into the columns beside
    // them.
    for (const int dy : {17, 35})
        EXPECT_EQ(probe::ColumnsIn(table, Lower.top + dy, probe::Is(Silver)),
                  Join({{0, 102}, Span(127, 177), {202, 304}}))
            << "row " << dy;
}

struct Cell {
    int top;     // first inside row, from the half's top
    int bottom;  // last inside row
    const char* name;
};

TEST_F(ScoreTable, LowerHalfStrikesGamesTwoAndThreeFromLowerLeftToUpperRight)
{
    // One silver pixel per column, climbing from the cell's bottom-left to its top-right.
    for (const Cell& cell : {Cell{18, 34, "game 2"}, Cell{36, 51, "game 3"}}) {
        SCOPED_TRACE(cell.name);
        // Starting at the bottom row lets the first column pass the comparison with its
        // predecessor.
        int previous = cell.bottom;
        for (int x = ScoresLeft; x <= ScoresRight; ++x) {
            std::vector<int> stroke;
            for (const int dy : SilverRows(x, Lower))
                if (dy >= cell.top && dy <= cell.bottom)
                    stroke.push_back(dy);
            // Exactly one pixel means an unbroken stroke one pixel thick; it also makes front()
            // valid below.
            ASSERT_EQ(stroke.size(), 1u) << "x " << x;
            // Equal rows are allowed: 49 columns climb only 17 rows in game 2, so about three
            // neighbouring columns share a row.
            EXPECT_LE(stroke.front(), previous) << "x " << x;
            previous = stroke.front();
            if (x == ScoresLeft) {
                EXPECT_EQ(stroke.front(), cell.bottom);
            }
            if (x == ScoresRight) {
                EXPECT_EQ(stroke.front(), cell.top);
            }
        }
    }
}

}  // namespace
