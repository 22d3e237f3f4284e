// A singles match in the match file: version 3, its discipline and its two players, read back
// as the same match; the reader takes every version up to it.

#include "matchjson/match_json.h"
#include "umpire.h"

#include "data_dir.h"
#include "match_without_record.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

namespace matchjsontest {
namespace {

// Player 2 serves game 1 to player 0; each wins a game, then player 0 leads game 3.
Umpire SinglesMatch()
{
    // Player 2 stands at the right end in game 1 and the players change ends between games, so two
    // runs of 'R' give each of them one game.
    Umpire u;
    // Toss fills all four player slots whatever the discipline; in singles just 0 and 2 play, the
    // first of each pair.
    u.Toss(FourPlayers, false, engine::ScoringSystem::Points15, 2, 0, engine::Discipline::Singles);
    u.LoveAllPlay();
    u.Play(std::string(15, 'R'));
    u.LoveAllPlay();
    u.Play(std::string(15, 'R'));
    u.LoveAllPlay();
    // Two rallies go to the left end and one to the right, which 'U' takes back, so game 3 stands
    // at 2-0 and the journal covers an undo as well.
    u.Play("LLRU");
    // The press sink set in Umpire's constructor holds that object's address, so the tests only
    // read the returned match and press nothing more on it.
    return u;
}

// Bytes that are not valid JSON give an empty object, whose lookups yield 0 or empty values, so a
// broken file shows up as failed expectations.
QJsonObject Parsed(const std::string& bytes) { return QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object(); }

// This is Qt's own layout with sorted keys, not necessarily the writer's bytes. A changed file
// that must still read, such as doubles stated as version 3, relies on the reader going by content
// and not by layout.
std::string Bytes(const QJsonObject& file) { return QJsonDocument(file).toJson().toStdString(); }

TEST(SinglesFile, NamesTheDisciplineAndItsTwoPlayersAndReadsBackAsTheSameMatch)
{
    const Umpire u = SinglesMatch();
    // GameNo counts from 0, so 2 is the third game; this stops the test early if the helper did
    // not play as far as it should.
    ASSERT_EQ(u.session.state().GameNo, 2);
    const std::optional<std::string> written = matchjson::WriteMatchJson(u.entries);
    ASSERT_TRUE(written);
    const QJsonObject file = Parsed(*written);
    EXPECT_EQ(file.value(QStringLiteral("version")).toInt(), matchjson::SinglesVersion);
    EXPECT_EQ(file.value(QStringLiteral("discipline")).toString(), QStringLiteral("singles"));
    const QJsonArray players = file.value(QStringLiteral("players")).toArray();
    ASSERT_EQ(players.size(), 2);
    // The file numbers players from 1 and keeps their places in the doubles order: indexes 0 and 2
    // become 1 and 3, not 1 and 2.
    EXPECT_EQ(players[0].toObject().value(QStringLiteral("player")).toInt(), 1);
    EXPECT_EQ(players[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("A"));
    EXPECT_EQ(players[1].toObject().value(QStringLiteral("player")).toInt(), 3);
    EXPECT_EQ(players[1].toObject().value(QStringLiteral("pair")).toInt(), 2);
    EXPECT_EQ(players[1].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("C"));
    const QJsonObject toss = file.value(QStringLiteral("toss")).toObject();
    // Index 2 serves to index 0, so the file says 3 and 1.
    EXPECT_EQ(toss.value(QStringLiteral("firstServer")).toInt(), 3);
    EXPECT_EQ(toss.value(QStringLiteral("firstReceiver")).toInt(), 1);
    // The toss is the first press and states the discipline and players a second time; the reader
    // checks the two statements against each other.
    const QJsonObject tossPress = file.value(QStringLiteral("presses")).toArray()[0].toObject();
    EXPECT_EQ(tossPress.value(QStringLiteral("discipline")).toString(), QStringLiteral("singles"));
    EXPECT_EQ(tossPress.value(QStringLiteral("players")).toArray().size(), 2);

    // Equal entries alone would not show that the session was rebuilt, so the state and the score
    // sheet are compared too.
    const matchjson::MatchRead read = matchjson::ReadMatchJson(*written);
    ASSERT_EQ(read.problem, matchjson::ReadProblem::None) << read.where;
    EXPECT_TRUE(read.entries == u.entries);
    EXPECT_TRUE(read.session.state() == u.session.state());
    EXPECT_TRUE(read.session.sheet() == u.session.sheet());
    // Both sides are optionals and `written` holds a value, so a second write that fails counts as
    // a difference.
    EXPECT_EQ(matchjson::WriteMatchJson(read.entries), written);
}

TEST(SinglesFile, TheReaderTakesEveryVersionUpToSinglesAndNoLater)
{
    const std::optional<std::string> singles = matchjson::WriteMatchJson(SinglesMatch().entries);
    ASSERT_TRUE(singles);
    const WrittenMatch doubles = MatchWithoutRecord();  // version 1, as the program wrote it before
    // The shuttle change is the one press here beyond an ordinary doubles start, and the file then
    // comes out as version 2. Umpire has no method for it, but the press still reaches `entries`
    // through the session's sink.
    Umpire recorded;
    recorded.Toss(FourPlayers);
    recorded.LoveAllPlay();
    recorded.session.changeShuttle(recorded.clock);
    const std::optional<std::string> version2 = matchjson::WriteMatchJson(recorded.entries);
    ASSERT_TRUE(version2);
    ASSERT_EQ(Parsed(*version2).value(QStringLiteral("version")).toInt(), 2);
    // Only the stated number is replaced; the contents stay those of the version that was written,
    // which is what lets a file contradict its own version.
    const auto withVersion = [](const std::string& bytes, int version) {
        QJsonObject file = Parsed(bytes);
        file.insert(QStringLiteral("version"), version);
        return Bytes(file);
    };

    struct Case {
        const char* what;
        std::string bytes;
        matchjson::ReadProblem problem;
        std::string where;
    };
    // A file may state a higher version than its contents need, up to 3, but not a lower one:
    // doubles as 3 reads, singles as 2 disagrees. Version 4 is refused as newer although its
    // contents are plain singles.
    const Case cases[] = {
        {"a doubles match of version 1", doubles.matchFile, matchjson::ReadProblem::None, ""},
        {"the official record, version 2", *version2, matchjson::ReadProblem::None, ""},
        {"singles, version 3", *singles, matchjson::ReadProblem::None, ""},
        {"a doubles match stated as version 3", withVersion(*version2, 3), matchjson::ReadProblem::None, ""},
        {"singles stated as version 2", withVersion(*singles, 2), matchjson::ReadProblem::Disagrees, "version"},
        {"version 4", withVersion(*singles, 4), matchjson::ReadProblem::NewerVersion, "version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const matchjson::MatchRead read = matchjson::ReadMatchJson(c.bytes);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.where, c.where);
        // Entries come back exactly when there is no problem, so a refused file leaves no partial
        // match behind.
        EXPECT_EQ(read.entries.empty(), c.problem != matchjson::ReadProblem::None);
    }
}

TEST(SinglesFile, ATossWhosePlayersDoNotFitItsDisciplineIsRefused)
{
    const QJsonObject file = Parsed(*matchjson::WriteMatchJson(SinglesMatch().entries));
    // JSON values are copies, so the edited toss has to be put back into the array and the array
    // into the file. The change also gets the whole file, but an edit of its "presses" there would
    // be overwritten by that last insert.
    const auto changed = [&](const std::function<void(QJsonObject& file, QJsonObject& toss)>& change) {
        QJsonObject copy = file;
        QJsonArray presses = copy.value(QStringLiteral("presses")).toArray();
        QJsonObject toss = presses[0].toObject();
        change(copy, toss);
        presses[0] = toss;
        copy.insert(QStringLiteral("presses"), presses);
        return Bytes(copy);
    };
    // The two players as the toss itself writes them, reused so that each entry stays well formed
    // and only their number is wrong.
    const QJsonArray two = file.value(QStringLiteral("presses")).toArray()[0].toObject().value(QStringLiteral("players")).toArray();
    struct Case {
        const char* what;
        std::string bytes;
        matchjson::ReadProblem problem;
        std::string where;
    };
    // BadField is expected when the toss is wrong in itself, Disagrees when the toss is sound but
    // the rest of the file contradicts it. Without a "discipline" the toss is read as doubles, so
    // its two players become the bad field.
    const Case cases[] = {
        {"four players in a singles toss",
         changed([&](QJsonObject&, QJsonObject& toss) {
             toss.insert(QStringLiteral("players"), QJsonArray{two[0], two[0], two[1], two[1]});
         }),
         matchjson::ReadProblem::BadField, "presses[0].players"},
        {"another discipline",
         changed([](QJsonObject&, QJsonObject& toss) { toss.insert(QStringLiteral("discipline"), QStringLiteral("doubles")); }),
         matchjson::ReadProblem::BadField, "presses[0].discipline"},
        {"a doubles toss of two players",
         changed([](QJsonObject&, QJsonObject& toss) { toss.remove(QStringLiteral("discipline")); }),
         matchjson::ReadProblem::BadField, "presses[0].players"},
        {"the match's players as four",
         changed([&](QJsonObject& whole, QJsonObject&) {
             // The match's list grows from two players to four while the toss keeps two, so the
             // fault is reported at "players" and not at a press.
             QJsonArray players = whole.value(QStringLiteral("players")).toArray();
             players.append(players[0]);
             players.append(players[1]);
             whole.insert(QStringLiteral("players"), players);
         }),
         matchjson::ReadProblem::Disagrees, "players"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const matchjson::MatchRead read = matchjson::ReadMatchJson(c.bytes);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.where, c.where);
        EXPECT_TRUE(read.entries.empty());
    }
}

}  // namespace
}  // namespace matchjsontest
