#pragma once
// A settings file as raw bytes (CP932), read and edited in place so that everything the program
// does not own - other sections and keys, comments, odd lines, the line-break style - survives a
// write byte for byte.
//
// Reading rules:
// - CR LF, CR and LF each end a line.
// - "[name]" opens a section: the name runs to the last ']' of the line, blanks around it and
//   before '[' ignored. A line with '[' and no ']' is not a section line.
// - "key=value" sets a key: split at the first '=' (0x3D is never the second byte of a
//   double-byte character); blanks (space, tab) around key and value are ignored, so
//   " 42 " reads as "42". Nothing else is interpreted: no quotes, no inline comments.
// - Lines starting with ';' or '#', blank lines and anything else are kept and never matched.
// - Section and key names match without regard to ASCII case. Keys before the first section
//   belong to none. When a section or key occurs more than once, the first in file order wins.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

class IniText {
public:
    explicit IniText(std::string_view bytes);

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Replaces the value that Value() would return, keeping the rest of its line up to the
    // value. A missing key is added after the last key of the first matching section; a missing
    // section is added at the end. New lines take the file's first line-break style (CR LF in a
    // file without one; CR LF, too, where a lone CR would join the LF after it), and a file that
    // ended without a break still does. A value is written
    // up to its first CR or LF, which would otherwise break the line apart, and without blanks
    // at either end, which reading ignores.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    const std::string& Bytes() const { return bytes_; }

private:
    struct Lookup;
    Lookup Find(std::string_view section, std::string_view key) const;
    void InsertLineAfter(std::size_t lineEnd, bool lineHasBreak, std::string_view text);

    std::string bytes_;
    std::string lineBreak_;
};

}  // namespace settings
