/*
 * Turns a name width and a line height into the sheet's pixel layout, and places its panel and
 * scroll bar. Offsets are computed afresh from the geometry's three numbers, so raising `columns`
 * moves Width and the limit of ColumnAt together. NameRoom has to run before MakeSheetGeometry,
 * which does not cap the width itself.
 */
#include "sheet/sheet_geometry.h"

#include "sheet/score_sheet.h"

#include <algorithm>

namespace sheet {

namespace {

constexpr int PanelBottomMargin = 24;
constexpr int ScrollBarExtraWidth = 52;  // the two arrows and the thumb around the range
constexpr int ScrollAfterScores = 40;    // the first 40 rallies fit the panel

bool isSeparator(int row) { return row == 4 || row == 9; }

}  // namespace

int SheetGeometry::ColumnWidth(int column) const
{
    return column == 0 ? nameColumnWidth : RallyColumnWidth;
}

int SheetGeometry::RowHeight(int row) const
{
    return isSeparator(row) ? SeparatorRowHeight : rowHeight;
}

int SheetGeometry::ColumnLeft(int column) const
{
    if (column <= 0)
        return 0;
    return nameColumnWidth + RuleWidth + (column - 1) * (RallyColumnWidth + RuleWidth);
}

int SheetGeometry::RowTop(int row) const
{
    int top = 0;
    // Stopping at ShownRowCount makes a larger row give the full height; a negative one gives 0.
    for (int r = 0; r < row && r < ShownRowCount; ++r)
        top += RowHeight(r) + RuleWidth;
    return top;
}

int SheetGeometry::ColumnAt(int x) const
{
    if (x < 0 || x >= Width())
        return -1;
    if (x < nameColumnWidth + RuleWidth)
        return 0;
    // With a name column of 100, column 1 starts at 101: x 115, its rule, gives 1 and x 116 gives
    // 2.
    return 1 + (x - nameColumnWidth - RuleWidth) / (RallyColumnWidth + RuleWidth);
}

int SheetGeometry::RowAt(int y) const
{
    if (y < 0)
        return -1;
    for (int row = 0; row < ShownRowCount; ++row) {
        if (y < RowTop(row + 1))
            return row;
    }
    return -1;
}

int SheetGeometry::Width() const { return ColumnLeft(columns); }

int SheetGeometry::Height() const { return RowTop(ShownRowCount); }

SheetGeometry MakeSheetGeometry(int widestName, int lineHeight)
{
    // Filled by position, so the order must follow the struct's members.
    return SheetGeometry{widestName + CellPadding, lineHeight + CellPadding, ColumnCount};
}

// A width of 200 becomes 156, which the padding brings back to 160.
int NameRoom(int widestName) { return std::min(widestName, MaxNameColumnWidth - CellPadding); }

int SheetPanelTop(int clientHeight, int sheetHeight)
{
    return clientHeight - sheetHeight - PanelBottomMargin;
}

ScrollBarLayout MakeScrollBarLayout(int sheetWidth, int windowOuterWidth)
{
    ScrollBarLayout bar;
    bar.minimum = 0;
    bar.maximum = sheetWidth - SheetPanelWidth;
    bar.smallStep = ScrollSmallStep;
    bar.largeStep = bar.maximum;
    bar.width = bar.maximum + ScrollBarExtraWidth;
    bar.left = (windowOuterWidth - bar.width) / 2;
    return bar;
}

int ScrollAfterRally(int position, int maximum, const engine::RallyRecord& record)
{
    // The score's sum serves as the rally count: 20-20 stays, 21-20 moves on.
    if (record.LeftScore + record.RightScore <= ScrollAfterScores)
        return position;
    return std::min(position + ScrollSmallStep, maximum);
}

}  // namespace sheet
