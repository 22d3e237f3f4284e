/*
 * Shows the match to the public in a window of its own. showBoard() hands a new state to
 * drawTexts(), which turns it into ready strings in texts_; updateChanged() compares them with the
 * previous ones and repaints just the areas that differ. paintEvent() reads texts_ and not the
 * board, and takes its areas from the same LayOutScoreboard() as the comparison, so both agree on
 * what lies where. Large texts come from a cache of images. openOn() places the window, full
 * screen or beside the umpire's with the help of ScoreboardPlace().
 */
#include "app/panels/scoreboard_window.h"

#include "app/screen_texts.h"
#include "app/toolkit/fonts.h"
#include "text/cp932.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QColor Background(0, 0, 0);
const QColor NameColour(255, 255, 255);
const QColor TeamColour(170, 170, 170);
const QColor ServerColour(255, 215, 0);
const QColor ScoreColour(255, 255, 255);
const QColor GamesColour(160, 200, 255);
const QColor CallColour(0, 230, 120);
const QColor NoticeColour(255, 120, 60);
const QColor YellowCard(250, 225, 0);
const QColor RedCard(225, 30, 30);
const QColor BlackCard(0, 0, 0);
const QColor CardEdge(255, 255, 255);

// Rounds to the nearest pixel and never goes below 1, since a font's pixel size must be positive.
int Pixels(double value) { return std::max(1, static_cast<int>(std::lround(value))); }

}  // namespace

// Everything is a share of the window's size, so a resize needs no stored state. The height is cut
// at 24 % and 78 % into names, scores and status. At 640 x 360 the names end at 86.4 and the
// scores at 280.8, and the games column of 76.8 leaves 281.6 for each score.
ScoreboardLayout LayOutScoreboard(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    ScoreboardLayout l;
    const double margin = std::min(w, h) * 0.03;
    const double namesBottom = h * 0.24;
    const double scoresBottom = h * 0.78;
    const double middle = w * 0.12;  // the games column between the scores
    const double half = (w - middle) / 2;
    l.names[0] = QRectF(margin, margin, half - margin, namesBottom - margin);
    l.names[1] = QRectF(w - half, margin, half - margin, namesBottom - margin);
    l.scores[0] = QRectF(0, namesBottom, half, scoresBottom - namesBottom);
    l.scores[1] = QRectF(w - half, namesBottom, half, scoresBottom - namesBottom);
    l.games = QRectF(half, namesBottom, middle, scoresBottom - namesBottom);
    l.status = QRectF(margin, scoresBottom, w - 2 * margin, h - scoresBottom - margin);
    // Each text size is the smaller of a share of the height and a share of the width, so neither
    // a flat nor a narrow window overfills its areas. At 640 x 360 the name gets min(32.4, 28.8),
    // rounded to 29.
    l.namePixels = Pixels(std::min(h * 0.09, w * 0.045));
    // Two condensed digits take 1.1 em: the score fills its band's height unless the board is
    // narrower than 5:4.
    l.scorePixels = Pixels(std::min(h * 0.50, (half - 4) / 1.12));
    l.gamesPixels = Pixels(std::min(h * 0.07, middle * 0.24));
    l.statusPixels = Pixels(std::min(h * 0.09, w * 0.05));
    l.countdownPixels = Pixels(std::min(h * 0.17, w * 0.12));
    return l;
}

