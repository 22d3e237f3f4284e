#pragma once
// Texts in the journal: any bytes as one field that holds no blank and no line break. Printable
// ASCII and every byte from 0x80 stand for themselves, so CP932 names stay readable in a
// Shift-JIS viewer; every other byte and '%' is written as '%' and two upper-case hex digits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace journal {

// The empty text is "%%", which escaping never gives otherwise: a field is never empty.
std::string EscapeText(std::string_view text);

// The text a field stands for, or nothing unless the field is exactly what EscapeText writes
// for some text: one encoding per text, so a damaged field is never taken for another text.
std::optional<std::string> UnescapeText(std::string_view field);

// A decimal field within min..max as the journal writes numbers: '-' only before a non-zero
// magnitude, no '+', no leading zeros.
std::optional<std::int32_t> ParseDecimal(std::string_view text, std::int64_t min, std::int64_t max);

}  // namespace journal
