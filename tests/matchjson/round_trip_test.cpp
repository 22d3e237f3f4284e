// A match written to the match file and read back is the same match: the same presses, and the
// replay of them gives the same state, sheet and summary and the same score-sheet file.

#include "matchjson/json_fields.h"
#include "matchjson/match_json.h"
#include "sheet/score_file.h"

#include "data_dir.h"
#include "umpire.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>

namespace matchjsontest {
namespace {

// Takes in state, teams, sheet and summary together, so two sessions with equal bytes would save
// the same score sheet.
std::string ScoreFile(const match::MatchSession& session)
{
    return sheet::ScoreFileBytes(session.state(), session.teams(), session.sheet(), session.summary());
}

std::string Fixture(const std::string& name)
{
    // Opened as binary so that line ends are not translated before the bytes are compared. A file
    // that cannot be opened is noted as a failure and gives an empty string.
    std::ifstream file(DataDir() + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), {}};
}

// Writes the presses, reads the file, and checks that the same match comes back.
QJsonObject ExpectRoundTrip(const std::vector<journal::Entry>& entries, const match::MatchSession& played)
{
    // The session is passed apart from the presses because the two need not end together: after a
    // close, the caller gives a copy taken before it.
    const std::optional<std::string> file = matchjson::WriteMatchJson(entries);
    EXPECT_TRUE(file.has_value());
    if (!file)
        return {};
    const matchjson::MatchRead read = matchjson::ReadMatchJson(*file);
    EXPECT_EQ(read.problem, matchjson::ReadProblem::None) << read.where << "\n" << *file;
    EXPECT_TRUE(read.entries == entries);
    EXPECT_EQ(read.session.step(), played.step());
    EXPECT_TRUE(read.session.state() == played.state());
    EXPECT_TRUE(read.session.sheet() == played.sheet());
    EXPECT_TRUE(read.session.summary() == played.summary());
    EXPECT_EQ(ScoreFile(read.session), ScoreFile(played));
    // The parsed file goes back to the caller for the fields that a comparison of sessions does
    // not show, such as the status.
    return QJsonDocument::fromJson(QByteArray::fromStdString(*file)).object();
}

// A way to play a match and what its file must then state. Each game in the games text ends with a
// space, the last one too.
struct Case {
    const char* name;
    std::function<void(Umpire&)> play;
    const char* status;
    const char* games;  // each game's score and winner as the file states them
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Gives each game as "score/winner ". A game without a winner shows 0, since toInt() of a missing
// key is 0, so one still open at 1-2 reads "1-2/0 ".
std::string GamesOf(const QJsonObject& file)
{
    std::string games;
    for (const QJsonValue& game : file.value(QStringLiteral("games")).toArray()) {
        const QJsonObject g = game.toObject();
        const QJsonArray score = g.value(QStringLiteral("score")).toArray();
        games += std::to_string(score[0].toInt()) + "-" + std::to_string(score[1].toInt()) + "/"
            + std::to_string(g.value(QStringLiteral("winner")).toInt()) + " ";
    }
    return games;
}

class RoundTrip : public ::testing::TestWithParam<Case> {};

// The score sheet is compared between the two sessions, while status and games are held against
// fixed texts, so a mistake that writer and reader share would still show there.
TEST_P(RoundTrip, GivesTheSameMatchAndTheSameScoreSheet)
{
    Umpire umpire;
    GetParam().play(umpire);
    const QJsonObject file = ExpectRoundTrip(umpire.entries, umpire.session);
    EXPECT_EQ(file.value(QStringLiteral("status")).toString().toStdString(), GetParam().status);
    EXPECT_EQ(GamesOf(file), GetParam().games);
}

INSTANTIATE_TEST_SUITE_P(
    Matches, RoundTrip,
    ::testing::Values(
        Case{"TwoGamesToOneWithTheEndsChangedInTheFinal",
             [](Umpire& u) {
                 u.Toss(FourPlayers);
                 u.LoveAllPlay();
                 // L and R are sides of the court, not pairs. Pair 1 starts at the left and wins
                 // 21-0; the ends change, so the same 21 L give pair 2 the second game. In the
                 // third, pair 1 is at the left again up to 11 and scores its last ten points from
                 // the right.
                 u.Play(std::string(21, 'L'));
                 u.LoveAllPlay();
                 u.Play(std::string(21, 'L'));
                 u.LoveAllPlay();
                 u.Play(std::string(11, 'L') + std::string(10, 'R'));
             },
             "finished", "21-0/1 0-21/2 21-0/1 "},
        Case{"AThirtyTwentyNineGame",
             [](Umpire& u) {
                 u.Toss(FourPlayers);
                 u.LoveAllPlay();
                 std::string rallies;
                 for (int i = 0; i < 29; ++i)
                     rallies += "LR";
                 // The 29 pairs of rallies make it 29-29, and the next point wins at 30 with a
                 // lead of one.
                 u.Play(rallies + "L");
                 u.LoveAllPlay();
                 u.Play(std::string(21, 'R'));
             },
             "finished", "30-29/1 21-0/1 "},
        Case{"AOneGameMatchWithItsChangeOfEnds",
             [](Umpire& u) {
                 u.Toss(FourPlayers, true, engine::ScoringSystem::Points21, 3, 1);
                 u.LoveAllPlay();
                 // The first L makes it 1-0 and the eleven R 1-11. The ends change there, so pair
                 // 2 wins its last ten points from the left, 1-21.
                 u.Play("L" + std::string(11, 'R') + std::string(10, 'L'));
             },
             "finished", "1-21/2 "},
        Case{"AFifteenPointMatchToTheSetting",
             [](Umpire& u) {
                 u.Toss(FourPlayers, false, engine::ScoringSystem::Points15);
                 u.LoveAllPlay();
                 // At 14-14 the fifteenth point is not enough: it takes both L to win, 16-14.
                 u.Play(std::string(14, 'L') + std::string(14, 'R') + "LL");
                 u.LoveAllPlay();
                 // Pair 1 now plays at the right. From 14-14 the two sides take turns six times to
                 // 20-20, and the last L gives pair 2 the game at 21 with a lead of one.
                 u.Play(std::string(14, 'R') + std::string(14, 'L') + "RLRLRLRLRLRLL");
                 u.LoveAllPlay();
                 // In the deciding game of this scoring the ends change at 8: three R make it 0-3,
                 // eight L 8-3, and pair 1's last seven points come from the right, 15-3.
                 u.Play(std::string(3, 'R') + std::string(8, 'L') + std::string(7, 'R'));
             },
             "finished", "16-14/1 20-21/2 15-3/1 "},
        Case{"NamesWhoseBytesAreNotCp932OrDoNotComeBackFromTheirText",
             [](Umpire& u) {
                 // 0x81 0x20: a lead byte without its trail; 0xFF: no character; 0xED 0x40: an
                 // NEC-selected character whose text encodes to its IBM bytes.
                 u.Toss({{{"A\x81\x20", "T\xFF"}, {"\xED\x40", "T1"}, {"\x80", "\x8A\x4A"}, {"", "\t"}}});
                 u.LoveAllPlay();
                 // One game won does not end this match, so the file says open although the game
                 // has its winner.
                 u.Play(std::string(21, 'L'));
             },
             "open", "21-0/1 "},
        Case{"UndosAndACorrectionAndAGameEndTakenBack",
             [](Umpire& u) {
                 u.Toss(FourPlayers);
                 u.LoveAllPlay();
                 // "LLR" makes it 2-1 and the two undos bring it back to 1-0, so that twenty more
                 // L reach 21.
                 u.Play("LLRUU" + std::string(20, 'L') + "U" + "L");  // 21-0 ended, taken back, ended again
                 u.LoveAllPlay();
                 u.Play("RRRLLU");
                 u.session.correct(2, true, u.clock);  // pair 1 (right) 2-1 becomes 1-2
                 u.Later(1);
                 u.session.correct(1, false, u.clock);
                 u.Play(std::string(20, 'R'));
             },
             "finished", "21-0/1 21-2/1 "},
        Case{"AMatchLeftInItsSecondGameWithItsCourtAndOfficials",
             [](Umpire& u) {
                 u.Toss(FourPlayers);
                 u.session.setMatchInfo({"3", "\x8E\x52\x93\x63", ""}, u.clock);
                 u.LoveAllPlay();
                 u.Play(std::string(21, 'R'));
                 // The match information changes between two games, this time with a byte that is
                 // no character, so both presses have to come back as they were made.
                 u.session.setMatchInfo({"3", "\x8E\x52\x93\x63", "\xFF"}, u.clock);
                 u.LoveAllPlay();
                 // Pair 2 is at the left in the second game, so LRL makes it 1-2, and the game is
                 // left without a winner.
                 u.Play("LRL");
             },
             "open", "0-21/2 1-2/0 "}));

TEST(RoundTripWorkedExample, GivesTheScoreSheetWrittenByHand)
{
    Umpire u;
    u.Toss(FourPlayers);
    u.LoveAllPlay();
    // With 0 as the second argument the rallies do not move the clock, so the times in the score
    // sheet are the ones set here.
    u.Play(std::string(21, 'L'), 0);
    u.LoveAllPlay();
    u.Play(std::string(21, 'L'), 0);
    u.LoveAllPlay();
    // Set before the last game is played, this is the time at which the match ends, and it is
    // checked as the file's end below.
    u.clock = {2026, 12, 14, 10, 2, 40};
    u.Play(std::string(11, 'L') + std::string(10, 'R'), 0);
    u.session.markSaved(u.clock);
    // The played match is first held against the kept score sheet. Were it to differ already, the
    // checks after it would say nothing about the match file, so the test stops here.
    ASSERT_EQ(ScoreFile(u.session), Fixture("main_window/two_games_to_one.txt"));

    const QJsonObject file = ExpectRoundTrip(u.entries, u.session);
    // ExpectRoundTrip gives back only the JSON, so the file is read once more for its session.
    const matchjson::MatchRead read = matchjson::ReadMatchJson(*matchjson::WriteMatchJson(u.entries));
    EXPECT_EQ(ScoreFile(read.session), Fixture("main_window/two_games_to_one.txt"));
    EXPECT_EQ(file.value(QStringLiteral("start")).toString(), QStringLiteral("2026-12-14T09:05:00"));
    EXPECT_EQ(file.value(QStringLiteral("end")).toString(), QStringLiteral("2026-12-14T10:02:40"));
}

TEST(RoundTripTexts, KeepTheBytesAsHexOnlyWhereTheTextWouldNotGiveThemBack)
{
    Umpire u;
    u.Toss({{{"A\x81\x20", "T\xFF"}, {"\xED\x40", "\x82\xA0"}, {"B\x80", "T2"}, {"D", "T2"}}});
    const QJsonObject file = ExpectRoundTrip(u.entries, u.session);
    const QJsonArray players = file.value(QStringLiteral("players")).toArray();
    const QJsonObject first = players[0].toObject();
    // The three bytes of the name in order: 41 is the A, then 81 and 20 as they were typed.
    EXPECT_EQ(first.value(QStringLiteral("nameHex")).toString(), QStringLiteral("418120"));
    EXPECT_EQ(first.value(QStringLiteral("teamHex")).toString(), QStringLiteral("54FF"));
    const QJsonObject second = players[1].toObject();
    EXPECT_EQ(second.value(QStringLiteral("nameHex")).toString(), QStringLiteral("ED40"));
    // These two bytes are a character that encodes back to the same bytes, so the text alone is
    // enough and no teamHex is written.
    EXPECT_EQ(second.value(QStringLiteral("team")).toString(), QString::fromUtf8(u8"あ"));
    EXPECT_FALSE(second.contains(QStringLiteral("teamHex")));
    const QJsonObject third = players[2].toObject();
    // The text shows U+FFFD in place of the byte 0x80, from which it could not be restored; the
    // hex beside it keeps the byte.
    EXPECT_EQ(third.value(QStringLiteral("name")).toString(), QStringLiteral("B\uFFFD"));
    EXPECT_EQ(third.value(QStringLiteral("nameHex")).toString(), QStringLiteral("4280"));
    EXPECT_FALSE(players[3].toObject().contains(QStringLiteral("nameHex")));
}

TEST(RoundTripClosed, AMatchClosedAndSavedAfterwardsGivesTheMatchAsItStoodAtItsEnd)
{
    // The close empties the session: the file's match is the one before it, as the past
    // matches save its sheet.
    Umpire u;
    u.Toss(FourPlayers, true);
    u.LoveAllPlay();
    u.Play(std::string(11, 'L') + std::string(10, 'R'));  // the ends change at 11
    // Has to be copied before startAMatch, which empties the session that the file is to be
    // compared with.
    const match::MatchSession atTheEnd = u.session;
    u.session.startAMatch(u.clock);
    std::vector<journal::Entry> entries = u.entries;
    // The save is added to the list by hand, after the close, since the session no longer holds
    // the match it belongs to. The file must still give back both presses that follow the end.
    entries.push_back({u.clock, journal::SheetSaved{}});
    const QJsonObject file = ExpectRoundTrip(entries, atTheEnd);
    // The match had been won before the close, so the close does not turn it into an abandoned
    // one.
    EXPECT_EQ(file.value(QStringLiteral("status")).toString(), QStringLiteral("finished"));
}

TEST(RoundTripAbandoned, AMatchAbandonedInItsGameIsStatedSo)
{
    Umpire u;
    u.Toss(FourPlayers);
    u.LoveAllPlay();
    u.Play("LLR");
    // Copied at 2-1 with the game still running, which is the state the replay must give although
    // the presses go on to the close.
    const match::MatchSession atTheClose = u.session;
    u.session.startAMatch(u.clock);
    const QJsonObject file = ExpectRoundTrip(u.entries, atTheClose);
    EXPECT_EQ(file.value(QStringLiteral("status")).toString(), QStringLiteral("abandoned"));
    // The end is the abandon's, which only version 2 tells.
    EXPECT_EQ(file.value(QStringLiteral("version")).toInt(), 2);
    // The last entry is the press that startAMatch made, so its time is the end of the match.
    EXPECT_EQ(file.value(QStringLiteral("end")).toString(), matchjson::TimeText(u.entries.back().time));
}

}  // namespace
}  // namespace matchjsontest