namespace {

constexpr QSize PreferredBoard(640, 360);
constexpr QSize LeastBoard(320, 180);  // the board's minimum size
constexpr int Gap = 8;                 // between the umpire's window and the board

// The largest frame of a 16:9 board up to the preferred size in `space`; empty when not even the
// least one fits.
QSize BoardFrameIn(const QRect& space, const QMargins& edges)
{
    const int across = edges.left() + edges.right();
    const int down = edges.top() + edges.bottom();
    int width = std::min(PreferredBoard.width(), space.width() - across);
    int height = std::min(PreferredBoard.height(), space.height() - down);
    // The edges are already taken off, so the ratio holds for the board itself and not for its
    // frame. A space of 500 x 400 without edges gives first 500 x 360, then a height of 500 * 9 /
    // 16 = 281. Multiplying before dividing keeps the whole-number result close.
    width = std::min(width, height * 16 / 9);
    height = std::min(height, width * 9 / 16);
    if (width < LeastBoard.width() || height < LeastBoard.height())
        return {};
    return {width + across, height + down};
}

// When `high` is below `low`, `low` wins: a board larger than the room keeps its top left corner
// inside. std::clamp would be undefined there.
int Clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

// Tries right, left, below and above the umpire's window and takes the side with the largest
// frame; the comparison is strict, so the earlier side wins a tie. All reckoning is done on frames
// with their edges, and the edges come off at the end because setGeometry() wants the inner area.
QRect ScoreboardPlace(const QRect& umpireFrame, const QRect& umpireCourt, const QRect& room, const QMargins& edges)
{
    const QRect& u = umpireFrame;
    // The free space on each side of the umpire's window, and where a board of `size` goes in it.
    struct Side {
        QRect space;
        std::function<QPoint(QSize)> at;
    };
    // QRect's bottom() is the last row inside, hence the + 1. In a room of rows 0 to 1039 a frame
    // 390 high may start at 650 at the lowest; otherwise its top is level with the umpire's
    // window.
    const auto topBeside = [&](QSize size) { return Clamped(u.top(), room.top(), room.bottom() + 1 - size.height()); };
    const auto leftBeside = [&](QSize size) { return Clamped(u.left(), room.left(), room.right() + 1 - size.width()); };
    const Side sides[] = {
        {QRect(QPoint(u.right() + 1 + Gap, room.top()), room.bottomRight()),
         [&](QSize size) { return QPoint(u.right() + 1 + Gap, topBeside(size)); }},
        {QRect(room.topLeft(), QPoint(u.left() - 1 - Gap, room.bottom())),
         [&](QSize size) { return QPoint(u.left() - Gap - size.width(), topBeside(size)); }},
        {QRect(QPoint(room.left(), u.bottom() + 1 + Gap), room.bottomRight()),
         [&](QSize size) { return QPoint(leftBeside(size), u.bottom() + 1 + Gap); }},
        {QRect(room.topLeft(), QPoint(room.right(), u.top() - 1 - Gap)),
         [&](QSize size) { return QPoint(leftBeside(size), u.top() - Gap - size.height()); }},
    };
    QRect frame;
    for (const Side& side : sides) {
        const QSize size = BoardFrameIn(side.space, edges);
        if (!size.isEmpty() && size.width() * size.height() > frame.width() * frame.height())
            frame = QRect(side.at(size), size);
    }
    if (frame.isEmpty()) {
        // Over the window's lower part, as low as it goes, at its right: the court stays clear.
        const QRect belowCourt(QPoint(room.left(), umpireCourt.bottom() + 1 + Gap), room.bottomRight());
        QSize size = BoardFrameIn(belowCourt, edges);
        // The strip below the court can be too small even for the least board. It is then used at
        // its least size all the same, and may reach over the court.
        if (size.isEmpty())
            size = LeastBoard.grownBy(edges);
        frame = QRect(QPoint(Clamped(u.right() + 1 - size.width(), room.left(), room.right() + 1 - size.width()),
                             std::max(room.top(), room.bottom() + 1 - size.height())),
                      size);
    }
    return frame.marginsRemoved(edges);
}

ScoreboardWindow::ScoreboardWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowDoesNotAcceptFocus)
{
    setWindowTitle(ui::ScoreboardTitle.toString());
    // The umpire's window keeps the keyboard; the board never keeps the program running.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The same least size as in the search for a place, so the window never has to enlarge a place
    // that was found for it.
    setMinimumSize(LeastBoard);
    // Brings texts_ in line with the default board. showBoard() drops a board equal to the current
    // one, so a first board like the default would otherwise never become text.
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
    // Starts from empty texts: whatever is not filled in below, such as the scores before the
    // match, stays empty and is not drawn.
    Texts t;
    const std::array<const match::BoardEnd*, 2> ends{&board.left, &board.right};
    for (std::size_t e = 0; e < 2; ++e) {
        for (std::size_t k = 0; k < 2; ++k) {
            t.names[e][k] = cp932::toScreen(ends[e]->names[k]);
            t.teams[e][k] = cp932::toScreen(ends[e]->teams[k]);
        }
        t.server[e] = ends[e]->server;
        t.cards[e] = ends[e]->cards;
        if (!board.beforeMatch)
            t.scores[e] = QString::number(ends[e]->score);
    }
    if (board.beforeMatch) {
        t.status = ui::BeforeMatch.toString();
    } else {
        t.gamesWon = QStringLiteral("%1 - %2").arg(board.left.gamesWon).arg(board.right.gamesWon);
        QStringList games;
        // Only games that both ends have points for are listed, so a longer list at one end is
        // never read past the other's. Two games may give "21-15" and "18-21", one to a line.
        const std::size_t ended = std::min(board.left.gamePoints.size(), board.right.gamePoints.size());
        for (std::size_t g = 0; g < ended; ++g)
            games << QStringLiteral("%1-%2").arg(board.left.gamePoints[g]).arg(board.right.gamePoints[g]);
        t.gameScores = games.join(QLatin1Char('\n'));
        // A negative number means that no countdown runs, while 0 is still shown. A countdown goes
        // before a suspension, and a suspension before the call.
        if (board.countdownSeconds >= 0) {
            t.status = cp932::toScreen(board.countdownCaption);
            t.countdown = QString::number(board.countdownSeconds);
            t.twentySeconds = board.twentySeconds;
        } else if (board.suspended) {
            t.status = ui::BoardSuspended.toString();
        } else {
            // "試合終了" and an ending's reason on one line.
            t.status = cp932::toScreen(board.call).replace(QLatin1Char('\r'), ui::EndingSeparator.toString());
        }
    }
    t.changeEnds = board.changeEnds;
    // texts_ has to hold the new texts before updateChanged() runs, because its repaint() calls
    // paintEvent() at once.
    const Texts before = texts_;
    texts_ = t;
    updateChanged(before, texts_);
}

