// Between games the set-up's picks of the next server and receiver are presses of their own:
// journaled, replayed, and gone once the game they were for starts or its end is taken back.

#include "journal/journal_format.h"
#include "match/journal_replay.h"
#include "match/match_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays a finished first game as a list of entries, encodes it to journal text, and replays that
// into a session to check the picks made after it. AfterGameOne gives the common start, each test
// appends its own presses, and Replayed turns the list into text and runs it. The first test also
// drives a second session live, so what its sink receives can be compared with the entries
// replayed.
const engine::LocalDateTime At{2026, 12, 14, 10, 0, 0};

// Game 1 won by pair 1 (players 0 and 1) at the left: pair 1 is proposed to serve game 2.
std::vector<journal::Entry> AfterGameOne()
{
    journal::Toss toss;
    for (std::size_t p = 0; p < 4; ++p)
        toss.players[p] = {"T", std::string(1, static_cast<char>('A' + p)), static_cast<int>(p), "T"};
    std::vector<journal::Entry> entries{{At, toss}, {At, journal::FirstServer{0}}, {At, journal::FirstReceiver{2}},
                                        {At, journal::LoveAllPlay{}}};
    // 21 rallies to the left with none lost make 21-0, which ends the game, so the list is 4
    // set-up entries plus 21 rallies, 25 in all.
    for (int i = 0; i < 21; ++i)
        entries.push_back({At, journal::Rally{engine::Side::Left}});
    return entries;
}

match::Replay Replayed(const std::vector<journal::Entry>& entries, match::MatchSession& session)
{
    std::string bytes = journal::JournalHeader();
    for (const journal::Entry& e : entries)
        bytes += journal::EncodeEntry(e);
    return match::ReplayJournal(bytes, session);
}

TEST(BetweenGames, PicksAreReplayedAndLastUntilTheNextLoveAll)
{
    std::vector<journal::Entry> entries = AfterGameOne();
    entries.push_back({At, journal::FirstServer{1}});
    entries.push_back({At, journal::FirstReceiver{3}});
    // A later pick replaces only its own kind: the server goes from 1 back to 0 while receiver 3
    // stays.
    entries.push_back({At, journal::FirstServer{0}});
    match::MatchSession session;
    ASSERT_EQ(Replayed(entries, session).refusal, match::Refusal::None);
    EXPECT_EQ(session.step(), match::MatchStep::BetweenGames);
    EXPECT_EQ(session.nextServer(), 0);
    EXPECT_EQ(session.nextReceiver(), 3);

    // Made live, they reach the journal as the replay reads them.
    std::vector<journal::Entry> journaled;
    match::MatchSession live;
    // The first 25 entries stop just before the picks. The sink is set only after them, so it
    // collects nothing but the two live picks.
    for (std::size_t i = 0; i < 25; ++i)
        ASSERT_EQ(live.apply(entries[i]), match::Refusal::None);
    live.setPressSink([&](const journal::Entry& e) { journaled.push_back(e); });
    live.pickNextServer(1, At);
    live.pickNextReceiver(3, At);
    EXPECT_TRUE(std::vector<journal::Entry>(entries.begin() + 25, entries.begin() + 27) == journaled);

    ASSERT_TRUE(session.loveAllPlay(At, {{}, 0}, {{}, 3}));
    EXPECT_EQ(session.nextServer(), -1);
    EXPECT_EQ(session.nextReceiver(), -1);
}

TEST(BetweenGames, AnEndTakenBackDropsThePicksMadeAfterIt)
{
    std::vector<journal::Entry> entries = AfterGameOne();
    entries.push_back({At, journal::FirstServer{1}});
    // The undo takes back the rally that ended the game, not just the pick before it, so play is
    // at 20-0 again.
    entries.push_back({At, journal::Undo{}});
    match::MatchSession session;
    ASSERT_EQ(Replayed(entries, session).refusal, match::Refusal::None);
    EXPECT_EQ(session.step(), match::MatchStep::RallyPlay);
    EXPECT_EQ(session.nextServer(), -1);
}

TEST(BetweenGames, APickOfAPlayerTheSetUpDoesNotOfferIsRefused)
{
    struct Case {
        journal::Press pick;
        match::Refusal refusal;
    };
    // Pair 1 won, so server 2 is from the losing pair, and receivers 0 and 1 are from the pair
    // that serves.
    for (const Case& c : {Case{journal::FirstServer{2}, match::Refusal::WrongPlayer},  // the losers serve
                          Case{journal::FirstReceiver{0}, match::Refusal::WrongPlayer},
                          Case{journal::FirstReceiver{1}, match::Refusal::WrongPlayer}}) {
        std::vector<journal::Entry> entries = AfterGameOne();
        entries.push_back({At, c.pick});
        match::MatchSession session;
        const match::Replay replay = Replayed(entries, session);
        EXPECT_EQ(replay.refusal, c.refusal);
        EXPECT_EQ(replay.line, static_cast<int>(entries.size()) + 1);
    }
}

}  // namespace
