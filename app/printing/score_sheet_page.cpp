/*
 * Lays out a badminton score sheet on a fixed A4 landscape page and draws it with whatever painter
 * it is given, or into a PDF held in memory. Content arrives as a SheetPage of ready-made texts,
 * so the code here decides only place, size and typeface. The header and results sit at fixed
 * heights; the three game blocks follow in a grid whose row height is settled beforehand, since
 * the incident list must fit between the last block and the signature. Drawing helpers share the
 * painter's state: they expect the Ink pen on entry and put it back after drawing rules in another
 * pen.
 */
#include "app/printing/score_sheet_page.h"

#include "app/screen_texts.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>

namespace {

// The page is laid out in tenths of a millimetre on A4 landscape.
constexpr double PageWidth = 2970;
constexpr double PageHeight = 2100;
constexpr double Margin = 100;
constexpr double ContentWidth = PageWidth - 2 * Margin;

// The grid: the names' column, the marks' column, then 62 columns of rallies and totals (more
// when incidents' marks take columns of their own) that together take what is left, so that a
// 30-29 game's totals stay on the page.
constexpr double NameColumnWidth = 420;
// With 62 columns after it, each gets (2770 - 420 - 45) / 62, about 37.2 units or 3.7 mm.
constexpr double MarkColumnWidth = 45;
constexpr double RowHeight = 72;
// Rows give up height, down to this, for the list of incidents below the games.
constexpr double SmallestRowHeight = 52;
// The results boxes end at 420 + 236 = 656, which leaves 44 units clear above the first game's
// heading.
constexpr double GamesTop = 700;
constexpr double ListLineHeight = 34;
// Comes to 1900; the signature's text box starts at 1920, so a list that keeps above this cannot
// run into it.
constexpr double ListBottom = PageHeight - Margin - 100;  // above the signature's line
constexpr double BlockHeaderHeight = 56;
constexpr double BlockGap = 34;

const QColor Ink(Qt::black);
const QColor Rule(110, 110, 110);
const QColor FaintRule(170, 170, 170);

// The size is in page units, tenths of a millimetre, because the painter is scaled to the page: 36
// gives characters about 3.6 mm high. A pixel size is needed for that; a point size would also be
// converted by the device's resolution. The fixed-pitch face serves the grid, the proportional one
// everything else.
QFont pageFont(int size, bool bold = false, bool fixed = false)
{
    QFont font(fixed ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic"));
    font.setFamilies({fixed ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic")});
    font.setPixelSize(size);
    font.setBold(bold);
    // Outlines, not hinted bitmaps: the page is scaled to the device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// The text in `box` at the largest size from `size` down to `smallest` at which it fits; below
// that, cut with an ellipsis.
void drawFitted(QPainter& painter, const QRectF& box, const QString& text, QFont font, int smallest,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    // The font must have been given a pixel size, as pageFont does; one set in points reports -1
    // here, and the loop would not run. Only the width is fitted, so the caller's box has to be
    // tall enough for the starting size. The painter keeps the last font tried.
    int size = font.pixelSize();
    while (size > smallest && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
        --size;
        font.setPixelSize(size);
    }
    painter.setFont(font);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, static_cast<int>(align | Qt::TextSingleLine), shown);
}

// A label and its value over a line, so that an unknown value leaves a place to write it.
double drawField(QPainter& painter, double x, double y, const QStringView label, double labelWidth,
                 const QString& value, double valueWidth)
{
    // The value's box ends 6 units above the label's and the line lies 4 below the label's box, so
    // large digits do not touch the line.
    constexpr double Height = 60;
    painter.setFont(pageFont(32));
    painter.drawText(QRectF(x, y, labelWidth, Height), Qt::AlignLeft | Qt::AlignBottom, label.toString());
    drawFitted(painter, QRectF(x + labelWidth, y, valueWidth, Height - 6), value, pageFont(40), 26,
               Qt::AlignHCenter | Qt::AlignBottom);
    painter.setPen(QPen(Rule, 3));
    painter.drawLine(QPointF(x + labelWidth, y + Height + 4), QPointF(x + labelWidth + valueWidth, y + Height + 4));
    painter.setPen(Ink);
    // The left edge for the next field on the same row, 60 units past the end of this one. The
    // date field, for example, starts at 100 and returns 100 + 90 + 390 + 60 = 640.
    return x + labelWidth + valueWidth + 60;
}

void drawHeader(QPainter& painter, const SheetPage& page)
{
    painter.setFont(pageFont(84, true));
    painter.drawText(QRectF(Margin, Margin - 10, ContentWidth, 100), Qt::AlignHCenter | Qt::AlignVCenter,
                     ui::PageTitle.toString());

    double x = Margin;
    double y = 220;
    x = drawField(painter, x, y, ui::PageDate, 90, page.date, 390);
    x = drawField(painter, x, y, ui::PageStart, 90, page.start, 170);
    x = drawField(painter, x, y, ui::PageEnd, 90, page.end, 170);
    x = drawField(painter, x, y, ui::PageDuration, 150, page.duration, 170);
    // The last field of the row takes the width left over. Without a discipline, scoring starts at
    // x = 1660 and its value gets 2870 - 1660 - 150 = 1060 units, ending exactly at the right
    // margin.
    if (page.discipline.isEmpty()) {
        drawField(painter, x, y, ui::PageScoring, 150, page.scoring, Margin + ContentWidth - x - 150);
    } else {
        // Label, value and the gap that drawField adds after the scoring field. Scoring then
        // shrinks to 660 units and returns 2530, from where the discipline's 90 + 250 again end at
        // 2870. A change to the widths in the discipline's drawField call below must be made here
        // too.
        constexpr double DisciplineWidth = 90 + 250 + 60;
        x = drawField(painter, x, y, ui::PageScoring, 150, page.scoring,
                      Margin + ContentWidth - x - 150 - DisciplineWidth);
        drawField(painter, x, y, ui::PageDiscipline, 90, page.discipline, 250);
    }

    x = Margin;
    y = 320;
    x = drawField(painter, x, y, ui::PageCourt, 110, page.court, 260);
    x = drawField(painter, x, y, ui::PageUmpire, 90, page.umpire, 650);
    x = drawField(painter, x, y, ui::PageServiceJudge, 260, page.serviceJudge, 650);
    if (!page.shuttles.isEmpty())
        drawField(painter, x, y, ui::PageShuttles, 140, page.shuttles, Margin + ContentWidth - x - 140);
}

// A score with the game's winner circled, as an umpire marks it.
void drawScore(QPainter& painter, const QRectF& box, const QString& score, bool won)
{
    painter.setFont(pageFont(44, won));
    painter.drawText(box, Qt::AlignCenter, score);
    if (!won)
        return;
    // Both radii come from the box's height, so the ring keeps its shape when a fourth line makes
    // the rows lower. With three lines the box is about 57 high and the ring about 71 wide, inside
    // the 90 units a score has.
    painter.setPen(QPen(Ink, 4));
    painter.setBrush(Qt::NoBrush);
    const QPointF centre = box.center();
    painter.drawEllipse(centre, box.height() * 0.62, box.height() * 0.46);
    painter.setPen(Ink);
}

// `pair` is 0 or 1. Names and teams are stored pair after pair, so pair 1 reads players 2 and 3.
// The second player's name ends at 44 + 94 + 32 + 58 = 228, just inside the box's height of 236.
void drawPair(QPainter& painter, const QRectF& box, const SheetPage& page, int pair)
{
    painter.setFont(pageFont(30, true));
    painter.drawText(box.adjusted(14, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     (pair == 0 ? ui::Pair1 : ui::Pair2).toString());
    // Each player's team above the name, both the box's full width: long club names fit.
    for (int p = 0; p < 2; ++p) {
        const std::size_t player = static_cast<std::size_t>(2 * pair + p);
        const double top = box.top() + 44 + p * 94;
        drawFitted(painter, QRectF(box.left() + 150, top, box.width() - 170, 34), page.teams[player], pageFont(28), 22);
        drawFitted(painter, QRectF(box.left() + 150, top + 32, box.width() - 170, 58), page.names[player],
                   pageFont(46, true), 26);
    }
}

void drawResults(QPainter& painter, const SheetPage& page)
{
    constexpr double Top = 420;
    constexpr double Height = 236;
    constexpr double PairWidth = 900;
    constexpr double WonWidth = 170;
    // 2770 - 1800 - 340 = 630 units. Each box below starts at the right edge of the one before, so
    // the five share their borders and fill the content width whatever the two fixed widths are.
    const double middleWidth = ContentWidth - 2 * PairWidth - 2 * WonWidth;
    const QRectF pair1(Margin, Top, PairWidth, Height);
    const QRectF won1(pair1.right(), Top, WonWidth, Height);
    const QRectF middle(won1.right(), Top, middleWidth, Height);
    const QRectF won2(middle.right(), Top, WonWidth, Height);
    const QRectF pair2(won2.right(), Top, PairWidth, Height);

    painter.setPen(QPen(Ink, 4));
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& box : {pair1, won1, middle, won2, pair2})
        painter.drawRect(box);
    painter.setPen(Ink);
    drawPair(painter, pair1, page, 0);
    drawPair(painter, pair2, page, 1);

    for (const auto& [box, won] : {std::pair{won1, page.gamesWonPair1}, std::pair{won2, page.gamesWonPair2}}) {
        painter.setFont(pageFont(26));
        painter.drawText(box.adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, ui::PageGamesWon.toString());
        painter.setFont(pageFont(96, true));
        painter.drawText(box.adjusted(0, 40, 0, 0), Qt::AlignCenter, won);
    }

    // How the match ended, when not on court, takes a fourth line.
    const double line = (Height - 16) / (page.ending.isEmpty() ? 3 : 4);
    if (!page.ending.isEmpty())
        drawFitted(painter, QRectF(middle.left() + 16, Top + 8 + 3 * line, middle.width() - 32, line), page.ending,
                   pageFont(34, true), 22, Qt::AlignCenter);
    // Scores occupy 200 to 430 units from the middle box's left edge and the duration starts at
    // 490, so the three parts of a line stay apart. A winner other than 1 or 2 leaves both scores
    // without a ring.
    for (std::size_t g = 0; g < 3; ++g) {
        const SheetPage::Game& game = page.games[g];
        const double top = Top + 8 + static_cast<double>(g) * line;
        painter.setFont(pageFont(28));
        painter.drawText(QRectF(middle.left() + 16, top, 170, line), Qt::AlignLeft | Qt::AlignVCenter,
                         ui::PageGame.toString().arg(g + 1));
        const double scores = middle.left() + 200;
        drawScore(painter, QRectF(scores, top + 8, 90, line - 16), game.pair1Score, game.winner == 1);
        painter.setFont(pageFont(40));
        painter.drawText(QRectF(scores + 90, top, 50, line), Qt::AlignCenter, QStringLiteral("-"));
        drawScore(painter, QRectF(scores + 140, top + 8, 90, line - 16), game.pair2Score, game.winner == 2);
        painter.setFont(pageFont(28));
        painter.drawText(QRectF(middle.right() - 140, top, 124, line), Qt::AlignRight | Qt::AlignVCenter,
                         game.duration);
    }
}

// The grid's columns for a sheet of `columns` columns.
struct Grid {
    // Column 0 holds the names, column 1 the marks, and the rallies start at 2. There must be more
    // than two columns, since rallyWidth divides by columns - 2; gridFor never goes below
    // sheet::ColumnCount.
    int columns = sheet::ColumnCount;
    double rowHeight = RowHeight;

    double rallyWidth() const { return (ContentWidth - NameColumnWidth - MarkColumnWidth) / (columns - 2); }
    double left(int column) const
    {
        if (column == 0)
            return Margin;
        if (column == 1)
            return Margin + NameColumnWidth;
        // More columns make the rally cells narrower, not the grid wider: left(columns) would fall
        // on the right margin for any count.
        return Margin + NameColumnWidth + MarkColumnWidth + (column - 2) * rallyWidth();
    }
    double width(int column) const { return column == 0 ? NameColumnWidth : column == 1 ? MarkColumnWidth : rallyWidth(); }
};

// A mark of the official record, not a score: drawn in the marks' bold face.
bool isMark(const QString& text) { return !text.isEmpty() && !text[0].isDigit(); }

// Draws one game: heading, cell texts, then rules over them. `page.rows` picks which sheet rows
// are shown and in what order; its first half belongs to one pair and the second half to the
// other. The caller advances `top` by the block's height, which must agree with what is drawn
// here.
void drawGameBlock(QPainter& painter, const SheetPage& page, int game, double top, const Grid& grid)
{
    const SheetPage::Game& result = page.games[static_cast<std::size_t>(game)];
    QString heading = ui::PageGame.toString().arg(game + 1);
    if (!result.pair1Score.isEmpty())
        heading += QStringLiteral("　　%1 - %2").arg(result.pair1Score, result.pair2Score);
    if (!result.duration.isEmpty())
        heading += QStringLiteral("　　") + result.duration;
    painter.setFont(pageFont(34, true));
    painter.drawText(QRectF(Margin, top, ContentWidth, BlockHeaderHeight - 6), Qt::AlignLeft | Qt::AlignVCenter,
                     heading);

    const double gridTop = top + BlockHeaderHeight;
    const double rowHeight = grid.rowHeight;
    const int rowCount = static_cast<int>(page.rows.size());
    // Two digits fill a cell a little under 4 mm wide: a condensed fixed-pitch face.
    QFont digits = pageFont(36, false, true);
    // Two half-width digits at size 36 take 36 units, nearly the whole 37-unit cell; at 82 percent
    // they take about 30 and leave space beside the rules.
    digits.setStretch(82);
    const QFont marks = pageFont(34, true, true);
    for (int row = 0; row < rowCount; ++row) {
        const double y = gridTop + row * rowHeight;
        const std::size_t sheetRow = static_cast<std::size_t>(page.rows[static_cast<std::size_t>(row)]);
        const auto& cells = page.cells[static_cast<std::size_t>(game)][sheetRow];
        // A row may hold fewer cells than the grid has columns; those beyond its end count as
        // empty.
        const auto cell = [&cells](int column) {
            return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : QString();
        };
        drawFitted(painter, QRectF(Margin + 8, y, NameColumnWidth - 12, rowHeight), cell(0), pageFont(32), 22);
        for (int column = 1; column < grid.columns; ++column) {
            const QString text = cell(column);
            if (text.isEmpty())
                continue;
            if (column >= 2 && isMark(text)) {
                // A mark takes its own column; a wide one ("キケン") the empty cells after it too.
                int last = column;
                // Takes in at most two empty cells after the mark, and none past the grid's edge.
                // A mark in column 10 with 11 and 12 empty gets three cells, about 112 units,
                // where three full-width characters at size 34 need about 102. If column 11 is
                // filled, the mark stays in its own cell and drawFitted reduces it. The cells
                // taken are empty, so the outer loop passes over them and nothing is drawn on top.
                while (last < column + 2 && last + 1 < grid.columns && cell(last + 1).isEmpty())
                    ++last;
                const QRectF room(grid.left(column), y, grid.left(last) + grid.width(last) - grid.left(column), rowHeight);
                drawFitted(painter, room, text, marks, 14, Qt::AlignCenter);
                continue;
            }
            painter.setFont(column == 1 ? marks : digits);
            painter.drawText(QRectF(grid.left(column), y, grid.width(column), rowHeight), Qt::AlignCenter, text);
        }
    }

    // Rules: faint between rallies and partners, firm around the block and between the pairs.
    const double gridBottom = gridTop + rowCount * rowHeight;
    const double right = Margin + ContentWidth;
    const int pairRows = rowCount / 2;
    // The faint rules come first because the firm ones drawn later cover them where they meet, as
    // at the left edge of column 2. The row boundary between the pairs is left out here and drawn
    // in Ink below.
    painter.setPen(QPen(FaintRule, 2));
    for (int column = 2; column < grid.columns; ++column)
        painter.drawLine(QPointF(grid.left(column), gridTop), QPointF(grid.left(column), gridBottom));
    for (int row = 1; row < rowCount; ++row) {
        if (row != pairRows)
            painter.drawLine(QPointF(Margin, gridTop + row * rowHeight), QPointF(right, gridTop + row * rowHeight));
    }
    painter.setPen(QPen(Ink, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(Margin, gridTop, ContentWidth, rowCount * rowHeight));
    painter.drawLine(QPointF(Margin, gridTop + pairRows * rowHeight), QPointF(right, gridTop + pairRows * rowHeight));
    painter.setPen(QPen(Rule, 3));
    for (const int column : {1, 2})
        painter.drawLine(QPointF(grid.left(column), gridTop), QPointF(grid.left(column), gridBottom));
    painter.setPen(Ink);
}

// The list's lines: the toss's outcome, then every incident.
QStringList listLines(const SheetPage& page)
{
    QStringList lines;
    if (!page.tossChoice.isEmpty())
        lines << page.tossChoice;
    lines << page.incidents;
    return lines;
}

// The three blocks with the gap after each, the last included, so the list starts one gap below
// the third game. DrawScoreSheetPage steps down by the same sum; if the two differ, the room
// worked out in gridFor is wrong.
double blocksHeight(double rowHeight, std::size_t rows)
{
    return 3 * (BlockHeaderHeight + static_cast<double>(rows) * rowHeight + BlockGap);
}

// The rows' height that leaves the list room below the games, in up to three columns beside
// the signature: the designed height when it fits.
Grid gridFor(const SheetPage& page)
{
    Grid grid;
    grid.columns = std::max(sheet::ColumnCount, page.columns);
    const qsizetype lines = listLines(page).size();
    if (lines == 0)
        return grid;
    constexpr int ListColumns = 3;
    // One line for the heading plus the entries divided by three, rounded up: 7 entries need 34 *
    // (1 + 3) = 136 units.
    const double needed = ListLineHeight * (1 + static_cast<double>((lines + ListColumns - 1) / ListColumns));
    const double room = ListBottom - GamesTop - blocksHeight(RowHeight, page.rows.size());
    // The shortage is shared equally among the rows of all three games. With four rows, the blocks
    // at full height take 3 * (56 + 288 + 34) = 1134 and leave 1900 - 700 - 1134 = 66. Seven
    // entries lack 70, so each of the 12 rows gives up about 5.8 and becomes about 66.2 high. The
    // lower limit keeps the digits, 36 units high, readable however long the list is.
    if (needed > room)
        grid.rowHeight =
            std::max(SmallestRowHeight, RowHeight - (needed - room) / (3 * static_cast<double>(page.rows.size())));
    return grid;
}

// Below the games, to the left of the signature: the heading, then the lines in columns.
void drawIncidentList(QPainter& painter, const SheetPage& page, double top)
{
    const QStringList lines = listLines(page);
    if (lines.isEmpty())
        return;
    // 1810 units, ending at x = 1910, which is where the signature's label begins.
    constexpr double Width = ContentWidth - 960;  // the signature's label and line at the right
    painter.setFont(pageFont(28, true));
    painter.drawText(QRectF(Margin, top, Width, ListLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     ui::PageIncidents.toString());
    // The heading uses one of the lines that fit. With four rows at the smallest height the list
    // starts at 1594, so 306 / 34 = 9 lines fit and 8 are left for entries, 24 in three columns.
    const int rows = std::max(1, static_cast<int>((ListBottom - top) / ListLineHeight) - 1);
    const int columns = static_cast<int>((lines.size() + rows - 1) / rows);
    // Entries fill a column downwards before the next one starts, so a short list in one column
    // has the full width and is cut less often. Above three columns the width stays at a third,
    // and the loop stops before a fourth.
    const double columnWidth = Width / std::max(1, std::min(columns, 3));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int column = static_cast<int>(i / rows);
        if (column >= 3)
            break;
        const double y = top + ListLineHeight * (1 + static_cast<double>(i % rows));
        drawFitted(painter, QRectF(Margin + column * columnWidth, y, columnWidth - 20, ListLineHeight), lines[i],
                   pageFont(24), 16);
    }
}

void drawSignature(QPainter& painter)
{
    constexpr double Top = PageHeight - Margin - 80;
    constexpr double LineWidth = 760;
    const double lineLeft = Margin + ContentWidth - LineWidth;
    painter.setFont(pageFont(36));
    painter.drawText(QRectF(lineLeft - 200, Top, 190, 70), Qt::AlignRight | Qt::AlignBottom,
                     ui::PageSignature.toString());
    painter.setPen(QPen(Ink, 4));
    painter.drawLine(QPointF(lineLeft, Top + 74), QPointF(lineLeft + LineWidth, Top + 74));
    painter.setPen(Ink);
}

}  // namespace

// Fits the page into the rectangle at one scale for both directions, centred, so another paper
// shape gets wider borders and no distortion. The painter's state is restored at the end, and the
// painter stays active for the caller.
void DrawScoreSheetPage(QPainter& painter, const QRectF& page, const SheetPage& content)
{
    painter.save();
    const double scale = std::min(page.width() / PageWidth, page.height() / PageHeight);
    // Transformations apply to a point in reverse order of these calls: the page's centre moves to
    // the origin, is scaled there, then goes to the rectangle's centre.
    painter.translate(page.center());
    painter.scale(scale, scale);
    painter.translate(-PageWidth / 2, -PageHeight / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Ink);

    drawHeader(painter, content);
    drawResults(painter, content);
    // Has to be known before the first block is drawn, because the length of the list at the
    // bottom decides the row height of all three games.
    const Grid grid = gridFor(content);
    double top = GamesTop;
    for (int game = 0; game < 3; ++game) {
        drawGameBlock(painter, content, game, top, grid);
        top += BlockHeaderHeight + static_cast<double>(content.rows.size()) * grid.rowHeight + BlockGap;
    }
    drawIncidentList(painter, content, top);
    drawSignature(painter);
    painter.restore();
}

// Returns the finished PDF's bytes, or an empty array when the buffer cannot be opened or painting
// cannot begin or end properly.
QByteArray ScoreSheetPdf(const SheetPage& content)
{
    QByteArray bytes;
    {
        // The inner scope destroys the painter, then the writer, then the buffer, so nothing still
        // refers to `bytes` when it is returned.
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return {};
        QPdfWriter writer(&buffer);
        // The device margins are zero because the layout carries its own of 10 mm. Layout and
        // resolution are set before painting begins, and writer.width() and height() below depend
        // on both.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        writer.setResolution(600);
        writer.setTitle(ui::PageTitle.toString());
        writer.setCreator(ui::ApplicationTitle.toString());
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        DrawScoreSheetPage(painter, QRectF(0, 0, writer.width(), writer.height()), content);
        if (!painter.end())
            return {};
    }
    return bytes;
}
