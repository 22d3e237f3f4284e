#pragma once
// The umpire's choices between games: a fresh match, the toss (ends, first server and
// receiver of game 1) and the proposal for the first server and receiver of games 2 and 3.

#include "engine/match_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// A fresh match: no games won, pair 1 at the left end, a three-game match.
void StartAMatch(MatchState& state);

// Fixes the four names (players 0..3) and the scoring system for the whole match, and sets up
// game 1.
void Toss(MatchState& state, const std::array<std::string, 4>& names, ScoringSystem scoring);

// Swaps the ends at which the pairs start game 1.
void ToggleEnds(MatchState& state);

// Game 1's first server; his opponents are the candidates to receive, in index order.
void ChooseFirstServer(MatchState& state, std::uint8_t player);
std::array<std::uint8_t, 2> ReceiverCandidates(std::uint8_t server);

// Game 1's first receiver; fixes the service order. The receiver must be an opponent.
void ChooseFirstReceiver(MatchState& state, std::uint8_t player);

// The set-up of game 2 or 3: the previous game's winners serve. Each choice lists one pair in
// index order; the proposal re-uses the two players who started the previous game.
struct GameProposal {
    int servingPair = 1;  // 1 or 2
    std::array<std::uint8_t, 2> servers{};
    std::array<std::uint8_t, 2> receivers{};
    int serverItem = 0;  // index into servers
    int receiverItem = 0;
};
GameProposal ProposeNextGame(const MatchState& state);

}  // namespace engine
