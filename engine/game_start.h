#pragma once

#include "engine/match_state.h"

#include <cstdint>
#include <string_view>

namespace engine {

// The first server or receiver of game 2 or 3 as entered at set-up. A pick from the offered
// list names its player outright (names may repeat); otherwise only the text is known and is
// matched against the players' names.
struct Choice {
    std::string_view text;
    int player = -1;
};

// The rally log part of starting game GameNo. Game 1 is set up from the toss fields; games 2
// and 3 from the chosen server and receiver (in singles the previous game's winner and his
// opponent, whatever was chosen), the previous game's winners serving from the end opposite to
// the one where they won its last rally. Returns false, touching nothing, for a
// GameNo outside 0..2.
bool StartAGame(MatchState& state, Choice server = {}, Choice receiver = {});

}  // namespace engine
