#pragma once
// The two fields of a roster line that the system reads. No quoting, no escaping, no trimming:
// every comma (0x2C, never the second byte of a double-byte CP932 character) separates fields.

#include <string>
#include <string_view>

namespace roster {

struct PlayerFields {
    std::string name;  // before the first comma; empty when the line has none
    std::string team;  // between the first and second comma; empty when either is missing

    friend bool operator==(const PlayerFields&, const PlayerFields&) = default;
};

// Fields after the second comma are ignored.
PlayerFields SplitFields(std::string_view line);

}  // namespace roster
