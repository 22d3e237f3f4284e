#pragma once
// The roster as the program holds it: the file's lines and the players parsed from them.

#include <cstdint>
#include <string>
#include <vector>

namespace roster {

struct Roster {
    // The roster file's lines as last loaded, or being prepared for a write (CP932 bytes).
    std::vector<std::string> lines;
    // The parsed entries (CP932 bytes); entries 0..count-1 are meaningful.
    std::vector<std::string> names;
    std::vector<std::string> teams;
    std::int32_t count = 0;

    friend bool operator==(const Roster&, const Roster&) = default;
};

}  // namespace roster
