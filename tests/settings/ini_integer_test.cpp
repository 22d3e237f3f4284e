/*
 * Checks the conversion of INI text to a signed 32-bit number. ParseIniInteger gives a value only
 * when the whole text is a number in range, and an empty optional for everything else.
 */
#include "settings/ini_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

TEST(IniInteger, ReadsDecimalWithASignAndHexadecimalAfter0x)
{
    struct Case {
        std::string text;
        std::int32_t value;
    };
    // Length is no limit by itself: the long hexadecimal text is mostly leading zeros and still
    // gives 10.
    const Case cases[] = {
        {"60", 60},
        {"0", 0},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},  // leading zeros are decimal, not octal
        {"0x10", 16},
        {"0X1f", 31},
        {"0x0000000000000000000000000000000A", 10},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"0x7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(settings::ParseIniInteger(c.text), std::optional<std::int32_t>(c.value));
    }
}

TEST(IniInteger, AnythingButAWholeNumberWithinSigned32BitsIsNoNumber)
{
    // Values out of range are refused, not wrapped or clamped: 0x80000000 is 2147483648, one more
    // than the maximum. In the last text the literal is split because "\02" would be read as one
    // octal escape.
    const std::string notNumbers[] = {
        "", "abc", "0x", "0xZZ", "12abc", "1.5", "1e3", "-", "+", "--5", "4 2", " 42", "42 ",
        "-0x10", "0x-1", "0x10g",
        "99999999999", "2147483648", "-2147483649", "0x80000000", "0xFFFFFFFF",
        std::string(1000, '9'),
        std::string("4\0" "2", 3),
    };
    for (const std::string& text : notNumbers) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(settings::ParseIniInteger(text), std::nullopt);
    }
}

}  // namespace
