/*
 * Checks where names, marks, scores and totals land in the score sheet's grid. The tests play
 * rallies through SheetMatch, which runs the engine and writes the sheet after each step, and then
 * compare cells or whole sheets. A game takes a block of four rows, one per player, with the name
 * in column 0, S or R in column 1 and the opening 0 in column 2. Rally n goes in column n + 2, and
 * the totals stand two columns after the last rally. Tests of undo, end change and refused writes
 * copy the sheet first and compare it afterwards.
 */
#include "sheet_match.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

using sheet_test::Level;
using sheet_test::Repeat;
using sheet_test::SheetMatch;
using sheet_test::Toss;
using sheet_test::WorkedExample;

using RowCells = std::map<int, std::string>;  // column -> text; every other column empty

// Scores from..to in consecutive columns starting at `column`.
RowCells& WithScores(RowCells& row, int column, int from, int to)
{
    // Existing entries of the row stay unless a score falls on their column. From column 9, the
    // scores 4 to 21 fill columns 9 to 26.
    for (int score = from; score <= to; ++score)
        row[column++] = std::to_string(score);
    return row;
}

// Walks the whole width of the row, not just the listed columns, so a stray cell fails the test as
// surely as a missing one.
void ExpectRow(const sheet::ScoreSheet& sheet, int row, const RowCells& cells)
{
    SCOPED_TRACE("row " + std::to_string(row));
    for (int column = 0; column < sheet::ColumnCount; ++column) {
        const auto it = cells.find(column);
        EXPECT_EQ(sheet.Cell(column, row), it == cells.end() ? "" : it->second)
            << "column " << column;
    }
}

// The only non-empty cell of a column within a game block, as (row, text).
std::pair<int, std::string> OnlyCell(const sheet::ScoreSheet& sheet, int game, int column)
{
    // Row -1 means that nothing was found, which callers use to assert an empty column. A second
    // filled cell is reported as a failure, and the later row is then returned.
    std::pair<int, std::string> found{-1, ""};
    for (int p = 0; p < 4; ++p) {
        const int row = sheet::BlockTop(game) + p;
        if (sheet.Cell(column, row).empty())
            continue;
        EXPECT_EQ(found.first, -1) << "two cells in column " << column;
        found = {row, sheet.Cell(column, row)};
    }
    return found;
}

// Player 0 serves to player 2, so S stands in row 0 and R in row 2. Rows 0 and 1 belong to pair 1,
// rows 2 and 3 to pair 2.
const Toss Example{{"N0", "N1", "N2", "N3"}, 0, 2};

TEST(ScoreSheet, GameOneStartsWithNamesMarksAndBothLoves)
{
    const SheetMatch m({{"N0", "N1", "N2", "N3"}, 1, 3});
    ExpectRow(m.sheet, 0, {{0, "N0"}});
    ExpectRow(m.sheet, 1, {{0, "N1"}, {1, "S"}, {2, "0"}});
    ExpectRow(m.sheet, 2, {{0, "N2"}});
    ExpectRow(m.sheet, 3, {{0, "N3"}, {1, "R"}, {2, "0"}});
}

// The text is the score of the pair that won the rally, and the row is that of the player who
// serves next. Rally 4, for example, brings pair 1 to 2 and is written in row 1, column 6.
TEST(ScoreSheet, WorkedExampleWritesEachWinnersScoreInTheNextServersRow)
{
    struct Step {
        char winner;
        int row;
        std::string text;
    };
    const Step steps[] = {
        {'L', 0, "1"}, {'R', 3, "1"}, {'R', 3, "2"}, {'L', 1, "2"},
        {'L', 1, "3"}, {'R', 2, "3"}, {'L', 0, "4"},
    };
    SheetMatch m(Example);
    int rally = 0;
    for (const Step& step : steps) {
        m.Play(std::string(1, step.winner));
        ++rally;
        SCOPED_TRACE("rally " + std::to_string(rally));
        EXPECT_EQ(OnlyCell(m.sheet, 0, rally + 2), std::make_pair(step.row, step.text));
    }
    // From 4-3 on, pair 1 wins every rally and keeps its server, so the scores 5 to 21 stay in row
    // 0. They are rallies 8 to 24, in columns 10 to 26.
    for (int score = 5; score <= 21; ++score) {
        m.Left();
        ++rally;
        SCOPED_TRACE("rally " + std::to_string(rally));
        EXPECT_EQ(OnlyCell(m.sheet, 0, rally + 2), std::make_pair(0, std::to_string(score)));
    }
    EXPECT_TRUE(m.judgement.gameOver);
}

