#pragma once
// Small pictures beside controls, each on a transparent background.

#include <QPixmap>

namespace pictures {

// The brace, 13 × 29: a black right curly brace joining the server and receiver boxes.
QPixmap Brace();

// The picture of the swap-ends button, 130 × 20: a green-teal triangle pointing left, the words
// 左右入れ替え, and a triangle pointing right.
QPixmap SwapEnds();

// The roster editor's addArrow, 16 × 21: a small green triangle pointing left.
QPixmap LeftTriangle();

}  // namespace pictures
