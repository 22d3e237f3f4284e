#include "app/panels/scoreboard_window.h"

#include "app/screen_texts.h"
#include "app/toolkit/fonts.h"
#include "text/cp932.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

const QColor Background(0, 0, 0);
const QColor NameColour(255, 255, 255);
const QColor ServerColour(255, 215, 0);
const QColor ScoreColour(255, 255, 255);
const QColor GamesColour(160, 200, 255);
const QColor CallColour(0, 230, 120);
const QColor NoticeColour(255, 120, 60);

int Pixels(double value) { return std::max(1, static_cast<int>(std::lround(value))); }

// A text drawn at most `width` wide: smaller, then elided, so a long name shows its start.
void DrawFitted(QPainter& painter, const QRectF& rect, const QString& text, int pixels, const QColor& colour,
                Qt::Alignment align, bool bold = false)
{
    QFont font = toolkit::UiFont(pixels, bold);
    QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    if (width > rect.width() && width > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(pixels * std::max(0.6, rect.width() / width))));
        metrics = QFontMetricsF(font);
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, static_cast<int>(align),
                     metrics.elidedText(text, Qt::ElideRight, rect.width()));
}

}  // namespace

ScoreboardLayout LayOutScoreboard(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    ScoreboardLayout l;
    const double margin = std::min(w, h) * 0.03;
    const double namesBottom = h * 0.24;
    const double scoresBottom = h * 0.78;
    const double middle = w * 0.18;  // the games column between the scores
    const double half = (w - middle) / 2;
    l.names[0] = QRectF(margin, margin, half - margin, namesBottom - margin);
    l.names[1] = QRectF(w - half, margin, half - margin, namesBottom - margin);
    l.scores[0] = QRectF(0, namesBottom, half, scoresBottom - namesBottom);
    l.scores[1] = QRectF(w - half, namesBottom, half, scoresBottom - namesBottom);
    l.games = QRectF(half, namesBottom, middle, scoresBottom - namesBottom);
    l.status = QRectF(margin, scoresBottom, w - 2 * margin, h - scoresBottom - margin);
    l.namePixels = Pixels(std::min(h * 0.09, w * 0.045));
    // Two digits take about one em: the score fills its band's height unless the board is narrow.
    l.scorePixels = Pixels(std::min(h * 0.52, half * 0.9));
    l.gamesPixels = Pixels(std::min(h * 0.07, middle * 0.2));
    l.statusPixels = Pixels(std::min(h * 0.09, w * 0.05));
    l.countdownPixels = Pixels(std::min(h * 0.17, w * 0.12));
    return l;
}

ScoreboardWindow::ScoreboardWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowDoesNotAcceptFocus)
{
    setWindowTitle(ui::ScoreboardTitle.toString());
    // The umpire's window keeps the keyboard; the board never keeps the program running.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(320, 180);
    drawTexts();
}

void ScoreboardWindow::showBoard(const match::Scoreboard& board)
{
    if (board == board_)
        return;
    board_ = board;
    drawTexts();
}

void ScoreboardWindow::drawTexts()
{
    const match::Scoreboard& board = board_;
    Texts t;
    const std::array<const match::BoardEnd*, 2> ends{&board.left, &board.right};
    for (std::size_t e = 0; e < 2; ++e) {
        for (std::size_t k = 0; k < 2; ++k)
            t.names[e][k] = cp932::toScreen(ends[e]->names[k]);
        t.server[e] = ends[e]->server;
        if (!board.beforeMatch)
            t.scores[e] = QString::number(ends[e]->score);
    }
    if (board.beforeMatch) {
        t.status = ui::BeforeMatch.toString();
    } else {
        t.gamesWon = QStringLiteral("%1 - %2").arg(board.left.gamesWon).arg(board.right.gamesWon);
        QStringList games;
        const std::size_t ended = std::min(board.left.gamePoints.size(), board.right.gamePoints.size());
        for (std::size_t g = 0; g < ended; ++g)
            games << QStringLiteral("%1-%2").arg(board.left.gamePoints[g]).arg(board.right.gamePoints[g]);
        t.gameScores = games.join(QLatin1Char('\n'));
        if (board.countdownSeconds >= 0) {
            t.status = cp932::toScreen(board.countdownCaption);
            t.countdown = QString::number(board.countdownSeconds);
        } else {
            t.status = cp932::toScreen(board.call);
        }
    }
    t.changeEnds = board.changeEnds;
    texts_ = t;
    update();
}

