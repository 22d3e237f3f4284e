// A past rally of the game put right: the game played again with the corrected rallies gives
// what playing them so in the first place gives, and the journal replays the correction.

#include "engine/courts.h"
#include "journal/journal_format.h"
#include "match/journal_replay.h"
#include "match/match_session.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const engine::LocalDateTime At{2026, 12, 14, 10, 0, 0};

journal::Toss FourPlayers()
{
    journal::Toss toss;
    const char* names[] = {"A1", "A2", "B1", "B2"};
    for (std::size_t p = 0; p < 4; ++p)
        toss.players[p] = {"T", names[p], static_cast<int>(p), "T"};
    return toss;
}

// A session at love all of game 1: player 0 serves to player 2.
void Start(match::MatchSession& session)
{
    session.toss(FourPlayers(), At);
    session.chooseFirstServer(0, At);
    session.chooseFirstReceiver(2, At);
    ASSERT_TRUE(session.loveAllPlay(At));
}

// `pairs`: '1' or '2' wins the rally, at whatever end that pair is; 'u' undoes the latest;
// 'i' sets new interval lengths.
void Play(match::MatchSession& session, const std::string& pairs)
{
    for (const char c : pairs) {
        if (c == 'u') {
            ASSERT_TRUE(session.undo(At).made);
            continue;
        }
        if (c == 'i') {
            session.setIntervals({99, 98, 97}, At);
            continue;
        }
        const engine::MatchState& s = session.state();
        const bool pair1Left = engine::IsLeftEnd(s.RallyLog[static_cast<std::size_t>(s.CurrentRally)].Position[0]);
        const bool left = (c == '1') == pair1Left;
        ASSERT_TRUE(session.rally(left ? engine::Side::Left : engine::Side::Right, At).made);
    }
}

void ExpectSameMatch(const match::MatchSession& actual, const match::MatchSession& expected)
{
    EXPECT_EQ(actual.step(), expected.step());
    EXPECT_TRUE(actual.state() == expected.state());
    EXPECT_TRUE(actual.sheet() == expected.sheet());
    EXPECT_TRUE(actual.summary() == expected.summary());
    EXPECT_EQ(actual.call(), expected.call());
    EXPECT_EQ(actual.changeEndsShown(), expected.changeEndsShown());
}

