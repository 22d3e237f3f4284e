#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace settings {

// An integer value of the settings file: decimal with an optional sign, or hexadecimal after
// "0x" or "0X" (no sign). Anything else - blanks included, which the reader has already
// trimmed - or a number outside signed 32 bits is no number.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace settings
