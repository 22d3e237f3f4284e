#include "app/panels/score_sheet_grid.h"

#include "text/cp932.h"

#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <string>

namespace {

const QColor RuleColor(192, 192, 192);
const QColor CellColor(Qt::white);
const QColor TextColor(Qt::black);
constexpr int TextTopMargin = 2;
constexpr int CellSideMargin = 1;  // blank pixels kept each side of a number

// Two digits fill a 14-pixel column edge to edge, so that "10" beside "11" read as "1011":
// text wider than the cell less a blank pixel each side is squeezed to fit, not clipped.
void DrawCondensed(QPainter& painter, const QRect& cell, const QString& text)
{
    const qreal room = cell.width() - 2 * CellSideMargin;
    const qreal advance = painter.fontMetrics().horizontalAdvance(text);
    // The glyphs' ink may reach past their advance; the bounding rectangle shows how far.
    const QRectF ink = painter.fontMetrics().boundingRect(text);
    const qreal wide = std::max(advance, ink.width());
    if (wide <= room) {
        painter.drawText(cell.adjusted(0, TextTopMargin, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         text);
        return;
    }
    painter.save();
    painter.setClipRect(cell);
    painter.translate(cell.left() + cell.width() / 2.0, cell.top() + TextTopMargin);
    painter.scale(room / wide, 1.0);
    painter.drawText(QRectF(-wide / 2, 0, wide, cell.height() - TextTopMargin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

// A mark wider than one letter ("キケン"): drawn over the empty cells after it.
bool isWideMark(const std::string& text)
{
    return text.size() > 1 && (text[0] < '0' || text[0] > '9');
}

}  // namespace

ScoreSheetGrid::ScoreSheetGrid(const sheet::ScoreSheet& sheet, const QFont& font,
                               QWidget* parent)
    : QWidget(parent), sheet_(sheet)
{
    setFont(font);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSheetGeometry(geometry_);
}

void ScoreSheetGrid::setSheetGeometry(const sheet::SheetGeometry& geometry)
{
    geometry_ = geometry;
    setFixedSize(namesOnly_ ? geometry_.ColumnLeft(1) : geometry_.Width(), geometry_.Height());
    update();
}

void ScoreSheetGrid::showNamesOnly()
{
    namesOnly_ = true;
    setSheetGeometry(geometry_);
}

void ScoreSheetGrid::updateCell(const sheet::CellAt& cell)
{
    // A wide mark is drawn over the cells after it.
    if (isWideMark(sheet_.Cell(cell.column, cell.row))) {
        update();
        return;
    }
    update(geometry_.ColumnLeft(cell.column), geometry_.RowTop(cell.row),
           geometry_.ColumnWidth(cell.column), geometry_.RowHeight(cell.row));
}

void ScoreSheetGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Cells are painted over a silver ground: what shows between them are the 1-pixel rules,
    // and around the 1-pixel rows 4 and 9 a double rule.
    painter.fillRect(rect(), RuleColor);
    painter.setPen(TextColor);
    painter.setFont(font());
    for (int row = 0; row < sheet::ShownRowCount; ++row) {
        for (int column = 0; column < geometry_.columns; ++column) {
            const QRect cell(geometry_.ColumnLeft(column), geometry_.RowTop(row),
                             geometry_.ColumnWidth(column), geometry_.RowHeight(row));
            if (!cell.intersects(event->rect()))
                continue;
            painter.fillRect(cell, CellColor);
            const std::string& text = sheet_.Cell(column, row);
            if (text.empty() || (column > 0 && isWideMark(text)))
                continue;
            QString shown = cp932::toScreen(text);
            // Column 0 is no wider than MaxNameColumnWidth: a longer name shows its start and
            // an ellipsis rather than a centred middle.
            if (column == 0) {
                shown = painter.fontMetrics().elidedText(shown, Qt::ElideRight, cell.width());
                // drawText clips to its rectangle, which lies inside the cell.
                painter.drawText(cell.adjusted(0, TextTopMargin, 0, 0),
                                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, shown);
            } else {
                DrawCondensed(painter, cell, shown);
            }
        }
    }
    // A wide mark takes the empty cells after it (two at most), so that it stays readable.
    for (int row = 0; row < sheet::ShownRowCount; ++row) {
        for (int column = 1; column < geometry_.columns; ++column) {
            const std::string& text = sheet_.Cell(column, row);
            if (!isWideMark(text))
                continue;
            int last = column;
            while (last < column + 2 && last + 1 < geometry_.columns && sheet_.Cell(last + 1, row).empty())
                ++last;
            const QRect room(geometry_.ColumnLeft(column), geometry_.RowTop(row),
                             geometry_.ColumnLeft(last) + geometry_.ColumnWidth(last) - geometry_.ColumnLeft(column),
                             geometry_.RowHeight(row));
            if (!room.intersects(event->rect()))
                continue;
            painter.fillRect(room, CellColor);
            DrawCondensed(painter, room, cp932::toScreen(text));
        }
    }
}

void ScoreSheetGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int column = geometry_.ColumnAt(at.x());
    const int row = geometry_.RowAt(at.y());
    if (event->button() == Qt::LeftButton && column >= 0 && row >= 0)
        emit cellClicked(column, row);
    QWidget::mousePressEvent(event);
}
