/*
 * Drives the roster editor through a whole session: open on lines and their parsed entries, edit,
 * move, delete or add rows, then take the lines to write back. Row 0 is the heading and players
 * start at row 1, so a returned 0 means either no current row or a refused add. OpenEditor does
 * the opening for most tests, and EditorRow comparisons check number, name and team together.
 * Several tests read the result lines again with RetrievePlayers, to show that what the editor
 * writes means the same roster to the parser.
 */
#include "roster/roster_editor.h"

#include "roster/roster_file.h"

#include "roster/roster_texts.h"

#include "fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roster {

// Found by argument-dependent lookup, so failures show the cells instead of raw bytes.
void PrintTo(const EditorRow& row, std::ostream* out);
void PrintTo(const EditorRow& row, std::ostream* out)
{
    *out << '{' << testing::PrintToString(row.number) << ", " << testing::PrintToString(row.name) << ", "
         << testing::PrintToString(row.team) << '}';
}

}  // namespace roster

namespace {

using Lines = std::vector<std::string>;
using roster::EditorRow;

const std::string NamePrompt(texts::NamePrompt.cp932);
const std::string TeamPrompt(texts::TeamPrompt.cp932);

// Opens the editor the way the menu does: on the buffer and the entries parsed from it.
struct OpenEditor {
    // The entries must be parsed before Load, which takes both the raw lines and the filled state.
    // Load returns the row to make current: 1 when there are rows below the heading, 0 when there
    // are none.
    explicit OpenEditor(const Lines& lines)
    {
        roster::RetrievePlayers(state, lines);
        current = editor.Load(lines, state);
    }

    // Starts at 1 to leave out the heading, which RowCount includes.
    std::vector<EditorRow> Rows() const
    {
        std::vector<EditorRow> rows;
        for (int r = 1; r < editor.RowCount(); ++r)
            rows.push_back(editor.Row(r));
        return rows;
    }

