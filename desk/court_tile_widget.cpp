/*
 * Paints one court's tile from a set of ready-made texts and reports clicks on it by the court's
 * name. showTexts stores the texts and asks for a repaint only when they differ; paintEvent then
 * works downwards from the header through both pairs to the text lines, with sizes derived from
 * the tile's height. Once a paint is done its time is stored and `painted` is emitted.
 */
#include "desk/court_tile_widget.h"

#include "app/toolkit/fonts.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>

namespace {

const QColor OnlineHeader(0, 110, 70);
const QColor OfflineHeader(110, 110, 110);
const QColor MarkedHeader(200, 30, 30);
const QColor StaleHeader(215, 120, 0);
const QColor ServingMark(230, 0, 110);
const QColor TeamText(90, 90, 90);
const QColor NextText(0, 60, 160);

void DrawElided(QPainter& painter, const QRect& rect, const QString& text, int flags)
{
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, flags | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

}  // namespace

// The first case that holds wins: a court offline during a match is marked even if it is also
// stale, and a stale one shows its own colour even while online.
QColor TileHeaderColour(const desk::TileTexts& texts)
{
    if (texts.offlineInMatch)
        return MarkedHeader;
    if (texts.stale)
        return StaleHeader;
    return texts.isOnline ? OnlineHeader : OfflineHeader;
}

CourtTileWidget::CourtTileWidget(std::string court, QWidget* parent) : QWidget(parent), court_(std::move(court))
{
    setObjectName(QStringLiteral("courtTile"));
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole tile
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void CourtTileWidget::showTexts(const desk::TileTexts& texts)
{
    if (texts == texts_)
        return;
    texts_ = texts;
    // The tip holds the call in full, which the tile may have to cut short.
    setToolTip(texts_.call);
    update();
}

void CourtTileWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const desk::TileTexts& t = texts_;
    const QRect all = rect();
    painter.fillRect(all, Qt::white);
    const bool marked = t.offlineInMatch || t.stale;
    const int h = all.height();
    // Everything scales from the height: 180 pixels give a line of 20, a pad of 5 and a text size
    // of 13. Below 108 pixels the line stays at 12, so that the text remains readable.
    const int line = std::max(12, h / 9);
    const int pad = std::max(3, line / 4);
    const int text = std::max(10, line * 2 / 3);

    // The header: the court, and online or not.
    const QRect header(0, 0, all.width(), line + pad);
    painter.fillRect(header, TileHeaderColour(t));
    painter.setPen(Qt::white);
    painter.setFont(toolkit::UiFont(text + 2, true));
    DrawElided(painter, header.adjusted(pad, 0, -pad, 0),
               t.number.isEmpty() ? t.court : t.court + QStringLiteral("　") + t.number, Qt::AlignLeft);
    painter.setFont(toolkit::UiFont(text));
    painter.drawText(header.adjusted(pad, 0, -pad, 0), Qt::AlignRight | Qt::AlignVCenter, t.online);

    // Both pairs, each on its line with its score at the right.
    int y = header.bottom() + pad;
    const int scoreWidth = line * 2;
    for (std::size_t pair = 0; pair < 2; ++pair) {
        const QRect row(pad, y, all.width() - 2 * pad, line + pad);
        // `serving` is a pair's index, 0 or 1; with any other value neither row gets the dot.
        if (t.serving == static_cast<int>(pair)) {
            painter.setBrush(ServingMark);
            painter.setPen(Qt::NoPen);
            const int dot = line / 3;
            painter.drawEllipse(QPoint(row.left() + dot / 2 + 1, row.center().y()), dot / 2, dot / 2);
        }
        // Room for the dot is left on both rows, so the names line up whoever serves.
        const QRect names = row.adjusted(line / 3 + 2, 0, -scoreWidth, 0);
        painter.setPen(Qt::black);
        painter.setFont(toolkit::UiFont(text + 1, true));
        const QString shownNames = painter.fontMetrics().elidedText(t.names[pair], Qt::ElideRight, names.width());
        painter.drawText(names, Qt::AlignLeft | Qt::AlignVCenter, shownNames);
        // Measured while the bold font of the names is still set; the smaller team font would give
        // too short a width and the team would run into the names.
        const int used = painter.fontMetrics().horizontalAdvance(shownNames);
        painter.setFont(toolkit::UiFont(std::max(9, text - 2)));
        painter.setPen(TeamText);
        // The team gets what the names leave over, and is left out when that is a line's height or
        // less.
        if (!t.teams[pair].isEmpty() && used + line < names.width())
            DrawElided(painter, names.adjusted(used + pad, 0, 0, 0), QStringLiteral("（") + t.teams[pair] + QStringLiteral("）"),
                       Qt::AlignLeft);
        painter.setPen(Qt::black);
        painter.setFont(toolkit::UiFont(line, true));
        painter.drawText(QRect(row.right() - scoreWidth, row.top(), scoreWidth, row.height()),
                         Qt::AlignRight | Qt::AlignVCenter, t.scores[pair]);
        y = row.bottom() + 1;
    }

    // The games, the step and the call, the times, the offer.
    painter.setFont(toolkit::UiFont(text));
    // An empty text takes no row, and one that would cross the bottom edge is dropped, so on a low
    // tile the last lines go first. At 180 pixels the rows start at 79 and five lines of 20 end at
    // 178, just inside.
    const auto textLine = [&](const QString& shown, const QColor& colour, bool bold = false) {
        if (shown.isEmpty())
            return;
        const QRect row(pad, y, all.width() - 2 * pad, line);
        if (row.bottom() > all.bottom())
            return;
        painter.setPen(colour);
        painter.setFont(toolkit::UiFont(text, bold));
        DrawElided(painter, row, shown, Qt::AlignLeft);
        y = row.bottom() + 1;
    };
    textLine(t.gamesWon.isEmpty() ? QString() : QStringLiteral("ゲーム ") + t.gamesWon + QStringLiteral("　") + t.games,
             Qt::black);
    textLine(t.server.isEmpty() ? t.step : t.step + QStringLiteral("　") + t.server, marked ? MarkedHeader : Qt::black, true);
    // The call may span several lines but gets a single row here, so its line breaks become
    // blanks.
    QString call = t.call;
    call.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    textLine(call, Qt::black);
    // With both times empty only the wide blank is left; trimming removes it, and the line then
    // takes no row.
    textLine(QStringList{t.sinceLastPress, t.length}.join(QStringLiteral("　")).trimmed(), marked ? MarkedHeader : TeamText);
    textLine(t.next, NextText);

    painter.setPen(marked ? MarkedHeader : QColor(170, 170, 170));
    // The brush may still be the serving dot's, and drawRect would then fill the tile over
    // everything painted so far.
    painter.setBrush(Qt::NoBrush);
    // An outline one pixel wide reaches one pixel past the rectangle's width and height, hence the
    // -1. A marked tile gets a second frame just inside the first.
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    if (marked)
        painter.drawRect(all.adjusted(1, 1, -2, -2));
    // Stored before the signal, so a slot already finds the time of this paint. It is a steady
    // clock's reading, to be compared only with others of that clock, not with the time of day.
    paintedAtNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    emit painted(court_);
}

void CourtTileWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A click counts on release and only inside the tile, so a press can be called off by dragging
    // away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(court_);
}
