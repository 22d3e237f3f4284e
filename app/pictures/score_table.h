#pragma once

#include <QPixmap>

namespace pictures {

// The summary table, 305 × 106: the empty summary table twice, 53 rows each. The upper half is
// for a best-of-three match; the lower half, shown for a one-game match, strikes out the
// game-2 and game-3 score cells.
QPixmap ScoreTable();

}  // namespace pictures