    roster::Roster state;
    roster::RosterEditor editor;
    // Differs from 0, which Load uses for a roster with no rows below the heading.
    int current = -1;
};

// Five lines, so RowCount is 5 and the player rows are 1 to 4. The tests below rely on these
// numbers.
const Lines FourPlayers{"Name,Team,Spare,Spare", "Aoki,Kita,,", "Baba,Kita,,", "Chiba,Minami,,", "Doi,Minami,,"};

TEST(RosterEditor, OpensWithOneRowPerRosterLineAndBlankRowsForEmptyLines)
{
    // Empty lines are not entries, so the entries move up and the blank rows gather at the end.
    const OpenEditor open({"Name,Team,Spare1,Spare2", "Aoki,Kita,,", "", "Baba,Minami,memo,", "NoComma", ""});
    EXPECT_EQ(open.current, 1);
    EXPECT_EQ(open.editor.NameTitle(), "Name");
    EXPECT_EQ(open.editor.TeamTitle(), "Team");
    // Five lines follow the heading, so there are five rows. "NoComma" is an entry with empty
    // fields and gets number 3; the two empty lines become the last two rows, which have no
    // number.
    EXPECT_EQ(open.Rows(), (std::vector<EditorRow>{{"1", "Aoki", "Kita"},
                                                    {"2", "Baba", "Minami"},
                                                    {"3", "", ""},
                                                    {"", "", ""},
                                                    {"", "", ""}}));
}

TEST(RosterEditor, TheSampleRosterOpensWithItsTitlesAndPlayersAToD)
{
    const OpenEditor open(roster::SampleRosterLines());
    EXPECT_EQ(open.editor.NameTitle(), NamePrompt);
    EXPECT_EQ(open.editor.TeamTitle(), TeamPrompt);
    ASSERT_EQ(open.editor.RowCount(), 5);
    EXPECT_EQ(open.editor.Row(4).name, "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b\x82\x63");  // プレーヤーＤ
    EXPECT_EQ(open.editor.Row(4).number, "4");
}

TEST(RosterEditor, TitlesComeFromTheHeadingFieldsAndAnEmptyHeadingKeepsThePreviousOnes)
{
    // The titles follow the field rules of player lines: a heading without commas has none.
    OpenEditor open({"First,Second,Third"});
    EXPECT_EQ(open.editor.NameTitle(), "First");
    EXPECT_EQ(open.editor.TeamTitle(), "Second");

    // The state still comes from the first heading and holds no entries. It does not matter here,
    // because the titles are taken from the lines.
    open.editor.Load({"NoComma"}, open.state);
    EXPECT_EQ(open.editor.NameTitle(), "");
    EXPECT_EQ(open.editor.TeamTitle(), "");

    // Puts real titles back first. After "NoComma" both are empty, and the next check could not
    // tell kept titles from cleared ones.
    open.editor.Load({"First,Second,Third"}, open.state);

    open.editor.Load({"", "Aoki,Kita,,"}, open.state);
    EXPECT_EQ(open.editor.NameTitle(), "First");
    EXPECT_EQ(open.editor.TeamTitle(), "Second");

    // No lines at all is treated like an empty heading line: the titles stay.
    open.editor.Load({}, open.state);
    EXPECT_EQ(open.editor.NameTitle(), "First");
}

TEST(RosterEditor, DraggingARowMovesItsPlayerAndRenumbersTheSpan)
{
    struct Case {
        int from;
        int to;
        std::vector<std::string> names;
    };
    // The second number is the row where the player ends up, counted after the move. For 2 -> 4,
    // Baba is taken out, Chiba and Doi move up to rows 2 and 3, and Baba lands on row 4.
    const Case cases[] = {
        {4, 2, {"Aoki", "Doi", "Baba", "Chiba"}},
        {2, 4, {"Aoki", "Chiba", "Doi", "Baba"}},
        {1, 4, {"Baba", "Chiba", "Doi", "Aoki"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        OpenEditor open(FourPlayers);
        EXPECT_TRUE(open.editor.MoveRow(c.from, c.to));
        std::vector<std::string> names;
        for (int r = 1; r <= 4; ++r) {
            names.push_back(open.editor.Row(r).name);
            // Numbers belong to positions, not to players, so they must read 1 to 4 after every
            // move.
            EXPECT_EQ(open.editor.Row(r).number, std::to_string(r));
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST(RosterEditor, MovingABlankRowNumbersTheRowsItPasses)
{
    OpenEditor open({"h", "Aoki,Kita,,", "", ""});
    ASSERT_TRUE(open.editor.MoveRow(3, 1));
    // Before the move only Aoki has a number. Moving row 3 to row 1 renumbers rows 1 to 3, so the
    // other blank row, pushed down from 2 to 3, gets a number as well.
    EXPECT_EQ(open.Rows(), (std::vector<EditorRow>{{"1", "", ""}, {"2", "Aoki", "Kita"}, {"3", "", ""}}));
}

TEST(RosterEditor, MovesFromOrToTheHeadingOrPastTheEndAreRefused)
{
    OpenEditor open(FourPlayers);
    const auto before = open.Rows();
    // Rows run from 0 to 4 here, so 5 is the first row past the end. A refused move must leave
    // names and numbers as they were.
    for (const auto& [from, to] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{2, 5}, std::pair{-1, 1}}) {
        EXPECT_FALSE(open.editor.MoveRow(from, to));
        EXPECT_EQ(open.Rows(), before);
    }
}

TEST(RosterEditor, DeletingARowMovesTheRowsBelowUpAndKeepsTheCurrentRow)
{
    OpenEditor open(FourPlayers);
    // The result is the row to make current. Row 2 still exists afterwards and now holds Chiba.
    EXPECT_EQ(open.editor.DeleteRow(2), 2);
    EXPECT_EQ(open.Rows(),
              (std::vector<EditorRow>{{"1", "Aoki", "Kita"}, {"2", "Chiba", "Minami"}, {"3", "Doi", "Minami"}}));
}

TEST(RosterEditor, DeletingTheLastRowMovesTheCurrentRowUpAndTheHeadingAloneHasNoCurrentRow)
{
    OpenEditor open({"h", "Aoki,Kita,,", "Baba,Kita,,"});
    // Row 2 was the last one, so the current row falls back to 1. Deleting that one too leaves the
    // heading and gives 0.
    EXPECT_EQ(open.editor.DeleteRow(2), 1);
    EXPECT_EQ(open.editor.DeleteRow(1), 0);
    EXPECT_EQ(open.editor.RowCount(), 1);
    // With only the heading left, deleting does nothing.
    EXPECT_EQ(open.editor.DeleteRow(0), 0);
    // When nothing is deleted the given row comes back unchanged, so this 1 does not mean that a
    // row 1 exists.
    EXPECT_EQ(open.editor.DeleteRow(1), 1);
    EXPECT_EQ(open.editor.RowCount(), 1);
    EXPECT_EQ(open.editor.ResultLines(), Lines{"h"});
}

TEST(RosterEditor, AddingAPlayerAppendsANumberedRowWithTheTeamAsGivenButNotThePrompt)
{
    // The team box opens with the prompt in it: a player added without touching it has no team.
    struct Case {
        const char* what;
        std::string team;
        std::string stored;
    };
    const Case cases[] = {
        {"typed team", "Nishi", "Nishi"},
        {"team box clicked empty", "", ""},
        {"team prompt left untouched", TeamPrompt, ""},
        {"a team that merely contains the prompt", TeamPrompt + "2", TeamPrompt + "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenEditor open(FourPlayers);
        // Each case opens a fresh editor with four players, so the new row is 5 whatever the team
        // was.
        EXPECT_EQ(open.editor.AddPlayer("Eto", c.team), 5);
        ASSERT_EQ(open.editor.RowCount(), 6);
        EXPECT_EQ(open.editor.Row(5), (EditorRow{"5", "Eto", c.stored}));
    }
}

TEST(RosterEditor, AddingWithoutANameOrWithTheNamePromptIsRefused)
{
    OpenEditor open(FourPlayers);
    // 0 can stand for a refusal because it is the heading's row and no added player can get it.
    EXPECT_EQ(open.editor.AddPlayer("", "Kita"), 0);
    EXPECT_EQ(open.editor.AddPlayer(NamePrompt, "Kita"), 0);
    EXPECT_EQ(open.editor.RowCount(), 5);
    // Only the untouched prompt is refused; a name that merely contains it is a name.
    EXPECT_EQ(open.editor.AddPlayer(NamePrompt + "2", ""), 5);
}

TEST(RosterEditor, TheNameCheckAskedBeforeAnAddIsTheOneTheAddApplies)
{
    // A view announces a new row before adding it, so the two must never disagree.
    for (const std::string& name : {std::string(), NamePrompt, NamePrompt + "2", std::string(" "), TeamPrompt}) {
        SCOPED_TRACE(testing::PrintToString(name));
        OpenEditor open(FourPlayers);
        // Only agreement is tested, not which names pass. An editor per name keeps one add from
        // affecting the next.
        EXPECT_EQ(roster::RosterEditor::IsPlayerName(name), open.editor.AddPlayer(name, "") != 0);
    }
}

TEST(RosterEditor, PlayerRowsRunFromOneToTheLastRow)
{
    OpenEditor open(FourPlayers);
    for (const auto& [row, player] : {std::pair{-1, false}, std::pair{0, false}, std::pair{1, true},
                                      std::pair{4, true}, std::pair{5, false}})
        EXPECT_EQ(open.editor.IsPlayerRow(row), player) << row;
    // The upper limit follows the row count: with one row gone, the last player row is 3.
    open.editor.DeleteRow(4);
    EXPECT_FALSE(open.editor.IsPlayerRow(4));
}

TEST(RosterEditor, AddingToARosterWithoutPlayersCreatesRowOne)
{
    OpenEditor open({"h"});
    EXPECT_EQ(open.current, 0);
    EXPECT_EQ(open.editor.AddPlayer("Aoki", "Kita"), 1);
    EXPECT_EQ(open.editor.Row(1), (EditorRow{"1", "Aoki", "Kita"}));
}

TEST(RosterEditor, OkWithoutChangesRewritesEveryPlayerLineInTheSystemsForm)
{
    const std::string heading = std::string(texts::SampleHeading.cp932) + ",extra";
    const OpenEditor open({heading, "Aoki,Kita", "Baba,Minami,memo,more", "NoComma", "", "Chiba,,,", ""});
    // Each row is written as name, team and two empty spare fields. "Aoki,Kita" has no second
    // comma, so its team was never read and is lost, as are Baba's extra fields. "NoComma" becomes
    // ",,,", and so do the two empty lines, now gathered at the end. The heading alone keeps its
    // extra field.
    EXPECT_EQ(open.editor.ResultLines(),
              (Lines{heading, "Aoki,,,", "Baba,Minami,,", ",,,", "Chiba,,,", ",,,", ",,,"}));
}

TEST(RosterEditor, OkKeepsTheHeadingByteForByteAndWritesEditsMovesDeletesAndAdds)
{
    const std::string bytes = roster_test::ReadFixture("invalid_bytes.csv");
    OpenEditor open(roster::SplitLines(bytes));
    open.editor.SetName(1, "Aoki");
    open.editor.SetTeam(3, "Kita");
    // Row 0 is the heading. The edit has no effect, which the written heading below confirms.
    open.editor.SetName(0, "not editable");
    // Last moves to the top, which pushes Aoki to row 2 and the name with the NUL byte to row 3.
    // The delete that follows removes that third row, and Eto takes its place. Changing the order
    // of these calls changes which player is removed.
    open.editor.MoveRow(3, 1);
    open.editor.DeleteRow(3);
    open.editor.AddPlayer("Eto", "");
    const std::string written = roster::JoinLines(open.editor.ResultLines());
    EXPECT_EQ(written, std::string(texts::SampleHeading.cp932) + "\r\nLast,Kita,,\r\nAoki,\x80\xa0,,\r\nEto,,,\r\n");
}

TEST(RosterEditor, ARosterFileWithNoLinesGetsAnEmptyHeadingSoTheAddedPlayerIsNotTakenForIt)
{
    OpenEditor open(roster::SplitLines(roster_test::ReadFixture("empty.csv")));
    EXPECT_EQ(open.editor.RowCount(), 1);
    open.editor.AddPlayer("Aoki", "Kita");
    const Lines written = open.editor.ResultLines();
    // The empty heading is written as a bare line break and read back as one empty line. Aoki
    // therefore stays at index 1 and counts as a player when reloaded.
    EXPECT_EQ(written, (Lines{"", "Aoki,Kita,,"}));

    roster::Roster reloaded;
    roster::RetrievePlayers(reloaded, roster::SplitLines(roster::JoinLines(written)));
    EXPECT_EQ(reloaded.count, 1);
}

TEST(RosterEditor, ACommaTypedInANameBecomesATeamWhenTheRosterIsReadAgain)
{
    OpenEditor open({"h"});
    // The name is written without quoting or escaping, giving "Aoki,Kita,,,". On reading, the
    // first comma ends the name and the second ends the team.
    open.editor.AddPlayer("Aoki,Kita", "");
    roster::Roster reloaded;
    roster::RetrievePlayers(reloaded, open.editor.ResultLines());
    ASSERT_EQ(reloaded.count, 1);
    EXPECT_EQ(reloaded.names[0], "Aoki");
    EXPECT_EQ(reloaded.teams[0], "Kita");
}

}  // namespace
