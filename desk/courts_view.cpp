/*
 * Places the court tiles by hand inside a scroll area, without a Qt layout. A new court, clear()
 * and a resize each end in layOut(), which gets one tile size for the whole grid and sets each
 * tile's place from it. New texts for a known court go straight to its tile and move nothing. The
 * map's order is the order on the screen, so a new court can shift the tiles after it.
 */
#include "desk/courts_view.h"

#include "app/toolkit/fonts.h"
#include "desk/court_tile_widget.h"
#include "desk/desk_texts.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

TileGrid LayOutTiles(int count, QSize room)
{
    const int n = std::max(count, 1);
    const int width = room.width() - CourtsView::Gap;
    const int height = room.height() - CourtsView::Gap;
    // The widest tiles whose height still lets every row fit; a tile is wider than high.
    TileGrid best;
    double bestSize = -1;
    for (int columns = 1; columns <= n; ++columns) {
        const int rows = (n + columns - 1) / columns;
        const double size = std::min(width / columns / 1.3, static_cast<double>(height) / rows);
        // Twelve tiles in 1280 x 800 leave 1274 x 794: 3 columns score 198.5, 4 score 244.6 and 5
        // score 195.4, so 4 win and the tiles become 312 x 234. The half pixel of margin keeps the
        // smaller number of columns when two scores nearly tie.
        if (size > bestSize + 0.5) {
            bestSize = size;
            best.columns = columns;
        }
    }
    const int rows = (n + best.columns - 1) / best.columns;
    int tileWidth = width / best.columns - CourtsView::Gap;
    int tileHeight = std::min(height / rows - CourtsView::Gap, tileWidth * 3 / 4);
    if (tileWidth < CourtsView::LeastTile.width() || tileHeight < CourtsView::LeastTile.height()) {
        // Too many to fit: the least readable tiles, as many columns as the width takes.
        tileWidth = std::max(CourtsView::LeastTile.width(), tileWidth);
        // At least one column, or a room narrower than a tile would divide by zero in the next
        // step. A hundred tiles in 1280 x 800 come to 8 columns of 153 x 126.
        best.columns = std::max(1, width / (tileWidth + CourtsView::Gap));
        tileWidth = std::max(CourtsView::LeastTile.width(), width / best.columns - CourtsView::Gap);
        tileHeight = CourtsView::LeastTile.height();
    }
    best.tile = QSize(tileWidth, tileHeight);
    return best;
}

CourtsView::CourtsView(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("courtsView"));
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_ = new QWidget;
    grid_->setObjectName(QStringLiteral("courtsGrid"));
    setWidget(grid_);
    // A child of the viewport, not of the grid, so it keeps its size while the grid is empty.
    hint_ = new QLabel(desk::ui::NoCourtsYet.toString(), viewport());
    hint_->setObjectName(QStringLiteral("noCourtsHint"));
    hint_->setFont(toolkit::UiFont(16));
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignCenter);
}

CourtTileWidget* CourtsView::tile(const std::string& court) const
{
    const auto found = tiles_.find(court);
    return found == tiles_.end() ? nullptr : found->second;
}

CourtTileWidget* CourtsView::showCourt(const std::string& court, const desk::TileTexts& texts)
{
    CourtTileWidget* shown = tile(court);
    if (!shown) {
        shown = new CourtTileWidget(court, grid_);
        connect(shown, &CourtTileWidget::clicked, this, &CourtsView::courtClicked);
        tiles_.emplace(court, shown);
        shown->showTexts(texts);
        // layOut() walks the map, so the tile has to be in it by now. It is shown only once it has
        // its place.
        layOut();
        shown->show();
        return shown;
    }
    shown->showTexts(texts);
    return shown;
}

void CourtsView::clear()
{
    for (const auto& [name, tile] : tiles_)
        delete tile;
    tiles_.clear();
    layOut();
}

void CourtsView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    layOut();
}

void CourtsView::layOut()
{
    hint_->setGeometry(viewport()->rect().adjusted(40, 40, -40, -40));
    hint_->setVisible(tiles_.empty());
    const TileGrid grid = LayOutTiles(static_cast<int>(tiles_.size()), viewport()->size());
    int index = 0;
    for (const auto& [name, tile] : tiles_) {
        const int column = index % grid.columns;
        const int row = index / grid.columns;
        tile->setGeometry(Gap + column * (grid.tile.width() + Gap), Gap + row * (grid.tile.height() + Gap),
                          grid.tile.width(), grid.tile.height());
        ++index;
    }
    // Rounds up, so a part-filled last row counts; without courts it gives 0 rows and a grid one
    // gap high.
    const int rows = (index + grid.columns - 1) / std::max(grid.columns, 1);
    grid_->resize(viewport()->width(), Gap + rows * (grid.tile.height() + Gap));
}
