#pragma once
// The line buffer every roster read and write goes through. Lines are raw CP932 bytes and are
// never altered: invalid sequences, NUL bytes and lines of any length pass through as they are.

#include <string>
#include <string_view>
#include <vector>

namespace roster {

// CR LF, a CR alone and an LF alone each end a line. A break at the very end starts no further
// line; every other empty line is kept. An empty file gives no lines.
std::vector<std::string> SplitLines(std::string_view bytes);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace roster
