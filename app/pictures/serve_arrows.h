#pragma once
// The serve arrows of the court view, 154 × 48 each on a transparent background: a small
// shuttlecock in the server's corner and a cyan arrow with an open head running diagonally
// to the receiver's corner. All four lie at the same place over the middle of the court.

#include <QPixmap>

namespace pictures {

struct ServeArrowSet {
    QPixmap lf;  // served from LF: bottom left to top right
    QPixmap lb;  // served from LB: top left to bottom right
    QPixmap rf;  // served from RF: top right to bottom left
    QPixmap rb;  // served from RB: bottom right to top left
};

// All four, mirrored from one drawing.
ServeArrowSet ServeArrows();

}  // namespace pictures
