// The list of past matches reads each journal on its own: what was played, how it ended, and
// the match as it stood before it was closed.

#include "journal_builder.h"
#include "match/record_texts.h"
#include "record_umpire.h"
#include "journal/journal_format.h"
#include "match/past_match.h"
#include "sheet/score_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace matchtest {
namespace {

using match::PastStatus;

// Plays matches through JournalBuilder or RecordUmpire, hands only the resulting journal text to
// match::ReadPastMatch or match::ReadPastRecord, and compares what comes back with what was
// played. Torn and broken journals are made by adding hand-written lines to a header or to a
// played journal. L and R in a play string name the end that wins the rally, not the pair, so an
// expected score depends on where pair 1 stands at that moment. The order of journal file names is
// tested separately, from the names alone.
std::string repeat(char c, std::size_t n) { return std::string(n, c); }

struct Case {
    const char* name;
    std::function<void(JournalBuilder&)> play;
    PastStatus status;
    // Games won, then each game's points in brackets, pair 1 first throughout. An open match
    // leaves out the game being played, while an abandoned one includes it.
    const char* result;
    bool started;
};

class PastMatchCases : public ::testing::TestWithParam<Case> {};

TEST_P(PastMatchCases, StatusAndResultAreWhatWasPlayed)
{
    JournalBuilder journal;
    GetParam().play(journal);
    const match::PastMatch past = match::ReadPastMatch(journal.Bytes());
    EXPECT_EQ(past.status, GetParam().status) << journal.Bytes();
    EXPECT_EQ(match::ResultText(past), GetParam().result);
    EXPECT_EQ(past.started, GetParam().started);
    EXPECT_EQ(past.players, (std::array<std::string, 4>{"A", "B", "C", "D"}));
    // None of the cases records a saved sheet, so the flag has to stay false however the match
    // ended.
    EXPECT_FALSE(past.saved);
    // Each journal here ends on a complete line, so the whole length counts; the torn-line test
    // below covers the other case.
    EXPECT_EQ(past.wholeBytes, static_cast<long long>(journal.Bytes().size()));
}

// Game 1 with pair 1 at the left; the ends change between games and at 11 in game 3.
void twoGamesToOne(JournalBuilder& j)
{
    j.Begin().Play(repeat('R', 15) + repeat('L', 21));
    j.NextGame().Play(repeat('R', 18) + repeat('L', 21));
    // Pair 1 is back at the left and leads 11-0 when the ends change. The next 19 L rallies
    // therefore go to pair 2 for 11-19, and the 10 R rallies bring pair 1 to 21-19.
    j.NextGame().Play(repeat('L', 11) + repeat('L', 19) + repeat('R', 10));
}

// In the abandoned case pair 1 wins game 1 at the left and starts game 2 at the right, so "RRL"
// reads 2-1 for it. In the one-game case pair 1 goes from 0-5 to 11-5, changes ends, and takes its
// last 10 points at the right for 21-5.
INSTANTIATE_TEST_SUITE_P(
    Journals, PastMatchCases,
    ::testing::Values(
        Case{"FinishedTwoGamesToOneThenNextMatch", [](JournalBuilder& j) { twoGamesToOne(j); j.Close(); },
             PastStatus::Finished, "2-1 (21-15, 18-21, 21-19)", true},
        Case{"FinishedAndStillShown", [](JournalBuilder& j) { twoGamesToOne(j); }, PastStatus::Finished,
             "2-1 (21-15, 18-21, 21-19)", true},
        Case{"AbandonedInGameTwo",
             [](JournalBuilder& j) { j.Begin().Play(repeat('L', 21)).NextGame().Play("RRL").Close(); },
             // The game it was abandoned in, as it stood.
             PastStatus::Abandoned, "1-0 (21-0, 2-1)", true},
        Case{"AbandonedAtTheToss", [](JournalBuilder& j) { j.Begin(false, false).Close(); }, PastStatus::Abandoned,
             "0-0", false},
        Case{"InProgress", [](JournalBuilder& j) { j.Begin().Play("LLRU"); }, PastStatus::Open, "0-0", true},
        Case{"BetweenGames", [](JournalBuilder& j) { j.Begin().Play(repeat('L', 21)); }, PastStatus::Open,
             "1-0 (21-0)", true},
        // The ends change at 11, as in a third game.
        Case{"OneGameMatch",
             [](JournalBuilder& j) { j.Begin(true).Play(repeat('R', 5) + repeat('L', 11) + repeat('R', 10)).Close(); },
             PastStatus::Finished, "1-0 (21-5)", true}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(PastMatch, StartsAtTheFirstLoveAllOrElseAtTheToss)
{
    JournalBuilder played;
    played.Begin().Play("L");
    // The toss at 09:00:01, the server and receiver picked, "love all" at 09:00:04.
    EXPECT_EQ(match::ReadPastMatch(played.Bytes()).start, (engine::LocalDateTime{2026, 12, 14, 9, 0, 4}));
    JournalBuilder tossOnly;
    // With no love all in the journal, the start falls back to the time of the toss.
    tossOnly.Begin(false, false).Close();
    EXPECT_EQ(match::ReadPastMatch(tossOnly.Bytes()).start, (engine::LocalDateTime{2026, 12, 14, 9, 0, 1}));
}

// The close empties the session; the sheet to save is the one before it.
TEST(PastMatch, KeepsTheMatchAsItStoodBeforeItWasClosed)
{
    JournalBuilder journal;
    twoGamesToOne(journal);
    const match::MatchSession& before = journal.Session();
    // The expected bytes must be taken before Close(), because closing puts this same session back
    // to player entry and leaves nothing to compare with.
    const std::string sheetBefore =
        sheet::ScoreFileBytes(before.state(), before.teams(), before.sheet(), before.summary());
    journal.Close();
    // Makes sure the close really emptied the live session, so that the kept one below can only
    // have come from the journal.
    ASSERT_EQ(journal.Session().step(), match::MatchStep::PlayerEntry);
    const match::PastRecord past = match::ReadPastRecord(journal.Bytes());
    const match::MatchSession& kept = past.session;
    EXPECT_EQ(sheet::ScoreFileBytes(kept.state(), kept.teams(), kept.sheet(), kept.summary()), sheetBefore);
}

// What the start-up's question tells of an unfinished match: the step, the game, its score
// with pair 1's points first whatever end pair 1 is at, and the time of the latest press.
TEST(PastMatch, TellsWhereAnUnfinishedMatchStands)
{
    struct Where {
        const char* name;
        std::function<void(JournalBuilder&)> play;
        match::MatchStep step;
        // Counted from 0. Between games it is already the game to come, which is why 21-0 in the
        // first game gives game 1 at 0-0.
        int game;
        match::GameScore score;
        // Told apart from the step: an abandoned match still reports RallyPlay, the step it was at
        // before the close.
        bool closed;
    };
    const Where cases[] = {
        {"at the toss", [](JournalBuilder& j) { j.Begin(false, false); }, match::MatchStep::Toss, 0, {0, 0}, false},
        {"in game 1", [](JournalBuilder& j) { j.Begin().Play("LLR"); }, match::MatchStep::RallyPlay, 0, {2, 1}, false},
        {"between games", [](JournalBuilder& j) { j.Begin().Play(repeat('L', 21)); }, match::MatchStep::BetweenGames, 1,
         {0, 0}, false},
        // Pair 1 plays game 2 at the right: its points still come first.
        {"in game 2 at the other end",
         [](JournalBuilder& j) { j.Begin().Play(repeat('L', 21)).NextGame().Play("RRRL"); },
         match::MatchStep::RallyPlay, 1, {3, 1}, false},
        {"abandoned", [](JournalBuilder& j) { j.Begin().Play("LL").Close(); }, match::MatchStep::RallyPlay, 0, {2, 0},
         true},
    };
    for (const Where& c : cases) {
        SCOPED_TRACE(c.name);
        JournalBuilder journal;
        c.play(journal);
        const match::PastMatch past = match::ReadPastMatch(journal.Bytes());
        EXPECT_EQ(past.step, c.step);
        EXPECT_EQ(past.game, c.game);
        EXPECT_EQ(past.score, c.score);
        EXPECT_EQ(past.closed, c.closed);
        // The expected time comes from the journal's own last entry, which for the abandoned case
        // is the close itself. back() needs at least one entry, and each case has the toss.
        const journal::JournalRead read = journal::ReadJournal(journal.Bytes());
        EXPECT_EQ(past.lastPress, read.entries.back().time);
    }
}

TEST(PastMatch, ATornLastLineIsLeftOutOfTheWholeBytes)
{
    JournalBuilder journal;
    journal.Begin().Play("LL");
    // The last line is cut inside its word and has no line end. Its 23 bytes must not count in
    // wholeBytes, and the two rallies before it still read as an open match.
    const std::string torn = journal.Bytes() + "2026-12-14T09:10:00 ral";
    const match::PastMatch past = match::ReadPastMatch(torn);
    EXPECT_EQ(past.status, PastStatus::Open);
    EXPECT_EQ(past.wholeBytes, static_cast<long long>(journal.Bytes().size()));
}

TEST(PastMatch, AJournalThatDoesNotReadOrIsRefusedIsUnreadable)
{
    JournalBuilder finished;
    twoGamesToOne(finished);
    finished.Close();
    JournalBuilder begun;
    begun.Begin();
    const std::string header = journal::JournalHeader();
    // Some of these fail as text, such as the unknown version or the nonsense line, which is no
    // torn tail because a complete line follows it. Others are well-formed lines that do not fit
    // the match, such as an end straight after love all, with no rally played.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"empty", ""},
        {"not a journal", "hello\nworld\n"},
        {"a newer version", "sukoran-journal 2\n2026-12-14T09:00:00 something\n"},
        {"a bad line with lines after it", begun.Bytes() + "nonsense\n" + "2026-12-14T09:10:00 rally L\n"},
        {"the header alone", header},
        {"a rally before any toss", header + "2026-12-14T09:00:00 rally L\n"},
        {"a rally after the next match", finished.Bytes() + "2026-12-14T10:00:00 rally L\n"},
        {"an end the rallies do not make", begun.Bytes() + "2026-12-14T10:00:00 end\n"},
    };
    for (const auto& [what, bytes] : broken) {
        const match::PastMatch past = match::ReadPastMatch(bytes);
        EXPECT_EQ(past.status, PastStatus::Unreadable) << what;
        EXPECT_FALSE(past.saved) << what;
    }
}

TEST(JournalNames, SortNewestFirstByTimeThenClashNumberNumerically)
{
    std::vector<std::string> names = {
        "20261214_090500.journal",    "junk.journal",           "20261214_090500_10.journal",
        "20261213_235959.journal",    "20261214_090500_2.journal", "20261214_100000.journal.unreadable2",
        "20261214_0905.journal",      "20261214_090500_x.journal",
    };
    // The sort must be stable: names without a valid time and clash number compare as equal, go
    // last and keep their given order, as junk, 0905 and _x do. Among equal times 10 comes before
    // 2, and the name without a number comes after both.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return match::NewerFirst(match::KeyOfJournalName(a), match::KeyOfJournalName(b));
    });
    EXPECT_EQ(names, (std::vector<std::string>{
                         "20261214_100000.journal.unreadable2", "20261214_090500_10.journal",
                         "20261214_090500_2.journal", "20261214_090500.journal", "20261213_235959.journal",
                         "junk.journal", "20261214_0905.journal", "20261214_090500_x.journal"}));
}

}  // namespace
}  // namespace matchtest

