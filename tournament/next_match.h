#pragma once
// The desk's next match for a court: the `next` message the desk retains on a court's topic
// (UTF-8 JSON) and the court's program reads at its player entry, strictly: a message that does
// not read is no next match at all. Texts are CP932 bytes inside the program, held in the
// message as text, and also as hex ("nameHex") when the bytes are not CP932.

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>
#include <string>

namespace tournament {

inline constexpr int NextMatchVersion = 1;
inline constexpr qsizetype NextMatchCap = 64 * 1024;

struct NextPlayer {
    std::string name;  // CP932; empty for a doubles pair's second player never named
    std::string team;  // CP932
    friend bool operator==(const NextPlayer&, const NextPlayer&) = default;
};

struct NextMatch {
    std::string number;  // CP932: the match's number in the order of play, never empty
    std::string event;   // CP932: "男子ダブルス", may be empty
    bool singles = false;
    // 0 and 1 are side 1 (1 unused in singles), 2 and 3 side 2.
    std::array<NextPlayer, 4> players;

    friend bool operator==(const NextMatch&, const NextMatch&) = default;
};

QByteArray WriteNextMatch(const NextMatch& next);
// Nothing for anything but a next match this version writes: no JSON object, another format, a
// newer version, a field missing or of the wrong type, no number, a player of side 1 or 2
// without a name (its first player; in doubles both).
std::optional<NextMatch> ReadNextMatch(QByteArrayView bytes);

}  // namespace tournament
