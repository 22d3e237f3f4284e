#pragma once
// "表示 → 会場表示": every court's players and score in type large enough to read across a
// hall, following the tiles; full screen on a second screen when there is one, otherwise a
// window of its own. It never takes the keyboard from the desk.

#include "desk/board/court_tile.h"

#include <QWidget>

#include <map>
#include <string>

class QScreen;

class HallBoardWindow : public QWidget {
    Q_OBJECT

public:
    explicit HallBoardWindow(QWidget* parent = nullptr);

    void showCourt(const std::string& court, const desk::TileTexts& texts);
    void clear();
    const std::map<std::string, desk::TileTexts, desk::NaturalOrder>& courts() const { return courts_; }

    // Full screen on `screen`; when null, a normal window on `deskScreen`.
    void openOn(QScreen* screen, QScreen* deskScreen);
    // Where court number `index` (in name order) is drawn, for a board of the present size.
    QRect cellRect(int index) const;

signals:
    void closedByUser();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int columns() const;

    std::map<std::string, desk::TileTexts, desk::NaturalOrder> courts_;
};
