#pragma once
// The umpire's choices between games: a fresh match, the toss (ends, first server and
// receiver of game 1) and the proposal for the first server and receiver of games 2 and 3.

#include "engine/match_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// A fresh match: no games won, pair 1 at the left end, a three-game match.
void StartAMatch(MatchState& state);

// Fixes the four names (players 0..3), the scoring system and the discipline for the whole
// match, and sets up game 1. In singles players 1 and 3 do not play: their names stay empty.
void Toss(MatchState& state, const std::array<std::string, 4>& names, ScoringSystem scoring,
          Discipline discipline = Discipline::Doubles);

// Swaps the ends at which the pairs start game 1.
void ToggleEnds(MatchState& state);

// The players of one pair offered in a set-up box, in index order: both in doubles, the one
// who plays in singles.
struct PlayerChoices {
    std::array<std::uint8_t, 2> players{};
    std::size_t count = 0;

    const std::uint8_t* begin() const { return players.data(); }
    const std::uint8_t* end() const { return players.data() + count; }
    std::size_t size() const { return count; }
    std::uint8_t operator[](std::size_t i) const { return players[i]; }
    friend bool operator==(const PlayerChoices&, const PlayerChoices&) = default;
};

// The players of a pair (1 or 2) who play in the discipline.
PlayerChoices PairPlayers(Discipline discipline, int pair);

// Game 1's first server; his opponents are the candidates to receive, in index order.
void ChooseFirstServer(MatchState& state, std::uint8_t player);
std::array<std::uint8_t, 2> ReceiverCandidates(std::uint8_t server);
PlayerChoices ReceiverCandidates(Discipline discipline, std::uint8_t server);

// Game 1's first receiver; fixes the service order. The receiver must be an opponent.
void ChooseFirstReceiver(MatchState& state, std::uint8_t player);

// The set-up of game 2 or 3: the previous game's winners serve. Each choice lists one pair in
// index order; the proposal re-uses the two players who started the previous game. In singles
// each choice is the one player: the winner serves, with nothing to choose.
struct GameProposal {
    int servingPair = 1;  // 1 or 2
    PlayerChoices servers;
    PlayerChoices receivers;
    int serverItem = 0;  // index into servers
    int receiverItem = 0;
};
GameProposal ProposeNextGame(const MatchState& state);

}  // namespace engine
