// A closed match's sheet can be saved later from the list of past matches: "saved" is then
// appended after the abandon or "次の試合". The journal must still replay, and the list must
// show the sheet saved.

#include "journal_builder.h"
#include "match/journal_replay.h"
#include "match/past_match.h"

#include <gtest/gtest.h>

#include <string>

namespace matchtest {
namespace {

std::string finishedMatch(JournalBuilder& j)
{
    j.Begin().Play(std::string(21, 'L')).NextGame().Play(std::string(21, 'R'));
    return j.Bytes();
}

struct Closed {
    const char* name;
    void (*play)(JournalBuilder&);
    match::PastStatus status;
};

const Closed closedMatches[] = {
    {"after the next match", [](JournalBuilder& j) { finishedMatch(j); j.Close(); }, match::PastStatus::Finished},
    {"after an abandon in a game", [](JournalBuilder& j) { j.Begin().Play("LR").Close(); },
     match::PastStatus::Abandoned},
    {"after an abandon between games", [](JournalBuilder& j) { j.Begin().Play(std::string(21, 'L')).Close(); },
     match::PastStatus::Abandoned},
};

TEST(SavedAfterClose, TheReplayAcceptsItAndLeavesAFreshMatch)
{
    for (const Closed& closed : closedMatches) {
        SCOPED_TRACE(closed.name);
        JournalBuilder journal;
        closed.play(journal);
        journal.Append(journal::SheetSaved{}).Append(journal::SheetSaved{});
        match::MatchSession session;
        const match::Replay replay = match::ReplayJournal(journal.Bytes(), session);
        EXPECT_EQ(replay.problem, journal::ReadProblem::None);
        EXPECT_EQ(replay.refusal, match::Refusal::None) << "line " << replay.line;
        EXPECT_FALSE(replay.open);
        EXPECT_EQ(session.step(), match::MatchStep::PlayerEntry);
        EXPECT_FALSE(session.sheetSaved());
    }
}

TEST(SavedAfterClose, TheListShowsTheSheetSaved)
{
    for (const Closed& closed : closedMatches) {
        SCOPED_TRACE(closed.name);
        JournalBuilder journal;
        closed.play(journal);
        EXPECT_FALSE(match::ReadPastMatch(journal.Bytes()).saved);
        journal.Append(journal::SheetSaved{});
        const match::PastMatch past = match::ReadPastMatch(journal.Bytes());
        EXPECT_TRUE(past.saved);
        EXPECT_EQ(past.status, closed.status);
    }
}

TEST(SavedAfterClose, ASaveAtTheMatchsEndIsShownToo)
{
    JournalBuilder journal;
    finishedMatch(journal);
    journal.Saved().Close();
    EXPECT_TRUE(match::ReadPastMatch(journal.Bytes()).saved);
}

// Only a closed match may take it: in a game or before any toss it is still refused.
TEST(SavedAfterClose, ASaveWhereNoMatchIsClosedIsStillRefused)
{
    JournalBuilder inGame;
    inGame.Begin().Play("L").Append(journal::SheetSaved{});
    const std::string saveFirst = journal::JournalHeader() + "2026-12-14T09:00:00 saved\n";
    for (const std::string& bytes : {inGame.Bytes(), saveFirst}) {
        match::MatchSession session;
        EXPECT_EQ(match::ReplayJournal(bytes, session).refusal, match::Refusal::NotAtThisStep) << bytes;
        EXPECT_EQ(match::ReadPastMatch(bytes).status, match::PastStatus::Unreadable) << bytes;
    }
    // A new toss ends the closed state: the live window's next match does not take it.
    match::MatchSession session;
    JournalBuilder closed;
    closed.Begin().Play("L").Close();
    ASSERT_EQ(match::ReplayJournal(closed.Bytes(), session).refusal, match::Refusal::None);
    EXPECT_TRUE(session.matchClosed());
    journal::Toss toss;
    session.toss(toss, {2026, 12, 14, 10, 0, 0});
    EXPECT_EQ(session.apply({{2026, 12, 14, 10, 0, 1}, journal::SheetSaved{}}), match::Refusal::NotAtThisStep);
}

}  // namespace
}  // namespace matchtest
