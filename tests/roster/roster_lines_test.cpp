/*
 * Checks the two line functions that stand between file bytes and roster code. SplitLines accepts
 * CR LF, CR and LF in any mixture, while JoinLines writes CR LF after each line, so reading and
 * then writing also makes the breaks uniform. Other bytes pass through untouched, including NUL
 * and incomplete double-byte characters.
 */
#include "roster/roster_lines.h"

#include "roster/roster_texts.h"

#include "fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using Lines = std::vector<std::string>;

TEST(RosterLines, EachKindOfBreakEndsOneLineAndAFinalBreakAddsNoEmptyLine)
{
    struct Case {
        const char* what;
        std::string bytes;
        Lines lines;
    };
    // The expected lists tell an empty file from an empty line: no bytes give no lines, while a
    // single break gives one empty line. "a\n\rb" gives three lines because only CR before LF
    // counts as a pair.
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
    // The heading is compared as cp932 bytes, since splitting does no conversion.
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
    EXPECT_EQ(lines[2], "Na\0me,\xfd\xfe\xff,,"s);
    EXPECT_EQ(lines[3], "Last,Team\x82,,\x82");
    // The round trip is exact because the fixture already ends each line with CR LF.
    EXPECT_EQ(roster::JoinLines(lines), bytes);
}

TEST(RosterLines, WritingEndsEveryLineWithCrLfIncludingEmptyAndLastLines)
{
    EXPECT_EQ(roster::JoinLines({"h", "", "a,b,,"}), "h\r\n\r\na,b,,\r\n");
    EXPECT_EQ(roster::JoinLines({""}), "\r\n");
    // No lines give no bytes, so an empty file stays empty when it is written again.
    EXPECT_EQ(roster::JoinLines({}), "");
}

TEST(RosterLines, AVeryLongLineWithNulBytesIsKeptWhole)
{
    std::string longLine(3'000'000, 'x');
    longLine[1'500'000] = '\0';
    // The heading in front and the break behind make the long line an inner part of the input, so
    // both of its ends have to be found.
    const Lines lines = roster::SplitLines("h\r\n" + longLine + "\r\n");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1], longLine);
}

}  // namespace
