#pragma once
// The topics of one tournament on its broker:
//   sukoran/1/<tournament>/courts/<court>/{state,journal,online,next}
//   sukoran/1/<tournament>/results/<match id>
// Every name is one topic level (IsTopicName). The 1 is the version of this layout.

#include <optional>
#include <string>
#include <string_view>

namespace network {

enum class CourtLeaf { State, Journal, Online, Next };

// "state", "journal", "online" or "next".
std::string_view LeafName(CourtLeaf leaf);

// The topic of one court's leaf; "" when the tournament or the court is not a topic name.
std::string CourtTopic(std::string_view tournament, std::string_view court, CourtLeaf leaf);

// The topic of one match's result; "" when the tournament or the match id is not a topic name.
std::string ResultTopic(std::string_view tournament, std::string_view matchId);

// The filter that takes every topic of the tournament (sukoran/1/<t>/#); "" when the
// tournament is not a topic name.
std::string TournamentFilter(std::string_view tournament);

// A received topic split back into its names.
struct TournamentTopic {
    enum class Kind { Court, Result };
    Kind kind = Kind::Court;
    std::string tournament;
    std::string name;  // the court, or the match id of a result
    CourtLeaf leaf = CourtLeaf::State;  // of a court's topic only
};

// The parts of `topic`, or nothing when it is not one of the topics above exactly (another
// prefix or version, a missing or extra level, an unknown leaf, a name that is not a topic name).
std::optional<TournamentTopic> ParseTournamentTopic(std::string_view topic);

}  // namespace network
