/*
 * Checks that names are measured by the width of their decoded text in the sheet's font, and that
 * the widest of four is chosen. Expected widths come from `QFontMetrics` with the same font, so no
 * pixel counts are fixed here.
 */
#include "app/panels/name_width.h"

#include "sheet_font.h"

#include <QFontMetrics>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NameWidth, AnEmptyNameMeasuresAsOneBlank)
{
    const QFont font = panels_test::SheetFont();
    const int blank = QFontMetrics(font).horizontalAdvance(QStringLiteral(" "));
    // A blank of width zero would let the checks below pass without proving anything.
    ASSERT_GT(blank, 0);
    EXPECT_EQ(measureName(font, ""), blank);
    EXPECT_EQ(widestName(font, {"", "", "", ""}), blank);
}

TEST(NameWidth, NamesAreMeasuredAsTheirDecodedText)
{
    // Measured as raw bytes the two characters would count as four narrow ones.
    const QFont font = panels_test::SheetFont();
    const std::string yamada = "\x8e\x52\x93\x63";  // 山田
    const std::string yamadaTaro = "\x8e\x52\x93\x63\x91\xbe\x98\x59";  // 山田太郎
    const QFontMetrics metrics(font);
    EXPECT_EQ(measureName(font, yamada),
              metrics.horizontalAdvance(QString::fromUtf8(u8"山田")));
    EXPECT_EQ(widestName(font, {"A", yamadaTaro, yamada, ""}),
              metrics.horizontalAdvance(QString::fromUtf8(u8"山田太郎")));
}

}  // namespace
