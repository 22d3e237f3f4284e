#pragma once
// One court's tile: the texts of desk::TileTexts painted in a box of any size, the court's
// header coloured by how it stands (online, offline, marked), and a click to open its sheet.
// Painted, not built of labels: two hundred tiles repaint in a blink.

#include "desk/board/court_tile.h"

#include <QWidget>

#include <cstdint>
#include <string>

class CourtTileWidget : public QWidget {
    Q_OBJECT

public:
    CourtTileWidget(std::string court, QWidget* parent = nullptr);

    const std::string& court() const { return court_; }
    const desk::TileTexts& texts() const { return texts_; }
    // Repaints when the texts differ from those shown.
    void showTexts(const desk::TileTexts& texts);

    // When the latest paint ended (steady clock, nanoseconds), for the benchmark.
    std::int64_t paintedAtNs() const { return paintedAtNs_; }

signals:
    void clicked(const std::string& court);
    void painted(const std::string& court);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string court_;
    desk::TileTexts texts_;
    std::int64_t paintedAtNs_ = 0;
};

// The header's colour for a tile: online, offline, or marked for the desk's eye.
QColor TileHeaderColour(const desk::TileTexts& texts);
