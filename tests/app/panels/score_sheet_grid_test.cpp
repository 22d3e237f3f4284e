/*
 * Checks how a score sheet is painted by grabbing the grid widget into an image and reading its
 * pixels back. Each picture comes from a model filled through a MatchState and is painted with
 * geometry from MakeSheetGeometry. CellRect asks that same function where a cell lies, so a test
 * must give Grab and CellRect the same name width or it looks in the wrong place. Ink is told from
 * rules by brightness, as silver counts as light. The fixed pixel positions follow from 16 pixel
 * rows and 14 pixel cells, with a one pixel rule after each.
 */
#include "app/panels/score_sheet_grid.h"

#include "sheet_font.h"

#include "engine/match_state.h"
#include "sheet/score_sheet.h"
#include "sheet/sheet_geometry.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

const QColor Silver(192, 192, 192);
const QColor White(255, 255, 255);
constexpr int LineHeight = 12;

// The names in column 0, "S" and "R" for players 0 and 2, the receiver's "0", and "21" as
// the score of rally 1 in player 0's row (column 3).
sheet::ScoreSheet SheetWith21(const std::array<std::string, 4>& names = {"A", "B", "C", "D"})
{
    // The log is indexed by rally number. State goes in before the sheet is written from it:
    // names, server and receiver before LayOutFirstGame, the rally's entry before WriteRallyCell.
    engine::MatchState state;
    state.PlayerNames = names;
    state.MatchFirstServer = 0;
    state.MatchFirstReceiver = 2;
    state.RallyLog[1].ServerPlayer = 0;
    state.RallyLog[1].LeftScore = 21;
    sheet::ScoreSheet sheet;
    sheet.LayOutFirstGame(state);
    sheet.WriteRallyCell(state, 1);
    return sheet;
}

// Paints the widget without showing it. The geometry has to be set before the grab because it
// gives the widget its size. RGB32 has no alpha, so pixels compare directly with the opaque
// colours above.
QImage Grab(const sheet::ScoreSheet& sheet, int widestName)
{
    ScoreSheetGrid grid(sheet, panels_test::SheetFont());
    grid.setSheetGeometry(sheet::MakeSheetGeometry(widestName, LineHeight));
    return grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The inside of a cell, without the rules to its right and below.
QRect CellRect(int widestName, int column, int row)
{
    const sheet::SheetGeometry g = sheet::MakeSheetGeometry(widestName, LineHeight);
    return {g.ColumnLeft(column), g.RowTop(row), g.ColumnWidth(column), g.RowHeight(row)};
}

// The silver of the rules has a grey value of 192, so a rule never counts as dark; nor do the
// faint edges of smoothed text.
bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

int DarkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += IsDark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Counted from the top of the area, so that cells at different heights can be compared; -1 if
// nothing in the area is dark.
int TopmostDarkRow(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsDark(image.pixel(x, y)))
                return y - area.top();
    return -1;
}

void ExpectColour(const QImage& image, int x, int y, const QColor& colour)
{
    EXPECT_EQ(QColor(image.pixel(x, y)), colour) << "at " << x << ", " << y;
}

TEST(ScoreSheetGrid, TakesTheSheetsSizeAndNeverTakesFocus)
{
    const sheet::ScoreSheet sheet = SheetWith21();
    ScoreSheetGrid grid(sheet, panels_test::SheetFont());
    grid.setSheetGeometry(sheet::MakeSheetGeometry(60, LineHeight));
    // Column 0 is the name width plus 4, here 64. The height is twelve rows of 16 + 1 pixels and
    // two separator rows of 1 + 1: 204 + 4 = 208.
    EXPECT_EQ(grid.size(), QSize(64 + 946, 208));
    EXPECT_EQ(grid.focusPolicy(), Qt::NoFocus);
}

