#pragma once
// One finished match as the desk holds it: read from the match file a court published to
// `results/<match id>`, strictly (the file is replayed under the rules), and kept small; the
// file itself is kept for the official sheet, which is drawn from it again when asked for.

#include "engine/match_state.h"
#include "match/incidents.h"
#include "tournament/court_state.h"

#include <QByteArrayView>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace match {
class MatchSession;
}  // namespace match

namespace desk {

// A match file is tens of kilobytes; the court's journal cap bounds it far above that.
inline constexpr qsizetype ResultCap = qsizetype{16} << 20;

struct MatchResult {
    std::string id;                        // the match id its topic names
    std::string file;                      // the match file as published (UTF-8 JSON)
    engine::LocalDateTime end;             // the match's last rally
    std::string matchNumber;               // CP932: the order of play's, when taken from the desk
    std::string infoCourt;                 // CP932: the court the umpire typed in the match's information
    std::array<tournament::StatePlayer, 4> players;  // 0 and 1 are pair 1
    std::vector<std::array<int, 2>> games;  // each game's points, pair 1's first
    std::array<int, 2> gamesWon{0, 0};
    int winner = 0;                        // 1 or 2
    // How it ended when not played to its end, and the pair that retired, was disqualified or
    // did not appear.
    match::Ending ending = match::Ending::Won;
    int endedBy = 0;

    friend bool operator==(const MatchResult&, const MatchResult&) = default;
};

// Nothing for a file that does not read, or a match that is not over.
std::optional<MatchResult> ReadMatchResult(std::string_view id, QByteArrayView file);

// The match of a result's file as it stood at its end, for its sheet; false when the file no
// longer reads (it read when it was taken, so only for bytes not from ReadMatchResult).
bool ReplayResult(const MatchResult& result, match::MatchSession& session);

}  // namespace desk
