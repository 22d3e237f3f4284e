// The official record beside the rallies: each incident is a mark in a column of its own in
// the row of its player, at the moment of the game it was made; F in rally play is also the
// opponents' rally; D and キケン end the match at once; a walkover ends it without a rally. The
// journal replays every one of them to the same match, and an undo takes each back.

#include "match/record_texts.h"
#include "record_umpire.h"

#include "sheet/score_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace matchtest {
namespace {

using journal::IncidentKind;
using match::MatchStep;

// The moments of a match an incident can come at; `script` brings the match there.
struct Moment {
    const char* name;
    const char* script;
    bool loveAll = true;
};

const Moment Moments[] = {
    {"AtTheToss", "", false},
    {"AtLoveAll", ""},
    {"InTheMiddle", "1x5 2x3"},
    {"AtGamePoint", "1x20 2x19"},
    {"BetweenGames", "1x21"},
    {"InGameThree", "1x21 N 2x21 N 1x4"},
};

// The marks that neither score nor end the match, with the letter each writes.
const std::pair<const char*, IncidentKind> PlainKinds[] = {
    {"W", IncidentKind::Warning},      {"R", IncidentKind::Referee},    {"I", IncidentKind::Injury},
    {"S", IncidentKind::Suspension},   {"C", IncidentKind::ServiceCourt}, {"O", IncidentKind::Overruled},
    {"F", IncidentKind::Fault},  // outside rally play only: a mark
};

bool inPlay(const RecordUmpire& u) { return u.session.step() == MatchStep::RallyPlay; }

TEST(OfficialRecord, EachMarkTakesAColumnOfItsOwnInItsPlayersRowAndTheNextRallyMovesRight)
{
    for (const Moment& moment : Moments) {
        for (const auto& [letter, kind] : PlainKinds) {
            SCOPED_TRACE(std::string(moment.name) + " " + letter);
            RecordUmpire u(moment.loveAll);
            u.Do(moment.script);
            if (std::string(letter) == "F" && inPlay(u))
                continue;  // F in rally play scores: its own test
            const RecordUmpire before = u;
            const int game = u.session.state().GameNo;
            const int after = inPlay(u) ? u.session.state().CurrentRally : 0;
            const match::Change change = u.session.recordIncident(kind, 1, u.Tick());
            ASSERT_TRUE(change.made);
            ASSERT_TRUE(change.markCell);
            const int column = sheet::RallyColumn(after) + 1;
            EXPECT_EQ(change.markCell->column, column);
            EXPECT_EQ(change.markCell->row, sheet::BlockTop(game) + 1);
            const int top = sheet::BlockTop(game);
            for (int p = 0; p < 4; ++p)
                EXPECT_EQ(u.session.sheet().Cell(column, top + p), p == 1 ? letter : "") << p;
            // Only the mark changed: the score, the step and the serve stay.
            EXPECT_TRUE(u.session.state() == before.session.state());
            EXPECT_EQ(u.session.step(), before.session.step());
            EXPECT_EQ(u.session.suspended(), match::Suspends(kind));
            ExpectSameMatch(u.Replayed(), u.session);

            // Taken back, the match is as it was.
            RecordUmpire undone = u;
            undone.Do("U");
            ExpectSameMatch(undone.session, before.session);
            EXPECT_TRUE(undone.Replayed().sheet() == before.session.sheet());

            // The game's next rally is written one column right of the mark.
            if (match::Suspends(kind))
                u.Do("G");
            if (!moment.loveAll) {
                u.session.chooseFirstServer(0, u.Tick());
                u.session.chooseFirstReceiver(2, u.Tick());
                ASSERT_TRUE(u.session.loveAllPlay(u.Tick()));
            } else if (u.session.step() == MatchStep::BetweenGames) {
                u.Do("N");
            }
            const match::Change rally = u.session.rally(u.SideOf(1), u.Tick());
            ASSERT_TRUE(rally.cell);
            EXPECT_EQ(rally.cell->column, sheet::RallyColumn(inPlay(before) ? after + 1 : 1) + 1);
            ExpectSameMatch(u.Replayed(), u.session);
        }
    }
}

TEST(OfficialRecord, NoIncidentIsRecordedBeforeTheTossOrAfterTheMatch)
{
    match::MatchSession fresh;
    EXPECT_FALSE(fresh.recordIncident(IncidentKind::Warning, 0, {}).made);
    RecordUmpire u;
    u.Do("1x21 N 1x21");
    ASSERT_EQ(u.session.step(), MatchStep::MatchOver);
    const std::string journal = u.journal;
    EXPECT_FALSE(u.session.recordIncident(IncidentKind::Warning, 0, u.Tick()).made);
    EXPECT_FALSE(u.session.retire(0, u.Tick()).made);
    EXPECT_EQ(u.journal, journal);
    // Nor does a journal that has one there replay.
    match::MatchSession replayed;
    const match::Replay replay = match::ReplayJournal(
        journal::JournalHeader() + journal + journal::EncodeEntry({u.Tick(), journal::Incident{}}), replayed);
    EXPECT_EQ(replay.refusal, match::Refusal::NotAtThisStep);
}

// F in rally play is one press: the fault and the rally of the faulted player's opponents.
struct FaultCase {
    const char* name;
    const char* script;
    int faulted;
    std::pair<int, int> score;  // after the F, pair 1's first (the game just ended: its end)
    MatchStep step;
    engine::ScoringSystem scoring = engine::ScoringSystem::Points21;
    bool endsChanged = false;
};

TEST(OfficialRecord, AFaultInRallyPlayIsTheOpponentsRally)
{
    const FaultCase cases[] = {
        {"ByTheServerAtLoveAll", "", 0, {0, 1}, MatchStep::RallyPlay},
        {"ByTheReceiverAtLoveAll", "", 2, {1, 0}, MatchStep::RallyPlay},
        {"InTheMiddle", "1x5 2x7", 3, {6, 7}, MatchStep::RallyPlay},
        {"AtGamePoint", "1x20 2x19", 2, {21, 19}, MatchStep::BetweenGames},
        {"AtTheOpponentsGamePoint", "1x19 2x20", 1, {19, 21}, MatchStep::BetweenGames},
        {"AtTwentyNineAll", "1x20 2x20 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2", 0, {29, 30}, MatchStep::BetweenGames},
        {"AtTwentyAllOfFifteenPoints", "1x14 2x14 1 2 1 2 1 2 1 2 1 2 1 2", 3, {21, 20}, MatchStep::BetweenGames,
         engine::ScoringSystem::Points15},
        {"AtMatchPoint", "1x21 N 1x20", 2, {21, 0}, MatchStep::MatchOver},
        {"OnTheChangeOfEnds", "1x21 N 2x21 N 1x10 2x3", 2, {11, 3}, MatchStep::RallyPlay,
         engine::ScoringSystem::Points21, true},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordUmpire u(true, c.scoring);
        u.Do(c.script);
        RecordUmpire played = u;  // the same rally played, without the fault
        const int opponents = c.faulted < 2 ? 2 : 1;
        played.session.rally(played.SideOf(opponents), played.Tick());
        const std::size_t linesBefore = u.journal.size();
        const match::Change change = u.session.recordIncident(IncidentKind::Fault, c.faulted, u.Tick());
        ASSERT_TRUE(change.made);
        EXPECT_EQ(u.session.step(), c.step);
        EXPECT_TRUE(u.session.state() == played.session.state());
        EXPECT_EQ(u.session.summary(), played.session.summary());
        EXPECT_EQ(u.session.call(), played.session.call());
        EXPECT_EQ(u.session.changeEndsShown(), c.endsChanged);
        EXPECT_EQ(change.judgement.endsChanged, c.endsChanged);
        const std::string added = u.journal.substr(linesBefore);
        EXPECT_NE(added.find(" incident F " + std::to_string(c.faulted) + "\n"), std::string::npos) << added;
        EXPECT_EQ(added.find(" rally "), std::string::npos) << added;
        EXPECT_EQ(added.find(" end\n") != std::string::npos, c.step == MatchStep::MatchOver) << added;
        if (c.step == MatchStep::RallyPlay)
            EXPECT_EQ(u.Score(), c.score);
        else
            EXPECT_EQ(u.session.incidents().back().inPlay, true);

        // The F's column comes before the cell of the rally it gave.
        ASSERT_TRUE(change.markCell);
        const int game = u.session.incidents().back().game;
        const int rally = u.session.incidents().back().afterRecord + 1;
        EXPECT_EQ(change.markCell->column, sheet::RallyColumn(rally - 1) + 1);
        EXPECT_EQ(u.session.sheet().RallyColumnOf(game, rally), change.markCell->column + 1);
        ExpectSameMatch(u.Replayed(), u.session);

        // Taken back, fault and rally are gone together.
        RecordUmpire undone = u;
        undone.Do("U");
        RecordUmpire before(true, c.scoring);
        before.Do(c.script);
        ExpectSameMatch(undone.session, before.session);
    }
}

TEST(OfficialRecord, AFaultWhilePlayIsSuspendedIsAMarkOnly)
{
    RecordUmpire u;
    u.Do("1x3 I2 F2");
    EXPECT_EQ(u.Score(), (std::pair{3, 0}));
    EXPECT_EQ(u.session.state().CurrentRally, 3);
    ExpectSameMatch(u.Replayed(), u.session);
}

// D and キケン end the match at once: the other pair wins, the game in progress is closed as
// it stands and the games won stay.
struct EndingCase {
    const char* name;
    const char* script;
    bool loveAll = true;
    int gamesWon1;
    int gamesWon2;
    int closedGame;  // -1: no game in progress
};

TEST(OfficialRecord, DisqualificationAndRetirementEndTheMatchAtOnce)
{
    const EndingCase cases[] = {
        {"AtTheToss", "", false, 0, 0, -1},
        {"AtLoveAll", "", true, 0, 0, 0},
        {"InGameOne", "1x7 2x4", true, 0, 0, 0},
        {"BetweenGames", "1x21", true, 1, 0, -1},
        {"AtLoveAllOfGameTwo", "1x21 N", true, 1, 0, 1},
        {"InGameTwo", "1x21 N 2x11 1x2", true, 1, 0, 1},
        {"InGameThree", "1x21 N 2x21 N 1x3 2x9", true, 1, 1, 2},
    };
    for (const EndingCase& c : cases) {
        for (const char ending : {'D', 'K'}) {
            for (const int player : {0, 3}) {
                SCOPED_TRACE(std::string(c.name) + " " + ending + std::to_string(player));
                RecordUmpire u(c.loveAll);
                u.Do(c.script);
                const RecordUmpire before = u;
                const std::pair<int, int> score = c.closedGame >= 0 ? u.Score() : std::pair{0, 0};
                u.Do(std::string(1, ending) + std::to_string(player));
                const match::MatchSession& s = u.session;
                EXPECT_EQ(s.step(), MatchStep::MatchOver);
                EXPECT_EQ(s.ending(), ending == 'D' ? match::Ending::Disqualified : match::Ending::Retired);
                EXPECT_EQ(s.winnerPair(), player < 2 ? 2 : 1);
                EXPECT_EQ(s.endedByPair(), player < 2 ? 1 : 2);
                EXPECT_EQ(s.state().GamesWonPair1, c.gamesWon1);
                EXPECT_EQ(s.state().GamesWonPair2, c.gamesWon2);
                EXPECT_EQ(s.summary().gamesWonPair1, std::to_string(c.gamesWon1));
                const std::string reason(ending == 'D' ? texts::Disqualified.cp932 : texts::Retirement.cp932);
                EXPECT_EQ(s.call(), std::string(texts::MatchOver.cp932) + "\r" + reason);
                EXPECT_TRUE(u.journal.ends_with(" end\n")) << u.journal;
                const std::string mark = ending == 'D' ? "D" : std::string(texts::Retirement.cp932);
                const int game = s.incidents().back().game;
                EXPECT_EQ(s.sheet().Cell(sheet::RallyColumn(s.incidents().back().afterRecord) + 1,
                                         sheet::BlockTop(game) + player),
                          mark);
                if (c.closedGame >= 0) {
                    // Its totals two columns after the mark, its result in the summary.
                    const auto pad = [](int v) { return (v < 10 ? " " : "") + std::to_string(v); };
                    EXPECT_EQ(s.summary().games[static_cast<std::size_t>(c.closedGame)],
                              pad(score.first) + " - " + pad(score.second));
                    const int totals = s.sheet().TotalsColumnOf(c.closedGame, s.state().CurrentRally);
                    EXPECT_EQ(totals, sheet::RallyColumn(s.state().CurrentRally) + 3);
                }
                EXPECT_NE(s.state().MatchStartTime.year, 0);
                EXPECT_EQ(s.state().MatchEndTime, s.incidents().back().time);
                ExpectSameMatch(u.Replayed(), s);

                RecordUmpire undone = u;
                undone.Do("U");
                ExpectSameMatch(undone.session, before.session);
            }
        }
    }
}

TEST(OfficialRecord, AWalkoverHoldsOnlyTheNamesAndKikenInTheAbsentPairsRows)
{
    for (const int absent : {1, 2}) {
        SCOPED_TRACE(absent);
        RecordUmpire u(false);
        ASSERT_TRUE(u.session.walkover(absent, u.Tick()));
        const match::MatchSession& s = u.session;
        EXPECT_EQ(s.step(), MatchStep::MatchOver);
        EXPECT_EQ(s.ending(), match::Ending::Walkover);
        EXPECT_EQ(s.winnerPair(), 3 - absent);
        const sheet::ScoreSheet& sheet = s.sheet();
        for (int column = 0; column < sheet.Columns(); ++column) {
            for (int row = 0; row < sheet::RowCount; ++row) {
                std::string expected;
                if (column == 0 && row < 4)
                    expected = std::string(1, static_cast<char>('A' + row));
                if (column == 2 && row / 2 == absent - 1)
                    expected = texts::Retirement.cp932;
                EXPECT_EQ(sheet.Cell(column, row), expected) << column << "," << row;
            }
        }
        EXPECT_NE(u.journal.find(" walkover " + std::to_string(absent) + "\n"), std::string::npos);
        EXPECT_TRUE(u.journal.ends_with(" end\n"));
        ExpectSameMatch(u.Replayed(), s);
        // Taken back: the toss, as the players stood.
        u.Do("U");
        EXPECT_EQ(u.session.step(), MatchStep::Toss);
        EXPECT_EQ(u.session.ending(), match::Ending::None);
    }
    // Only right after the toss.
    RecordUmpire played;
    EXPECT_FALSE(played.session.walkover(1, played.Tick()));
}

// Found by fuzzing: an undo plays the match again from its toss on a fresh session, so a match
// the session played before must leave nothing behind.
TEST(OfficialRecord, AWalkoverTakenBackAfterAnAbandonedMatchIsTheTossAsItWas)
{
    RecordUmpire u;
    u.Do("1x21 2");
    u.session.startAMatch(u.Tick());  // abandoned in game 2
    journal::Toss toss;
    for (std::size_t p = 0; p < 4; ++p)
        toss.players[p] = {"T", std::string(1, static_cast<char>('E' + p)), -1, "T"};
    u.session.toss(toss, u.Tick());
    const RecordUmpire atToss = u;
    ASSERT_TRUE(u.session.walkover(2, u.Tick()));
    // Nothing of the match before shows in its summary.
    EXPECT_EQ(u.session.summary(), sheet::Summary{});
    u.Do("U");
    ExpectSameMatch(u.session, atToss.session);
}

TEST(OfficialRecord, ASuspensionHoldsTheRalliesUntilPlayResumes)
{
    RecordUmpire u;
    u.Do("1x3 I2");
    ASSERT_TRUE(u.session.suspended());
    EXPECT_EQ(u.session.suspensionStart(), u.session.incidents().back().time);
    EXPECT_FALSE(u.session.rally(engine::Side::Left, u.Tick()).made);
    // A journal that ends in it replays into it, its start by the clock of the press.
    const match::MatchSession replayed = u.Replayed();
    EXPECT_TRUE(replayed.suspended());
    EXPECT_EQ(replayed.suspensionStart(), u.session.suspensionStart());
    // Rallies refused while it lasts: a journal with one does not replay.
    match::MatchSession refused;
    const std::string rally = journal::EncodeEntry({u.Tick(), journal::Rally{engine::Side::Left}});
    EXPECT_EQ(match::ReplayJournal(journal::JournalHeader() + u.journal + rally, refused).refusal,
              match::Refusal::Suspended);

    // Injured at 09:00:08 (the toss, its two picks, love all and three rallies before), resumed
    // at 09:16:41.
    u.seconds = 1000;
    u.Do("G 1");
    EXPECT_FALSE(u.session.suspended());
    const match::RecordedIncident& injury = u.session.incidents().back();
    ASSERT_TRUE(injury.resumed);
    EXPECT_EQ(match::SecondsBetween(injury.time, *injury.resumed), 16 * 60 + 33);
    ExpectSameMatch(u.Replayed(), u.session);
    // Nothing to resume now.
    EXPECT_FALSE(u.session.resumePlay(u.Tick()));
    // A let of the rally after the resume, then one of the resume: play is stopped again.
    u.Do("U U");
    EXPECT_TRUE(u.session.suspended());
    RecordUmpire stopped;
    stopped.Do("1x3 I2");
    EXPECT_TRUE(u.session.state() == stopped.session.state());
    ExpectSameMatch(u.Replayed(), u.session);
    u.Do("G 1");

    // Between games it holds the next love all.
    RecordUmpire between;
    between.Do("1x21 S0");
    const engine::GameProposal proposal = engine::ProposeNextGame(between.session.state());
    EXPECT_FALSE(between.session.loveAllPlay(between.Tick(), {{}, proposal.servers[0]}, {{}, proposal.receivers[0]}));
    EXPECT_EQ(between.session.step(), MatchStep::BetweenGames);
}

TEST(OfficialRecord, ShuttlesAreCountedAndTakenBackAsPresses)
{
    RecordUmpire u;
    u.Do("H 1 H 1x20 H N H");
    EXPECT_EQ(u.session.shuttles(), 4);
    ExpectSameMatch(u.Replayed(), u.session);
    EXPECT_NE(u.journal.find(" shuttle\n"), std::string::npos);
    u.Do("1 U U");  // the rally, then the shuttle after love all
    EXPECT_EQ(u.session.shuttles(), 3);
    // Nothing of game 1 is taken back across game 2's love all.
    EXPECT_FALSE(u.session.undo(u.Tick()).made);
}

TEST(OfficialRecord, TheTossChoiceIsKeptAndReplayed)
{
    RecordUmpire u(false);
    u.session.chooseAtToss({2, journal::TossOption::End}, u.Tick());
    ASSERT_TRUE(u.session.tossChoice());
    EXPECT_EQ(*u.session.tossChoice(), (journal::TossChoice{2, journal::TossOption::End}));
    EXPECT_EQ(u.Replayed().tossChoice(), u.session.tossChoice());
    u.session.chooseFirstServer(2, u.Tick());
    u.session.chooseFirstReceiver(0, u.Tick());
    u.session.loveAllPlay(u.Tick());
    const std::string journal = u.journal;
    u.session.chooseAtToss({1, journal::TossOption::Serve}, u.Tick());
    EXPECT_EQ(u.journal, journal);  // only during the toss
}

// The correction lists the game's incidents: one struck, the game is played again from its
// love all without it, a struck F without its rally.
TEST(OfficialRecord, AStruckIncidentLeavesTheGameAsIfItHadNeverBeenMade)
{
    struct Case {
        const char* name;
        const char* with;
        int strike;
        const char* without;
    };
    const Case cases[] = {
        {"AWarning", "1x3 W1 2x2", 1, "1x3 2x2"},
        {"AFault", "1x3 F0 2x2", 1, "1x3 2x2"},
        {"TheSecondOfTwo", "R2 1x3 F0 2x2 W3 1", 2, "R2 1x3 2x2 W3 1"},
        {"AnInjuryAndItsResume", "1 I0 G 2x2", 1, "1 2x2"},
        {"AFaultAfterAnUndo", "1x3 2 U F2 1", 1, "1x3 1"},
        {"AReferee", "1x3 R1 2x2", 1, "1x3 2x2"},
        {"ACourtErrorBeforeALineJudge", "C0 1 O3 2", 1, "1 O3 2"},
        {"ALineJudgeAfterACourtError", "C0 1 O3 2", 2, "C0 1 2"},
        {"ASuspensionAndItsResume", "1 S2 G 2", 1, "1 2"},
        {"AnIncidentMadeWhilePlayWasSuspended", "1 I0 S2 G 2", 2, "1 I0 G 2"},
        {"TheInjuryBeforeASuspensionMadeWithinIt", "1 I0 S2 G 2", 1, "1 S2 G 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordUmpire u;
        u.Do(c.with);
        const match::CorrectionOutcome outcome = u.session.strikeIncident(c.strike, u.Tick());
        ASSERT_EQ(outcome.refusal, match::Refusal::None);
        RecordUmpire expected;
        expected.Do(c.without);
        EXPECT_TRUE(u.session.state() == expected.session.state());
        EXPECT_TRUE(u.session.sheet() == expected.session.sheet());
        EXPECT_EQ(u.session.incidents().size(), expected.session.incidents().size());
        EXPECT_NE(u.journal.find(" strike " + std::to_string(c.strike) + "\n"), std::string::npos);
        ExpectSameMatch(u.Replayed(), u.session);
    }
    RecordUmpire none;
    none.Do("1 W0");
    EXPECT_EQ(none.session.strikeIncident(2, none.Tick()).refusal, match::Refusal::NoSuchIncident);
}

TEST(OfficialRecord, ARallyCorrectedBeforeAFaultKeepsTheFaultsRallyWithTheOpponents)
{
    RecordUmpire u;
    u.Do("1x2 F0 1");
    ASSERT_EQ(u.session.correct(1, true, u.Tick()).refusal, match::Refusal::None);
    // Rally 1 now pair 2's; the F still gives rally 3 to pair 2.
    EXPECT_EQ(u.Score(), (std::pair{2, 2}));
    EXPECT_EQ(u.session.incidents().size(), 1u);
    ExpectSameMatch(u.Replayed(), u.session);
    // The F's own rally is mended by striking the F, not by giving it to the other pair.
    EXPECT_EQ(u.session.correct(3, true, u.Tick()).refusal, match::Refusal::NotAtThisStep);
    ASSERT_EQ(u.session.correct(3, false, u.Tick()).refusal, match::Refusal::None);
    EXPECT_TRUE(u.session.incidents().empty());
    EXPECT_EQ(u.Score(), (std::pair{2, 1}));
}

TEST(OfficialRecord, ACorrectionAfterWhichAFaultWouldEndTheGameEarlyIsRefused)
{
    RecordUmpire u;
    u.Do("1x20 2x19 F0 1");  // 20-19, F: 20-20, then 21-20
    const match::MatchSession before = u.session;
    const match::CorrectionOutcome outcome = u.session.correct(1, true, u.Tick());
    EXPECT_EQ(outcome.refusal, match::Refusal::GameEndsEarly);
    EXPECT_EQ(outcome.gameEndsAt, 40);  // 19-21 at the F
    ExpectSameMatch(u.session, before);
}

}  // namespace
}  // namespace matchtest
