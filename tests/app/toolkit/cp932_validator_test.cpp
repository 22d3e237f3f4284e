// What the name and team boxes store: the CP932 bytes of their text.

#include "app/toolkit/cp932_validator.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

QString u(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

TEST(BoxBytes, AreTheCp932FormOfTheTextOrNothingWhenACharacterHasNone)
{
    struct Case {
        QString text;
        std::string bytes;
    };
    const Case cases[] = {
        {QStringLiteral("Team 1"), "Team 1"},
        {u(u8"青木"), "\x90\xC2\x96\xD8"},
        // Characters only Microsoft's code page holds: circled one, full-width tilde.
        {u(u8"①～"), "\x87\x40\x81\x60"},
        {QString(), ""},
        // One character without a CP932 form empties the whole text, not just itself.
        {u(u8"青€木"), ""},
        {u(u8"한"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(toolkit::BytesOf(c.text), c.bytes);
    }
}

}  // namespace