// Not showFullScreen() nor showNormal(): they would activate the board, which must leave the
// keyboard with the umpire.
void ScoreboardWindow::openOn(QScreen* screen, QScreen* umpireScreen, const QRect& umpireWindow)
{
    const bool fullScreen = windowState().testFlag(Qt::WindowFullScreen);
    if (isVisible() && !fullScreen)
        normalPlace_ = geometry();
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
        setWindowState(Qt::WindowFullScreen);
        show();
        return;
    }
    if (fullScreen || !isVisible()) {
        setWindowState(Qt::WindowNoState);
        if (umpireScreen)
            setScreen(umpireScreen);
        const QRect room = umpireScreen ? umpireScreen->availableGeometry() : QRect();
        QRect place = normalPlace_;
        if (place.isEmpty() || (room.isValid() && !room.intersects(place))) {
            // Beside the umpire's window when there is room, else over its lower right part.
            place = QRect(umpireWindow.right() + 8, umpireWindow.top(), 640, 360);
            if (room.isValid() && !room.contains(place))
                place.moveTopLeft(QPoint(std::max(room.left(), room.right() - place.width()),
                                         std::max(room.top(), room.bottom() - place.height())));
        }
        setGeometry(place);
    }
    show();
}

void ScoreboardWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    const ScoreboardLayout l = LayOutScoreboard(size());
    const Texts& t = texts_;

    for (std::size_t e = 0; e < 2; ++e) {
        const QRectF& area = l.names[e];
        const Qt::Alignment side = e == 0 ? Qt::AlignLeft : Qt::AlignRight;
        const double line = area.height() / 2;
        for (std::size_t k = 0; k < 2; ++k) {
            const bool serves = t.server[e] == static_cast<int>(k);
            QRectF row(area.left(), area.top() + line * static_cast<double>(k), area.width(), line);
            if (serves) {
                // A shuttle mark beside the server's name, on the court's outer side.
                const double mark = l.namePixels * 0.6;
                const QRectF dot(e == 0 ? row.left() : row.right() - mark, row.center().y() - mark / 2, mark, mark);
                painter.setPen(Qt::NoPen);
                painter.setBrush(ServerColour);
                painter.drawEllipse(dot);
                row.adjust(e == 0 ? mark * 1.6 : 0, 0, e == 0 ? 0 : -mark * 1.6, 0);
            }
            DrawFitted(painter, row, t.names[e][k], l.namePixels, serves ? ServerColour : NameColour,
                       side | Qt::AlignVCenter, serves);
        }
        if (!t.scores[e].isEmpty()) {
            painter.setFont(toolkit::UiFont(l.scorePixels, true));
            painter.setPen(ScoreColour);
            painter.drawText(l.scores[e], Qt::AlignCenter, t.scores[e]);
        }
    }

    if (!t.gamesWon.isEmpty()) {
        const QRectF won(l.games.left(), l.games.top(), l.games.width(), l.gamesPixels * 2.0);
        DrawFitted(painter, won, t.gamesWon, l.gamesPixels * 3 / 2, GamesColour, Qt::AlignCenter, true);
        painter.setFont(toolkit::UiFont(l.gamesPixels));
        painter.setPen(GamesColour);
        painter.drawText(l.games.adjusted(0, l.gamesPixels * 2.5, 0, 0), Qt::AlignHCenter | Qt::AlignTop, t.gameScores);
    }

    QRectF status = l.status;
    if (t.changeEnds) {
        const QRectF notice(status.left(), status.top(), status.width(), status.height() * 0.45);
        DrawFitted(painter, notice, ui::ChangeEndsNotice.toString(), l.statusPixels, NoticeColour, Qt::AlignCenter, true);
        status.setTop(notice.bottom());
    }
    if (t.countdown.isEmpty()) {
        DrawFitted(painter, status, t.status, l.statusPixels, CallColour, Qt::AlignCenter, true);
        return;
    }
    const double captionWidth = status.width() * 0.55;
    DrawFitted(painter, QRectF(status.left(), status.top(), captionWidth, status.height()), t.status, l.statusPixels,
               CallColour, Qt::AlignRight | Qt::AlignVCenter, true);
    painter.setFont(toolkit::UiFont(std::min(l.countdownPixels, static_cast<int>(status.height())), true));
    painter.setPen(CallColour);
    painter.drawText(QRectF(status.left() + captionWidth, status.top(), status.width() - captionWidth, status.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("  ") + t.countdown);
}

bool ScoreboardWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        emit activated();
    return QWidget::event(event);
}

void ScoreboardWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closedByUser();
}
