/*
 * Paints the courts as a grid of cells that fills the window, from texts handed to showCourt() and
 * kept in a map in natural name order. A court's place in that map is its cell number, and
 * painting and partial updates both take the cell from cellRect(), so they agree on where it lies.
 * The grid follows from the number of courts and the window's size each time it is needed, so
 * nothing has to be recalculated on a resize.
 */
#include "desk/hall_board_window.h"

#include "app/toolkit/fonts.h"
#include "desk/court_tile_widget.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

const QColor Background(16, 24, 40);
const QColor CellColour(32, 44, 70);
const QColor ScoreColour(255, 214, 64);
const QColor NameColour(240, 240, 240);
const QColor DimColour(170, 180, 200);
constexpr int Gap = 8;

}  // namespace

HallBoardWindow::HallBoardWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("hallBoard"));
    setWindowTitle(QStringLiteral("会場表示"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Tells Qt not to clear the background first, so paintEvent() must cover the whole exposed
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HallBoardWindow::showCourt(const std::string& court, const desk::TileTexts& texts)
{
    const auto found = courts_.find(court);
    // The desk's clock sends each court's texts every second while the board is visible; unchanged
    // ones stop here and cost no repaint.
    if (found != courts_.end() && found->second == texts)
        return;
    const bool added = found == courts_.end();
    courts_[court] = texts;
    // A new court can change the number of columns and shifts the cells after it, so the whole
    // board is redrawn.
    if (added || !isVisible()) {
        update();
        return;
    }
    update(cellRect(static_cast<int>(std::distance(courts_.begin(), courts_.find(court)))));
}

void HallBoardWindow::clear()
{
    courts_.clear();
    update();
}

// Six courts on 1920 by 1080 give sqrt(6 * 1.78 / 1.6), about 2.58, so 3 columns. An empty board
// counts as one court, and the clamp keeps the result from 1 to n, so cellRect() never divides by
// zero.
int HallBoardWindow::columns() const
{
    const int n = std::max(1, static_cast<int>(courts_.size()));
    // Cells about as wide as 1.6 times their height, filling the screen.
    const double aspect = static_cast<double>(std::max(width(), 1)) / std::max(height(), 1);
    return std::clamp(static_cast<int>(std::lround(std::sqrt(n * aspect / 1.6))), 1, n);
}

// Rows are rounded up so that a part-filled last row has room. With six courts on 1920 by 1080, w
// is 637 and h is 536, so index 4 (second column, second row) starts at 645, 544 and measures 629
// by 528.
QRect HallBoardWindow::cellRect(int index) const
{
    const int n = std::max(1, static_cast<int>(courts_.size()));
    const int cols = columns();
    const int rows = (n + cols - 1) / cols;
    const int w = (width() - Gap) / cols;
    const int h = (height() - Gap) / rows;
    return QRect(Gap + (index % cols) * w, Gap + (index / cols) * h, w - Gap, h - Gap);
}

void HallBoardWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Background);
    int index = 0;
    for (const auto& [name, t] : courts_) {
        // The index moves on before the test below, so a cell that is skipped still keeps its
        // number.
        const QRect cell = cellRect(index++);
        if (!cell.intersects(event->rect()))
            continue;
        painter.fillRect(cell, CellColour);
        // The measure for all type and spacing in the cell. Header, margin, two pair rows and the
        // games line take about 6.8 units, hence a seventh of the height; a cell of 629 by 528
        // gets min(75, 62), so 62.
        const int unit = std::max(8, std::min(cell.height() / 7, cell.width() / 10));
        const QRect header(cell.left(), cell.top(), cell.width(), unit * 3 / 2);
        painter.fillRect(header, TileHeaderColour(t));
        painter.setPen(Qt::white);
        painter.setFont(toolkit::UiFont(unit, true));
        painter.drawText(header.adjusted(unit / 3, 0, -unit / 3, 0), Qt::AlignLeft | Qt::AlignVCenter, t.court);
        painter.setFont(toolkit::UiFont(unit * 2 / 3));
        painter.drawText(header.adjusted(unit / 3, 0, -unit / 3, 0), Qt::AlignRight | Qt::AlignVCenter, t.step);
        const int scoreWidth = unit * 3;
        for (int pair = 0; pair < 2; ++pair) {
            const QRect row(cell.left() + unit / 3, header.bottom() + unit / 3 + pair * unit * 2, cell.width() - unit * 2 / 3,
                            unit * 2);
            const QRect names = row.adjusted(0, 0, -scoreWidth, 0);
            // A serving value that is neither 0 nor 1 highlights neither pair.
            painter.setPen(t.serving == pair ? ScoreColour : NameColour);
            // Set before the names are shortened, as fontMetrics() measures with the painter's
            // current font.
            painter.setFont(toolkit::UiFont(unit, true));
            painter.drawText(names, Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(t.names[static_cast<std::size_t>(pair)], Qt::ElideRight,
                                                              names.width()));
            painter.setPen(ScoreColour);
            painter.setFont(toolkit::UiFont(unit * 2, true));
            painter.drawText(QRect(row.right() - scoreWidth, row.top(), scoreWidth, row.height()),
                             Qt::AlignRight | Qt::AlignVCenter, t.scores[static_cast<std::size_t>(pair)]);
        }
        painter.setPen(DimColour);
        painter.setFont(toolkit::UiFont(unit * 3 / 4));
        const QRect games(cell.left() + unit / 3, header.bottom() + unit / 3 + unit * 4, cell.width() - unit * 2 / 3, unit);
        if (!t.gamesWon.isEmpty())
            painter.drawText(games, Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(QStringLiteral("ゲーム ") + t.gamesWon + QStringLiteral("　") + t.games,
                                                              Qt::ElideRight, games.width()));
    }
}

void HallBoardWindow::openOn(QScreen* screen, QScreen* deskScreen)
{
    if (screen) {
        // The window is moved onto the screen before it goes full screen, so that it fills that
        // one and not the desk's.
        setScreen(screen);
        setGeometry(screen->geometry());
        setWindowState(Qt::WindowFullScreen);
        show();
        return;
    }
    // Undoes the full screen of an earlier opening, in case the second screen has since gone.
    setWindowState(Qt::WindowNoState);
    if (deskScreen) {
        setScreen(deskScreen);
        const QRect room = deskScreen->availableGeometry();
        resize(std::min(1024, room.width()), std::min(640, room.height()));
        move(room.center() - rect().center());
    }
    show();
}

void HallBoardWindow::closeEvent(QCloseEvent* event)
{
    // The desk hides it; only its own window's close button (or keys) close it.
    event->accept();
    // hide() raises no close event, so the desk hiding the board in answer to this signal does not
    // lead back here.
    emit closedByUser();
}
