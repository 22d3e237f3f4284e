#pragma once
// The match file: UTF-8 JSON holding a match's presses in order, each with its local time, and
// beside them what they make (scores, what an undo took back, the games' results and times),
// so that other programs can read the match without replaying it. Reading replays the presses
// with the rules and refuses a file whose stated results the replay does not give.
//
// Texts are CP932 bytes inside the program: a file holds each as text, and also as hex
// ("nameHex") when the bytes are not CP932 or would not come back from their text.

#include "journal/journal_entry.h"
#include "match/match_session.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace matchjson {

// The version of a match without the official record's presses; one with them is of version 2
// (matchjson/record_json.h), and the reader takes both.
inline constexpr int FormatVersion = 1;
// A singles match is of version 3, with the fields of version 2: its "discipline" and two
// players are new to readers of the earlier versions. The reader takes every version up to it.
inline constexpr int SinglesVersion = 3;

// The whole file for `entries`, a match's presses from its toss on; nothing when they do not
// replay as a match (no toss first, a press the rules refuse) or a value is beyond the
// journal's ranges.
std::optional<std::string> WriteMatchJson(const std::vector<journal::Entry>& entries);

enum class ReadProblem : std::uint8_t {
    None,
    NotJson,       // the bytes are not one JSON object
    NotAMatch,     // no "format" naming this file format
    NewerVersion,  // a later format than this program reads
    BadField,      // a field missing, of the wrong type or out of range
    Refused,       // a press the match could not have had
    Disagrees,     // a stated result that the replay of the presses does not give
};

struct MatchRead {
    ReadProblem problem = ReadProblem::None;
    // Where the problem is, as a path into the file ("presses[12].score"); for a refused press
    // the press itself.
    std::string where;
    match::Refusal refusal = match::Refusal::None;  // why a press was refused
    std::vector<journal::Entry> entries;            // the presses, when the file reads
    // The match as it stood before the press that closed it, if any.
    match::MatchSession session;
};

// Any bytes; never more than linear work beyond the JSON parser's and the replay's.
MatchRead ReadMatchJson(std::string_view bytes);

}  // namespace matchjson
