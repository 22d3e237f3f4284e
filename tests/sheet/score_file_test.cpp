#include "sheet_match.h"

#include "data_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using sheet_test::Level;
using sheet_test::Repeat;
using sheet_test::SheetMatch;
using sheet_test::Toss;
using sheet_test::WorkedExample;

std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(sheet_test::DataDir) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

void SetRoster(roster::Roster& roster, std::vector<std::string> names,
               std::vector<std::string> teams)
{
    roster.count = static_cast<std::int32_t>(names.size());
    roster.names = std::move(names);
    roster.teams = std::move(teams);
}

// CP932 bytes of the names and teams of the fixtures.
const std::string Yamada = "\x8e\x52\x93\x63\x91\xbe\x98\x59";   // 山田太郎
const std::string Suzuki = "\x97\xe9\x96\xd8\x89\xd4\x8e\x71";   // 鈴木花子
const std::string Sato = "\x8d\xb2\x93\xa1\x87\x40";             // 佐藤①
const std::string Tanaka = "\x93\x63\x92\x86\x88\xea\x98\x59";   // 田中一郎
const std::string OldTeam = "\x8b\x8c\x83\x60\x81\x5b\x83\x80";  // 旧チーム
const std::string North = "\x96\x6b\x8d\x82";                    // 北高
const std::string South = "\x93\xec\x8d\x82";                    // 南高
const std::string East = "\x93\x8c\x83\x4e\x83\x89\x83\x75";     // 東クラブ

const std::string Kobayashi = "\x8f\xac\x97\xd1";                    // 小林
const std::string Kato = "\x89\xc1\x93\xa1";                         // 加藤
const std::string KatoJiro = "\xb6\xc4\xb3\x20\xbc\xde\xdb\xb3";     // ｶﾄｳ ｼﾞﾛｳ
const std::string Yoshida = "\x8b\x67\x93\x63";                      // 吉田
const std::string Team1 = "\x83\x60\x81\x5b\x83\x80\x82\x50";        // チーム１
const std::string Team2 = "\x83\x60\x81\x5b\x83\x80\x82\x51";        // チーム２
const std::string Club = "\xb8\xd7\xcc\xde";                         // ｸﾗﾌﾞ

TEST(ScoreFile, MatchWonTwoGamesToNoneMatchesTheHandWrittenFile)
{
    // Player 0 is listed twice (the later team is written); player 3 was typed, so his line
    // starts with a TAB; game 3's rows are written as 62 empty fields, names included.
    SheetMatch m({{Yamada, Suzuki, Sato, Tanaka}, 0, 2});
    SetRoster(m.roster, {Yamada, Suzuki, Yamada, Sato}, {OldTeam, North, South, East});
    m.clock = {2024, 3, 5, 9, 31, 0};
    m.Play(WorkedExample);
    m.StartNextGame();
    m.clock = {2024, 3, 5, 10, 41, 59};
    m.Play("L" + Repeat('R', 21));
    ASSERT_TRUE(m.judgement.matchOver);

    EXPECT_EQ(sheet::ScoreFileBytes(m.state, m.roster, m.sheet, m.summary),
              ReadFixture("two_games_to_none.txt"));
}

TEST(ScoreFile, OneGameMatchMatchesTheHandWrittenFile)
{
    // The ends change at 11; game 2 and 3 lines are empty apart from their TABs.
    SheetMatch m({{Kobayashi, Kato, KatoJiro, Yoshida}, 3, 1, true, {2023, 11, 23, 14, 0, 0}});
    SetRoster(m.roster, {Kobayashi, Kato, KatoJiro, Yoshida}, {Team1, Team1, Club, Team2});
    m.clock = {2023, 11, 23, 14, 25, 0};
    m.Play("L" + Repeat('R', 11) + Repeat('L', 10));
    ASSERT_TRUE(m.judgement.matchOver);

    EXPECT_EQ(sheet::ScoreFileBytes(m.state, m.roster, m.sheet, m.summary),
              ReadFixture("one_game_match.txt"));
}

TEST(ScoreFile, TotalsOfAThirtyTwentyNineGameAreNotWritten)
{
    SheetMatch m;
    m.Play(Level(29) + "L");
    ASSERT_TRUE(m.judgement.gameOver);
    ASSERT_EQ(m.sheet.Cell(63, 0) + m.sheet.Cell(63, 1), "30");

    const std::vector<std::string> lines =
        Split(sheet::ScoreFileBytes(m.state, m.roster, m.sheet, m.summary), "\r\n");
    ASSERT_EQ(lines.size(), 29u);  // 28 lines, each ended by CR LF
    EXPECT_EQ(lines.back(), "");
    for (int row = 0; row < 4; ++row) {
        const std::vector<std::string> fields =
            Split(lines[static_cast<std::size_t>(14 + row)], "\t");
        ASSERT_EQ(fields.size(), 63u);  // nothing before the first TAB, then columns 0..61
        EXPECT_EQ(fields[0], "");
        EXPECT_EQ(fields[62], m.sheet.Cell(61, row));
    }
}

