// The court and officials of a match: set from its toss on, journaled, and kept through the
// rebuilds that a correction and a game end taken back make.

#include "engine/courts.h"
#include "journal/journal_format.h"
#include "match/journal_replay.h"
#include "match/match_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sets the match information at different moments and checks when the session holds it, journals
// it and drops it. LoveAll brings a session through toss, server and receiver to the start of game
// 1, and JournalOf encodes entries so that a replay can be compared with the live session. All
// presses share one time, so only their order tells them apart.
const engine::LocalDateTime At{2026, 12, 14, 10, 0, 0};
const journal::MatchInfo Info{"3", "\x8E\x52\x93\x63", "B"};  // 山田 as CP932

journal::Toss FourPlayers()
{
    journal::Toss toss;
    for (std::size_t p = 0; p < 4; ++p)
        toss.players[p] = {"T", std::string(1, static_cast<char>('A' + p)), static_cast<int>(p), "T"};
    return toss;
}

void LoveAll(match::MatchSession& session)
{
    session.toss(FourPlayers(), At);
    session.chooseFirstServer(0, At);
    session.chooseFirstReceiver(2, At);
    // A failed ASSERT returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(session.loveAllPlay(At));
}

std::string JournalOf(const std::vector<journal::Entry>& entries)
{
    std::string bytes = journal::JournalHeader();
    for (const journal::Entry& e : entries)
        bytes += journal::EncodeEntry(e);
    return bytes;
}

TEST(MatchInfo, BelongsToTheMatchFromItsTossAndIsReplayed)
{
    std::vector<journal::Entry> journaled;
    match::MatchSession session;
    // The sink is set before anything else, so the later count covers the press made too early as
    // well as the repeated one.
    session.setPressSink([&](const journal::Entry& e) { journaled.push_back(e); });
    session.setMatchInfo(Info, At);  // players still being entered: no match yet
    EXPECT_TRUE(session.matchInfo() == journal::MatchInfo{});
    EXPECT_TRUE(journaled.empty());

    LoveAll(session);
    session.setMatchInfo(Info, At);
    session.setMatchInfo(Info, At);  // the same again is no press
    session.rally(engine::Side::Left, At);
    EXPECT_TRUE(session.matchInfo() == Info);
    EXPECT_EQ(std::count_if(journaled.begin(), journaled.end(),
                            [](const journal::Entry& e) { return std::holds_alternative<journal::MatchInfo>(e.press); }),
              1);

    match::MatchSession replayed;
    EXPECT_EQ(match::ReplayJournal(JournalOf(journaled), replayed).refusal, match::Refusal::None);
    EXPECT_TRUE(replayed.matchInfo() == Info);

    // The match is abandoned here after one rally, and the information goes with it, so the next
    // match starts with empty fields.
    session.startAMatch(At);
    EXPECT_TRUE(session.matchInfo() == journal::MatchInfo{});
}

TEST(MatchInfo, SetDuringAGameIsKeptByACorrectionAndByAGameEndTakenBack)
{
    match::MatchSession session;
    LoveAll(session);
    session.rally(engine::Side::Left, At);
    session.setMatchInfo(Info, At);
    session.rally(engine::Side::Right, At);
    // Rally 1 was played before the information was set, so replaying the game from there must not
    // lose what came between the rallies.
    ASSERT_EQ(session.correct(1, true, At).refusal, match::Refusal::None);
    EXPECT_TRUE(session.matchInfo() == Info);

    // The correction leaves the left end at 0-2, so 21 more rallies to the left end the game. The
    // limit of 30 keeps a game that fails to end from looping forever.
    for (int i = 0; i < 30 && session.step() == match::MatchStep::RallyPlay; ++i)
        session.rally(engine::Side::Left, At);
    ASSERT_EQ(session.step(), match::MatchStep::BetweenGames);
    // Different values set after the game's end show that taking the end back keeps the latest
    // information, not what was held during the game.
    const journal::MatchInfo later{"4", "", ""};
    session.setMatchInfo(later, At);
    ASSERT_TRUE(session.undoGameEnd(At));
    EXPECT_TRUE(session.matchInfo() == later);
}

TEST(MatchInfo, AJournalsInformationBeforeTheTossIsRefused)
{
    match::MatchSession session;
    const match::Replay replay = match::ReplayJournal(JournalOf({{At, Info}}), session);
    EXPECT_EQ(replay.refusal, match::Refusal::NotAtThisStep);
    EXPECT_EQ(replay.line, 2);
}

}  // namespace