TEST(ScoreSheet, WorkedExampleEndsWithEachPairsTotalTwoColumnsAfterTheLastRally)
{
    SheetMatch m(Example);
    m.Play(WorkedExample);

    ASSERT_TRUE(m.judgement.gameOver);
    ASSERT_EQ(m.judgement.lastRally, 24);
    EXPECT_EQ(m.totals.pair1Column, 26);  // the winner's walk stops at once
    // Pair 2 last scored in rally 6, so the walk back from column 26 passes empty cells in its
    // rows until it meets the 3 in column 8.
    EXPECT_EQ(m.totals.pair2Column, 8);
    RowCells row0{{0, "N0"}, {1, "S"}, {2, "0"}, {3, "1"}, {28, "21"}};
    ExpectRow(m.sheet, 0, WithScores(row0, 9, 4, 21));
    ExpectRow(m.sheet, 1, {{0, "N1"}, {6, "2"}, {7, "3"}});
    // The total 3 is written in row 2 because the pair's last score was found in that row. The
    // column is 24 + 4 = 28.
    ExpectRow(m.sheet, 2, {{0, "N2"}, {1, "R"}, {2, "0"}, {8, "3"}, {28, "3"}});
    ExpectRow(m.sheet, 3, {{0, "N3"}, {4, "1"}, {5, "2"}});
    // Scores are padded to two characters, hence the two spaces before the 3.
    EXPECT_EQ(m.summary.games[0], "21 -  3");
}

// Pair 2 has no rally cell to find, so its walk goes from column 23 down to column 2 and takes the
// 0 written at the start of the game.
TEST(ScoreSheet, APairThatNeverScoresGetsTheLoveOfColumnTwoAsItsTotal)
{
    SheetMatch m(Example);
    m.Play(Repeat('L', 21));

    ASSERT_TRUE(m.judgement.gameOver);
    RowCells server{{0, "N0"}, {1, "S"}, {2, "0"}, {25, "21"}};
    ExpectRow(m.sheet, 0, WithScores(server, 3, 1, 21));
    ExpectRow(m.sheet, 1, {{0, "N1"}});
    ExpectRow(m.sheet, 2, {{0, "N2"}, {1, "R"}, {2, "0"}, {25, "0"}});
    ExpectRow(m.sheet, 3, {{0, "N3"}});
    EXPECT_EQ(m.totals.pair2Column, 2);
}

