#pragma once
// The official record of a match beside its rallies: the incidents as the umpire marks them on
// the sheet, the suspensions, the shuttles, the toss's outcome and how the match ended.

#include "engine/match_state.h"
#include "journal/journal_entry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace match {

// How a match ended.
enum class Ending : std::uint8_t {
    None,          // not ended
    Won,           // played to its end
    Retired,       // キケン: a pair retired
    Disqualified,  // D: a player was disqualified
    Walkover,      // a pair did not appear
};

// One mark of the record, where and when it was made.
struct RecordedIncident {
    journal::IncidentKind kind = journal::IncidentKind::Warning;
    bool retirement = false;  // キケン rather than `kind`
    int player = 0;           // 0..3
    int game = 0;             // 0..2: the block of the sheet it stands in
    int afterRecord = 0;      // the game's record it follows; 0 also before the game's love all
    bool inPlay = false;      // made during the game's rallies (not at the toss or between games)
    engine::LocalDateTime time;
    int pair1Score = 0;       // the game's score when it was made, pair 1's first
    int pair2Score = 0;
    // An injury or a suspension: when play resumed (or the match ended); none while it lasts.
    std::optional<engine::LocalDateTime> resumed;

    friend bool operator==(const RecordedIncident&, const RecordedIncident&) = default;
};

// The letter written on the sheet for a kind ("W", "F", ...).
std::string_view IncidentLetter(journal::IncidentKind kind);
// The sheet's text of an incident: its letter, or "キケン" (CP932).
std::string_view MarkText(const RecordedIncident& incident);

// Whether the kind starts a suspension of play (I, S).
constexpr bool Suspends(journal::IncidentKind kind)
{
    return kind == journal::IncidentKind::Injury || kind == journal::IncidentKind::Suspension;
}

// Seconds from `from` to `to` by the calendar (0 when `to` is earlier).
std::int64_t SecondsBetween(const engine::LocalDateTime& from, const engine::LocalDateTime& to);

}  // namespace match