namespace matchtest {
namespace {

// The list's result names how a match ended when not on court; a game closed by D or キケン
// counts among the games as it stood.
TEST(PastMatch, TheResultTellsAnEndingOtherThanOnCourt)
{
    struct EndingCase {
        const char* name;
        std::string journal;
        match::Ending ending;
        std::string_view endingText;
        std::string result;
        // The pair that retired, was disqualified or gave the walkover, 1 or 2; 0 when the match
        // was won on court.
        int endedBy;
    };
    RecordUmpire retired;
    // Pair 1 takes game 1 by 21-0 and stands at 5-8 in game 2 when player 2 retires. Players 2 and
    // 3 are pair 2, hence endedBy 2.
    retired.Do("1x21 N 2x8 1x5 K2");
    RecordUmpire disqualified;
    disqualified.Do("1x3 D0");
    // Passing false stops the umpire after the toss, before any server is chosen. The script has
    // no word for a walkover, so the session is called directly; its press still reaches the
    // journal through the sink.
    RecordUmpire walkover(false);
    walkover.session.walkover(1, walkover.Tick());
    RecordUmpire won;
    // The warning must not be taken for an ending: the match is plainly won, with no ending text
    // and no pair named.
    won.Do("W0 1x21 N 1x21");
    const EndingCase cases[] = {
        {"Retired", retired.journal, match::Ending::Retired, texts::Retirement.cp932, "1-0 (21-0, 5-8)", 2},
        {"Disqualified", disqualified.journal, match::Ending::Disqualified, texts::Disqualified.cp932, "0-0 (3-0)", 1},
        {"Walkover", walkover.journal, match::Ending::Walkover, texts::WalkoverWin.cp932, "0-0", 1},
        {"WonWithACard", won.journal, match::Ending::Won, "", "2-0 (21-0, 21-0)", 0},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // RecordUmpire keeps only the lines after the header, so the header is put in front here,
        // unlike JournalBuilder's Bytes(). None of these matches is closed, yet each one reads as
        // Finished.
        const match::PastMatch past = match::ReadPastMatch(journal::JournalHeader() + c.journal);
        EXPECT_EQ(past.status, match::PastStatus::Finished);
        EXPECT_EQ(past.ending, c.ending);
        EXPECT_EQ(past.endedByPair, c.endedBy);
        EXPECT_EQ(match::EndingText(past), c.endingText);
        EXPECT_EQ(match::ResultText(past), c.result);
        // Holds for the walkover too, although no love all was played; a match abandoned at the
        // toss, by contrast, counts as not started.
        EXPECT_TRUE(past.started);
    }
}

}  // namespace
}  // namespace matchtest
