/*
 * Fills in the match state before play and proposes who starts each later game. The toss choices
 * set the first server and receiver and, with them, which player of each pair begins in the even
 * court. ProposeNextGame only reads the state and returns its proposal.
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

void Toss(MatchState& state, const std::array<std::string, 4>& names, ScoringSystem scoring, Discipline discipline)
{
    state.PlayerNames = names;
    state.Scoring = scoring;
    state.Discipline = discipline;
    // In singles this empties names 1 and 3, whatever was passed in, while players 0 and 2 keep
    // their indices.
    for (std::size_t p = 0; p < names.size(); ++p) {
        if (!Plays(discipline, static_cast<int>(p)))
            state.PlayerNames[p].clear();
    }
    state.GameNo = 0;
}

PlayerChoices PairPlayers(Discipline discipline, int pair)
{
    const auto first = static_cast<std::uint8_t>(pair == 1 ? 0 : 2);
    if (discipline == Discipline::Singles)
        return {{first, 0}, 1};
    return {{first, static_cast<std::uint8_t>(first + 1)}, 2};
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

PlayerChoices ReceiverCandidates(Discipline discipline, std::uint8_t server)
{
    return PairPlayers(discipline, server < 2 ? 2 : 1);
}

void ChooseFirstReceiver(MatchState& state, std::uint8_t player)
{
    placeInEvenCourt(state, player);
    state.MatchFirstReceiver = player;
    // Reads MatchFirstServer, so the server must be chosen before the receiver; changing the
    // server later does not redo this order.
    SetPlayerOrder(state, static_cast<std::uint8_t>(state.MatchFirstServer), player);
}

GameProposal ProposeNextGame(const MatchState& state)
{
    GameProposal p;
    // After one game a single win tells who won it. After two, the ends decide: with Pair1OnLeft
    // true, pair 1 played game 2 on the right, so a last rally won on the right makes pair 1
    // serve.
    if (state.GameNo == 1)
        p.servingPair = state.GamesWonPair1 == 1 ? 1 : 2;
    else  // game 3: pair 1 played game 2 at the end opposite to its game-1 end
        p.servingPair = state.Pair1OnLeft != state.LastRallyLeft ? 1 : 2;

    p.servers = PairPlayers(state.Discipline, p.servingPair);
    p.receivers = PairPlayers(state.Discipline, 3 - p.servingPair);
    if (state.Discipline == Discipline::Singles)
        return p;
    // The first server and receiver come from different pairs, so the smaller index is pair 1's
    // and the larger pair 2's. The items are positions in the two lists: with starters 3 and 0 and
    // pair 2 serving, serverItem is 3 % 2 = 1 and receiverItem is 0.
    const std::uint8_t pair1Starter = std::min(state.GameFirstServer, state.GameFirstReceiver);
    const std::uint8_t pair2Starter = std::max(state.GameFirstServer, state.GameFirstReceiver);
    p.serverItem = p.servingPair == 1 ? pair1Starter : pair2Starter % 2;
    p.receiverItem = p.servingPair == 1 ? pair2Starter % 2 : pair1Starter;
    return p;
}

}  // namespace engine
