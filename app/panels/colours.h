#pragma once
// The few colours the window's texts are drawn in.

#include <QColor>

namespace colours {

inline const QColor Teal(0, 128, 128);
inline const QColor Purple(128, 0, 128);
inline const QColor Navy(0, 0, 128);
inline const QColor Red(255, 0, 0);
inline const QColor White(255, 255, 255);

}  // namespace colours