// Not showFullScreen() nor showNormal(): they would activate the board, which must leave the
// keyboard with the umpire.
void ScoreboardWindow::openOn(QScreen* screen, QScreen* umpireScreen, const QWidget& umpire, const QRect& umpireCourt)
{
    const bool fullScreen = windowState().testFlag(Qt::WindowFullScreen);
    // Remembers where the board stood as a normal window, so that coming back from full screen or
    // reopening finds that place again. The geometry of a full screen is not worth keeping.
    if (isVisible() && !fullScreen)
        normalPlace_ = geometry();
    if (screen) {
        setScreen(screen);
        // Moved onto the screen first: the full-screen state then fills the screen the window is
        // on.
        setGeometry(screen->geometry());
        setWindowState(Qt::WindowFullScreen);
        show();
        return;
    }
    // A board already open as a normal window stays where it is; only one that was hidden or full
    // screen gets a place.
    if (fullScreen || !isVisible()) {
        setWindowState(Qt::WindowNoState);
        if (umpireScreen)
            setScreen(umpireScreen);
        const QRect room = (umpireScreen ? umpireScreen : umpire.screen())->availableGeometry();
        QRect place = normalPlace_;
        // The remembered place serves only if part of it lies on the umpire's screen. With none
        // yet, or one on another screen, a new place is worked out.
        if (place.isEmpty() || !room.intersects(place)) {
            // Its own edges are not known before it is first shown: the umpire's window's stand in.
            const QRect frame = umpire.frameGeometry();
            const QRect inner = umpire.geometry();
            const QMargins edges(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                                 frame.bottom() - inner.bottom());
            place = ScoreboardPlace(frame, umpireCourt, room, edges);
        }
        setGeometry(place);
    }
    show();
}

