#include "app/toolkit/fonts.h"

#include <QFontDatabase>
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
    static const QStringList installed = QFontDatabase::families();
    QFont font;
    font.setFamilies(FontFamilies(name, standIn, installed));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QStringList FontFamilies(const QString& designed, const QString& standIn, const QStringList& installed)
{
    // Qt asks fontconfig for fallbacks of every script a text uses when the first family is
    // missing, before it tries the next: many searches at start-up. So the stand-in goes
    // first unless the designed face is there. The other family stays in the list, which
    // keeps the font right before the substitutions are installed (pictures drawn in tests).
    if (installed.contains(designed))
        return {designed, standIn};
    return {standIn, designed};
}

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
