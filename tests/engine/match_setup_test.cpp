/*
 * Checks what the engine settles before a rally is played: the reset for a new match, the
 * even-court flags and service order that follow from the toss, and the starters proposed for a
 * later game. Players 0 and 1 form pair 1, players 2 and 3 pair 2. The first two tests call the
 * engine on a bare MatchState; the third plays whole games through the driver, since a proposal
 * depends on who won before.
 */
#include "match_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(MatchSetup, AFreshMatchStartsWithPairOneLeftInAThreeGameMatch)
{
    engine::MatchState s;
    s.GamesWonPair1 = 1;
    s.GamesWonPair2 = 2;
    s.Pair1OnLeft = false;
    s.OneGameMatch = true;
    engine::StartAMatch(s);
    EXPECT_EQ(s.GamesWonPair1, 0);
    EXPECT_EQ(s.GamesWonPair2, 0);
    EXPECT_TRUE(s.Pair1OnLeft);
    EXPECT_FALSE(s.OneGameMatch);
    engine::ToggleEnds(s);
    engine::ToggleEnds(s);
    EXPECT_TRUE(s.Pair1OnLeft);
}

TEST(MatchSetup, FirstServerAndReceiverDecideWhoStartsInTheEvenCourts)
{
    engine::MatchState s;
    engine::Toss(s, {"A", "B", "C", "D"}, engine::ScoringSystem::Points21);
    engine::ChooseFirstServer(s, 1);
    EXPECT_TRUE(s.Pair1EvenSecond);
    EXPECT_EQ(s.MatchFirstServer, 1);
    EXPECT_EQ(engine::ReceiverCandidates(1), (std::array<std::uint8_t, 2>{2, 3}));
    engine::ChooseFirstReceiver(s, 3);
    EXPECT_FALSE(s.Pair2EvenFirst);
    EXPECT_EQ(s.MatchFirstReceiver, 3);
    EXPECT_EQ(s.ServiceOrder, engine::OrderTableB);

    // Choosing again on the same state has to overwrite both flags: Pair2EvenFirst is still false
    // from receiver 3, and Pair1EvenSecond still true from server 1.
    engine::ChooseFirstServer(s, 2);
    EXPECT_TRUE(s.Pair2EvenFirst);
    EXPECT_EQ(engine::ReceiverCandidates(2), (std::array<std::uint8_t, 2>{0, 1}));
    engine::ChooseFirstReceiver(s, 0);
    EXPECT_FALSE(s.Pair1EvenSecond);
    EXPECT_EQ(s.ServiceOrder, engine::OrderTableA);
}

TEST(MatchSetup, TheNextGameIsProposedToTheWinnersWithTheSameTwoStarters)
{
    struct Case {
        const char* name;
        char game1Winner;  // game 1 began with player 0 serving to player 3, pair 1 left
        const char* game2;  // empty: propose game 2
        int servingPair;
        std::uint8_t server, receiver;
    };
    const Case cases[] = {
        {"pair 2 won game 1", 'R', "", 2, 3, 0},
        {"pair 1 won game 1", 'L', "", 1, 0, 3},
        // Game 2 with pair 1 at the right: its last rally won at the right end by pair 1.
        {"game 3 after pair 1 won game 2 at the right", 'R', "R", 1, 0, 3},
        {"game 3 after pair 2 won game 2 at the left", 'L', "L", 2, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = driver::NewMatch({true, 0, 3});
        driver::WinGame(s, c.game1Winner);
        if (*c.game2 != '\0') {
            driver::StartProposedGame(s);
            driver::WinGame(s, *c.game2);
            // GameNo counts finished games at this point, so it reads 2 after game 2 is won and
            // before game 3 starts.
            ASSERT_EQ(s.GameNo, 2);
        }
        const auto p = engine::ProposeNextGame(s);
        EXPECT_EQ(p.servingPair, c.servingPair);
        // The lower-numbered player of the serving pair; 2 - first is then that of the other pair.
        // With pair 2 serving, the servers are 2 and 3, so server 3 has to be item 1.
        const std::uint8_t first = c.servingPair == 1 ? 0 : 2;
        EXPECT_EQ(p.servers, (engine::PlayerChoices{{first, std::uint8_t(first + 1)}, 2}));
        EXPECT_EQ(p.receivers[0], 2 - first);
        EXPECT_EQ(p.servers[static_cast<std::size_t>(p.serverItem)], c.server);
        EXPECT_EQ(p.receivers[static_cast<std::size_t>(p.receiverItem)], c.receiver);
    }
}

}  // namespace
