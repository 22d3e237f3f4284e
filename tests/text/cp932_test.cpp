#include "text/cp932.h"

#include "engine/calls.h"
#include "match/record_texts.h"
#include "roster/roster_texts.h"
#include "sheet/sheet_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QString u(const char8_t* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

TEST(Cp932, EverySystemTextHasTheBytesTheLogicUses)
{
    std::vector<const texts::Literal*> all(texts::CallAll.begin(), texts::CallAll.end());
    all.insert(all.end(), texts::SheetAll.begin(), texts::SheetAll.end());
    all.insert(all.end(), texts::RosterAll.begin(), texts::RosterAll.end());
    all.insert(all.end(), texts::RecordAll.begin(), texts::RecordAll.end());
    for (const texts::Literal* text : all) {
        const QString screen = cp932::toScreen(*text);
        SCOPED_TRACE(screen.toStdString());
        EXPECT_EQ(cp932::encode(screen), std::string(text->cp932));
        EXPECT_EQ(cp932::decode(text->cp932), screen);
    }
}

TEST(Cp932, CharactersThatGlibcShiftJisLacksRoundTrip)
{
    // ①, ～, －, ∥ exist only in the Microsoft code page; "　" is the ideographic space.
    for (const char8_t* text : {u8"ペア①", u8"～", u8"－", u8"∥", u8"　", u8"abc 123"}) {
        const auto bytes = cp932::encode(u(text));
        ASSERT_TRUE(bytes.has_value()) << reinterpret_cast<const char*>(text);
        EXPECT_EQ(cp932::decode(*bytes), u(text));
    }
    EXPECT_EQ(cp932::encode(u(u8"ペア①")), std::string("\x83\x79\x83\x41\x87\x40"));
}

TEST(Cp932, UnencodableCharactersAreReportedNotSubstituted)
{
    for (const char8_t* text : {u8"ß", u8"😀", u8"—", u8"名前😀"}) {
        EXPECT_FALSE(cp932::encode(u(text)).has_value()) << reinterpret_cast<const char*>(text);
        EXPECT_FALSE(cp932::canEncode(u(text)));
    }
    EXPECT_TRUE(cp932::canEncode(u(u8"プレーヤーＡ")));
}

TEST(Cp932, InvalidBytesAreReportedAndShownAsReplacements)
{
    struct Case {
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"\x81", QString(QChar::ReplacementCharacter)},  // lead byte cut off at the end
        {"ab\x81", QStringLiteral("ab") + QChar::ReplacementCharacter},
        {"\xa0x", QString(QChar::ReplacementCharacter) + QStringLiteral("x")},
        {"\xff", QString(QChar::ReplacementCharacter)},
        {"\x85\x40\x82\xa0", QString(QChar::ReplacementCharacter) + u(u8"あ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_FALSE(cp932::decode(c.bytes).has_value());
        EXPECT_EQ(cp932::toScreen(c.bytes), c.shown);
    }
}

TEST(Cp932, AsciiBytesAreTheirOwnCharactersBothWays)
{
    // The codec's IBM table swaps the controls 1A, 1C and 7F; a roster with an old end-of-file
    // mark (1A) or a DEL must show and save what the file holds, as on Windows.
    for (int b = 0; b < 0x80; ++b) {
        SCOPED_TRACE(b);
        const std::string bytes(1, static_cast<char>(b));
        const QString text(QChar(static_cast<char16_t>(b)));
        EXPECT_EQ(cp932::decode(bytes), text);
        EXPECT_EQ(cp932::encode(text), bytes);
    }
    EXPECT_EQ(cp932::toScreen(std::string("\x7f\x1a\x81", 3)),
              QString(QChar(0x7f)) + QChar(0x1a) + QChar::ReplacementCharacter);
}

TEST(Cp932, LabelsShowCarriageReturnsAsLineBreaks)
{
    EXPECT_EQ(cp932::toLabel(texts::ElevenPointCaption.cp932), u(u8"11点インターバル\nあと"));
    EXPECT_EQ(cp932::toLabel("a\r\nb\rc"), QStringLiteral("a\nb\nc"));
}

// A roster saved by a UTF-8 editor must not be read as mojibake, nor a CP932 roster as UTF-8.
TEST(Cp932, Utf8FilesAreToldFromCp932Ones)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"byte order mark alone", "\xEF\xBB\xBF", true},
        {"byte order mark and ASCII", "\xEF\xBB\xBFName,Team,,\r\n", true},
        {"UTF-8 Japanese", std::string("x") + "\xE9\x88\xB4\xE6\x9C\xA8,\xE5\xB1\xB1", true},
        {"ASCII only", "Name,Team,,\r\nA,T1,,\r\n", false},
        {"CP932 Japanese", "\x97\xE9\x96\xD8,\x8E\x52", false},
        {"CP932 half-width katakana", "\xB1\xB2\xB3", false},
        {"neither", "\xFF\xFE\x00", false},
        {"empty", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp932::looksLikeUtf8(c.bytes), c.utf8) << c.what;
}

TEST(Cp932, Utf8TextBecomesCp932WithAGetaMarkForWhatItCannotHold)
{
    // "鈴木,山" then U+1F600 (no CP932 form) then "①", after a byte order mark.
    EXPECT_EQ(cp932::fromUtf8("\xEF\xBB\xBF\xE9\x88\xB4\xE6\x9C\xA8,\xE5\xB1\xB1\xF0\x9F\x98\x80\xE2\x91\xA0\r\n"),
              "\x97\xE9\x96\xD8,\x8E\x52\x81\xAC\x87\x40\r\n");
    EXPECT_EQ(cp932::fromUtf8("A,B"), "A,B");
}

}  // namespace
