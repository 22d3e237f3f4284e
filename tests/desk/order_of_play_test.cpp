// The order of play as the desk imports it: CP932 or UTF-8 (detected as for a roster), singles
// and doubles, quoted fields; any bad line refuses the file and is told with its number.

#include "desk/board/order_of_play.h"
#include "desk/board/order_standing.h"
#include "tests/support/simulated_court.h"

#include "text/cp932.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

std::string Sjis(const char8_t* text)
{
    return *cp932::encode(QString::fromUtf8(reinterpret_cast<const char*>(text)));
}

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

const char8_t* const File =
    u8"試合番号,種目,形式,選手1,所属1,選手2,所属2,選手3,所属3,選手4,所属4\r\n"
    u8"1,男子ダブルス,ダブルス,山田,東京,佐藤,東京,鈴木,大阪,田中,大阪\r\n"
    u8"\r\n"
    u8"2,女子シングルス,シングルス,高橋,\"京都, 北\",,,伊藤,奈良\r\n"
    u8"M-3,,,\"渡辺 \"\"健\"\"\",,中村,,小林,,加藤,\n"
    // A spreadsheet's empty rows, saved as commas: blank lines too.
    u8",,,,,,,,,,\r\n"
    u8" , ,\t,\r\n";

TEST(OrderOfPlay, ReadsTheSameMatchesFromShiftJisAndFromUtf8)
{
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Shift-JIS");
        const desk::OrderRead read = desk::ReadOrderOfPlay(utf8 ? Utf8(File) : Sjis(File));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.utf8, utf8);
        ASSERT_EQ(read.lines.size(), 3u);
        const tournament::NextMatch& doubles = read.lines[0].match;
        EXPECT_EQ(read.lines[0].lineNumber, 2);
        EXPECT_EQ(doubles.number, "1");
        EXPECT_EQ(doubles.event, Sjis(u8"男子ダブルス"));
        EXPECT_FALSE(doubles.singles);
        EXPECT_EQ(doubles.players[1], (tournament::NextPlayer{Sjis(u8"佐藤"), Sjis(u8"東京")}));
        EXPECT_EQ(doubles.players[3], (tournament::NextPlayer{Sjis(u8"田中"), Sjis(u8"大阪")}));
        const tournament::NextMatch& singles = read.lines[1].match;
        EXPECT_EQ(read.lines[1].lineNumber, 4);
        EXPECT_TRUE(singles.singles);
        EXPECT_EQ(singles.players[0], (tournament::NextPlayer{Sjis(u8"高橋"), Sjis(u8"京都, 北")}));
        EXPECT_EQ(singles.players[1], tournament::NextPlayer{});
        EXPECT_EQ(singles.players[2], (tournament::NextPlayer{Sjis(u8"伊藤"), Sjis(u8"奈良")}));
        // No discipline is doubles; a quote inside a quoted field is doubled.
        const tournament::NextMatch& third = read.lines[2].match;
        EXPECT_EQ(third.number, "M-3");
        EXPECT_FALSE(third.singles);
        EXPECT_EQ(third.players[0].name, Sjis(u8"渡辺 \"健\""));
        EXPECT_EQ(third.players[3].name, Sjis(u8"加藤"));
        // Each line is what the desk sends: the court reads it back as it was.
        for (const desk::OrderLine& line : read.lines)
            EXPECT_EQ(tournament::ReadNextMatch(tournament::WriteNextMatch(line.match)), line.match);
    }
}

TEST(OrderOfPlay, ABadLineRefusesTheFileAndIsToldWithItsNumber)
{
    const std::string heading = Utf8(u8"試合番号,種目,形式,選手1,所属1,選手2,所属2,選手3,所属3,選手4,所属4\n");
    const struct {
        const char* what;
        const char8_t* line;
        desk::LineProblem problem;
    } cases[] = {
        {"no number", u8",男子ダブルス,,A,,B,,C,,D,", desk::LineProblem::NoNumber},
        {"the same number again", u8"1,,,E,,F,,G,,H,", desk::LineProblem::SameNumber},
        {"an unknown discipline", u8"5,,ミックス,A,,B,,C,,D,", desk::LineProblem::UnknownDiscipline},
        {"doubles with three players", u8"5,,ダブルス,A,,B,,C,,,", desk::LineProblem::MissingPlayer},
        {"a side without a player", u8"5,,シングルス,A,,,,,,,", desk::LineProblem::MissingPlayer},
        {"singles with a partner", u8"5,,シングルス,A,,B,,C,,,", desk::LineProblem::ExtraPlayer},
        {"twelve fields", u8"5,,,A,,B,,C,,D,,x", desk::LineProblem::TooManyFields},
        {"a quote left open", u8"5,,,\"A,,B,,C,,D,", desk::LineProblem::UnclosedQuote},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = heading + "1,,,A,,B,,C,,D,\n\n" + Utf8(c.line) + "\n2,,,A,,B,,C,,D,\n";
        for (const bool utf8 : {false, true}) {
            const desk::OrderRead read = desk::ReadOrderOfPlay(utf8 ? file : cp932::fromUtf8(file));
            EXPECT_FALSE(read.ok());
            ASSERT_EQ(read.bad.size(), 1u);
            EXPECT_EQ(read.bad[0].lineNumber, 4);
            EXPECT_EQ(read.bad[0].problem, c.problem);
            EXPECT_EQ(read.bad[0].text, cp932::fromUtf8(Utf8(c.line)));
        }
    }
}

TEST(OrderOfPlay, FilesWithoutMatchesOrHeadingReadAsTheyAre)
{
    EXPECT_TRUE(desk::ReadOrderOfPlay("").ok());
    EXPECT_TRUE(desk::ReadOrderOfPlay("").lines.empty());
    // Without the heading the first line is a match; CR alone ends a line as LF does.
    const desk::OrderRead read = desk::ReadOrderOfPlay("7,,,A,,B,,C,,D\r8,,S,E,,,,F");
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0].match.number, "7");
    EXPECT_EQ(read.lines[1].match.players[2].name, "F");
    EXPECT_TRUE(read.lines[1].match.singles);
    // Bytes that are no text at all still make a line of their own, kept as they are.
    const desk::OrderRead odd = desk::ReadOrderOfPlay("9,\x80\xFF,,A,,B,,C,,D\n");
    ASSERT_TRUE(odd.ok());
    EXPECT_EQ(odd.lines[0].match.event, "\x80\xFF");
}

}  // namespace
