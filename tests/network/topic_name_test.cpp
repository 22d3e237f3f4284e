/*
 * Checks network::IsTopicName against a table of names, with one parameterised test per row, so a
 * failing name does not hide the others. The table works in pairs around the limits: the longest
 * name and one byte more, U+0085 refused and U+00A0 accepted. Lengths count in bytes, and
 * malformed UTF-8 is refused along with MQTT's separator and wildcards.
 */
#include "network/topic_name.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct NameCase {
    const char* what;
    // Held as std::string, because the NUL row needs its length: std::string("a\0b", 3) carries
    // three bytes, where a plain C string would end after "a".
    std::string name;
    bool valid;
};

class TopicNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(TopicNameTest, TellsWhatMayStandAsOneTopicLevel)
{
    EXPECT_EQ(network::IsTopicName(GetParam().name), GetParam().valid) << GetParam().what;
}

const NameCase NameCases[] = {
    {"plain", "court1", true},
    {"digits only", "1", true},
    {"Japanese with a full-width digit", "コート１", true},
    {"a tournament's name with spaces", "市民大会 2026", true},
    {"a four-byte character", "\xF0\x9F\x8F\xB8", true},
    {"exactly the longest", std::string(network::MaxTopicNameBytes, 'a'), true},
    {"one byte too long", std::string(network::MaxTopicNameBytes + 1, 'a'), false},
    {"21 three-byte characters (63 bytes)", [] {
         std::string s;
         // Three UTF-8 bytes each: 21 make 63 and pass here, 22 make 66 and fail in the next row.
         for (int i = 0; i < 21; ++i)
             s += "コ";
         return s;
     }(), true},
    {"22 three-byte characters (66 bytes)", [] {
         std::string s;
         for (int i = 0; i < 22; ++i)
             s += "コ";
         return s;
     }(), false},
    {"empty", "", false},
    {"level separator", "a/b", false},
    {"single-level wildcard", "a+", false},
    {"multi-level wildcard", "#", false},
    {"NUL", std::string("a\0b", 3), false},
    {"tab (C0)", "a\tb", false},
    {"line feed (C0)", "a\n", false},
    {"DEL", "a\x7f", false},
    {"C1 control U+0085", "a\xC2\x85", false},
    {"U+00A0 after the C1 range", "a\xC2\xA0", true},
    {"non-character U+FFFE", "a\xEF\xBF\xBE", false},
    {"non-character U+FDD0", "\xEF\xB7\x90", false},
    {"lone continuation byte", "a\x80", false},
    {"Shift-JIS bytes", "\x83\x52\x81\x5B\x83\x67", false},
    {"cut multi-byte sequence", "\xE3\x82", false},
    {"overlong slash", "\xC0\xAF", false},
    {"overlong three-byte NUL", "\xE0\x80\x80", false},
    {"surrogate U+D800", "\xED\xA0\x80", false},
    {"past U+10FFFF", "\xF4\x90\x80\x80", false},
};

INSTANTIATE_TEST_SUITE_P(Names, TopicNameTest, ::testing::ValuesIn(NameCases));

}  // namespace
