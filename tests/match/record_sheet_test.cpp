// The marks on the score sheet and in its file: each mark a column of its own, the grid wider
// than its designed 64 columns when marks need it, the file still its 28 lines of 62 fields.

#include "match/record_texts.h"
#include "record_umpire.h"

#include "sheet/score_file.h"
#include "sheet/score_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace matchtest {
namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The fields of the file's line for `row` of game `game`'s block (the field before column 0
// is the line's own empty start).
std::vector<std::string> SheetRow(const match::MatchSession& s, int game, int row)
{
    const std::vector<std::string> lines = Split(sheet::ScoreFileBytes(s.state(), s.teams(), s.sheet(), s.summary()), "\r\n");
    EXPECT_EQ(lines.size(), 29u);  // 28 lines, each ended by CR LF
    std::vector<std::string> fields = Split(lines[static_cast<std::size_t>(14 + 5 * game + row)], "\t");
    fields.erase(fields.begin());
    return fields;
}

TEST(RecordSheet, TheFileWritesTheMarksAsTheyStandInTheirColumns)
{
    RecordUmpire u;
    // W at love all, an F at 2-0 (its rally 2-1), R at 2-1, pair 1 retires at 3-1.
    u.Do("W1 1x2 F0 R3 1 K1");
    const std::vector<std::string> row1 = SheetRow(u.session, 0, 1);
    const std::vector<std::string> row3 = SheetRow(u.session, 0, 3);
    const std::vector<std::string> row0 = SheetRow(u.session, 0, 0);
    ASSERT_EQ(row1.size(), 62u);
    EXPECT_EQ(row1[0], "B");
    EXPECT_EQ(row1[3], "W");        // after the "0" of love all
    EXPECT_EQ(row0[6], "F");        // after rally 2 (columns 4 and 5 with the W before them)
    EXPECT_EQ(row3[7], "1");        // the F's rally: pair 2's first point, C's serve
    EXPECT_EQ(row3[8], "R");
    EXPECT_EQ(row1[10], texts::Retirement.cp932);
    // The other rows of a mark's column stay empty.
    for (const int row : {0, 2, 3})
        EXPECT_EQ(SheetRow(u.session, 0, row)[3], "") << row;
    // The game closed as it stood: 3-1, its totals two columns after the キケン.
    EXPECT_EQ(u.session.summary().games[0], " 3 -  1");
    EXPECT_EQ(u.session.sheet().TotalsColumnOf(0, u.session.state().CurrentRally), 12);
}

TEST(RecordSheet, AThirtyTwentyNineGameWithMarksShowsWholeAndTheFileStopsAtColumnSixtyOne)
{
    RecordUmpire u;
    u.Do("W0 1x20 2x20 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 R2 1");
    const match::MatchSession& s = u.session;
    ASSERT_EQ(s.step(), match::MatchStep::BetweenGames);
    EXPECT_EQ(s.summary().games[0], "30 - 29");
    const sheet::ScoreSheet& sheet = s.sheet();
    // Rally 59 after two marks: column 63; its totals at 65, beyond the designed grid.
    EXPECT_EQ(sheet.RallyColumnOf(0, 59), 63);
    EXPECT_EQ(sheet.TotalsColumnOf(0, 59), 65);
    EXPECT_GE(sheet.Columns(), 66);
    EXPECT_EQ(sheet.Cell(63, 0) + sheet.Cell(63, 1), "30");
    EXPECT_EQ(sheet.Cell(65, 0) + sheet.Cell(65, 1), "30");
    EXPECT_EQ(sheet.Cell(62, 2), "R");
    for (int row = 0; row < 4; ++row) {
        const std::vector<std::string> fields = SheetRow(s, 0, row);
        ASSERT_EQ(fields.size(), 62u) << row;
        EXPECT_EQ(fields[61], sheet.Cell(61, row)) << row;
    }
    // The sheet of the next game starts at its designed columns.
    u.Do("N 1");
    EXPECT_EQ(u.session.sheet().RallyColumnOf(1, 1), sheet::RallyColumn(1));
}

TEST(RecordSheet, AMarkBetweenGamesStandsAtTheStartOfTheNextGamesBlock)
{
    RecordUmpire u;
    u.Do("1x21 W2 O3 N 1");
    const sheet::ScoreSheet& sheet = u.session.sheet();
    const int top = sheet::BlockTop(1);
    EXPECT_EQ(sheet.Cell(3, top + 2), "W");
    EXPECT_EQ(sheet.Cell(4, top + 3), "O");
    EXPECT_EQ(sheet.RallyColumnOf(1, 1), 5);
    // Game 1's block is untouched by them.
    EXPECT_FALSE(sheet.HasMarks(0));
}

}  // namespace
}  // namespace matchtest