struct Case {
    const char* name;
    std::string before;     // the games before the current one, by pair, with love all between
    std::string played;     // the current game as pressed
    int rally;              // the rally corrected
    bool otherSide;         // won by the other pair, or did not happen
    std::string corrected;  // the current game as it should have been pressed
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Games 2 and 3 start from the first server of the game before and its receiver.
void PlayGames(match::MatchSession& session, const std::string& games)
{
    std::size_t from = 0;
    while (from <= games.size()) {
        const std::size_t bar = games.find('|', from);
        Play(session, games.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos)
            return;
        ASSERT_EQ(session.step(), match::MatchStep::BetweenGames);
        ASSERT_TRUE(session.loveAllPlay(At, {{}, 0}, {{}, 2}));
        from = bar + 1;
    }
}

class Correction : public ::testing::TestWithParam<Case> {};

TEST_P(Correction, GivesTheGameAsIfTheRalliesHadBeenPressedSo)
{
    const Case& c = GetParam();
    std::vector<journal::Entry> journaled;
    match::MatchSession session;
    session.setPressSink([&](const journal::Entry& e) { journaled.push_back(e); });
    Start(session);
    PlayGames(session, c.before + c.played);

    const match::CorrectionOutcome outcome = session.correct(c.rally, c.otherSide, At);
    ASSERT_EQ(outcome.refusal, match::Refusal::None);

    match::MatchSession expected;
    Start(expected);
    PlayGames(expected, c.before + c.corrected);
    ExpectSameMatch(session, expected);

    // The journal keeps the original presses and the correction, and replays to the same match.
    ASSERT_FALSE(journaled.empty());
    std::string bytes = journal::JournalHeader();
    for (const journal::Entry& e : journaled)
        bytes += journal::EncodeEntry(e);
    const auto correction = std::find_if(journaled.begin(), journaled.end(), [](const journal::Entry& e) {
        return std::holds_alternative<journal::Correction>(e.press);
    });
    ASSERT_NE(correction, journaled.end());
    EXPECT_TRUE(std::get<journal::Correction>(correction->press) == (journal::Correction{c.rally, c.otherSide}));
    match::MatchSession replayed;
    const match::Replay replay = match::ReplayJournal(bytes, replayed);
    EXPECT_EQ(replay.refusal, match::Refusal::None) << "line " << replay.line;
    ExpectSameMatch(replayed, expected);

    // What comes after goes on from the corrected game: undo and rallies alike, or the end of
    // the game taken back.
    if (session.step() == match::MatchStep::RallyPlay) {
        Play(session, "2u2");
        Play(expected, "2u2");
    } else {
        EXPECT_TRUE(session.undoGameEnd(At));
        EXPECT_TRUE(expected.undoGameEnd(At));
    }
    ExpectSameMatch(session, expected);
}

const std::string Game1For1 = std::string(21, '1') + "|";
const std::string Game2For2 = std::string(21, '2') + "|";

INSTANTIATE_TEST_SUITE_P(
    Cases, Correction,
    ::testing::Values(
        Case{"FirstRallyToTheOtherPair", "", "1122", 1, true, "2122"},
        Case{"LastRallyToTheOtherPair", "", "1122", 4, true, "1121"},
        Case{"MiddleRallyDidNotHappen", "", "12212", 3, false, "1212"},
        Case{"TheOnlyRallyDidNotHappen", "", "2", 1, false, ""},
        Case{"RalliesTakenBackAreNotCounted", "", "12u2u11", 2, true, "121"},
        // The interval at 11 counts the length in force then, not one set after it.
        Case{"IntervalLengthsCountFromWhereTheyWereSet", "", std::string(11, '1') + "i22", 13, true,
             std::string(11, '1') + "i21"},
        // Game 3: the ends change when a pair first reaches 11; moved by the correction, the
        // later rallies still go to the pair that won them, not to the end it stood at.
        Case{"TheChangeOfEndsComesEarlier", Game1For1 + Game2For2, std::string(10, '1') + "2" + "1222", 11, true,
             std::string(11, '1') + "1222"},
        Case{"TheChangeOfEndsComesLater", Game1For1 + Game2For2, std::string(11, '1') + "222", 3, false,
             std::string(10, '1') + "222"},
        // The corrected last rally ends the game: the match goes on to the next game or ends.
        Case{"TheLastRallyNowEndsTheGame", "", std::string(20, '1') + "2", 21, true, std::string(21, '1')},
        Case{"TheLastRallyNowEndsTheMatch", Game1For1, std::string(20, '1') + "2", 21, true, std::string(21, '1')},
        Case{"ATiedGameNowEndsAtItsLastRally", "", std::string(20, '1') + std::string(20, '2') + "12", 41, true,
             std::string(20, '1') + std::string(20, '2') + "22"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(CorrectionRefused, WhenTheGameWouldEndBeforeItsLastRallyNothingChanges)
{
    // 20-18 after pair 2 won the first rally: had pair 1 won it, pair 1 would have had its 21st
    // point at rally 21, with 17 rallies still to come.
    match::MatchSession session;
    Start(session);
    const std::string pressed = "2" + std::string(20, '1') + std::string(17, '2');
    Play(session, pressed);
    std::vector<journal::Entry> journaled;
    session.setPressSink([&](const journal::Entry& e) { journaled.push_back(e); });
    const match::MatchSession before = session;

    const match::CorrectionOutcome outcome = session.correct(1, true, At);
    EXPECT_EQ(outcome.refusal, match::Refusal::GameEndsEarly);
    EXPECT_EQ(outcome.gameEndsAt, 21);  // 1 + the 20 of pair 1
    ExpectSameMatch(session, before);
    EXPECT_TRUE(journaled.empty());
}

TEST(CorrectionRefused, ARallyTheGameDoesNotHaveOrAStepWithoutPlay)
{
    match::MatchSession session;
    Start(session);
    EXPECT_EQ(session.correct(1, true, At).refusal, match::Refusal::NoSuchRally);  // love all
    Play(session, "12");
    EXPECT_EQ(session.correct(0, true, At).refusal, match::Refusal::NoSuchRally);
    EXPECT_EQ(session.correct(3, false, At).refusal, match::Refusal::NoSuchRally);
    Play(session, std::string(20, '1'));
    ASSERT_EQ(session.step(), match::MatchStep::BetweenGames);
    EXPECT_EQ(session.correct(1, true, At).refusal, match::Refusal::NotAtThisStep);

    // A journal's correction of a rally that was never played is refused at its line.
    match::MatchSession replayed;
    std::string bytes = journal::JournalHeader();
    for (const journal::Entry& e : std::vector<journal::Entry>{
             {At, FourPlayers()}, {At, journal::FirstServer{0}}, {At, journal::FirstReceiver{2}},
             {At, journal::LoveAllPlay{}}, {At, journal::Rally{engine::Side::Left}}, {At, journal::Correction{2, true}}})
        bytes += journal::EncodeEntry(e);
    const match::Replay replay = match::ReplayJournal(bytes, replayed);
    EXPECT_EQ(replay.refusal, match::Refusal::NoSuchRally);
    EXPECT_EQ(replay.line, 7);
}

}  // namespace