// Text this large is drawn by the raster engine as paths, far too slow for every rally: each
// text is drawn once into an image at its size and colour, and copied from then on.
const QImage& ScoreboardWindow::textImage(const QString& text, int pixels, bool bold, const QColor& colour,
                                          double maxWidth, int stretch)
{
    // The width counts in whole pixels, so 281.2 and 281.9 share an image. A new score or name
    // makes a new key, and the old image stays for when the text returns.
    const TextKey key{text, pixels, bold, stretch, colour.rgb(), static_cast<int>(maxWidth)};
    if (const auto found = images_.constFind(key); found != images_.constEnd())
        return *found;
    // Keeps a long match from piling up images. The whole cache goes at once, and the texts on
    // show are drawn anew when next needed.
    if (images_.size() > 256)
        images_.clear();
    // Too wide: smaller, then cut short, so that a long name still shows its start.
    QFont font = toolkit::UiFont(pixels, bold);
    font.setStretch(stretch);
    QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // Shrinks to 60 % at the least. At 40 pixels a text 500 wide with room for 400 is set at 32;
    // one 1000 wide would need 16, stops at 24 and is then cut short with an ellipsis.
    if (width > maxWidth && width > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(pixels * std::max(0.6, maxWidth / width))));
        metrics = QFontMetricsF(font);
    }
    const QString shown = metrics.elidedText(text, Qt::ElideRight, maxWidth);
    // The image is made in device pixels to stay sharp on a scaled screen: at a ratio of 1.5, a
    // text of 100 x 40 takes 150 x 60.
    const qreal ratio = devicePixelRatioF();
    const QSizeF size(metrics.horizontalAdvance(shown) + 2, metrics.height() + 1);
    // Opaque, on the board's own background: copied, not blended, onto the window.
    QImage image((size * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colour);
    // The point is the start of the baseline, so the ascent brings the tops of the letters to the
    // image's upper edge. The 1 leaves a blank pixel at the left, one of the two added to the
    // width.
    painter.drawText(QPointF(1, metrics.ascent()), shown);
    painter.end();
    // The reference points into the cache, and the next call may clear or grow it: finish with one
    // image before asking for another.
    return *images_.insert(key, image);
}

void ScoreboardWindow::drawText(QPainter& painter, const QRectF& rect, const QString& text, int pixels, bool bold,
                                const QColor& colour, Qt::Alignment align, int stretch)
{
    if (text.isEmpty())
        return;
    const QImage& image = textImage(text, pixels, bold, colour, rect.width(), stretch);
    const QSizeF size = image.deviceIndependentSize();
    // Centred both ways unless `align` says left, right or top; other flags change nothing.
    double x = rect.left() + (rect.width() - size.width()) / 2;
    if (align & Qt::AlignLeft)
        x = rect.left();
    else if (align & Qt::AlignRight)
        x = rect.right() - size.width();
    const double y = (align & Qt::AlignTop) ? rect.top() : rect.top() + (rect.height() - size.height()) / 2;
    // Never over a neighbour: only the part inside its own area.
    const QRectF placed(std::round(x), std::round(y), size.width(), size.height());
    const QRectF shown = placed.intersected(rect);
    if (shown.isEmpty())
        return;
    const qreal ratio = image.devicePixelRatio();
    // The source is counted in the image's own pixels, hence the ratio, and starts as far in as
    // the rectangle cut off at the left and top. Without that shift a cut image would be squeezed
    // into what is left.
    const QRectF source((shown.topLeft() - placed.topLeft()) * ratio, shown.size() * ratio);
    painter.drawImage(shown, image, source);
}

