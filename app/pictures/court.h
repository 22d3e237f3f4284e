#pragma once
// The court view's background pictures, pixel for pixel as designed.

#include <QPixmap>

namespace pictures {

// The court picture, 308 × 140: the doubles court from above, net upright in the middle. Its four
// service courts are x 19–107 / 200–288 by y 2–68 / 71–137.
QPixmap Court();

// The serve block, 89 × 67: the light pink block laid over the server's service court.
QPixmap ServeBlock();

}  // namespace pictures
