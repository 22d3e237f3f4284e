/*
 * Checks how roster lines become name and team pairs. Each test hands lines to RetrievePlayers,
 * which fills a Roster passed by reference, and then looks at the result, mostly as a list of
 * Entry values copied out of it. Most tests use literal lines, so the field rules stand alone;
 * others send fixture bytes through SplitLines first, so line breaks and odd bytes take the route
 * from file content to entry.
 */
#include "roster/retrieve_players.h"

#include "roster/roster_lines.h"

#include "fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using Lines = std::vector<std::string>;

struct Entry {
    std::string name;
    std::string team;

    friend bool operator==(const Entry&, const Entry&) = default;
};

// count says how many slots are entries, so the loop stops there and not at the size of names or
// teams. A count larger than either container makes at() throw instead of reading past the end.
std::vector<Entry> Entries(const roster::Roster& state)
{
    std::vector<Entry> entries;
    for (std::int32_t i = 0; i < state.count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        entries.push_back({state.names.at(slot), state.teams.at(slot)});
    }
    return entries;
}

std::vector<Entry> Parse(const Lines& lines)
{
    roster::Roster state;
    roster::RetrievePlayers(state, lines);
    return Entries(state);
}

// GoogleTest finds this by argument-dependent lookup. PrintToString quotes the text and escapes
// unprintable bytes, so failures stay readable for double-byte names.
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
        // The case line goes at index 1 because index 0 is the heading. One entry is expected even
        // when both fields are empty.
        EXPECT_EQ(Parse({"heading", c.line}), std::vector<Entry>{c.entry});
    }
}

TEST(RetrievePlayers, LineZeroIsTheHeadingEvenWhenItLooksLikeAPlayer)
{
    EXPECT_EQ(Parse({"Aoki,Kita,,", "Baba,Kita,,"}), (std::vector<Entry>{{"Baba", "Kita"}}));
}

TEST(RetrievePlayers, EmptyLinesAreSkippedButALineOfBlanksIsAnEntry)
{
    // Eight lines give three entries: the heading and four empty lines drop out, while the single
    // space stays as an entry without name or team.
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
    const std::vector<Entry> expected{{"Aoki", "Kita"}, {"Baba", "Kita"}, {"Chiba", "Minami"}};
    for (const char* name : {"cr_only.csv", "lf_only.csv", "no_final_break.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Parse(roster::SplitLines(roster_test::ReadFixture(name))), expected);
    }
}

TEST(RetrievePlayers, InvalidBytesAndNulBytesReachTheEntriesUnchanged)
{
    // The s suffix keeps the NUL byte; a plain literal would be cut to "Na" when converted to a
    // string.
    EXPECT_EQ(Parse(roster::SplitLines(roster_test::ReadFixture("invalid_bytes.csv"))),
              (std::vector<Entry>{{"\x82", "\x80\xa0"}, {"Na\0me"s, "\xfd\xfe\xff"}, {"Last", "Team\x82"}}));
}

TEST(RetrievePlayers, ParsingAgainReplacesTheEarlierRoster)
{
    roster::Roster state;
    // Three entries followed by one show that count is reset on each call and not added to.
    roster::RetrievePlayers(state, {"h", "Aoki,Kita,,", "Baba,Kita,,", "Chiba,Kita,,"});
    roster::RetrievePlayers(state, {"h", "Doi,Minami,,"});
    EXPECT_EQ(Entries(state), (std::vector<Entry>{{"Doi", "Minami"}}));
    roster::RetrievePlayers(state, {});
    EXPECT_EQ(state.count, 0);
}

}  // namespace
