/*
 * Builds the topics of a tournament and splits received ones back into names. The builders check
 * every name they are given with IsTopicName, then Joined puts the levels behind the shared Root.
 * ParseTournamentTopic goes the other way: it strips Root, cuts the rest with Levels and applies
 * the same check, so a built court or result topic yields its names again, while a filter is
 * refused for its "#".
 */
#include "network/tournament_topics.h"

#include "network/topic_name.h"

#include <array>
#include <cstddef>
#include <vector>

namespace network {

namespace {

// Ends in a slash, so Joined adds none before the first level and the parser's remainder starts
// right at the tournament.
constexpr std::string_view Root = "sukoran/1/";
// The parser looks leaves up here: one that only LeafName knew could be built into a topic but not
// parsed.
constexpr std::array Leaves = {CourtLeaf::State, CourtLeaf::Journal, CourtLeaf::Online,
                               CourtLeaf::Next};

std::string Joined(std::initializer_list<std::string_view> levels)
{
    std::string topic(Root);
    bool first = true;
    for (std::string_view level : levels) {
        if (!first)
            topic += '/';
        topic += level;
        first = false;
    }
    return topic;
}

// The views point into the caller's text and must not outlive it. Empty levels are kept: "a//b"
// gives "a", "" and "b".
std::vector<std::string_view> Levels(std::string_view topic)
{
    std::vector<std::string_view> levels;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = topic.find('/', start);
        // Without a further slash the length is npos - start, which substr cuts to what is left.
        levels.push_back(topic.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return levels;
        start = slash + 1;
    }
}

}  // namespace

std::string_view LeafName(CourtLeaf leaf)
{
    switch (leaf) {
    case CourtLeaf::State: return "state";
    case CourtLeaf::Journal: return "journal";
    case CourtLeaf::Online: return "online";
    case CourtLeaf::Next: return "next";
    }
    return {};
}

std::string CourtTopic(std::string_view tournament, std::string_view court, CourtLeaf leaf)
{
    if (!IsTopicName(tournament) || !IsTopicName(court))
        return {};
    return Joined({tournament, "courts", court, LeafName(leaf)});
}

std::string ResultTopic(std::string_view tournament, std::string_view matchId)
{
    if (!IsTopicName(tournament) || !IsTopicName(matchId))
        return {};
    return Joined({tournament, "results", matchId});
}

std::string TournamentFilter(std::string_view tournament)
{
    if (!IsTopicName(tournament))
        return {};
    return Joined({tournament, "#"});
}

std::optional<TournamentTopic> ParseTournamentTopic(std::string_view topic)
{
    if (!topic.starts_with(Root))
        return std::nullopt;
    const std::vector<std::string_view> levels = Levels(topic.substr(Root.size()));
    // Empty levels fail here too, so a doubled or trailing slash refuses the whole topic.
    for (std::string_view level : levels) {
        if (!IsTopicName(level))
            return std::nullopt;
    }
    TournamentTopic parts;
    if (levels.size() == 3 && levels[1] == "results") {
        parts.kind = TournamentTopic::Kind::Result;
    } else if (levels.size() == 4 && levels[1] == "courts") {
        parts.kind = TournamentTopic::Kind::Court;
        bool known = false;
        for (CourtLeaf leaf : Leaves) {
            if (levels[3] == LeafName(leaf)) {
                parts.leaf = leaf;
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    parts.tournament = std::string(levels[0]);
    parts.name = std::string(levels[2]);
    return parts;
}

}  // namespace network
