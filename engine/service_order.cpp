/*
 * Picks which fixed cycle of players the serve follows in a game.
 */
#include "engine/service_order.h"

namespace engine {

PlayerTable ServiceOrderFor(std::uint8_t server, std::uint8_t receiver)
{
    // Server 0 with receiver 2 gives table B, 0, 3, 1, 2, so the receiver serves last.
    const bool tableB = (server == 0 && receiver == 2) || (server == 1 && receiver == 3)
        || (server == 2 && receiver == 1) || (server == 3 && receiver == 0);
    return tableB ? OrderTableB : OrderTableA;
}

void SetPlayerOrder(MatchState& state, std::uint8_t server, std::uint8_t receiver)
{
    state.ServiceOrder = state.Discipline == Discipline::Singles ? OpponentOf : ServiceOrderFor(server, receiver);
}

}  // namespace engine
