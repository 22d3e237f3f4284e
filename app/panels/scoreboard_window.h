#pragma once
// The scoreboard: a window of its own for players and spectators, full screen on a second
// screen when there is one. It shows what the main window tells it, scaled to its size, and
// never takes the keyboard from the umpire's window.

#include "match/scoreboard.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>

class QScreen;

// Where each part of the board goes in a board of `size`, and the pixel size of its text.
struct ScoreboardLayout {
    std::array<QRectF, 2> names;   // left end, right end: two lines each
    std::array<QRectF, 2> scores;  // left end, right end
    QRectF games;                  // between the scores: games won and the ended games
    QRectF status;                 // below: the call, the countdown, the ends notice
    int namePixels = 0;
    int scorePixels = 0;
    int gamesPixels = 0;
    int statusPixels = 0;
    int countdownPixels = 0;
};
ScoreboardLayout LayOutScoreboard(QSizeF size);

// Where the board opens as a window of its own on the umpire's screen, `room` being the
// screen's free area and `edges` what the window system adds around a window: beside the
// umpire's window (right, left, below or above it, the largest board that fits, up to 640 x
// 360), or, where no board of the least size fits beside it, over the window below its court,
// never over the court. Returns the board's own geometry, its edges left out.
QRect ScoreboardPlace(const QRect& umpireFrame, const QRect& umpireCourt, const QRect& room, const QMargins& edges);

class ScoreboardWindow : public QWidget {
    Q_OBJECT

public:
    explicit ScoreboardWindow(QWidget* parent = nullptr);

    // The board as the match stands.
    void showBoard(const match::Scoreboard& board);
    const match::Scoreboard& board() const { return board_; }

    // The texts the board draws now, for the program's tests.
    struct Texts {
        std::array<std::array<QString, 2>, 2> names;  // [end][far, near]
        std::array<std::array<QString, 2>, 2> teams;  // drawn smaller after each name
        std::array<int, 2> server{-1, -1};            // [end]: 0 far, 1 near, -1 none
        std::array<QString, 2> scores;
        QString gamesWon;    // "1 - 0", left end's first
        QString gameScores;  // the ended games, left end's points first, one per line
        QString status;      // the call, the countdown or "試合前"
        QString countdown;   // the seconds left, drawn large; empty when none runs
        bool changeEnds = false;
        std::array<std::array<match::Card, 2>, 2> cards{};  // [end][far, near]
        bool twentySeconds = false;  // the countdown marked: "20秒" is called
    };
    Texts texts() const { return texts_; }

    // Opened full screen on `screen`; when it is null, as a normal window on `umpireScreen`,
    // where it was last, or at first beside the umpire's window (ScoreboardPlace): `umpire` is
    // that window, `umpireCourt` its court on the screen.
    void openOn(QScreen* screen, QScreen* umpireScreen, const QWidget& umpire, const QRect& umpireCourt);

signals:
    // Closed by its own window's close button or keys, not by the program.
    void closedByUser();
    // The window system made the board the active window (a click on it, or a platform that
    // activates every new window): the keyboard belongs to the umpire's window.
    void activated();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The texts of board_, and a repaint of what changed.
    void drawTexts();
    void updateChanged(const Texts& before, const Texts& now);
    const QImage& textImage(const QString& text, int pixels, bool bold, const QColor& colour, double maxWidth,
                            int stretch);
    void drawText(QPainter& painter, const QRectF& rect, const QString& text, int pixels, bool bold,
                  const QColor& colour, Qt::Alignment align, int stretch = QFont::Unstretched);
    // One player's line: the name, after it the card he was shown, then his team in smaller text
    // where room is left.
    void drawNameLine(QPainter& painter, const QRectF& row, const QString& name, const QString& team, match::Card card,
                      const ScoreboardLayout& layout, bool serves, Qt::Alignment side);

    match::Scoreboard board_;
    Texts texts_;
    QRect normalPlace_;
    struct TextKey {
        QString text;
        int pixels = 0;
        bool bold = false;
        int stretch = 0;
        QRgb colour = 0;
        int width = 0;
        friend bool operator==(const TextKey&, const TextKey&) = default;
        friend size_t qHash(const TextKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.pixels, key.bold, key.stretch, key.colour, key.width);
        }
    };
    QHash<TextKey, QImage> images_;  // texts drawn at the board's present size  // as a normal window, last; empty until it has been one
};
