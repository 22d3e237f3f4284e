#include "app/toolkit/fonts.h"

#include <QString>
#include <QStringList>

namespace toolkit {

namespace {

const QString ProportionalName = QStringLiteral("ＭＳ Ｐゴシック");
const QString FixedName = QStringLiteral("ＭＳ ゴシック");
const QString ProportionalStandIn = QStringLiteral("IPAPGothic");
const QString FixedStandIn = QStringLiteral("IPAGothic");

QFont MakeFont(const QString& name, const QString& standIn, int pixelSize, bool bold)
{
    QFont font(name);
    // The stand-in as a second family keeps the font right even before the substitutions
    // are installed (pictures drawn in tests, for one).
    font.setFamilies({name, standIn});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

void InstallFontSubstitutions()
{
    QFont::insertSubstitution(ProportionalName, ProportionalStandIn);
    QFont::insertSubstitution(FixedName, FixedStandIn);
}

QFont UiFont(int pixelSize, bool bold)
{
    return MakeFont(ProportionalName, ProportionalStandIn, pixelSize, bold);
}

QFont UiFixedFont(int pixelSize, bool bold)
{
    return MakeFont(FixedName, FixedStandIn, pixelSize, bold);
}

}  // namespace toolkit
