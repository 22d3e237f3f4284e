// A match file is read strictly: anything that is not this format as this program writes it,
// or that states a result the presses do not give, is refused with the place that is wrong.

#include "matchjson/match_json.h"

#include "umpire.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <ostream>

namespace matchjsontest {
namespace {

// A one-game match won 21-0 by pair 1: presses 0 toss, 1 intervals, 2 server, 3 receiver,
// 4 love all, 5..25 the rallies, 26 the match's end.
QJsonObject FinishedMatch()
{
    Umpire u;
    // The second argument makes it a one-game match, so the 21st point ends the match as well as
    // the game.
    u.Toss(FourPlayers, true);
    u.LoveAllPlay();
    u.Play(std::string(11, 'L') + std::string(10, 'R'));  // the ends change at 11
    return QJsonDocument::fromJson(QByteArray::fromStdString(*matchjson::WriteMatchJson(u.entries))).object();
}

// Sets the value at a path of object keys and array indexes.
void Set(QJsonObject& root, const QStringList& path, const QJsonValue& value)
{
    // Qt's JSON containers are values, so a nested one cannot be changed in place. Each level
    // copies its container, puts the changed child into the copy and hands it back to the level
    // above. For {"presses", "6", "side"} that is the root object, the array, its element 6 and
    // that element's key. It is a std::function so that the lambda can call itself by name.
    std::function<QJsonValue(const QJsonValue&, qsizetype)> set = [&](const QJsonValue& at, qsizetype i) -> QJsonValue {
        if (i == path.size())
            return value;
        bool isIndex = false;
        // A path element that reads as a whole number is taken as an array index, so an object key
        // made of digits cannot be reached.
        const int index = path[i].toInt(&isIndex);
        if (isIndex) {
            QJsonArray array = at.toArray();
            // The index must already exist: operator[] does not lengthen the array. To add an
            // element, a case edits the array through Changed().
            array[index] = set(array[index], i + 1);
            return array;
        }
        QJsonObject object = at.toObject();
        // An undefined value means that the key is left out: With({"version"},
        // QJsonValue::Undefined) gives a file without a version.
        if (i + 1 == path.size() && value.isUndefined())
            object.remove(path[i]);
        else
            object.insert(path[i], set(object.value(path[i]), i + 1));
        return object;
    };
    root = set(root, 0).toObject();
}

QJsonObject Press(const char* json) { return QJsonDocument::fromJson(json).object(); }

// One damaged file and the answer expected for it. The file is a function, so it is built when its
// test runs and not when the cases are registered. The place is written as a path such as
// presses[6].side, or as a byte offset when the text could not be taken as a JSON object.
struct Case {
    const char* name;
    std::function<std::string()> file;
    matchjson::ReadProblem problem;
    const char* where;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Case. A
// failing case is then shown by its name and not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The finished match with one change.
std::function<std::string()> Changed(std::function<void(QJsonObject&)> change)
{
    // Captured by value, because the returned function outlives this call. Each run starts from a
    // new finished match, so no case sees another's change.
    return [change] {
        QJsonObject file = FinishedMatch();
        change(file);
        return QJsonDocument(file).toJson().toStdString();
    };
}

std::function<std::string()> With(const QStringList& path, const QJsonValue& value)
{
    // Only the value at the path changes and the rest still agrees with the presses. Press 10 is
    // the sixth rally, at 6-0, so a stated score of 9-9 first differs at score[0].
    return Changed([path, value](QJsonObject& file) { Set(file, path, value); });
}

std::function<std::string()> Bytes(const char* bytes)
{
    // Takes the text as it is, for input that a QJsonDocument would not write, such as a file cut
    // short.
    return [bytes] { return std::string(bytes); };
}

using P = matchjson::ReadProblem;

// Holds nothing and only gives the cases their suite. It hides the enum of the same name, which is
// why that one is written match::Refusal below.
class Refusal : public ::testing::TestWithParam<Case> {};

TEST_P(Refusal, NamesWhatIsWrongAndGivesNoMatch)
{
    const matchjson::MatchRead read = matchjson::ReadMatchJson(GetParam().file());
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_EQ(read.where, GetParam().where);
    // A refused file must not hand over the presses that were read before the wrong place.
    EXPECT_TRUE(read.entries.empty());
}

// The unfinished text is 28 bytes long, so its error lies at its very end, while "[]" is sound
// JSON but no object and is refused at byte 0. A field of the wrong form is named itself; a value
// of the right form that cannot be, such as 30 February or item 1000000, names only its press.
INSTANTIATE_TEST_SUITE_P(
    Files, Refusal,
    ::testing::Values(
        Case{"BadJson", Bytes("{\"format\": \"sukoran-match\", "), P::NotJson, "at byte 28"},
        Case{"AnArray", Bytes("[]"), P::NotJson, "at byte 0"},
        Case{"Nothing", Bytes(""), P::NotJson, "at byte 0"},
        Case{"AnotherFormat", With({"format"}, QStringLiteral("other")), P::NotAMatch, "format"},
        Case{"ANewerVersion", With({"version"}, 4), P::NewerVersion, "version"},
        Case{"AVersionAsText", With({"version"}, QStringLiteral("1")), P::BadField, "version"},
        Case{"NoVersion", With({"version"}, QJsonValue::Undefined), P::BadField, "version"},
        Case{"NoPresses", With({"presses"}, QJsonArray{}), P::BadField, "presses"},
        Case{"APressMissingItsSide", With({"presses", "6", "side"}, QJsonValue::Undefined), P::BadField,
             "presses[6].side"},
        Case{"ASideOfTheWrongType", With({"presses", "6", "side"}, 1), P::BadField, "presses[6].side"},
        Case{"APressNotAnObject", With({"presses", "6"}, QStringLiteral("rally")), P::BadField, "presses[6]"},
        Case{"AnUnknownPress", With({"presses", "6", "press"}, QStringLiteral("smash")), P::BadField,
             "presses[6].press"},
        Case{"ATimeWithoutItsT", With({"presses", "0", "time"}, QStringLiteral("2026-12-14 09:05:00")), P::BadField,
             "presses[0].time"},
        Case{"ADayThatDoesNotExist", With({"presses", "3", "time"}, QStringLiteral("2026-02-30T09:05:00")),
             P::BadField, "presses[3]"},
        Case{"APlayerBeyondFour", With({"presses", "2", "player"}, 5), P::BadField, "presses[2].player"},
        Case{"APlayerNotWhole", With({"presses", "2", "player"}, 1.5), P::BadField, "presses[2].player"},
        Case{"AnItemBeyondTheJournalsRange", With({"presses", "0", "players", "0", "item"}, 1000000), P::BadField,
             "presses[0]"},
        Case{"HexThatIsNotHex", With({"presses", "0", "players", "0", "nameHex"}, QStringLiteral("4g")),
             P::BadField, "presses[0].players[0].nameHex"},
        Case{"ANameCp932CannotHold", With({"presses", "0", "players", "0", "name"}, QStringLiteral("\U0001F600")),
             P::BadField, "presses[0].players[0].name"},
        Case{"ARallyAfterTheEnd",
             Changed([](QJsonObject& file) {
                 QJsonArray presses = file.value(QStringLiteral("presses")).toArray();
                 // The finished match has presses 0 to 26, so this one is number 27. Its score is
                 // the one a further point would give: what is refused is the press, not its
                 // score.
                 presses.append(Press(R"({"time": "2026-12-14T09:06:00", "press": "rally", "side": "left",
                                          "game": 1, "score": [22, 0]})"));
                 file.insert(QStringLiteral("presses"), presses);
             }),
             P::Refused, "presses[27]"},
        Case{"NoTossFirst",
             Changed([](QJsonObject& file) {
                 QJsonArray presses = file.value(QStringLiteral("presses")).toArray();
                 // The intervals press moves up to index 0, and the refusal falls there because no
                 // toss came before it.
                 presses.removeFirst();
                 file.insert(QStringLiteral("presses"), presses);
             }),
             P::Refused, "presses[0]"},
        Case{"ARallysScore", With({"presses", "10", "score"}, QJsonArray{9, 9}), P::Disagrees, "presses[10].score[0]"},
        Case{"ARallysGame", With({"presses", "10", "game"}, 2), P::Disagrees, "presses[10].game"},
        Case{"AGamesWinner", With({"games", "0", "winner"}, 2), P::Disagrees, "games[0].winner"},
        Case{"AGamesScore", With({"games", "0", "score"}, QJsonArray{21, 0, 0}), P::Disagrees, "games[0].score"},
        Case{"AGameTooMany",
             Changed([](QJsonObject& file) {
                 // The presses give one game, so a second entry, even an exact copy, makes the
                 // list as a whole disagree.
                 QJsonArray games = file.value(QStringLiteral("games")).toArray();
                 games.append(games[0]);
                 file.insert(QStringLiteral("games"), games);
             }),
             P::Disagrees, "games"},
        Case{"TheMatchsEnd", With({"end"}, QStringLiteral("2026-12-14T09:05:01")), P::Disagrees, "end"},
        Case{"TheStatus", With({"status"}, QStringLiteral("abandoned")), P::Disagrees, "status"},
        Case{"APlayersNameBesideTheToss", With({"players", "0", "name"}, QStringLiteral("X")), P::Disagrees,
             "players[0].name"},
        Case{"TheFirstServer", With({"toss", "firstServer"}, 2), P::Disagrees, "toss.firstServer"},
        Case{"HexForTextThatNeedsNone", With({"presses", "0", "players", "0", "nameHex"}, QStringLiteral("41")),
             P::Disagrees, "presses[0].players[0].nameHex"},
        Case{"AFieldMore", With({"presses", "6", "note"}, QStringLiteral("x")), P::Disagrees, "presses[6].note"}));

TEST(RefusalOfPresses, SaysWhyThePressCouldNotBePartOfTheMatch)
{
    QJsonObject file = FinishedMatch();
    // The file counts players from 1, so 2 is the partner of player 1, who serves. The number is
    // within 1 to 4 and passes as a field; only the replay of the presses turns it down, and so
    // the reason comes from the match.
    Set(file, {"presses", "3", "player"}, 2);  // the receiver from the server's own pair
    const matchjson::MatchRead read = matchjson::ReadMatchJson(QJsonDocument(file).toJson().toStdString());
    EXPECT_EQ(read.problem, P::Refused);
    EXPECT_EQ(read.where, "presses[3]");
    EXPECT_EQ(read.refusal, match::Refusal::WrongPlayer);
}

TEST(RefusalOfPresses, TheUnchangedFileReads)
{
    // The cases above differ from this file in one place only.
    const matchjson::MatchRead read = matchjson::ReadMatchJson(QJsonDocument(FinishedMatch()).toJson().toStdString());
    EXPECT_EQ(read.problem, P::None) << read.where;
    // Five presses up to love all, 21 rallies and the match's end make 27.
    EXPECT_EQ(read.entries.size(), 27u);
}

}  // namespace
}  // namespace matchjsontest
