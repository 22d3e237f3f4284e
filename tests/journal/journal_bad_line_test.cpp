/*
 * Feeds the journal reader lines it must refuse and checks that it names the damaged line and
 * keeps what came before it. TossArguments gives a valid set of fields, TossWith changes one of
 * them, and TossLine joins them behind a fixed time. The first test reads each table row inside a
 * small journal; the second reads the toss unchanged, since a fault in the defaults would make the
 * TossWith rows fail for the wrong reason.
 */
#include "journal/journal_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using journal::ReadJournal;
using journal::ReadProblem;

// A toss line whose fields after the time are `arguments`, each a valid default unless given.
std::string TossLine(std::vector<std::string> arguments)
{
    std::string line = "2026-05-03T09:00:00 toss";
    // Arguments go in raw, without escaping, so a row can put "L\r" or "100%" in a field. An empty
    // argument would leave two blanks in a row.
    for (const std::string& argument : arguments)
        line += " " + argument;
    return line;
}

// The 18 fields of a toss for four players: scoring, the one-game flag, then four fields a player.
// Player p starts at index 2 + 4p with its item at 4 + 4p, so index 8 is player 1's item, "-1".
// The rows that call TossWith rely on these positions.
std::vector<std::string> TossArguments()
{
    return {"21", "0", "A", "B", "0", "C", "D", "E", "-1", "F", "G", "H", "1", "I", "J", "K", "999999", "L"};
}

std::string TossWith(std::size_t index, const std::string& argument)
{
    std::vector<std::string> arguments = TossArguments();
    // The index is not checked and must be below 18.
    arguments[index] = argument;
    return TossLine(arguments);
}

