/*
 * Checks that the topic builders and ParseTournamentTopic agree on one layout: a fixed prefix, the
 * tournament, then either courts with a name and a leaf or results with a name. The builders are
 * compared with literal strings first, then their output goes through the parser and must give the
 * same parts back. Strings that depart from the layout must parse to nothing.
 */
#include "network/tournament_topics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using network::CourtLeaf;
using network::TournamentTopic;

TEST(TournamentTopics, AreBuiltFromTheNames)
{
    EXPECT_EQ(network::CourtTopic("市民大会", "コート１", CourtLeaf::State),
              "sukoran/1/市民大会/courts/コート１/state");
    EXPECT_EQ(network::CourtTopic("t", "1", CourtLeaf::Journal), "sukoran/1/t/courts/1/journal");
    EXPECT_EQ(network::CourtTopic("t", "1", CourtLeaf::Online), "sukoran/1/t/courts/1/online");
    EXPECT_EQ(network::CourtTopic("t", "1", CourtLeaf::Next), "sukoran/1/t/courts/1/next");
    EXPECT_EQ(network::ResultTopic("t", "20261214_090500"), "sukoran/1/t/results/20261214_090500");
    EXPECT_EQ(network::TournamentFilter("t"), "sukoran/1/t/#");
}

TEST(TournamentTopics, AreEmptyForANameThatIsNoTopicLevel)
{
    // One refused level empties the whole topic instead of giving a partial one; a "+" let through
    // as the court would be MQTT's wildcard for a level.
    EXPECT_EQ(network::CourtTopic("t/x", "1", CourtLeaf::State), "");
    EXPECT_EQ(network::CourtTopic("t", "+", CourtLeaf::State), "");
    EXPECT_EQ(network::ResultTopic("", "m"), "");
    EXPECT_EQ(network::ResultTopic("t", "m#"), "");
    EXPECT_EQ(network::TournamentFilter("a\nb"), "");
}

TEST(TournamentTopics, ParseBackEveryTopicTheyBuild)
{
    for (CourtLeaf leaf : {CourtLeaf::State, CourtLeaf::Journal, CourtLeaf::Online, CourtLeaf::Next}) {
        const std::optional<TournamentTopic> parsed =
            network::ParseTournamentTopic(network::CourtTopic("市民大会", "コート１", leaf));
        // Stops the test when parsing failed, since the lines below read through the optional,
        // which is undefined when it is empty.
        ASSERT_TRUE(parsed.has_value()) << network::LeafName(leaf);
        EXPECT_EQ(parsed->kind, TournamentTopic::Kind::Court);
        EXPECT_EQ(parsed->tournament, "市民大会");
        EXPECT_EQ(parsed->name, "コート１");
        EXPECT_EQ(parsed->leaf, leaf);
    }
    const std::optional<TournamentTopic> result =
        network::ParseTournamentTopic(network::ResultTopic("t", "m-7"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->kind, TournamentTopic::Kind::Result);
    EXPECT_EQ(result->tournament, "t");
    EXPECT_EQ(result->name, "m-7");
}

class ForeignTopicTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ForeignTopicTest, IsRefused)
{
    EXPECT_FALSE(network::ParseTournamentTopic(GetParam()).has_value()) << GetParam();
}

// The strings stray from the layout in different ways: too few or too many levels, an empty level,
// a leading slash, another prefix or second level, an unknown leaf or group, or bytes that cannot
// stand in a name.
INSTANTIATE_TEST_SUITE_P(
    Topics, ForeignTopicTest,
    ::testing::Values("", "sukoran", "sukoran/1", "sukoran/1/t", "sukoran/1/t/courts",
                      "sukoran/1/t/courts/1", "sukoran/1/t/courts/1/score",
                      "sukoran/1/t/courts/1/state/x", "sukoran/1/t/courts//state",
                      "sukoran/1//courts/1/state", "sukoran/2/t/courts/1/state",
                      "other/1/t/courts/1/state", "/sukoran/1/t/courts/1/state",
                      "sukoran/1/t/results", "sukoran/1/t/results/", "sukoran/1/t/results/m/x",
                      "sukoran/1/t/players/1/state", "sukoran/1/t/courts/1\x7f/state",
                      "sukoran/1/t/results/\xff"));

}  // namespace
