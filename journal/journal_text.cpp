/*
 * Turns a text into one journal field without spaces or control bytes and back, and parses decimal
 * fields. Each text and each number has just one accepted spelling, so UnescapeText and
 * ParseDecimal refuse other forms with an empty optional.
 */
#include "journal/journal_text.h"

namespace journal {

namespace {

// Cannot be mistaken for an escaped text, because a percent sign itself is written %25.
constexpr std::string_view EmptyText = "%%";
constexpr char HexDigits[] = "0123456789ABCDEF";

// Space, control bytes, 0x7F and the percent sign need escaping. Bytes from 0x80 up pass
// unchanged, which keeps CP932 text whole.
bool StandsForItself(unsigned char byte) { return (byte >= 0x21 && byte <= 0x7E && byte != '%') || byte >= 0x80; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;  // lower case too: it is never written
}

}  // namespace

std::string EscapeText(std::string_view text)
{
    if (text.empty())
        return std::string(EmptyText);
    std::string field;
    field.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (StandsForItself(byte)) {
            field += c;
        } else {
            field += '%';
            // The high half comes first: a space, 0x20, becomes %20.
            field += HexDigits[byte >> 4];
            field += HexDigits[byte & 0x0F];
        }
    }
    return field;
}

std::optional<std::string> UnescapeText(std::string_view field)
{
    if (field == EmptyText)
        return std::string();
    if (field.empty())
        return std::nullopt;
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (StandsForItself(byte)) {
            text += field[i];
            continue;
        }
        // A percent sign needs two more characters, so the reads below stay inside the field.
        if (byte != '%' || field.size() - i < 3)
            return std::nullopt;
        const int high = HexValue(field[i + 1]);
        const int low = HexValue(field[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        const auto escaped = static_cast<unsigned char>(high * 16 + low);
        // A byte that stands for itself is never escaped.
        if (StandsForItself(escaped))
            return std::nullopt;
        text += static_cast<char>(escaped);
        i += 2;
    }
    return text;
}

std::optional<std::int32_t> ParseDecimal(std::string_view text, std::int64_t min, std::int64_t max)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // Refuses an empty text, a lone minus, leading zeros as in 07, and -0.
    if (text.empty() || (text.front() == '0' && (text.size() > 1 || negative)))
        return std::nullopt;
    // Stops as soon as the magnitude passes the limit, so no length can overflow.
    const std::int64_t limit = negative ? -min : max;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The limit bounds only the magnitude: 0 with a minimum of 1 passes the loop and is refused
    // here.
    if (value < min || value > max)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace journal
