#pragma once
// The designed UI fonts by their designed names. Neither exists on Debian; IPA Gothic stands
// in for both, with the same proportional / fixed split.

#include <QFont>
#include <QString>
#include <QStringList>

namespace toolkit {

// Maps "ＭＳ Ｐゴシック" to IPAPGothic and "ＭＳ ゴシック" to IPAGothic for every font
// requested by name (style sheets included). Call once, before any window is built.
void InstallFontSubstitutions();

// The families a UI font asks for: the designed face first when it is installed, otherwise its
// stand-in first; both are always named.
QStringList FontFamilies(const QString& designed, const QString& standIn, const QStringList& installed);

// "ＭＳ Ｐゴシック" (proportional) at a pixel size, as the layout is designed in pixels.
QFont UiFont(int pixelSize, bool bold = false);

// "ＭＳ ゴシック" (fixed pitch) at a pixel size.
QFont UiFixedFont(int pixelSize, bool bold = false);

}  // namespace toolkit
