#pragma once
// What may stand as one level of a tournament's topics: a tournament's, a court's or a match's
// name, exactly as the umpire typed it (UTF-8).

#include <cstddef>
#include <string_view>

namespace network {

// Long enough for any court or tournament name, short enough that a whole topic stays small.
constexpr std::size_t MaxTopicNameBytes = 64;

// True when `name` is non-empty, at most MaxTopicNameBytes bytes of valid UTF-8 (no overlong
// forms, no surrogates), and holds none of the topic separators and wildcards `/`, `+`, `#`,
// no control character (C0, DEL, C1) and no Unicode non-character: the broker refuses topics
// with either of the last two.
bool IsTopicName(std::string_view name);

}  // namespace network