TEST(ScoreSheetGrid, PaintsWhiteCellsWithASilverRuleAfterEachColumnAndRow)
{
    const QImage image = Grab(SheetWith21(), 60);  // column 0 is 64 pixels wide
    ASSERT_EQ(image.size(), QSize(1010, 208));

    // Nothing is written in column 5 of row 1, so its whole inside must be pure white.
    const QRect empty = CellRect(60, 5, 1);
    for (int y = empty.top(); y <= empty.bottom(); ++y)
        for (int x = empty.left(); x <= empty.right(); ++x)
            ExpectColour(image, x, y, White);
    // Rows 0 to 15 are the inside of row 0; y = 16 is already the rule below it.
    for (int y = 0; y < 16; ++y) {
        ExpectColour(image, 64, y, Silver);  // after column 0
        ExpectColour(image, 79, y, Silver);  // after column 1
    }
    // White on both sides of x = 64 shows that the rule is one pixel wide.
    ExpectColour(image, 63, 8, White);
    ExpectColour(image, 65, 8, White);
    ExpectColour(image, 130, 16, Silver);  // after row 0
    ExpectColour(image, 130, 207, Silver);  // after row 13
}

TEST(ScoreSheetGrid, SeparatorRowsShowAsDoubleRulesBetweenTheGames)
{
    // Rows 4 and 9 are one white pixel between two rules.
    const QImage image = Grab(SheetWith21(), 60);
    // Four rows of 17 pixels put the first separator at 4 * 17 = 68. It takes 2 pixels with its
    // rule, and four more rows lead to 70 + 68 = 138.
    for (const int separatorTop : {68, 138}) {
        SCOPED_TRACE(separatorTop);
        ExpectColour(image, 130, separatorTop - 2, White);
        ExpectColour(image, 130, separatorTop - 1, Silver);
        ExpectColour(image, 130, separatorTop, White);
        ExpectColour(image, 130, separatorTop + 1, Silver);
        ExpectColour(image, 130, separatorTop + 2, White);
    }
}

TEST(ScoreSheetGrid, DrawsCellTextDarkAndLeavesEmptyCellsBlank)
{
    const std::string yamada = "\x8e\x52\x93\x63";  // 山田
    const QImage image = Grab(SheetWith21({yamada, "B", "C", "D"}), 60);
    EXPECT_GT(DarkPixels(image, CellRect(60, 3, 0)), 0);  // "21"
    EXPECT_GT(DarkPixels(image, CellRect(60, 0, 0)), 0);  // the name, decoded from CP932
    // The cells around "21" stay blank: left, right and below.
    EXPECT_EQ(DarkPixels(image, CellRect(60, 2, 0)), 0);
    EXPECT_EQ(DarkPixels(image, CellRect(60, 4, 0)), 0);
    EXPECT_EQ(DarkPixels(image, CellRect(60, 3, 1)), 0);
}

TEST(ScoreSheetGrid, ClipsTextToItsCell)
{
    // A name wider than its column must not run over the rule or into column 1.
    const std::string longName = "\x8e\x52\x93\x63\x91\xbe\x98\x59";  // 山田太郎
    // A name width of 10 makes column 0 only 14 pixels wide, with its rule at x = 14. The long
    // name belongs to player 1, so it stands in row 1, y = 17 to 32.
    const QImage image = Grab(SheetWith21({"A", longName, "C", "D"}), 10);
    // Without ink in the cell, the checks below would pass even if no name were drawn.
    ASSERT_GT(DarkPixels(image, CellRect(10, 0, 1)), 0);
    for (int y = 17; y < 33; ++y)
        ExpectColour(image, 14, y, Silver);
    EXPECT_EQ(DarkPixels(image, CellRect(10, 1, 1)), 0);
}

TEST(ScoreSheetGrid, ANameLongerThanTheWidestColumnShowsItsStartAndEndsInAnEllipsis)
{
    // Centred and clipped, a long name showed only its middle: two names differing in their
    // first letter looked the same.
    const int room = sheet::NameRoom(100000);
    const QRect name = CellRect(room, 0, 0);
    const std::string middle(300, 'H');
    // Paints a whole sheet with this name for player 0 and cuts out the name cell, whose pixels
    // then count from 0, 0.
    const auto cell = [&](const std::string& first) {
        return Grab(SheetWith21({first, "B", "C", "D"}), room).copy(name);
    };
    // A different first letter must show, while a different last one is cut off and leaves the
    // pictures equal.
    EXPECT_NE(cell("X" + middle), cell("Y" + middle));
    EXPECT_EQ(cell(middle + "X"), cell(middle + "Y"));

    // What ends the text is the ellipsis: dots on one line, unlike the tall strokes of "H".
    const QImage image = cell(middle);
    // Scans from the right edge and stops at the first column with ink, the end of the text.
    int right = -1;
    for (int x = image.width() - 1; x >= 0 && right < 0; --x)
        if (DarkPixels(image, QRect(x, 0, 1, image.height())) > 0)
            right = x;
    // The strip below starts at right - 3, so it needs right >= 3 to stay inside the picture; this
    // also catches the -1 of an empty cell.
    ASSERT_GE(right, 3);
    int darkRows = 0;
    for (int y = 0; y < image.height(); ++y)
        darkRows += DarkPixels(image, QRect(right - 3, y, 4, 1)) > 0 ? 1 : 0;
    EXPECT_GT(darkRows, 0);
    EXPECT_LE(darkRows, 3);
}

