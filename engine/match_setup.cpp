/*
 * Records the umpire's choices before each game in MatchState. For game 1 the server must be
 * chosen before the receiver, because ChooseFirstReceiver builds the service order from both.
 * ProposeNextGame changes nothing and expects GameNo to have been advanced already by JudgeStatus.
 */
#include "engine/match_setup.h"

#include "engine/service_order.h"

#include <algorithm>

namespace engine {

namespace {

// Whichever of the two first players concerns a pair decides who of it starts in the even
// court, so both first players stand in even courts at 0-0, diagonally opposite.
void placeInEvenCourt(MatchState& s, std::uint8_t player)
{
    switch (player) {
    case 0: s.Pair1EvenSecond = false; break;
    case 1: s.Pair1EvenSecond = true; break;
    case 2: s.Pair2EvenFirst = true; break;
    case 3: s.Pair2EvenFirst = false; break;
    default: break;
    }
}

}  // namespace

void StartAMatch(MatchState& state)
{
    state.GamesWonPair1 = 0;
    state.GamesWonPair2 = 0;
    state.Pair1OnLeft = true;
    state.OneGameMatch = false;
}

void Toss(MatchState& state, const std::array<std::string, 4>& names, ScoringSystem scoring)
{
    state.PlayerNames = names;
    state.Scoring = scoring;
    state.GameNo = 0;
}

void ToggleEnds(MatchState& state) { state.Pair1OnLeft = !state.Pair1OnLeft; }

void ChooseFirstServer(MatchState& state, std::uint8_t player)
{
    placeInEvenCourt(state, player);
    state.MatchFirstServer = player;
}

std::array<std::uint8_t, 2> ReceiverCandidates(std::uint8_t server)
{
    return server < 2 ? std::array<std::uint8_t, 2>{2, 3} : std::array<std::uint8_t, 2>{0, 1};
}

void ChooseFirstReceiver(MatchState& state, std::uint8_t player)
{
    placeInEvenCourt(state, player);
    state.MatchFirstReceiver = player;
    // The order is fixed only here, so after a change of first server the receiver has to be
    // chosen again.
    SetPlayerOrder(state, static_cast<std::uint8_t>(state.MatchFirstServer), player);
}

GameProposal ProposeNextGame(const MatchState& state)
{
    GameProposal p;
    // After game 1 the win count names the winner, but before game 3 it is 1-1, so the end that
    // won the last rally decides. With Pair1OnLeft and LastRallyLeft both true, pair 1 was at the
    // right and pair 2 serves.
    if (state.GameNo == 1)
        p.servingPair = state.GamesWonPair1 == 1 ? 1 : 2;
    else  // game 3: pair 1 played game 2 at the end opposite to its game-1 end
        p.servingPair = state.Pair1OnLeft != state.LastRallyLeft ? 1 : 2;

    // The two starters are opponents, so the smaller index is in pair 1 and the larger in pair 2.
    // With server 3 and receiver 0 the starters are 0 and 3, and 3 % 2 gives item 1 of {2, 3}.
    const std::uint8_t pair1Starter = std::min(state.GameFirstServer, state.GameFirstReceiver);
    const std::uint8_t pair2Starter = std::max(state.GameFirstServer, state.GameFirstReceiver);
    const std::array<std::uint8_t, 2> pair1{0, 1};
    const std::array<std::uint8_t, 2> pair2{2, 3};
    if (p.servingPair == 1) {
        p.servers = pair1;
        p.receivers = pair2;
        p.serverItem = pair1Starter;
        p.receiverItem = pair2Starter % 2;
    } else {
        p.servers = pair2;
        p.receivers = pair1;
        p.serverItem = pair2Starter % 2;
        p.receiverItem = pair1Starter;
    }
    return p;
}

}  // namespace engine
