#pragma once
// Drawing shared by the serve arrows and the program icon.

class QPainter;

namespace pictures::detail {

// A shuttlecock along the painter's x axis, 17 units long and 13 wide: the open end of the
// skirt centred on the origin, the cork's nose at x 17. Scale the painter to enlarge it.
void DrawShuttlecock(QPainter& painter);

}  // namespace pictures::detail
