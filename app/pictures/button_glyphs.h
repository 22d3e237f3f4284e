#pragma once
// Glyphs of the buttons of the OK, "no" and abort kinds, crisp at 16 and 18 pixels (and
// twice that for high-density screens).

#include <QIcon>

namespace pictures {

QIcon OkGlyph();     // a green check mark
QIcon NoGlyph();     // a red prohibition sign: a ring crossed by a diagonal bar
QIcon AbortGlyph();  // a red cross

}  // namespace pictures
