/*
 * Checks the pixel arithmetic behind the drawn sheet, without a window. MakeSheetGeometry turns
 * the widest name and the line height into row and column positions, and the same geometry maps a
 * pixel back to its cell. Its width feeds the scroll bar layout, whose maximum in turn limits how
 * far the view moves after a rally. Most expected values are for a 60-pixel name and a 12-pixel
 * line.
 */
#include "sheet/sheet_geometry.h"

#include "sheet/score_sheet.h"

#include <gtest/gtest.h>

namespace {

// Twelve player rows of 16 pixels, two separators of 1 and a 1-pixel rule after each of the 14
// rows make 192 + 2 + 14 = 208.
TEST(SheetGeometry, TheDesignedTwelvePixelLineGivesSixteenPixelRowsAndA208PixelSheet)
{
    // IPAPGothic's 12-pixel line measures 13: the caller passes 12, or the sheet grows to 220
    // pixels and slides up under the summary panel.
    const sheet::SheetGeometry g = sheet::MakeSheetGeometry(60, 12);
    EXPECT_EQ(g.RowHeight(0), 16);
    EXPECT_EQ(g.RowHeight(13), 16);
    EXPECT_EQ(g.RowHeight(4), 1);
    EXPECT_EQ(g.RowHeight(9), 1);
    // Four rows of 16 + 1 pixels end at 68. The separator and its rule take two more, so game 2
    // starts at 70.
    EXPECT_EQ(g.RowTop(4), 68);
    EXPECT_EQ(g.RowTop(5), 70);
    EXPECT_EQ(g.RowTop(10), 140);
    EXPECT_EQ(g.Height(), 208);
    EXPECT_EQ(sheet::SheetPanelTop(496, g.Height()), 264);
}

TEST(SheetGeometry, NameColumnIsTheWidestNamePlusFourAndTheOthersFourteen)
{
    const sheet::SheetGeometry g = sheet::MakeSheetGeometry(60, 12);
    EXPECT_EQ(g.ColumnWidth(0), 64);
    EXPECT_EQ(g.ColumnWidth(1), 14);
    EXPECT_EQ(g.ColumnWidth(63), 14);
    EXPECT_EQ(g.ColumnLeft(0), 0);
    EXPECT_EQ(g.ColumnLeft(1), 65);
    EXPECT_EQ(g.ColumnLeft(2), 80);
    // Column 0 with its rule takes 65 pixels and the others 15 each: 65 + 62 * 15 = 995.
    EXPECT_EQ(g.ColumnLeft(63), 995);
    EXPECT_EQ(g.Width(), 64 + 946);
}

TEST(SheetGeometry, APixelFindsItsCellWithTheRuleAfterItAndNothingOutside)
{
    const sheet::SheetGeometry g = sheet::MakeSheetGeometry(60, 12);
    struct Hit {
        int at;
        int index;
    };
    // A rule belongs to the column on its left. Column 0 covers pixels 0 to 63 and its rule is
    // pixel 64; pixel 1009 is the rule after column 63, and 1010 is already outside.
    for (const Hit h : {Hit{-1, -1}, Hit{0, 0}, Hit{64, 0}, Hit{65, 1}, Hit{79, 1}, Hit{80, 2}, Hit{1009, 63},
                        Hit{1010, -1}}) {
        EXPECT_EQ(g.ColumnAt(h.at), h.index) << h.at;
    }
    // 16-pixel rows with their 1-pixel rules, and the 1-pixel separators 4 and 9.
    for (const Hit h : {Hit{-1, -1}, Hit{0, 0}, Hit{16, 0}, Hit{17, 1}, Hit{67, 3}, Hit{68, 4}, Hit{69, 4},
                        Hit{70, 5}, Hit{139, 9}, Hit{140, 10}, Hit{207, 13}, Hit{208, -1}}) {
        EXPECT_EQ(g.RowAt(h.at), h.index) << h.at;
    }
}

TEST(SheetGeometry, NamesGetRoomUpToA160PixelColumn)
{
    // A pasted page of text as a name made column 0 thousands of pixels wide.
    struct Case {
        int widestName;
        int column;
    };
    // The column is the name plus 4, so the limit is met at a name of 156 pixels. NameRoom does
    // the limiting, and a caller that skips it gets the full width.
    const Case cases[] = {{1, 5}, {60, 64}, {155, 159}, {156, 160}, {157, 160}, {12000, 160}};
    for (const Case& c : cases)
        EXPECT_EQ(sheet::MakeSheetGeometry(sheet::NameRoom(c.widestName), 12).ColumnWidth(0), c.column)
            << c.widestName;
}

TEST(SheetGeometry, ScrollBarCoversTheWidthBeyondThePanelAndStaysCentred)
{
    struct Case {
        int widestName;
        int maximum;
        int width;
        int left;
    };
    // A 40-pixel name gives a sheet 44 + 946 = 990 pixels wide, of which 769 are in view, leaving
    // 221 to scroll. The bar is 52 pixels wider than its maximum.
    const Case cases[] = {
        {40, 221, 273, 253},  // (780 - 273) / 2 = 253.5: the fraction is dropped
        {300, 481, 533, 123},  // a long name widens everything
        {900, 1081, 1133, -176},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widestName);
        const int width = sheet::MakeSheetGeometry(c.widestName, 12).Width();
        const sheet::ScrollBarLayout bar = sheet::MakeScrollBarLayout(width, 780);
        EXPECT_EQ(bar.minimum, 0);
        EXPECT_EQ(bar.maximum, c.maximum);
        EXPECT_EQ(bar.smallStep, 16);
        EXPECT_EQ(bar.largeStep, c.maximum);
        EXPECT_EQ(bar.width, c.width);
        EXPECT_EQ(bar.left, c.left);
    }
}

TEST(SheetGeometry, ViewScrollsOnFromTheFortyFirstRallyUpToTheMaximum)
{
    struct Case {
        int left;
        int right;
        int position;
        int expected;
    };
    // The two scores add up to the rally number. At 40 the position is kept, and from 41 on it
    // grows by 16. At 30-29, 230 + 16 = 246 is cut to the maximum of 241.
    const Case cases[] = {
        {20, 20, 0, 0},      {0, 0, 32, 32},    {21, 20, 0, 16},   {20, 21, 16, 32},
        {29, 29, 200, 216},  {30, 29, 230, 241}, {30, 29, 241, 241},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
        engine::RallyRecord record;
        record.LeftScore = c.left;
        record.RightScore = c.right;
        EXPECT_EQ(sheet::ScrollAfterRally(c.position, 241, record), c.expected);
    }
}

}  // namespace
