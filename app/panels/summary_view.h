#pragma once
// The summary table between the court and the score sheet: both pairs' names, the games each
// has won and the result of each game.

#include "app/toolkit/panel.h"
#include "sheet/summary.h"

#include <array>
#include <string>

class QLabel;

class SummaryView : public toolkit::Panel {
    Q_OBJECT

public:
    explicit SummaryView(QWidget* parent);

    // Players 0..3: pair 1's names on the left, pair 2's on the right.
    QLabel* nameLabel(int player) const { return nameLabels_.at(static_cast<std::size_t>(player)); }
    // Pair 1 (0) or pair 2 (1).
    QLabel* gamesWonLabel(int pair) const { return gamesWonLabels_.at(static_cast<std::size_t>(pair)); }
    QLabel* resultLabel(int game) const { return resultLabels_.at(static_cast<std::size_t>(game)); }
    QLabel* tablePicture() const { return table_; }

    // Between matches the table is hidden at its place.
    void clearForMatch();
    // From the first "love all, play": the table with one result row or three.
    void showTable(bool oneGameMatch);
    // Game 1's start: every cell emptied, the names written.
    void layOut(const std::array<std::string, 4>& names);
    // The games won and the results of the games ended so far.
    void showSummary(const sheet::Summary& summary);

private:
    static constexpr std::size_t CellCount = 9;

    QLabel* table_ = nullptr;
    std::array<QLabel*, CellCount> cells_{};  // in the table's order, left to right
    std::array<QLabel*, 4> nameLabels_{};
    std::array<QLabel*, 2> gamesWonLabels_{};
    std::array<QLabel*, 3> resultLabels_{};
};
