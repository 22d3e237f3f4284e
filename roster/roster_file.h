#pragma once
// The roster as the program holds it, and the roster file's lines and fields it comes from.
// Lines are raw CP932 bytes and are never altered: invalid sequences, NUL bytes and lines of
// any length pass through as they are.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// CR LF, a CR alone and an LF alone each end a line. A break at the very end starts no further
// line; every other empty line is kept. An empty file gives no lines.
std::vector<std::string> SplitLines(std::string_view bytes);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const std::vector<std::string>& lines);

// The two fields of a roster line that the system reads. No quoting, no escaping, no trimming:
// every comma (0x2C, never the second byte of a double-byte CP932 character) separates fields.
struct PlayerFields {
    std::string name;  // before the first comma; empty when the line has none
    std::string team;  // between the first and second comma; empty when either is missing

    friend bool operator==(const PlayerFields&, const PlayerFields&) = default;
};

// Fields after the second comma are ignored.
PlayerFields SplitFields(std::string_view line);

// Parses the line buffer into the names, teams and count. Line 0 is the heading and is never a
// player; empty lines are skipped (a line of blanks is an entry). Both sequences get one slot
// per line, at least one; slots from count on are left empty.
void RetrievePlayers(Roster& roster, const std::vector<std::string>& rosterLines);

// Number of meaningful roster entries: count, but never past the end of either sequence, so a
// reader cannot run off a roster that was filled by hand.
std::size_t EntryCount(const Roster& roster);

// The five lines of the sample roster: the heading and players Ａ to Ｄ, Ａ and Ｂ of team １,
// Ｃ and Ｄ of team ２, so that the pre-set pairs are Ａ–Ｂ and Ｃ–Ｄ.
std::vector<std::string> SampleRosterLines();

}  // namespace roster