TEST(ScoreSheet, LongestGamesFillTheLastColumns)
{
    struct Case {
        std::string rallies;
        int lastColumn;
        int totalsColumn;
        std::string loserTotal;
    };
    // 29-all is 58 rallies, so the deciding one is rally 59 in column 61, with totals in column
    // 63, the last of the grid. From 28-all, two more rallies make 30-28 after 58, one column
    // earlier.
    const Case cases[] = {
        {Level(29) + "L", 61, 63, "29"},
        {Level(28) + "LL", 60, 62, "28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalsColumn);
        SheetMatch m(Example);
        m.Play(c.rallies);
        ASSERT_TRUE(m.judgement.gameOver);
        const auto last = OnlyCell(m.sheet, 0, c.lastColumn);
        EXPECT_EQ(last.second, "30");
        EXPECT_LT(last.first, 2);  // pair 1's row: pair 1 won
        // The column between the last rally and the totals must stay empty.
        EXPECT_EQ(OnlyCell(m.sheet, 0, c.totalsColumn - 1).first, -1);
        // Which partner's row holds a total depends on who served last. Joining both cells accepts
        // either row, yet still fails if both are filled.
        EXPECT_EQ(m.sheet.Cell(c.totalsColumn, 0) + m.sheet.Cell(c.totalsColumn, 1), "30");
        EXPECT_EQ(m.sheet.Cell(c.totalsColumn, 2) + m.sheet.Cell(c.totalsColumn, 3), c.loserTotal);
    }
}

TEST(ScoreSheet, UndoOfRallyOneLeavesTheSheetAsAtTheGamesStart)
{
    SheetMatch m(Example);
    const sheet::ScoreSheet atStart = m.sheet;
    m.Play("L");
    ASSERT_EQ(m.sheet.Cell(3, 0), "1");

    // The harness clears the column before the engine takes the rally back, while CurrentRally
    // still names it. It then shows record 0 again, which must restore column 2 rather than add a
    // cell.
    m.Play("-");

    EXPECT_EQ(m.sheet, atStart);
    EXPECT_EQ(m.sheet.Cell(2, 0), "0");  // record 0 rewritten in the server's row
    EXPECT_EQ(m.scroll, 0);
}

TEST(ScoreSheet, UndoEmptiesOnlyTheTakenBackColumn)
{
    // Rally 3 moved the serve to player 3; the undo must not leave that cell behind.
    SheetMatch m(Example);
    m.Play("LRR");
    // The expected sheet comes from a second match that never played rally 3, so any trace the
    // undo leaves shows up as a difference.
    const sheet::ScoreSheet afterTwo = [&] {
        SheetMatch two(Example);
        two.Play("LR");
        return two.sheet;
    }();

    m.Play("-");

    EXPECT_EQ(m.sheet, afterTwo);
}

TEST(ScoreSheet, EndChangeAtElevenRewritesTheSameCell)
{
    // The end change swaps the two scores of the record just written; its cell must still
    // hold the 11 in the same row, whichever end reached it.
    struct Case {
        std::string rallies;  // up to the rally before 11
        char eleventh;
    };
    // In the first case the 11 is reached in rally 12, column 14; in the second in rally 18,
    // column 20. Between them they cover both ends.
    const Case cases[] = {
        {"L" + Repeat('R', 10), 'R'},  // 1-11
        {Repeat('R', 7) + Repeat('L', 10), 'L'},  // 11-7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rallies);
        // The last argument makes it a one-game match, so the ends change at 11 already in game 1.
        SheetMatch m({{"N0", "N1", "N2", "N3"}, 3, 1, true});
        m.Play(c.rallies);
        // The engine is called directly because Left and Right would judge at once. The sheet has
        // to be copied after the 11 is written but before the ends change.
        ASSERT_TRUE(c.eleventh == 'L' ? engine::LeftWins(m.state) : engine::RightWins(m.state));
        const int rally = m.state.CurrentRally;
        m.ShowStatus(rally);
        const sheet::ScoreSheet beforeChange = m.sheet;
        ASSERT_EQ(OnlyCell(m.sheet, 0, rally + 2).second, "11");

        m.Judge();

        ASSERT_TRUE(m.judgement.endsChanged);
        EXPECT_EQ(m.sheet, beforeChange);
    }
}

TEST(ScoreSheet, LaterGamesAreMarkedInTheirOwnBlocks)
{
    SheetMatch m(Example);
    m.Play(WorkedExample);
    m.StartNextGame();  // pair 1 serves: player 0 to player 2, from the right end

    // Game 2's block starts at row 5 and game 3's at row 10. Rows 4 and 9 separate the blocks.
    ExpectRow(m.sheet, 5, {{0, "N0"}, {1, "S"}, {2, "0"}});
    ExpectRow(m.sheet, 6, {{0, "N1"}});
    ExpectRow(m.sheet, 7, {{0, "N2"}, {1, "R"}, {2, "0"}});
    ExpectRow(m.sheet, 8, {{0, "N3"}});
    const sheet::ScoreSheet atStart = m.sheet;
    m.Play("L-");
    EXPECT_EQ(m.sheet, atStart);  // the undo empties game 2's column, not game 1's

    m.Play(Repeat('L', 21));  // pair 2, now at the left end, wins game 2 21-0
    ASSERT_TRUE(m.judgement.nextGame);
    EXPECT_EQ(m.summary.games[1], " 0 - 21");
    m.StartNextGame();  // pair 2 serves; it started game 2 with player 2 receiving

    ExpectRow(m.sheet, 10, {{0, "N0"}, {1, "R"}, {2, "0"}});
    ExpectRow(m.sheet, 11, {{0, "N1"}});
    ExpectRow(m.sheet, 12, {{0, "N2"}, {1, "S"}, {2, "0"}});
    ExpectRow(m.sheet, 13, {{0, "N3"}});
    // An empty map demands that the whole row is blank, names included.
    for (int row = 14; row < sheet::RowCount; ++row)
        ExpectRow(m.sheet, row, {});
}

TEST(ScoreSheet, ANewMatchClearsEveryCell)
{
    // Playing into all three blocks first makes sure that a clear limited to one game would be
    // noticed.
    SheetMatch m(Example);
    m.Play(WorkedExample);
    m.StartNextGame();
    m.Play(Repeat('L', 21));
    m.StartNextGame();
    m.Play("LRR");  // game 3 reaches the last shown row
    ASSERT_FALSE(m.sheet.Cell(4, 13).empty());

    m.sheet.Clear();

    EXPECT_EQ(m.sheet, sheet::ScoreSheet{});
}

TEST(ScoreSheet, WritesThatWouldFallOutsideTheGridChangeNothing)
{
    SheetMatch m(Example);
    // With four rallies played, rally 4 is valid in game 0. The calls below that pass it with game
    // 3 can therefore be refused only because of the game.
    m.Play("LRRL");
    const sheet::ScoreSheet before = m.sheet;

    m.sheet.ClearRallyColumn(3, 1);    // rows 15..18
    m.sheet.ClearRallyColumn(0, 62);   // column 64
    m.sheet.ClearRallyColumn(-1, 1);
    m.sheet.WriteGameTotals(0, 60);    // totals in column 64
    m.sheet.WriteGameTotals(3, 4);
    m.state.GameNo = 3;                // rows 15..18
    m.sheet.WriteRallyCell(m.state, 4);
    // Back to a valid game, so that the next two writes are out of range by their rally number
    // alone.
    m.state.GameNo = 0;
    m.sheet.WriteRallyCell(m.state, engine::LogLength);
    m.sheet.WriteRallyCell(m.state, -1);
    m.state.GameNo = 3;
    m.sheet.MarkLaterGame(m.state);

    EXPECT_EQ(m.sheet, before);
    // Reads outside the grid give an empty text. ColumnCount is the first column past the end.
    EXPECT_EQ(m.sheet.Cell(sheet::ColumnCount, 0), "");
    EXPECT_EQ(m.sheet.Cell(0, -1), "");
}

TEST(ScoreSheet, TotalsCreditNobodyWhenNoPairHoldsTheLastRallysColumn)
{
    // The walk must stop at column 2 and report that the sheet breaks the winner rule.
    SheetMatch m(Example);
    // No rally was played, so both walks start at column 32 and find nothing before the opening
    // zeros. Neither stopped at the last rally's column, so the winner is 0, but the totals are
    // still written in column 30 + 4 = 34.
    const sheet::GameTotals totals = m.sheet.WriteGameTotals(0, 30);
    EXPECT_EQ(totals.winner, 0);
    EXPECT_EQ(totals.pair1Column, 2);
    EXPECT_EQ(totals.pair2Column, 2);
    EXPECT_EQ(m.sheet.Cell(34, 0), "0");
    EXPECT_EQ(m.sheet.Cell(34, 2), "0");
}

}  // namespace
