#include "journal/journal_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(JournalText, EscapesBlanksControlsPercentAndDeleteButKeepsCp932BytesAsTheyAre)
{
    struct Case {
        std::string text;
        std::string field;
    };
    const Case cases[] = {
        {"", "%%"},
        {" ", "%20"},
        {"%", "%25"},
        {"%%", "%25%25"},  // the text "%%" is not the empty text
        {"%20", "%2520"},
        {"\t\r\n", "%09%0D%0A"},
        {std::string(1, '\0'), "%00"},
        {"\x1F\x7F", "%1F%7F"},
        {"ABC Club", "ABC%20Club"},
        {"!\"#$&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~", "!\"#$&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~"},
        // 山田　太郎: the ideographic space is 81 40, not a blank.
        {"\x8E\x52\x93\x63\x81\x40\x91\xBE\x98\x59", "\x8E\x52\x93\x63\x81\x40\x91\xBE\x98\x59"},
        // 表 and ァ: trail bytes 5C and 40 are ASCII and stay as they are.
        {"\x95\x5C\x83\x40", "\x95\x5C\x83\x40"},
        // Lone lead or high bytes are kept too: the journal holds what the boxes held.
        {"\x80", "\x80"},
        {"\x83", "\x83"},
        {"\xFF\xA0 \xFD", "\xFF\xA0%20\xFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(journal::EscapeText(c.text), c.field);
        EXPECT_EQ(journal::UnescapeText(c.field), std::optional<std::string>(c.text));
    }
}

// Every byte is met on its own and beside every other, with the escapes they need.
TEST(JournalText, EveryTextOfUpToTwoBytesReadsBackAsOneFieldWithoutBlanks)
{
    for (int first = -1; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            std::string text;
            if (first >= 0)
                text += static_cast<char>(first);
            text += static_cast<char>(second);
            const std::string field = journal::EscapeText(text);
            ASSERT_FALSE(field.empty());
            for (const char c : field)
                ASSERT_FALSE(static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) << testing::PrintToString(field);
            ASSERT_EQ(journal::UnescapeText(field), std::optional<std::string>(text))
                << testing::PrintToString(field);
        }
    }
}

// One text, one field: a damaged field never reads as some other text.
TEST(JournalText, ReadsOnlyFieldsThatEscapingWrites)
{
    const std::string notFields[] = {
        "",
        "%", "%2", "A%", "A%2",
        "%2g", "%G0", "%0a", "%1b", "%7f",    // hex digits are upper case only
        "%%A", "A%%", "%%%%", "%%%", "100%",  // "%%" only as the whole field
        "%41", "%7E", "%21",                  // printable ASCII is never escaped
        "%80", "%FF",                         // nor are bytes from 0x80
        " ", "A B", "A\tB", "A\r", "\n", "\x7F", std::string("A\0B", 3),
    };
    for (const std::string& field : notFields) {
        SCOPED_TRACE(testing::PrintToString(field));
        EXPECT_EQ(journal::UnescapeText(field), std::nullopt);
    }
}

}  // namespace
