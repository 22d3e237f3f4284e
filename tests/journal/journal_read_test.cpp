#include "journal/journal_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using journal::Entry;
using journal::JournalRead;
using journal::ReadJournal;
using journal::ReadProblem;

// A short match start: toss with texts that hold escapes, then presses of one field or more.
std::vector<Entry> SmallMatch()
{
    journal::Toss toss;
    toss.players[0] = {"A Club", "\x8E\x52\x93\x63", 3, "A Club"};
    toss.players[1] = {"", "100%", -1, ""};
    return {
        {{2026, 5, 3, 9, 0, 0}, journal::Intervals{60, 120, 120}},
        {{2026, 5, 3, 9, 0, 1}, toss},
        {{2026, 5, 3, 9, 0, 2}, journal::FirstServer{1}},
        {{2026, 5, 3, 9, 0, 3}, journal::LoveAllPlay{}},
        {{2026, 5, 3, 9, 0, 40}, journal::Rally{engine::Side::Right}},
        {{2026, 5, 3, 9, 1, 5}, journal::Correction{1, true}},
    };
}

std::string JournalOf(const std::vector<Entry>& entries)
{
    std::string bytes = journal::JournalHeader();
    for (const Entry& entry : entries)
        bytes += journal::EncodeEntry(entry);
    return bytes;
}

constexpr char GoodLine[] = "2026-05-03T09:02:00 undo\n";

// A crash may cut the file anywhere: every cut reads as the entries whose lines are whole.
TEST(JournalRead, AJournalCutAtAnyByteReadsAsTheEntriesOfItsWholeLines)
{
    const std::vector<Entry> entries = SmallMatch();
    const std::string bytes = JournalOf(entries);
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
        SCOPED_TRACE(size);
        const std::string cut = bytes.substr(0, size);
        const auto lineBreaks = static_cast<std::size_t>(std::count(cut.begin(), cut.end(), '\n'));
        const std::size_t wholeEntries = lineBreaks == 0 ? 0 : lineBreaks - 1;
        const JournalRead read = ReadJournal(cut);
        EXPECT_EQ(read.problem, ReadProblem::None);
        EXPECT_EQ(read.problemLine, 0);
        EXPECT_EQ(read.tornTail, !cut.empty() && cut.back() != '\n');
        const std::vector<Entry> whole(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(wholeEntries));
        EXPECT_EQ(read.entries, whole);
    }
}

TEST(JournalRead, ANewFileHoldsNoEntries)
{
    const JournalRead empty = ReadJournal("");
    EXPECT_EQ(empty.problem, ReadProblem::None);
    EXPECT_FALSE(empty.tornTail);
    EXPECT_TRUE(empty.entries.empty());

    const JournalRead headerOnly = ReadJournal("sukoran-journal 1\n");
    EXPECT_EQ(headerOnly.problem, ReadProblem::None);
    EXPECT_FALSE(headerOnly.tornTail);
    EXPECT_TRUE(headerOnly.entries.empty());
}

// A sector written only in part may hold anything up to an LF: the last line is dropped, not
// reported, whatever it holds.
TEST(JournalRead, AnUnreadableLastLineWithItsLineBreakIsATornTail)
{
    const std::string lastLines[] = {
        "",
        "2026-05-03T09:0",
        "2026-05-03T09:02:00 und",
        "2026-05-03T09:02:00 undo\r",
        std::string(24, '\0'),
        "\xFF\xFF\xFF\xFF",
    };
    for (const std::string& last : lastLines) {
        SCOPED_TRACE(testing::PrintToString(last));
        const JournalRead read = ReadJournal(journal::JournalHeader() + GoodLine + last + "\n");
        EXPECT_EQ(read.problem, ReadProblem::None);
        EXPECT_EQ(read.problemLine, 0);
        EXPECT_TRUE(read.tornTail);
        EXPECT_EQ(read.entries.size(), 1U);
    }
}

TEST(JournalRead, AnUnreadableLineBeforeTheLastIsABadLineNamedByItsNumber)
{
    const std::string bad = "2026-05-03T09:02:00 jump\n";
    struct Case {
        std::string bytes;
        int line;
        std::size_t entriesBefore;
    };
    const Case cases[] = {
        {journal::JournalHeader() + bad + GoodLine, 2, 0},
        {journal::JournalHeader() + GoodLine + GoodLine + GoodLine + bad + GoodLine + GoodLine, 5, 3},
        // Whatever follows the bad line - a torn line, an empty line, another bad one.
        {journal::JournalHeader() + GoodLine + bad + "2026-05-03T09:0", 3, 1},
        {journal::JournalHeader() + GoodLine + bad + "\n", 3, 1},
        {journal::JournalHeader() + bad + bad, 2, 0},
        // An empty line is a line too.
        {journal::JournalHeader() + GoodLine + "\n" + GoodLine, 3, 1},
        // Windows line breaks: every line but the last holds a CR.
        {"sukoran-journal 1\n2026-05-03T09:02:00 undo\r\n2026-05-03T09:02:00 undo\r\n", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const JournalRead read = ReadJournal(c.bytes);
        EXPECT_EQ(read.problem, ReadProblem::BadLine);
        EXPECT_EQ(read.problemLine, c.line);
        EXPECT_EQ(read.entries.size(), c.entriesBefore);
        EXPECT_FALSE(read.tornTail);
    }
}

// Only "sukoran-journal N" with N a plain decimal above 1 is a later journal: anything else
// on the first line is some other file, which is never read as entries.
TEST(JournalRead, TheFirstLineTellsANewerJournalFromAnotherFile)
{
    struct Case {
        std::string bytes;
        ReadProblem problem;
    };
    const Case cases[] = {
        {"sukoran-journal 2\n", ReadProblem::NewerVersion},
        {"sukoran-journal 10\n" + std::string(GoodLine), ReadProblem::NewerVersion},
        {"sukoran-journal 123456789012345678901234567890\n", ReadProblem::NewerVersion},
        {"sukoran-journal 2", ReadProblem::NewerVersion},
        {"sukoran-journal 0\n", ReadProblem::NotAJournal},
        {"sukoran-journal 1x\n", ReadProblem::NotAJournal},
        {"sukoran-journal 01\n" + std::string(GoodLine), ReadProblem::NotAJournal},
        {"sukoran-journal 02\n", ReadProblem::NotAJournal},
        {"sukoran-journal -1\n", ReadProblem::NotAJournal},
        {"sukoran-journal +2\n", ReadProblem::NotAJournal},
        {"sukoran-journal \n", ReadProblem::NotAJournal},
        {"sukoran-journal 1 \n" + std::string(GoodLine), ReadProblem::NotAJournal},
        {"sukoran-journal  1\n", ReadProblem::NotAJournal},
        {"sukoran-journal1\n", ReadProblem::NotAJournal},
        {"sukoran-journal 1\r\n" + std::string(GoodLine), ReadProblem::NotAJournal},
        {"Sukoran-journal 1\n", ReadProblem::NotAJournal},
        {"\xEF\xBB\xBFsukoran-journal 1\n", ReadProblem::NotAJournal},
        {"\n" + std::string(GoodLine), ReadProblem::NotAJournal},
        {GoodLine, ReadProblem::NotAJournal},
        {"[Option]", ReadProblem::NotAJournal},
        {"sukoran-journal 1x", ReadProblem::NotAJournal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const JournalRead read = ReadJournal(c.bytes);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.problemLine, 0);
        EXPECT_TRUE(read.entries.empty());
        EXPECT_FALSE(read.tornTail);
    }
}

}  // namespace
