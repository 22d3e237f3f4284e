#pragma once
// Doubles or singles: who plays. The player indices stay those of doubles, so every record,
// sheet row and file keeps its place; in singles the second player of each pair does not play.

#include <cstdint>

namespace engine {

enum class Discipline : std::uint8_t {
    Doubles,  // players 0 and 1 against 2 and 3: the default
    Singles,  // player 0 against player 2
};

// Whether player index p (0..3) plays in the discipline.
constexpr bool Plays(Discipline discipline, int p)
{
    return p >= 0 && p <= 3 && (discipline == Discipline::Doubles || p % 2 == 0);
}

}  // namespace engine
