#pragma once
// The index of a matches folder: each journal's file name, size and time of change with what
// the list of past matches shows of it, kept in a file beside the journals so that each
// journal is read once, not at every opening of the list. A journal whose size or time of
// change differs from the index's is read again; an index that does not read is built anew.

#include "match/past_match.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace match {

struct IndexedJournal {
    std::string fileName;
    // The file as the index read it: a journal changed since has another size or time of
    // change (any write changes it), or, put in its place, another inode.
    std::int64_t size = 0;
    std::int64_t changedNs = 0;  // in nanoseconds since 1970
    std::uint64_t inode = 0;
    PastMatch match;

    friend bool operator==(const IndexedJournal&, const IndexedJournal&) = default;
};

// The index's file name in the matches folder: hidden, and no journal's name.
inline constexpr std::string_view PastIndexName = ".past-matches.index";

std::string EncodePastIndex(const std::vector<IndexedJournal>& journals);

// The journals of an index written by EncodePastIndex, or nothing when `bytes` are not one
// (another version, a torn write, an edit): the list is then read from the journals again.
std::optional<std::vector<IndexedJournal>> DecodePastIndex(std::string_view bytes);

}  // namespace match
