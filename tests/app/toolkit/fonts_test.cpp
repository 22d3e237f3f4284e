/*
 * Checks which font families the toolkit's fonts ask for, in which order, and which installed face
 * they end up with. Qt's table of font substitutions is shared by the whole process, so the
 * fixture restores it after each of its tests. The family order is also checked on its own with
 * made-up lists of installed fonts, which needs no particular font on the machine.
 */
#include "app/toolkit/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The full-width letters belong to the names; the two names differ only in the Ｐ.
const QString Proportional = QStringLiteral("ＭＳ Ｐゴシック");
const QString Fixed = QStringLiteral("ＭＳ ゴシック");

class UiFonts : public ::testing::Test {
protected:
    // One test removes the substitutions, and tests that run later in the process may count on
    // them.
    void TearDown() override { toolkit::InstallFontSubstitutions(); }
};

TEST_F(UiFonts, DesignedNamesResolveToTheIpaGothicsOnceSubstituted)
{
    // Without the substitutions fontconfig hands out DejaVu Sans for both names.
    toolkit::InstallFontSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(Proportional)).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(QFontInfo(QFont(Fixed)).family(), QStringLiteral("IPAGothic"));
}

struct Case {
    QFont font;
    QString designed;
    const char* standIn;
    int pixelSize;
    bool bold;
};

TEST_F(UiFonts, NameTheDesignedFaceAndItsStandInKeepThePixelSizeAndResolveEvenWithoutSubstitutions)
{
    QFont::removeSubstitutions(Proportional);
    QFont::removeSubstitutions(Fixed);
    for (const Case& c : {Case{toolkit::UiFont(12), Proportional, "IPAPGothic", 12, false},
                          Case{toolkit::UiFont(19, true), Proportional, "IPAPGothic", 19, true},
                          Case{toolkit::UiFixedFont(16, true), Fixed, "IPAGothic", 16, true},
                          Case{toolkit::UiFixedFont(21), Fixed, "IPAGothic", 21, false}}) {
        SCOPED_TRACE(c.font.toString().toStdString());
        // The designed faces are not installed here, so the stand-in is asked for first.
        EXPECT_EQ(c.font.families(), (QStringList{QString::fromLatin1(c.standIn), c.designed}));
        // QFont holds what was asked for; QFontInfo tells what was actually matched.
        const QFontInfo resolved(c.font);
        EXPECT_EQ(resolved.family(), QString::fromLatin1(c.standIn));
        EXPECT_EQ(resolved.pixelSize(), c.pixelSize);
        EXPECT_EQ(resolved.bold(), c.bold);
    }
}

TEST(FontFamilies, PutTheDesignedFaceFirstOnlyWhereItIsInstalled)
{
    const QString standIn = QStringLiteral("IPAPGothic");
    struct Row {
        QStringList installed;
        QStringList expected;
    };
    // Both names are returned in every row, even when nothing is installed; only their order
    // changes. With both installed, the designed face leads.
    for (const Row& row : {Row{{QStringLiteral("DejaVu Sans"), standIn}, {standIn, Proportional}},
                           Row{{}, {standIn, Proportional}},
                           Row{{standIn, Proportional}, {Proportional, standIn}},
                           // The other designed face does not count.
                           Row{{standIn, Fixed}, {standIn, Proportional}}}) {
        SCOPED_TRACE(row.installed.join(QStringLiteral(", ")).toStdString());
        EXPECT_EQ(toolkit::FontFamilies(Proportional, standIn, row.installed), row.expected);
    }
}

}  // namespace
