/*
 * Checks the table that tells who serves after whom: ServiceOrder[p] is the player who serves next
 * after player p. The eight possible starts lead to just two cycles, 0-2-1-3 and its reverse
 * 0-3-1-2.
 */
#include "engine/service_order.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(ServiceOrder, FollowsTheLawsOfDoublesForEveryCrossPairStart)
{
    struct Case {
        std::uint8_t server, receiver;
        std::array<std::uint8_t, 5> order;
    };
    // First server, partner of the first receiver, partner of the first server, first receiver.
    const Case cases[] = {
        {0, 2, {0, 3, 1, 2, 0}}, {0, 3, {0, 2, 1, 3, 0}}, {1, 2, {1, 3, 0, 2, 1}},
        {1, 3, {1, 2, 0, 3, 1}}, {2, 0, {2, 1, 3, 0, 2}}, {2, 1, {2, 0, 3, 1, 2}},
        {3, 0, {3, 1, 2, 0, 3}}, {3, 1, {3, 0, 2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.server) << " to " << int(c.receiver));
        engine::MatchState s;
        engine::SetPlayerOrder(s, c.server, c.receiver);
        std::uint8_t player = c.order[0];
        for (std::size_t k = 1; k < c.order.size(); ++k) {
            // Four steps through the table must visit all four players and return to the first
            // server.
            player = s.ServiceOrder[player];
            EXPECT_EQ(player, c.order[k]);
        }
    }
}

// Partners never serve to each other, so this only pins the table returned for such arguments.
TEST(ServiceOrder, SamePairArgumentsGetTableA)
{
    EXPECT_EQ(engine::ServiceOrderFor(0, 1), engine::OrderTableA);
    EXPECT_EQ(engine::ServiceOrderFor(3, 2), engine::OrderTableA);
}

}  // namespace
