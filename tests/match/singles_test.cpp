// A singles match as its journal holds it: the toss names the discipline and its two players,
// the replay gives the same match, and a press of a player who does not play is refused.

#include "journal_builder.h"

#include "match/journal_replay.h"
#include "match/past_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace matchtest {
namespace {

using journal::Entry;

const engine::LocalDateTime At{2026, 12, 14, 10, 0, 0};

std::string Bytes(const std::vector<Entry>& entries)
{
    std::string bytes = journal::JournalHeader();
    for (const Entry& e : entries)
        bytes += journal::EncodeEntry(e);
    return bytes;
}

// A singles toss whose second boxes still held names: they are not the match's.
std::vector<Entry> SinglesToss()
{
    journal::Toss toss;
    toss.discipline = engine::Discipline::Singles;
    for (std::size_t p = 0; p < 4; ++p)
        toss.players[p] = {"T", std::string(1, static_cast<char>('A' + p)), static_cast<int>(p), "T"};
    return {{At, toss}};
}

TEST(SinglesJournal, TheTossNamesTheDisciplineAndTheReplayGivesTheSameMatch)
{
    JournalBuilder built;
    // Game 1 to player 0 at the left, game 2 to player 2, then player 0 leads game 3 past 11.
    built.BeginSingles().Play(std::string(21, 'L')).NextGame().Play(std::string(21, 'L')).NextGame().Play(
        std::string(11, 'L') + "RU" + std::string(3, 'R'));
    const match::MatchSession& played = built.Session();
    EXPECT_EQ(played.state().Discipline, engine::Discipline::Singles);
    EXPECT_EQ(played.state().PlayerNames, (std::array<std::string, 4>{"A", "", "C", ""}));
    EXPECT_EQ(played.players()[1], journal::TossPlayer{});
    EXPECT_EQ(played.players()[3], journal::TossPlayer{});
    EXPECT_EQ(played.state().GameNo, 2);

    const std::string& bytes = built.Bytes();
    const std::size_t tossLine = bytes.find(" toss ");
    ASSERT_NE(tossLine, std::string::npos);
    EXPECT_EQ(bytes.substr(tossLine, bytes.find('\n', tossLine) - tossLine), " toss 21 0 singles T A 0 T T C 2 T");
    // Game 2's and game 3's love all name the winner of the game before as the server.
    EXPECT_NE(bytes.find(" play 0 2\n"), std::string::npos);
    EXPECT_NE(bytes.find(" play 2 0\n"), std::string::npos);

    match::MatchSession replayed;
    const match::Replay replay = match::ReplayJournal(bytes, replayed);
    ASSERT_EQ(replay.refusal, match::Refusal::None) << "line " << replay.line;
    ASSERT_EQ(replay.problem, journal::ReadProblem::None);
    EXPECT_EQ(replayed.state(), played.state());
    EXPECT_EQ(replayed.sheet(), played.sheet());
    EXPECT_EQ(replayed.players(), played.players());

    const match::PastMatch past = match::ReadPastMatch(bytes);
    EXPECT_EQ(past.discipline, engine::Discipline::Singles);
    EXPECT_EQ(past.players, (std::array<std::string, 4>{"A", "", "C", ""}));
}

TEST(SinglesJournal, PressesOfPlayersWhoDoNotPlayAreRefused)
{
    const auto afterToss = [](std::vector<Entry> more) {
        std::vector<Entry> entries = SinglesToss();
        entries.insert(entries.end(), more.begin(), more.end());
        return entries;
    };
    std::vector<Entry> gameOneWon = afterToss({{At, journal::FirstServer{0}}, {At, journal::FirstReceiver{2}},
                                               {At, journal::LoveAllPlay{}}});
    for (int i = 0; i < 21; ++i)
        gameOneWon.push_back({At, journal::Rally{engine::Side::Left}});  // player 0 wins game 1
    const auto then = [&](journal::Press press) {
        std::vector<Entry> entries = gameOneWon;
        entries.push_back({At, std::move(press)});
        return entries;
    };
    struct Case {
        const char* what;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {"server 1", afterToss({{At, journal::FirstServer{1}}})},
        {"server 3", afterToss({{At, journal::FirstServer{3}}})},
        {"receiver 3", afterToss({{At, journal::FirstServer{0}}, {At, journal::FirstReceiver{3}}})},
        {"receiver 1 to a server 2", afterToss({{At, journal::FirstServer{2}}, {At, journal::FirstReceiver{1}}})},
        {"the loser serving game 2", then(journal::LoveAllPlay{2, 0})},
        {"game 2 between the absent players", then(journal::LoveAllPlay{1, 3})},
        {"a pick of player 1 between games", then(journal::FirstServer{1})},
        {"an incident of player 1", then(journal::Incident{journal::IncidentKind::Warning, 1})},
        {"player 3 retiring", afterToss({{At, journal::Retire{3}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        match::MatchSession session;
        const match::Replay replay = match::ReplayJournal(Bytes(c.entries), session);
        EXPECT_EQ(replay.refusal, match::Refusal::WrongPlayer);
        EXPECT_EQ(replay.line, static_cast<int>(c.entries.size()) + 1);  // the header is line 1
    }

    // The same presses of players 0 and 2 are taken.
    for (const journal::Press& press : {journal::Press(journal::LoveAllPlay{0, 2}),
                                        journal::Press(journal::Incident{journal::IncidentKind::Warning, 2})}) {
        match::MatchSession session;
        EXPECT_EQ(match::ReplayJournal(Bytes(then(press)), session).refusal, match::Refusal::None);
    }
}

}  // namespace
}  // namespace matchtest
