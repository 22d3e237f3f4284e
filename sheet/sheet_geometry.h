#pragma once
// The score sheet's designed pixel geometry, worked out without a toolkit: the window measures
// the names and applies the numbers.

#include "engine/match_state.h"
#include "sheet/score_sheet.h"

namespace sheet {

inline constexpr int SheetPanelWidth = 769;  // the window onto the sheet
inline constexpr int RallyColumnWidth = 14;  // columns 1..63
inline constexpr int RuleWidth = 1;          // after every column and every row
inline constexpr int CellPadding = 4;        // added to the widest name and to the line height
inline constexpr int SeparatorRowHeight = 1;
inline constexpr int ScrollSmallStep = 16;

struct SheetGeometry {
    int nameColumnWidth = 0;  // column 0
    int rowHeight = 0;        // rows 0..13 other than the separators 4 and 9
    int columns = ColumnCount;  // the designed 64, or more once marks need them

    int ColumnWidth(int column) const;
    int RowHeight(int row) const;
    // Pixel offset of a column or row (0..63, 0..13) from the sheet's top left.
    int ColumnLeft(int column) const;
    int RowTop(int row) const;
    // The column or row at a pixel offset, a rule counted with the cell before it; -1 outside.
    int ColumnAt(int x) const;
    int RowAt(int y) const;
    int Width() const;   // column 0 + 1 + (columns - 1) x 15
    int Height() const;  // rows 0..13, each with its rule
};

// widestName: the widest of the four names as painted in the sheet font (an empty name
// measured as one blank). lineHeight: the font's designed line, 12 for the 12-pixel font,
// not the 13 pixels that IPAPGothic measures: that would push the sheet under the summary.
SheetGeometry MakeSheetGeometry(int widestName, int lineHeight);

// Column 0 grows with the names up to this width; a longer name is drawn clipped, ending in
// an ellipsis, so that a pasted page of text cannot push the sheet thousands of pixels wide.
inline constexpr int MaxNameColumnWidth = 160;

// The widest name as column 0 makes room for it: at most MaxNameColumnWidth less the padding.
// Pass the result to MakeSheetGeometry.
int NameRoom(int widestName);

// Top of the sheet panel: its bottom edge stays 24 pixels above the client area's bottom.
int SheetPanelTop(int clientHeight, int sheetHeight);

struct ScrollBarLayout {
    int minimum = 0;
    int maximum = 0;    // how far the sheet is wider than its panel
    int smallStep = 0;  // an arrow click
    int largeStep = 0;  // a click on the track jumps the whole range
    int width = 0;
    int left = 0;  // centred in the window's outer width, fraction discarded
};
ScrollBarLayout MakeScrollBarLayout(int sheetWidth, int windowOuterWidth);

// The scroll position after the sheet cell of `record` is written: from the 41st rally of a
// game on, one step further, at most to the maximum. Also after an undo or an end change.
int ScrollAfterRally(int position, int maximum, const engine::RallyRecord& record);

}  // namespace sheet
