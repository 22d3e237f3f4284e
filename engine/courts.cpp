/*
 * Maps courts to their neighbours and mirror images, and uses those maps to place singles players
 * and to turn a rally record around.
 */
#include "engine/courts.h"

#include <utility>

namespace engine {

std::uint8_t PartnerCourt(std::uint8_t court)
{
    switch (court) {
    case LF: return LB;
    case LB: return LF;
    case RF: return RB;
    default: return RF;
    }
}

std::uint8_t OppositeSide(std::uint8_t position)
{
    switch (position) {
    case LF: return RF;
    case LB: return RB;
    case RF: return LF;
    case RB: return LB;
    default: return position;
    }
}

bool IsLeftEnd(std::uint8_t court) { return court == LF || court == LB; }

void PlaceSinglesPlayers(RallyRecord& r)
{
    const std::uint8_t server = r.ServerPlayer;
    const std::uint8_t receiver = OpponentOf[server];
    const bool left = IsLeftEnd(r.Position[server]);
    // Only the server's own score counts: serving from the left at 3 is odd, so the server goes to
    // LB and the receiver to RB.
    const bool even = (left ? r.LeftScore : r.RightScore) % 2 == 0;
    const std::uint8_t serverCourt = left ? (even ? LF : LB) : (even ? RF : RB);
    const std::uint8_t receiverCourt = OppositeSide(serverCourt);
    r.Position[server] = serverCourt;
    r.Position[PartnerOf[server]] = PartnerCourt(serverCourt);
    r.Position[receiver] = receiverCourt;
    r.Position[PartnerOf[receiver]] = PartnerCourt(receiverCourt);
    r.ServerPosition = serverCourt;
}

void ChangeEnds(MatchState& state, int rally)
{
    RallyRecord& r = state.RallyLog[static_cast<std::size_t>(rally)];
    for (auto& court : r.Position)
        court = OppositeSide(court);
    r.ServerPosition = OppositeSide(r.ServerPosition);
    // The server is looked up again by court, which relies on the four positions being distinct.
    // Server and court were mirrored alike, so a consistent record keeps its server.
    for (std::uint8_t p = 0; p < 4; ++p) {
        if (r.Position[p] == r.ServerPosition)
            r.ServerPlayer = p;
    }
    std::swap(r.LeftScore, r.RightScore);
}

}  // namespace engine
