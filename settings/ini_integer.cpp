/*
 * Reads settings text as a signed 32-bit integer, collecting the digits as a 64-bit magnitude and
 * applying the sign last.
 */
#include "settings/ini_integer.h"

#include <limits>

namespace settings {

namespace {

int DigitValue(char c, int base)
{
    int digit = -1;
    if (c >= '0' && c <= '9')
        digit = c - '0';
    else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
    // Letters are valued before the base is known to allow them: "a" is 10, which base 10 turns
    // away here.
    return digit < base ? digit : -1;
}

// Digits only; stops as soon as the magnitude passes `limit`, so no length can overflow.
std::optional<std::int64_t> ParseMagnitude(std::string_view digits, int base, std::int64_t limit)
{
    // Catches a prefix or sign with nothing after it, such as "0x" or "-".
    if (digits.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return magnitude;
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text)
{
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const auto magnitude = ParseMagnitude(text.substr(2), 16, Max);
        if (!magnitude)
            return std::nullopt;
        return static_cast<std::int32_t>(*magnitude);
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    // The negative side reaches one further: "-2147483648" is a number, "2147483648" is not.
    const auto magnitude = ParseMagnitude(text, 10, negative ? Max + 1 : Max);
    if (!magnitude)
        return std::nullopt;
    // Negated while still 64 bits wide, since 2147483648 does not fit in 32 bits before the sign
    // is applied.
    return static_cast<std::int32_t>(negative ? -*magnitude : *magnitude);
}

}  // namespace settings
