// The official record in the match file: its presses, the incidents beside them, the shuttles,
// the winner and how the match ended, in version 2; a match without them stays version 1.

#include "matchjson/json_fields.h"
#include "matchjson/match_json.h"
#include "umpire.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <string>

namespace matchjsontest {
namespace {

using journal::IncidentKind;

// Sends the umpire's presses through the writer and the reader and compares what comes back with
// the live session, so a test that calls this checks the round trip before it looks at a single
// field. It needs u.session to still hold the match the file tells of: once startAMatch has closed
// the match, the comparisons would be made with another state.
QJsonObject Written(const Umpire& u)
{
    const std::optional<std::string> file = matchjson::WriteMatchJson(u.entries);
    EXPECT_TRUE(file.has_value());
    // A gtest ASSERT cannot stand in a function that returns a value, so a missing file is noted
    // above and an empty object returned. The caller's field checks then fail on default values
    // instead of reading an empty optional.
    if (!file)
        return {};
    const matchjson::MatchRead read = matchjson::ReadMatchJson(*file);
    EXPECT_EQ(read.problem, matchjson::ReadProblem::None) << read.where << "\n" << *file;
    EXPECT_TRUE(read.entries == u.entries);
    EXPECT_TRUE(read.session.state() == u.session.state());
    EXPECT_TRUE(read.session.sheet() == u.session.sheet());
    EXPECT_EQ(read.session.incidents(), u.session.incidents());
    EXPECT_EQ(read.session.shuttles(), u.session.shuttles());
    return QJsonDocument::fromJson(QByteArray::fromStdString(*file)).object();
}

// One way for a match to end and what its file must state. The presses count players from 0 and
// the file counts pairs from 1: retire(2) is the first player of pair 2, so the file has endedBy 2
// and winner 1.
struct EndingCase {
    const char* name;
    std::function<void(Umpire&)> play;
    const char* status;
    int winner;
    int endedBy;  // 0: none stated
    const char* lastGame;  // its score, "/winner" when it has one, "/end" when it ended
};

TEST(RecordFile, EveryEndingIsStatedWithItsWinnerAndWhoEndedIt)
{
    const EndingCase cases[] = {
        {"Retired", [](Umpire& u) { u.Toss(FourPlayers); u.LoveAllPlay(); u.Play("LLR"); u.session.retire(2, u.clock); },
         "retired", 1, 2, "2-1/end"},
        {"Disqualified",
         [](Umpire& u) {
             u.Toss(FourPlayers);
             u.LoveAllPlay();
             u.Play("LR");
             // The disqualification ends the match by itself, with no further press. Player 1
             // belongs to pair 1, so pair 2 wins, while the game keeps its 1-1 and has an end but
             // no winner of its own.
             u.session.recordIncident(IncidentKind::Disqualification, 1, u.clock);
         },
         "disqualified", 2, 1, "1-1/end"},
        {"Walkover",
         [](Umpire& u) {
             journal::Toss toss;
             for (std::size_t p = 0; p < 4; ++p)
                 toss.players[p] = {"T", std::string(1, static_cast<char>('A' + p)), -1, "T"};
             u.session.toss(toss, u.clock);
             // Only the toss comes before the walkover, with no server, receiver or love all, so
             // the file lists no game and lastGame is empty.
             u.session.walkover(2, u.clock);
         },
         "walkover", 1, 2, ""},
        {"WonOnCourtWithACard",
         [](Umpire& u) {
             u.Toss(FourPlayers, true);
             u.LoveAllPlay();
             // A warning does not end the match, yet it belongs to the record: it alone takes this
             // ordinary win to version 2, and endedBy stays unstated.
             u.session.recordIncident(IncidentKind::Warning, 0, u.clock);
             // The ends change at 11 in a one-game match.
             u.Play(std::string(11, 'L') + std::string(10, 'R'));
         },
         "finished", 1, 0, "21-0/1/end"},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Umpire u;
        c.play(u);
        const QJsonObject file = Written(u);
        EXPECT_EQ(file.value(QStringLiteral("version")).toInt(), 2);
        EXPECT_EQ(file.value(QStringLiteral("status")).toString(), QLatin1StringView(c.status));
        EXPECT_EQ(file.value(QStringLiteral("winner")).toInt(), c.winner);
        // toInt() gives 0 for a missing key, so the case with endedBy 0 passes when the file
        // leaves the field out.
        EXPECT_EQ(file.value(QStringLiteral("endedBy")).toInt(), c.endedBy);
        EXPECT_TRUE(file.contains(QStringLiteral("end")));
        const QJsonArray games = file.value(QStringLiteral("games")).toArray();
        std::string last;
        if (!games.isEmpty()) {
            const QJsonObject g = games.last().toObject();
            const QJsonArray score = g.value(QStringLiteral("score")).toArray();
            last = std::to_string(score[0].toInt()) + "-" + std::to_string(score[1].toInt());
            // The key is looked for before its value is used, since a missing winner would read as
            // 0. That keeps "2-1/end", a game broken off, apart from "21-0/1/end", a game won.
            if (g.contains(QStringLiteral("winner")))
                last += "/" + std::to_string(g.value(QStringLiteral("winner")).toInt());
            if (g.contains(QStringLiteral("end")))
                last += "/end";
        }
        EXPECT_EQ(last, c.lastGame);
    }
}

TEST(RecordFile, TheIncidentsShuttlesAndTossChoiceAreListedBesideThePresses)
{
    Umpire u;
    u.Toss(FourPlayers);
    // Toss has already pressed the toss, intervals, server and receiver, so the choice becomes the
    // fifth press, as the list of kinds at the end shows.
    u.session.chooseAtToss({2, journal::TossOption::Receive}, u.clock);
    u.session.changeShuttle(u.clock);
    u.LoveAllPlay();
    u.Play("LL");
    u.session.recordIncident(IncidentKind::Injury, 3, u.clock);
    u.Later(95);
    u.session.resumePlay(u.clock);
    // A fault in play gives the other side the point without a rally press: after "LL" it is 2-0,
    // and player 0's fault makes it 2-1.
    u.session.recordIncident(IncidentKind::Fault, 0, u.clock);
    u.session.recordIncident(IncidentKind::Referee, 2, u.clock);
    // Incidents are numbered from 1 in the order they were recorded: injury 1, fault 2, referee 3.
    u.session.strikeIncident(3, u.clock);
    u.session.changeShuttle(u.clock);
    const QJsonObject file = Written(u);
    EXPECT_EQ(file.value(QStringLiteral("version")).toInt(), 2);
    EXPECT_EQ(file.value(QStringLiteral("status")).toString(), QStringLiteral("open"));
    EXPECT_EQ(file.value(QStringLiteral("shuttles")).toInt(), 2);
    const QJsonObject toss = file.value(QStringLiteral("toss")).toObject();
    EXPECT_EQ(toss.value(QStringLiteral("winnerPair")).toInt(), 2);
    EXPECT_EQ(toss.value(QStringLiteral("choice")).toString(), QStringLiteral("receive"));

    const QJsonArray incidents = file.value(QStringLiteral("incidents")).toArray();
    ASSERT_EQ(incidents.size(), 2);  // the R struck
    const QJsonObject injury = incidents[0].toObject();
    EXPECT_EQ(injury.value(QStringLiteral("kind")).toString(), QStringLiteral("I"));
    // Player 3 of the press is player 4 in the file, which counts from 1.
    EXPECT_EQ(injury.value(QStringLiteral("player")).toInt(), 4);
    EXPECT_EQ(injury.value(QStringLiteral("score")).toArray(), (QJsonArray{2, 0}));
    // The 95 seconds are those the clock was moved on between the injury and resumePlay.
    EXPECT_EQ(injury.value(QStringLiteral("suspendedSeconds")).toInt(), 95);
    const QJsonObject fault = incidents[1].toObject();
    EXPECT_EQ(fault.value(QStringLiteral("kind")).toString(), QStringLiteral("F"));
    EXPECT_TRUE(fault.value(QStringLiteral("inPlay")).toBool());

    // The F's press states the score it made, as a rally's does.
    QStringList kinds;
    for (const QJsonValue& press : file.value(QStringLiteral("presses")).toArray()) {
        const QJsonObject p = press.toObject();
        kinds << p.value(QStringLiteral("press")).toString();
        if (p.value(QStringLiteral("kind")).toString() == QStringLiteral("F")) {
            EXPECT_EQ(p.value(QStringLiteral("score")).toArray(), (QJsonArray{2, 1}));
        }
    }
    // Striking takes an incident off the incidents list but not out of the presses: three incident
    // presses remain here, followed by the strikeIncident that removed one.
    EXPECT_EQ(kinds.join(QLatin1Char(' ')),
              QStringLiteral("toss intervals server receiver tossChoice shuttle loveAllPlay rally rally "
                             "incident resume incident incident strikeIncident shuttle"));
}

TEST(RecordFile, AMatchWithoutTheRecordStaysVersionOneWithoutItsFields)
{
    Umpire u;
    u.Toss(FourPlayers, true);
    u.LoveAllPlay();
    u.Play(std::string(21, 'L'));
    const QJsonObject file = Written(u);
    EXPECT_EQ(file.value(QStringLiteral("version")).toInt(), 1);
    // With nothing recorded the keys are left out altogether, not written as 0 or as an empty
    // list.
    for (const char* key : {"incidents", "shuttles", "winner", "endedBy"})
        EXPECT_FALSE(file.contains(QLatin1StringView(key))) << key;
}

TEST(RecordFile, AVersionOneFileWithARecordPressIsRefused)
{
    Umpire u;
    u.Toss(FourPlayers);
    u.LoveAllPlay();
    u.session.changeShuttle(u.clock);
    QJsonObject file = Written(u);
    file.insert(QStringLiteral("version"), 1);
    // These fields go too, so that the shuttle press still among the presses is what contradicts
    // version 1, and the refusal names the version and not one of them.
    for (const char* key : {"incidents", "shuttles"})
        file.remove(QLatin1StringView(key));
    const matchjson::MatchRead read = matchjson::ReadMatchJson(QJsonDocument(file).toJson().toStdString());
    EXPECT_EQ(read.problem, matchjson::ReadProblem::Disagrees);
    EXPECT_EQ(read.where, "version");
    EXPECT_TRUE(read.entries.empty());
}

TEST(RecordFile, AnAbandonedMatchOfVersionOneStillReads)
{
    Umpire u;
    u.Toss(FourPlayers);
    u.LoveAllPlay();
    u.Play("LR");
    u.session.startAMatch(u.clock);
    // Written() would not do here: startAMatch has closed the match, so u.session no longer holds
    // what the file describes.
    const std::optional<std::string> written = matchjson::WriteMatchJson(u.entries);
    ASSERT_TRUE(written);
    QJsonObject file = QJsonDocument::fromJson(QByteArray::fromStdString(*written)).object();
    // Makes sure the edits below really turn a version 2 file into an older one.
    ASSERT_EQ(file.value(QStringLiteral("version")).toInt(), 2);
    // As the program wrote it before abandoned matches told their end.
    file.insert(QStringLiteral("version"), 1);
    // The end has to go with the version, because version 1 did not state it for an abandoned
    // match.
    for (const char* key : {"end", "incidents", "shuttles"})
        file.remove(QLatin1StringView(key));
    const matchjson::MatchRead read = matchjson::ReadMatchJson(QJsonDocument(file).toJson().toStdString());
    EXPECT_EQ(read.problem, matchjson::ReadProblem::None) << read.where;
}

}  // namespace
}  // namespace matchjsontest
