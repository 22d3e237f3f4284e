#pragma once
// The "OK" and "キャンセル" buttons every dialog of the program has: their names, captions,
// fonts (OK's bold) and glyphs, in one place.

#include <QRect>

class QPushButton;
class QWidget;

QPushButton* MakeOkButton(QWidget* parent, const QRect& geometry, int fontPixels = 14);
QPushButton* MakeCancelButton(QWidget* parent, const QRect& geometry, int fontPixels = 14);