void ScoreboardWindow::drawNameLine(QPainter& painter, const QRectF& row, const QString& name, const QString& team,
                                    match::Card card, const ScoreboardLayout& layout, bool serves, Qt::Alignment side)
{
    const QColor& colour = serves ? ServerColour : NameColour;
    const bool fromLeft = (side & Qt::AlignLeft) != 0;
    // The name keeps the court's outer edge, as the server's mark does; on its inner side come
    // the card he was shown, which always has its room, then his team in what is left.
    const double cardWidth = layout.namePixels * 0.5;
    const double cardRoom = card == match::Card::None ? 0.0 : cardWidth * 1.5;
    QRectF nameRow = row;
    nameRow.adjust(fromLeft ? 0 : cardRoom, 0, fromLeft ? -cardRoom : 0, 0);
    drawText(painter, nameRow, name, layout.namePixels, serves, colour, side | Qt::AlignVCenter);
    // Measured on the cached image, so shrinking and cutting short are already counted. The limit
    // is needed because the image is 2 pixels wider than its text and can pass the row.
    const double nameWidth =
        name.isEmpty() ? 0.0
                       : std::min(nameRow.width(), textImage(name, layout.namePixels, serves, colour, nameRow.width(),
                                                             QFont::Unstretched)
                                                       .deviceIndependentSize()
                                                       .width());
    double used = nameWidth;
    if (card != match::Card::None) {
        const double cardHeight = layout.namePixels * 0.7;
        // Half a card's width lies between name and card. With 30-pixel names the card is 15 wide:
        // after a name of 100 it runs from 107.5 to 122.5, counted from the left edge at the left
        // end and from the right edge at the right end.
        const double left = fromLeft ? row.left() + used + cardWidth * 0.5 : row.right() - used - cardWidth * 1.5;
        painter.setRenderHint(QPainter::Antialiasing);
        // The light edge is what shows a black card on the black background.
        painter.setPen(QPen(CardEdge, std::max(1.0, layout.namePixels * 0.04)));
        painter.setBrush(card == match::Card::Yellow ? YellowCard : card == match::Card::Red ? RedCard : BlackCard);
        painter.drawRoundedRect(QRectF(left, row.center().y() - cardHeight / 2, cardWidth, cardHeight), cardWidth * 0.12,
                                cardWidth * 0.12);
        used += cardRoom;
    }
    const double gap = layout.namePixels * 0.4;
    const int teamPixels = std::max(1, layout.namePixels * 3 / 5);
    const double room = row.width() - used - gap;
    // The team is dropped rather than cut to a stub when less than two of its letter heights
    // remain: names of 29 pixels give a team size of 17 and need 34.
    if (team.isEmpty() || room < teamPixels * 2)
        return;
    // At the right end the area starts at the row's left edge and, being `room` wide, stops a gap
    // short of the name or card; the alignment pushes the team against that side.
    const double left = fromLeft ? row.left() + used + gap : row.left();
    drawText(painter, QRectF(left, row.top(), room, row.height()), team, teamPixels, false, TeamColour,
             side | Qt::AlignVCenter);
}

// Only the parts whose texts changed are painted again, at once: a repaint left to the event
// queue would wait behind the journal's sync of the same press.
void ScoreboardWindow::updateChanged(const Texts& before, const Texts& now)
{
    const ScoreboardLayout l = LayOutScoreboard(size());
    QRegion changed;
    for (std::size_t e = 0; e < 2; ++e) {
        // The server's mark and the card are painted inside the names area, so a change of either
        // repaints it. toAlignedRect() rounds outwards, so no fraction of a pixel keeps its old
        // content.
        if (before.names[e] != now.names[e] || before.teams[e] != now.teams[e] || before.server[e] != now.server[e]
            || before.cards[e] != now.cards[e])
            changed += l.names[e].toAlignedRect();
        if (before.scores[e] != now.scores[e])
            changed += l.scores[e].toAlignedRect();
    }
    if (before.gamesWon != now.gamesWon || before.gameScores != now.gameScores)
        changed += l.games.toAlignedRect();
    if (before.status != now.status || before.countdown != now.countdown || before.changeEnds != now.changeEnds
        || before.twentySeconds != now.twentySeconds)
        changed += l.status.toAlignedRect();
    // A hidden board needs nothing here: showing it paints the whole window from texts_.
    if (!changed.isEmpty() && isVisible())
        repaint(changed);
}

void ScoreboardWindow::resizeEvent(QResizeEvent* event)
{
    // The text sizes follow the window's size, so the images of the old size would mostly lie
    // unused.
    images_.clear();
    QWidget::resizeEvent(event);
}

void ScoreboardWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The window is declared opaque, so Qt clears nothing beforehand; without this fill, old text
    // would show through wherever the new one is shorter.
    for (const QRect& part : event->region())
        painter.fillRect(part, Background);
    const ScoreboardLayout l = LayOutScoreboard(size());
    const Texts& t = texts_;
    const QRegion& dirty = event->region();

    for (std::size_t e = 0; e < 2; ++e) {
        const QRectF& area = l.names[e];
        const Qt::Alignment side = e == 0 ? Qt::AlignLeft : Qt::AlignRight;
        const double line = area.height() / 2;
        for (std::size_t k = 0; k < 2 && dirty.intersects(area.toAlignedRect()); ++k) {
            // `server` is the index of the serving player within his end; a value that is neither
            // 0 nor 1 marks nobody.
            const bool serves = t.server[e] == static_cast<int>(k);
            QRectF row(area.left(), area.top() + line * static_cast<double>(k), area.width(), line);
            if (serves) {
                // A shuttle mark beside the server's name, on the court's outer side.
                const double mark = l.namePixels * 0.6;
                const QRectF dot(e == 0 ? row.left() : row.right() - mark, row.center().y() - mark / 2, mark, mark);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(ServerColour);
                painter.drawEllipse(dot);
                // The name moves inwards by 1.6 marks. With 30-pixel names the mark is 18 wide and
                // the name starts 28.8 in, which leaves 10.8 between them.
                row.adjust(e == 0 ? mark * 1.6 : 0, 0, e == 0 ? 0 : -mark * 1.6, 0);
            }
            drawNameLine(painter, row, t.names[e][k], t.teams[e][k], t.cards[e][k], l, serves, side);
        }
        if (dirty.intersects(l.scores[e].toAlignedRect()))
            drawText(painter, l.scores[e], t.scores[e], l.scorePixels, true, ScoreColour, Qt::AlignCenter,
                     QFont::SemiCondensed);
    }

    if (dirty.intersects(l.games.toAlignedRect())) {
        // With a size of 18 the games won take a band 36 high in 27-pixel type; the ended games
        // begin 45 below the top and follow 23.4 apart.
        const QRectF won(l.games.left(), l.games.top(), l.games.width(), l.gamesPixels * 2.0);
        drawText(painter, won, t.gamesWon, l.gamesPixels * 3 / 2, true, GamesColour, Qt::AlignCenter);
        const double line = l.gamesPixels * 1.3;
        const QStringList games = t.gameScores.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype g = 0; g < games.size(); ++g) {
            const QRectF row(l.games.left(), l.games.top() + l.gamesPixels * 2.5 + line * static_cast<double>(g),
                             l.games.width(), line);
            drawText(painter, row, games[g], l.gamesPixels, false, GamesColour, Qt::AlignHCenter | Qt::AlignTop);
        }
    }

    if (!dirty.intersects(l.status.toAlignedRect()))
        return;
    QRectF status = l.status;
    if (t.changeEnds) {
        const QRectF notice(status.left(), status.top(), status.width(), status.height() * 0.45);
        drawText(painter, notice, ui::ChangeEndsNotice.toString(), l.statusPixels, true, NoticeColour, Qt::AlignCenter);
        // The notice takes the upper 45 % and the call or countdown has to make do with the rest.
        status.setTop(notice.bottom());
    }
    if (t.countdown.isEmpty()) {
        drawText(painter, status, t.status, l.statusPixels, true, CallColour, Qt::AlignCenter);
        return;
    }
    // The caption ends one letter height before the 55 % mark and the number starts at it, so the
    // caption stands still when the number loses a digit.
    const double captionWidth = status.width() * 0.55;
    drawText(painter, QRectF(status.left(), status.top(), captionWidth - l.statusPixels, status.height()), t.status,
             l.statusPixels, true, CallColour, Qt::AlignRight | Qt::AlignVCenter);
    // The size is held to the height left under a notice: at 640 x 360 that is 37.6, so the digits
    // drop from 61 pixels to 37.
    drawText(painter, QRectF(status.left() + captionWidth, status.top(), status.width() - captionWidth, status.height()),
             t.countdown, std::min(l.countdownPixels, static_cast<int>(status.height())), true,
             t.twentySeconds ? NoticeColour : CallColour,
             Qt::AlignLeft | Qt::AlignVCenter, QFont::SemiCondensed);
}

bool ScoreboardWindow::event(QEvent* event)
{
    // Only reports the activation; the event still goes on to QWidget.
    if (event->type() == QEvent::WindowActivate)
        emit activated();
    return QWidget::event(event);
}

void ScoreboardWindow::closeEvent(QCloseEvent* event)
{
    // A close() called from code arrives here too. The signal goes out while the window is still
    // visible, since Qt hides it only after this returns.
    event->accept();
    emit closedByUser();
}
