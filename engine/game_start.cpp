#include "engine/game_start.h"

#include "engine/courts.h"
#include "engine/match_setup.h"
#include "engine/service_order.h"

namespace engine {

namespace {

void startFirstGame(MatchState& s)
{
    s.RallyLog = s.StartLog;
    RallyRecord& r = s.RallyLog[0];

    const std::uint8_t pair1Even = s.Pair1OnLeft ? LF : RF;
    const std::uint8_t pair2Even = s.Pair1OnLeft ? RF : LF;
    const std::uint8_t player0 = s.Pair1EvenSecond ? PartnerCourt(pair1Even) : pair1Even;
    const std::uint8_t player2 = s.Pair2EvenFirst ? pair2Even : PartnerCourt(pair2Even);
    r.Position = {player0, PartnerCourt(player0), player2, PartnerCourt(player2)};

    const auto server = static_cast<std::uint8_t>(s.MatchFirstServer);
    r.ServerPlayer = server;
    r.ServerPosition = r.Position[server];
    r.LeftScore = 0;
    r.RightScore = 0;
    if (s.Discipline == Discipline::Singles)
        PlaceSinglesPlayers(r);
    s.GameFirstServer = server;
    s.GameFirstReceiver = static_cast<std::uint8_t>(s.MatchFirstReceiver);
}

// The highest index whose name equals the text wins; no match keeps the previous value.
std::uint8_t resolve(const MatchState& s, const Choice& choice, std::uint8_t previous)
{
    if (choice.player >= 0 && choice.player <= 3)
        return static_cast<std::uint8_t>(choice.player);
    std::uint8_t result = previous;
    for (std::uint8_t i = 0; i < 4; ++i) {
        if (s.PlayerNames[i] == choice.text)
            result = i;
    }
    return result;
}

bool samePair(std::uint8_t a, std::uint8_t b) { return a / 2 == b / 2; }

void startLaterGame(MatchState& s, const Choice& serverChoice, const Choice& receiverChoice)
{
    std::uint8_t server = resolve(s, serverChoice, s.GameFirstServer);
    std::uint8_t receiver = resolve(s, receiverChoice, s.GameFirstReceiver);
    if (s.Discipline == Discipline::Singles) {
        // The winner of the game serves the next; there is nobody else to choose.
        const GameProposal proposal = ProposeNextGame(s);
        server = proposal.servers[0];
        receiver = proposal.receivers[0];
    }
    // Typed names can point into one pair; keeping the previous game's pair of first players
    // then keeps the courts a permutation instead of putting two players in one court.
    if (!samePair(server, receiver)) {
        s.GameFirstServer = server;
        s.GameFirstReceiver = receiver;
    }

    RallyRecord& start = s.StartLog[0];
    start.ServerPlayer = s.GameFirstServer;
    SetPlayerOrder(s, s.GameFirstServer, s.GameFirstReceiver);

    // The winners of the last rally serve from the other end: both pairs change ends.
    const std::uint8_t serverCourt = s.LastRallyLeft ? RF : LF;
    const std::uint8_t receiverCourt = s.LastRallyLeft ? LF : RF;
    start.Position[s.GameFirstServer] = serverCourt;
    start.Position[PartnerOf[s.GameFirstServer]] = PartnerCourt(serverCourt);
    start.Position[s.GameFirstReceiver] = receiverCourt;
    start.Position[PartnerOf[s.GameFirstReceiver]] = PartnerCourt(receiverCourt);
    start.ServerPosition = serverCourt;

    s.RallyLog = s.StartLog;
}

}  // namespace

bool StartAGame(MatchState& state, Choice server, Choice receiver)
{
    switch (state.GameNo) {
    case 0:
        if (!Plays(state.Discipline, state.MatchFirstServer) || !Plays(state.Discipline, state.MatchFirstReceiver))
            return false;
        startFirstGame(state);
        break;
    case 1:
    case 2:
        startLaterGame(state, server, receiver);
        break;
    default:
        return false;
    }
    state.CurrentRally = 0;
    state.IntervalPointReached = false;
    state.WinningPointsReached = false;
    return true;
}

}  // namespace engine
