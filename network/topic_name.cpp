/*
 * Decides whether a string can serve as a single topic level: valid UTF-8 within a byte limit,
 * with no separator, wildcard, control or noncharacter. IsTopicName() walks the bytes, letting
 * DecodeAt() check and measure one code point at a time, and stops at the first bad one.
 */
#include "network/topic_name.h"

#include <cstdint>

namespace network {

namespace {

// The code point starting at text[at], and how many bytes it takes; 0 bytes when the sequence
// is not valid UTF-8.
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Decoded DecodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<std::uint8_t>(text[at]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;  // below it the form is overlong
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return {};
    }
    // Subtracting avoids overflow, as `at` is below the size.
    if (text.size() - at < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[at + i]);
        if ((next & 0xC0u) != 0x80u)
            return {};
        // Each further byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // E0 80 80 decodes to 0, below 0x800, and is rejected as overlong.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, length};
}

bool IsControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

bool IsNonCharacter(char32_t codePoint)
{
    // The mask ignores the plane, so 0x1FFFF matches like 0xFFFF.
    return (codePoint >= 0xFDD0 && codePoint <= 0xFDEF) || (codePoint & 0xFFFEu) == 0xFFFEu;
}

}  // namespace

bool IsTopicName(std::string_view name)
{
    if (name.empty() || name.size() > MaxTopicNameBytes)
        return false;
    for (std::size_t at = 0; at < name.size();) {
        const Decoded decoded = DecodeAt(name, at);
        if (decoded.length == 0)
            return false;
        const char32_t c = decoded.codePoint;
        if (c == U'/' || c == U'+' || c == U'#' || IsControl(c) || IsNonCharacter(c))
            return false;
        at += decoded.length;
    }
    return true;
}

}  // namespace network