TEST(ScoreSheetGrid, TwoDigitNumbersSideBySideEachKeepABlankColumnInsideTheirOwnCell)
{
    // Drawn edge to edge, "10" beside "11" read as "1011".
    const std::vector<int> scores{10, 11, 20, 21, 22, 28, 29, 30};
    engine::MatchState state;
    state.PlayerNames = {"A", "B", "C", "D"};
    state.MatchFirstServer = 0;
    state.MatchFirstReceiver = 2;
    sheet::ScoreSheet sheet;
    sheet.LayOutFirstGame(state);
    // The rallies are numbered from 1, so k = 0 fills rally 1. Player 0 serves them all, which
    // puts the scores next to each other in row 0.
    for (std::size_t k = 0; k < scores.size(); ++k) {
        const int rally = static_cast<int>(k) + 1;
        state.RallyLog[static_cast<std::size_t>(rally)].ServerPlayer = 0;
        state.RallyLog[static_cast<std::size_t>(rally)].LeftScore = scores[k];
        sheet.WriteRallyCell(state, rally);
    }
    const sheet::ScoreSheet before = sheet;
    const QImage image = Grab(sheet, 60);
    EXPECT_EQ(sheet, before);  // the texts stay as the model holds them

    // Stricter than IsDark: even a faint smoothed edge counts as ink, as the outer columns must be
    // pure white.
    const auto inked = [&](int x, const QRect& cell) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (QColor(image.pixel(x, y)) != White)
                return true;
        return false;
    };
    for (std::size_t k = 0; k < scores.size(); ++k) {
        const int column = sheet::RallyColumn(static_cast<int>(k) + 1);
        SCOPED_TRACE(scores[k]);
        ASSERT_EQ(sheet.Cell(column, 0), std::to_string(scores[k]));
        const QRect cell = CellRect(60, column, 0);
        ASSERT_EQ(cell.width(), 14);
        EXPECT_FALSE(inked(cell.left(), cell)) << "ink on the left edge";
        EXPECT_FALSE(inked(cell.right(), cell)) << "ink on the right edge";
        // Still two digits, not squeezed into a smudge: ink over half the cell at least ("11").
        int inkedColumns = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            inkedColumns += inked(x, cell) ? 1 : 0;
        EXPECT_GE(inkedColumns, 7);
        // QRect::right() is the last column inside the cell, so one further is the rule.
        ExpectColour(image, cell.right() + 1, cell.top() + 5, Silver);  // the rule between them
    }
}

// The expected height is not a fixed number: the same text is drawn with the same font at the very
// top of a blank cell, and the grid's text must start two rows lower.
TEST(ScoreSheetGrid, DrawsTextTwoPixelsBelowTheCellTop)
{
    const QRect cell = CellRect(60, 3, 0);
    const QImage image = Grab(SheetWith21(), 60);

    QImage reference(cell.size(), QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        // The painter ends with this block, before the reference is read.
        QPainter painter(&reference);
        painter.setFont(panels_test::SheetFont());
        painter.setPen(Qt::black);
        painter.drawText(reference.rect(), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("21"));
    }
    const int referenceTop = TopmostDarkRow(reference, reference.rect());
    // A blank reference would give -1 and turn the expected row below into 1.
    ASSERT_GE(referenceTop, 0);
    EXPECT_EQ(TopmostDarkRow(image, cell), referenceTop + 2);
}

}  // namespace
