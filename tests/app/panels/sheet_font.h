#pragma once

#include <QFont>
#include <QString>

namespace panels_test {

// The sheet's designed font, mapped to the IPA font installed here as the program does.
inline QFont SheetFont()
{
    const QString designed = QString::fromUtf8(u8"ＭＳ Ｐゴシック");
    QFont::insertSubstitution(designed, QStringLiteral("IPAPGothic"));
    QFont font(designed);
    font.setPixelSize(12);
    return font;
}

}  // namespace panels_test
