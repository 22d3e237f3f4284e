// A court's state as it travels: what the match makes, written and read back exactly, and
// anything else read as no state.

#include "tournament/court_state.h"

#include "match/match_session.h"
#include "tests/match/journal_builder.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using matchtest::JournalBuilder;
using tournament::CourtState;

// Checks two things for each case: the state derived from the session against numbers worked out
// by hand, then that writing and reading give back an equal state. The round trip alone would pass
// a wrongly derived score.
TEST(CourtState, WhatTheMatchMakesIsWhatIsReadBack)
{
    struct Case {
        const char* what;
        std::function<void(JournalBuilder&)> play;
        match::MatchStep step;
        // Points of the current game only, pair 1 first whichever end it plays from. Between games
        // it is 0-0 again.
        std::array<int, 2> score;
        // Players are numbered 0 to 3 for A, B, C and D, A and B being pair 1; -1 while nobody
        // serves or receives.
        int server;
        int receiver;
    };
    // The rally letters name the end that wins, not the pair. In game 2 pair 1 is at the right, so
    // "LRR" runs 0-1, 1-1, 2-1 and gives a score of {2, 1}.
    const Case cases[] = {
        {"before the toss", [](JournalBuilder&) {}, match::MatchStep::PlayerEntry, {0, 0}, -1, -1},
        {"at the toss", [](JournalBuilder& j) { j.Begin(false, false); }, match::MatchStep::Toss, {0, 0}, -1, -1},
        // A served twice, moving across; D serves from the odd court at 1, to B.
        {"in game 1", [](JournalBuilder& j) { j.Begin().Play("LLR"); }, match::MatchStep::RallyPlay, {2, 1}, 3, 1},
        {"at 11-0", [](JournalBuilder& j) { j.Begin().Play(std::string(11, 'L')); }, match::MatchStep::RallyPlay,
         {11, 0}, 0, 3},
        {"between games", [](JournalBuilder& j) { j.Begin().Play(std::string(21, 'L')); }, match::MatchStep::BetweenGames,
         {0, 0}, -1, -1},
        // Pair 1 at the right end: its points still first.
        {"in game 2", [](JournalBuilder& j) { j.Begin().Play(std::string(21, 'L')).NextGame().Play("LRR"); },
         match::MatchStep::RallyPlay, {2, 1}, 1, 2},
        // Singles: C won the serve at 1 and serves to A; the second players' names are empty.
        {"in singles", [](JournalBuilder& j) { j.BeginSingles().Play("LR"); }, match::MatchStep::RallyPlay, {1, 1}, 2,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JournalBuilder journal;
        c.play(journal);
        CourtState state = tournament::CourtStateOf(journal.Session());
        EXPECT_EQ(state.step, c.step);
        EXPECT_EQ(state.score, c.score);
        EXPECT_EQ(state.server, c.server);
        EXPECT_EQ(state.receiver, c.receiver);
        // Set by hand, so that the comparison after reading covers these two fields with real
        // values as well.
        state.matchId = "9a4c-court-1";
        state.journalBytes = static_cast<std::int64_t>(journal.Bytes().size());
        const std::optional<CourtState> read = tournament::ReadCourtState(tournament::WriteCourtState(state));
        ASSERT_TRUE(read.has_value()) << tournament::WriteCourtState(state).toStdString();
        EXPECT_EQ(*read, state);
    }
    // One rally starts no interval, so the countdown fields are filled in by hand. The caption is
    // double-byte CP932 and must come back byte for byte.
    CourtState counting = tournament::CourtStateOf(JournalBuilder().Begin().Play("L").Session());
    counting.countdownSeconds = 35;
    counting.countdownCaption = "\x82\x50\x82\x50\x93\x5F";  // １１点
    counting.changeEnds = true;
    EXPECT_EQ(tournament::ReadCourtState(tournament::WriteCourtState(counting)), counting);
    // Two rallies into game 2, `games` still holds only the finished 21-0: the running 2-0 is not
    // listed, and one game won counts for pair 1.
    JournalBuilder ended;
    ended.Begin().Play(std::string(21, 'L')).NextGame().Play("RR");
    EXPECT_EQ(tournament::CourtStateOf(ended.Session()).games, (std::vector<std::array<int, 2>>{{21, 0}}));
    EXPECT_EQ(tournament::CourtStateOf(ended.Session()).gamesWon, (std::array<int, 2>{1, 0}));
}

// A state made after the press that started an interval (a court publishing again after a
// reconnect) gives the seconds left at that press, from which the desk counts the interval down.
TEST(CourtState, ACountdownMadeLaterIsStatedAsItStoodAtTheLastPress)
{
    // Turns seconds after 10:00:00 into a time of day, so at(71) would be 10:01:11. It holds for 0
    // to 3599.
    const auto at = [](int second) { return engine::LocalDateTime{2026, 12, 14, 10, second / 60, second % 60}; };
    JournalBuilder journal;  // it keeps the presses of the copy too
    match::MatchSession session = journal.Begin().Session();
    session.setIntervals({60, 120, 120}, at(0));
    // The rallies fall on seconds 1 to 11, so the eleventh point, which starts the 60-second
    // interval, is also the last press, at(11).
    for (int rally = 1; rally <= 11; ++rally)
        session.rally(engine::Side::Left, at(rally));
    ASSERT_TRUE(session.countdownRunning());
    ASSERT_EQ(tournament::CourtStateOf(session).countdownSeconds, 60);
    // tick() is told no time: thirty calls take the countdown from 60 to 30, whatever the clock
    // says.
    for (int second = 0; second < 30; ++second)
        session.tick();
    EXPECT_EQ(tournament::CourtStateOf(session).countdownSeconds, 30);  // as it stands
    // With a time given, the seconds since the last press are added back to what is left. At
    // at(11) none have passed, so 30 stays 30; at at(41) thirty have, and 30 + 30 gives the 60 of
    // the press.
    EXPECT_EQ(tournament::CourtStateOf(session, at(11)).countdownSeconds, 30);
    EXPECT_EQ(tournament::CourtStateOf(session, at(41)).countdownSeconds, 60);
}

// The official record's part of the state: a suspension while it runs, an ending other than on
// court with the pair it names; a match won on court names none.
TEST(CourtState, TellsASuspensionAndAnEndingOffCourt)
{
    const struct {
        const char* what;
        std::function<void(JournalBuilder&)> play;
        bool suspended;
        match::Ending ending;
        // A pair, 1 or 2, and 0 for none, while the journal entries below name a player from 0 to
        // 3. Retire{3} is D, hence pair 2; the disqualified player 1 is B, hence pair 1.
        int endedBy;
    } cases[] = {
        {"injured", [](JournalBuilder& j) { j.Begin().Play("LR").Take(journal::Incident{journal::IncidentKind::Injury, 2}); },
         true, match::Ending::None, 0},
        {"resumed", [](JournalBuilder& j) {
             j.Begin().Play("LR").Take(journal::Incident{journal::IncidentKind::Injury, 2}).Take(journal::Resume{});
         }, false, match::Ending::None, 0},
        {"D retires in game 1", [](JournalBuilder& j) { j.Begin().Play("LLR").Take(journal::Retire{3}); }, false,
         match::Ending::Retired, 2},
        {"B disqualified", [](JournalBuilder& j) {
             j.Begin().Play("L").Take(journal::Incident{journal::IncidentKind::Disqualification, 1});
         }, false, match::Ending::Disqualified, 1},
        {"won on court", [](JournalBuilder& j) { j.Begin(true).Play(std::string(21, 'L')); }, false, match::Ending::None,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JournalBuilder journal;
        c.play(journal);
        const CourtState state = tournament::CourtStateOf(journal.Session());
        EXPECT_EQ(state.suspended, c.suspended);
        EXPECT_EQ(state.ending, c.ending);
        EXPECT_EQ(state.endedBy, c.endedBy);
        const QByteArray bytes = tournament::WriteCourtState(state);
        EXPECT_EQ(tournament::ReadCourtState(bytes), state) << bytes.toStdString();
        // Both keys are written only when they apply. ReadCourtState refuses "suspended": false,
        // so leaving the key out is the one way to say that play is not suspended.
        EXPECT_EQ(bytes.contains("\"ending\""), c.ending != match::Ending::None) << bytes.toStdString();
        EXPECT_EQ(bytes.contains("\"suspended\""), c.suspended) << bytes.toStdString();
    }
}

// Names of any bytes come back exactly: as text, and as hex beside it when the text would not
// give the bytes back.
TEST(CourtState, NamesOfAnyBytesComeBackExactly)
{
    CourtState state;
    state.step = match::MatchStep::Toss;
    state.game = 1;
    // Beside plain names stand an empty one, bytes that are no CP932 text (80 FF), control
    // characters, and a lead byte with nothing after it (82), which a conversion to text and back
    // could lose.
    state.players = {tournament::StatePlayer{"\x8E\x52\x93\x63", "\x83\x60\x81\x5B\x83\x80"},
                     {"A B", ""}, {"\x80\xFF", "\r\n"}, {"%", "\x82"}};
    const QByteArray bytes = tournament::WriteCourtState(state);
    const std::optional<CourtState> read = tournament::ReadCourtState(bytes);
    ASSERT_TRUE(read.has_value()) << bytes.toStdString();
    EXPECT_EQ(read->players, state.players);
    EXPECT_TRUE(bytes.contains("\"nameHex\":\"80FF\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(QByteArray("\xE5\xB1\xB1\xE7\x94\xB0"))) << bytes.toStdString();  // 山田 as UTF-8
}

TEST(CourtState, AnythingElseIsNoState)
{
    JournalBuilder journal;
    journal.Begin().Play("LLR");
    // The unedited state must be readable first; otherwise every refusal below could come from a
    // fault they all share.
    const QByteArray good = tournament::WriteCourtState(tournament::CourtStateOf(journal.Session()));
    ASSERT_TRUE(tournament::ReadCourtState(good).has_value());
    // Parses the good state afresh on each call, so edits do not add up and a case differs from it
    // in one key. An undefined value takes the key out.
    const auto edited = [&](const char* key, const QJsonValue& value) {
        QJsonObject o = QJsonDocument::fromJson(good).object();
        if (value.isUndefined())
            o.remove(QLatin1String(key));
        else
            o.insert(QLatin1String(key), value);
        return QJsonDocument(o).toJson();
    };
    // The huge numbers matter because converting a double that does not fit an int is undefined in
    // C++, so the range has to be checked before the conversion. The oversized case is padded with
    // leading spaces, which JSON allows, so that only its length can be the reason for refusing
    // it.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"no JSON", "garbage"},
        {"an array", "[1,2]"},
        {"another format", edited("format", QStringLiteral("sukoran-match"))},
        {"a newer version", edited("version", 2)},
        {"no step", edited("step", QJsonValue::Undefined)},
        {"an unknown step", edited("step", QStringLiteral("dancing"))},
        {"a score of 100", edited("score", QJsonArray{100, 0})},
        {"a fractional game", edited("game", 1.5)},
        {"a game far beyond any integer", edited("game", 8.888e79)},
        {"a score far below any integer", edited("score", QJsonArray{-1e300, 0})},
        {"a server of 5", edited("server", 5)},
        {"three players", edited("players", QJsonArray{1, 2, 3})},
        {"a bad time", edited("lastPress", QStringLiteral("2026-13-01T00:00:00"))},
        {"hex that is no hex", edited("callHex", QStringLiteral("zz"))},
        {"suspended false", edited("suspended", false)},
        {"an ending during play", edited("ending", QStringLiteral("retired"))},
        {"an ending without its pair", [&] {
             // The step is moved to matchOver first, because an ending during play is refused
             // anyway, as the case above shows. What is left to refuse is the missing pair.
             QJsonObject o = QJsonDocument::fromJson(edited("step", QStringLiteral("matchOver"))).object();
             o.insert(QStringLiteral("ending"), QStringLiteral("retired"));
             return QJsonDocument(o).toJson();
         }()},
        {"too large", QByteArray(tournament::CourtStateCap + 1, ' ') + good},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One bad value costs the whole state: the reader gives nothing back rather than a state
        // with some fields filled in.
        EXPECT_FALSE(tournament::ReadCourtState(c.bytes).has_value());
    }
}

}  // namespace