// Each line is read between good ones, so the reader must name it rather than take it for a
// torn tail. Writing never gives any of them: each is damage, or a hand edit to refuse.
TEST(JournalBadLine, LinesThatEncodingNeverWritesAreBadLines)
{
    const std::string time = "2026-05-03T09:00:00";
    // 17 and 19 fields, one either side of the right count; the fields themselves stay valid.
    std::vector<std::string> tooShort = TossArguments();
    tooShort.pop_back();
    std::vector<std::string> tooLong = TossArguments();
    tooLong.push_back("M");
    // A row must hold no LF, which would split it into two lines. NUL is added as std::string(1,
    // '\0') because a literal appended to a string ends at its first NUL, and "\x0B" "1" is two
    // literals because a hex escape takes in the hex digits that follow it.
    const std::string badLines[] = {
        // Blanks and line breaks
        "",
        " ",
        time + " undo ",
        " " + time + " undo",
        time + "  undo",
        time + "\tundo",
        time + " undo\r",
        time + " rally L\r",
        TossWith(17, "L\r"),
        time + " server\x0B" "1",
        time + " un" + std::string(1, '\0') + "do",
        // Verbs
        time,
        time + " ",
        time + " jump",
        time + " Undo",
        time + " UNDO",
        time + " undo2",
        "undo",
        "undo " + time,
        // Argument counts
        time + " undo 1",
        time + " ends 1",
        time + " onegame",
        time + " onegame 2",
        time + " onegame 01",
        time + " onegame 1 1",
        time + " end 0",
        time + " saved x",
        time + " abandon %%",
        time + " next next",
        time + " info",
        time + " info %% %%",
        time + " info %% %% %% %%",
        time + " info %% %% %",
        time + " info %% %% %2",
        time + " info %% %% %2a",
        time + " rally",
        time + " rally L R",
        time + " server",
        time + " server 1 2",
        time + " receiver",
        time + " play 1",
        time + " play 1 2 3",
        time + " correct 5",
        time + " correct 5 none x",
        time + " intervals 1 2",
        time + " intervals 1 2 3 4",
        TossLine(tooShort),
        TossLine(tooLong),
        // Singles: "singles" and exactly the two players who play
        TossLine({"21", "0", "singles", "A", "B", "0", "C", "D", "E", "-1"}),
        TossLine({"21", "0", "singles", "A", "B", "0", "C", "D", "E", "-1", "F", "G"}),
        TossLine({"21", "0", "Singles", "A", "B", "0", "C", "D", "E", "-1", "F"}),
        TossLine({"21", "0", "doubles", "A", "B", "0", "C", "D", "E", "-1", "F"}),
        TossLine({"21", "0", "A", "B", "0", "C", "singles", "D", "E", "-1", "F"}),
        TossLine({"21", "0", "singles", "A", "B", "0", "C", "D", "E", "-1", "F", "G", "H", "1", "I", "J", "K",
                  "999999"}),
        time + " incident",
        time + " incident W",
        time + " incident W 1 2",
        time + " retire",
        time + " retire 1 2",
        time + " walkover",
        time + " walkover 1 2",
        time + " resume 1",
        time + " shuttle 1",
        time + " choice 1",
        time + " choice 1 serve end",
        time + " strike",
        time + " strike 1 2",
        // The official record's values
        time + " incident w 1",
        time + " incident X 1",
        time + " incident K 1",
        time + " incident WF 1",
        time + " incident W 4",
        time + " incident W -1",
        time + " incident W 01",
        time + " retire 4",
        time + " walkover 0",
        time + " walkover 3",
        time + " choice 0 serve",
        time + " choice 3 end",
        time + " choice 1 Serve",
        time + " choice 1 toss",
        time + " strike 0",
        time + " strike 100",
        // Values out of range or of the wrong kind
        time + " rally l",
        time + " rally X",
        time + " server 4",
        time + " server -1",
        time + " receiver 9",
        time + " receiver x",
        time + " play 0 4",
        time + " play -1 -1",
        time + " correct 0 none",
        time + " correct 100 other",
        time + " correct -1 other",
        time + " correct 5 None",
        time + " correct 5 both",
        time + " intervals 2147483648 0 0",
        time + " intervals 0 -2147483649 0",
        time + " intervals 0 0 99999999999999999999999",
        time + " intervals 1.5 0 0",
        time + " intervals 0x10 0 0",
        time + " intervals - 0 0",
        TossWith(0, "11"),
        TossWith(0, "30"),
        TossWith(1, "2"),
        TossWith(1, "true"),
        TossWith(4, "1000000"),
        TossWith(8, "-2"),
        TossWith(12, "x"),
        // Leading zeros, signs and zeros written otherwise than the writer does
        time + " server 01",
        time + " server +1",
        time + " play 00 1",
        time + " correct 01 none",
        time + " correct +1 none",
        time + " intervals 060 0 0",
        time + " intervals -0 0 0",
        time + " intervals +60 0 0",
        time + " intervals 0 -060 0",
        TossWith(0, "021"),
        TossWith(1, "00"),
        TossWith(4, "007"),
        TossWith(4, "00"),
        TossWith(4, "-0"),
        TossWith(4, "-01"),
        TossWith(4, "+1"),
        // Texts
        TossWith(2, "%2x"),
        TossWith(3, "%%X"),
        TossWith(7, "%41"),
        TossWith(11, "100%"),
        TossWith(15, "%"),
    };
    for (const std::string& line : badLines) {
        SCOPED_TRACE(testing::PrintToString(line));
        const journal::JournalRead read =
            ReadJournal(journal::JournalHeader() + time + " end\n" + line + "\n" + time + " saved\n");
        EXPECT_EQ(read.problem, ReadProblem::BadLine);
        EXPECT_EQ(read.problemLine, 3);
        // Only "end" is kept: the good "saved" after the bad line is not read as an entry.
        EXPECT_EQ(read.entries.size(), 1U);
        EXPECT_FALSE(read.tornTail);
    }
}

// The fields the bad-line table varies, unchanged, read: each bad line fails for its own fault.
TEST(JournalBadLine, TheTossTheBadLinesAreMadeFromReads)
{
    const journal::JournalRead read = ReadJournal(journal::JournalHeader() + TossLine(TossArguments()) + "\n");
    EXPECT_EQ(read.problem, ReadProblem::None);
    // This check proves that the toss was read. As the last line, an unreadable toss would be
    // dropped as a torn tail with problem None, and the check above would still pass.
    ASSERT_EQ(read.entries.size(), 1U);
    const auto& toss = std::get<journal::Toss>(read.entries[0].press);
    // The items read here include both ends of the range, -1 and 999999; the table above refuses
    // their neighbours, -2 and 1000000.
    EXPECT_EQ(toss.players[0].item, 0);
    EXPECT_EQ(toss.players[1].item, -1);
    EXPECT_EQ(toss.players[3].item, 999999);
    EXPECT_EQ(toss.players[3].fileTeam, "L");
}

}  // namespace
