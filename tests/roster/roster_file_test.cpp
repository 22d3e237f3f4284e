/*
 * Follows roster content from raw bytes to entries and back. SplitLines cuts bytes into lines at
 * any kind of break, JoinLines puts lines together with CR LF, and RetrievePlayers turns the lines
 * after the heading into names and teams in a Roster. The first tests cover the two line
 * functions, alone and as a round trip; the later ones cover the parser, with literal lines or
 * with fixture bytes that pass through SplitLines first.
 */
#include "roster/roster_file.h"
#include "roster/roster_texts.h"

#include "fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using Lines = std::vector<std::string>;

// CR directly followed by LF is one break; any other CR or LF is a break of its own. In "a\r\r\nb"
// the first CR ends "a", and the second joins the LF to end an empty line, giving "a", "" and "b".
// Text after the last break is a line only if there is some, so "a" and "a\r\n" give the same
// result.
TEST(RosterLines, EachKindOfBreakEndsOneLineAndAFinalBreakAddsNoEmptyLine)
{
    struct Case {
        const char* what;
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"no break at all", "a", {"a"}},
        {"CR LF at the end", "a\r\n", {"a"}},
        {"CR LF between, none at the end", "a\r\nb", {"a", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"LF alone", "a\nb\n", {"a", "b"}},
        {"mixed breaks", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"two breaks at the end leave one empty line", "a\r\n\r\n", {"a", ""}},
        {"empty line in the middle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a lone break is one empty line", "\r\n", {""}},
        {"CR then CR LF is two breaks", "a\r\r\nb", {"a", "", "b"}},
        {"LF then CR is two breaks, not one", "a\n\rb", {"a", "", "b"}},
        {"a line of blanks is not empty", "h\r\n  \r\n", {"h", "  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(roster::SplitLines(c.bytes), c.lines);
    }
}

TEST(RosterLines, FilesWithCrOnlyLfOnlyOrNoFinalBreakReadLikeCrLfFiles)
{
    // The three fixtures hold the same roster and differ in their breaks, so one list serves them
    // all.
    const Lines expected{std::string(texts::SampleHeading.cp932), "Aoki,Kita,,", "Baba,Kita,,",
                         "Chiba,Minami,,"};
    for (const char* name : {"cr_only.csv", "lf_only.csv", "no_final_break.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(roster::SplitLines(roster_test::ReadFixture(name)), expected);
    }
}

TEST(RosterLines, AnEmptyFileHasNoLines)
{
    EXPECT_TRUE(roster::SplitLines(roster_test::ReadFixture("empty.csv")).empty());
}

TEST(RosterLines, BytesThatAreNotValidCp932SurviveReadingAndWriting)
{
    // A lead byte without its trail byte must not swallow the comma or the break after it.
    const std::string bytes = roster_test::ReadFixture("invalid_bytes.csv");
    const Lines lines = roster::SplitLines(bytes);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[1], "\x82,\x80\xa0,,");
    // The s suffix gives the literal its full length; without it the text would end at the NUL
    // byte.
    EXPECT_EQ(lines[2], "Na\0me,\xfd\xfe\xff,,"s);
    EXPECT_EQ(lines[3], "Last,Team\x82,,\x82");
    // Joining writes CR LF after every line, so equality holds because this fixture uses CR LF
    // throughout, also at its end. A file with other breaks would come back with its breaks
    // changed.
    EXPECT_EQ(roster::JoinLines(lines), bytes);
}

TEST(RosterLines, WritingEndsEveryLineWithCrLfIncludingEmptyAndLastLines)
{
    EXPECT_EQ(roster::JoinLines({"h", "", "a,b,,"}), "h\r\n\r\na,b,,\r\n");
    // A single empty line and no lines at all must stay different: the first writes a break, the
    // second nothing.
    EXPECT_EQ(roster::JoinLines({""}), "\r\n");
    EXPECT_EQ(roster::JoinLines({}), "");
}

TEST(RosterLines, AVeryLongLineWithNulBytesIsKeptWhole)
{
    std::string longLine(3'000'000, 'x');
    // A NUL byte halfway shows that the length comes from the string and not from a terminator.
    // Comparing the whole line would also reveal a fixed-size buffer.
    longLine[1'500'000] = '\0';
    const Lines lines = roster::SplitLines("h\r\n" + longLine + "\r\n");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1], longLine);
}

struct Entry {
    std::string name;
    std::string team;

    // Compares both fields byte by byte, so blanks and quotes count as differences.
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Copies the slots below count, the part of the Roster that holds entries. The result has plain
// values that EXPECT_EQ can compare as a list.
std::vector<Entry> Entries(const roster::Roster& state)
{
    std::vector<Entry> entries;
    for (std::int32_t i = 0; i < state.count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        entries.push_back({state.names.at(slot), state.teams.at(slot)});
    }
    return entries;
}

// Starts from a fresh Roster each time, so no case can see entries of an earlier one.
std::vector<Entry> Parse(const Lines& lines)
{
    roster::Roster state;
    roster::RetrievePlayers(state, lines);
    return Entries(state);
}

void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << '{' << testing::PrintToString(entry.name) << ", " << testing::PrintToString(entry.team)
         << '}';
}