TEST(ScoreFile, SeparatorsInANameOrTeamFromTheRosterAreWrittenAsBlanks)
{
    // A roster written by another program may hold a TAB in a name: written as it is, it would
    // shift the player's whole row one column; a CR or LF would break a line in two.
    const std::string tabbed = "Ann\tLee";
    const std::string broken = "Bo\rb\nby";
    SheetMatch m({{tabbed, broken, "C", "D"}, 0, 2});
    SetRoster(m.roster, {tabbed, broken, "C"}, {"T\t1", "T\r\n2", Yamada + "\t"});
    m.Play("LLR");

    const std::vector<std::string> lines =
        Split(sheet::ScoreFileBytes(m.state, m.roster, m.sheet, m.summary), "\r\n");
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[4], "T 1\tAnn Lee");
    EXPECT_EQ(lines[5], "T  2\tBo b by");
    EXPECT_EQ(lines[11], Yamada + " \tC");
    for (const std::size_t line : {14u, 15u, 16u, 17u}) {
        const std::vector<std::string> fields = Split(lines[line], "\t");
        ASSERT_EQ(fields.size(), 63u) << line;
        EXPECT_EQ(fields[62], m.sheet.Cell(61, static_cast<int>(line - 14))) << line;
    }
    EXPECT_EQ(Split(lines[14], "\t")[1], "Ann Lee");
}

TEST(ScoreFile, InSinglesTheRowsOfTheSecondPlayersHoldOnlyTheirTabs)
{
    // The roster lists a player without a name: looked up, it would give the empty second
    // players a team. The S and R marks and the rallies stand in the rows of players 0 and 2.
    Toss toss{{Yamada, "", Suzuki, ""}, 2, 0, true};
    toss.discipline = engine::Discipline::Singles;
    SheetMatch m(toss);
    SetRoster(m.roster, {Yamada, "", Suzuki}, {North, OldTeam, South});
    m.Play("R" + Repeat('L', 11) + Repeat('R', 10));  // 21-1 to player 0, at the right from 11
    ASSERT_TRUE(m.judgement.matchOver);

    const std::vector<std::string> lines =
        Split(sheet::ScoreFileBytes(m.state, m.roster, m.sheet, m.summary), "\r\n");
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[4], North + "\t" + Yamada);
    EXPECT_EQ(lines[5], "\t");
    EXPECT_EQ(lines[11], South + "\t" + Suzuki);
    EXPECT_EQ(lines[12], "\t");
    const std::string emptyRow(62, '\t');
    for (const std::size_t line : {15u, 17u, 19u, 20u, 21u, 22u, 24u, 25u, 26u, 27u})
        EXPECT_EQ(lines[line], emptyRow) << line;
    const std::vector<std::string> player0 = Split(lines[14], "\t");
    const std::vector<std::string> player2 = Split(lines[16], "\t");
    EXPECT_EQ(player0[1], Yamada);
    EXPECT_EQ(player0[2], "R");
    EXPECT_EQ(player0[3], "0");
    EXPECT_EQ(player0[5], "1");  // rally 2, won by player 0: his serve
    EXPECT_EQ(player2[1], Suzuki);
    EXPECT_EQ(player2[2], "S");
    EXPECT_EQ(player2[3], "0");
    EXPECT_EQ(player2[4], "1");  // rally 1, won by player 2, who serves again
    EXPECT_EQ(player0[25], "21");
    EXPECT_EQ(player0[27], "21");  // the totals two columns after the last rally
    EXPECT_EQ(player2[27], "1");
}

TEST(ScoreFile, TeamLookupTakesTheLastExactMatchWithinTheRoster)
{
    struct Case {
        const char* why;
        std::string name;
        std::string team;
    };
    roster::Roster roster;
    SetRoster(roster, {"abc", "Kim", "abc", "Lee", "Ann"}, {"T1", "T2", "T3", "", "T5"});
    roster.count = 4;  // entries past the count are left-overs of a longer roster
    const Case cases[] = {
        {"listed twice", "abc", "T3"},
        {"byte for byte: case counts", "ABC", ""},
        {"no prefix match", "Ki", ""},
        {"not in the roster (typed)", "Zed", ""},
        {"listed with an empty team", "Lee", ""},
        {"beyond the count", "Ann", ""},
        {"an empty name", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheet::TeamOf(roster, c.name), c.team) << c.why;
}

}  // namespace
