#pragma once
// Every court's tile in a grid sorted by court name, sized so that 4 to 40 courts fit a
// 1280 x 800 screen and scrolling beyond; a hint while there is no court.

#include "desk/board/court_tile.h"

#include <QScrollArea>
#include <QSize>

#include <map>
#include <string>

class CourtTileWidget;
class QLabel;

// Columns and tile size for `count` tiles in `room`: the largest tiles that fit, no smaller
// than the least readable size (the grid then scrolls).
struct TileGrid {
    int columns = 1;
    QSize tile;
};
TileGrid LayOutTiles(int count, QSize room);

class CourtsView : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int Gap = 6;
    static constexpr QSize LeastTile{150, 126};

    explicit CourtsView(QWidget* parent = nullptr);

    // The court's tile, made (and the grid laid out again) when it is new.
    CourtTileWidget* showCourt(const std::string& court, const desk::TileTexts& texts);
    void clear();
    CourtTileWidget* tile(const std::string& court) const;
    const std::map<std::string, CourtTileWidget*, desk::NaturalOrder>& tiles() const { return tiles_; }

signals:
    void courtClicked(const std::string& court);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    QWidget* grid_ = nullptr;
    QLabel* hint_ = nullptr;
    std::map<std::string, CourtTileWidget*, desk::NaturalOrder> tiles_;
};