TEST(RetrievePlayers, NameIsBeforeTheFirstCommaAndTeamBetweenTheFirstAndSecond)
{
    struct Case {
        std::string line;
        Entry entry;
    };
    // A field exists only when a comma ends it. "Aoki" therefore has no name, and "Aoki,Kita" has
    // a name but no team. Quotes and blanks are ordinary characters and stay in the field.
    const Case cases[] = {
        {"Aoki", {"", ""}},
        {"Aoki,", {"Aoki", ""}},
        {"Aoki,Kita", {"Aoki", ""}},
        {"Aoki,Kita,", {"Aoki", "Kita"}},
        {"Aoki,Kita,,", {"Aoki", "Kita"}},
        {"Aoki,Kita,spare,more,fields", {"Aoki", "Kita"}},
        {",Kita,,", {"", "Kita"}},
        {"Aoki,,Kita,", {"Aoki", ""}},
        {",,,", {"", ""}},
        {"\"Aoki\",\"Kita\",,", {"\"Aoki\"", "\"Kita\""}},
        {" Aoki , Kita ,,", {" Aoki ", " Kita "}},
        {"   ", {"", ""}},
        // A double-byte character never hides a comma: 0x2C is not a second byte.
        {"\x83\x76\x83\x8c,\x83\x60\x81\x5b\x83\x80,,", {"\x83\x76\x83\x8c", "\x83\x60\x81\x5b\x83\x80"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Parse({"heading", c.line}), std::vector<Entry>{c.entry});
    }
}

TEST(RetrievePlayers, LineZeroIsTheHeadingEvenWhenItLooksLikeAPlayer)
{
    EXPECT_EQ(Parse({"Aoki,Kita,,", "Baba,Kita,,"}), (std::vector<Entry>{{"Baba", "Kita"}}));
}

TEST(RetrievePlayers, EmptyLinesAreSkippedButALineOfBlanksIsAnEntry)
{
    // Skipping depends on the line having no characters at all; one blank is enough to make an
    // entry, though without a comma its fields are empty.
    EXPECT_EQ(Parse({"h", "", "Aoki,Kita,,", "", " ", "Baba,,,", "", ""}),
              (std::vector<Entry>{{"Aoki", "Kita"}, {"", ""}, {"Baba", ""}}));
}

TEST(RetrievePlayers, DuplicateNamesAndTeamsGiveSeparateEntries)
{
    EXPECT_EQ(Parse({"h", "Aoki,Kita,,", "Aoki,Kita,,"}),
              (std::vector<Entry>{{"Aoki", "Kita"}, {"Aoki", "Kita"}}));
}

TEST(RetrievePlayers, AFileWithoutPlayersGivesNoEntries)
{
    EXPECT_TRUE(Parse({}).empty());
    EXPECT_TRUE(Parse({"h"}).empty());
    EXPECT_TRUE(Parse(roster::SplitLines(roster_test::ReadFixture("empty.csv"))).empty());
}

TEST(RetrievePlayers, FixtureFilesParseWhateverTheirLineBreaks)
{
    // Chiba comes last, so the file without a final break also shows that its last line is not
    // dropped.
    const std::vector<Entry> expected{{"Aoki", "Kita"}, {"Baba", "Kita"}, {"Chiba", "Minami"}};
    for (const char* name : {"cr_only.csv", "lf_only.csv", "no_final_break.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Parse(roster::SplitLines(roster_test::ReadFixture(name))), expected);
    }
}

TEST(RetrievePlayers, InvalidBytesAndNulBytesReachTheEntriesUnchanged)
{
    // The bytes are neither converted nor replaced on the way. The lone \x82 after "Team" stays in
    // the team, and the comma behind it still ends the field.
    EXPECT_EQ(Parse(roster::SplitLines(roster_test::ReadFixture("invalid_bytes.csv"))),
              (std::vector<Entry>{{"\x82", "\x80\xa0"}, {"Na\0me"s, "\xfd\xfe\xff"}, {"Last", "Team\x82"}}));
}

TEST(RetrievePlayers, ParsingAgainReplacesTheEarlierRoster)
{
    roster::Roster state;
    roster::RetrievePlayers(state, {"h", "Aoki,Kita,,", "Baba,Kita,,", "Chiba,Kita,,"});
    roster::RetrievePlayers(state, {"h", "Doi,Minami,,"});
    EXPECT_EQ(Entries(state), (std::vector<Entry>{{"Doi", "Minami"}}));
    // Even without a heading line the call must clear the count, or Doi would remain.
    roster::RetrievePlayers(state, {});
    EXPECT_EQ(state.count, 0);
}

}  // namespace
