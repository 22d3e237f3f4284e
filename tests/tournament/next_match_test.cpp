// The desk's next match for a court, written and read back exactly; anything else is none.

#include "tournament/next_match.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using tournament::NextMatch;

NextMatch Doubles()
{
    NextMatch next;
    next.number = "12";
    next.event = "\x92\x6A\x8E\x71\x83\x5F\x83\x75\x83\x8B\x83\x58";  // 男子ダブルス
    // One player has an empty team, which must read back as such, and another's name is the lone
    // byte 80, so the round trip also covers a byte outside ASCII.
    next.players = {tournament::NextPlayer{"\x8E\x52\x93\x63", "\x93\x8C\x8B\x9E"}, {"B", "T1"}, {"C", ""}, {"\x80", "T2"}};
    return next;
}

TEST(NextMatch, ReadsBackAsWrittenInDoublesAndSingles)
{
    NextMatch singles;
    singles.number = "WS-3";
    singles.singles = true;
    // Singles uses slots 0 and 2, one for each side. Slots 1 and 3 stay empty because the writer
    // skips them and the reader leaves them at their defaults, so the comparison holds.
    singles.players[0] = {"A", "T"};
    singles.players[2] = {"C", ""};
    for (const NextMatch& next : {Doubles(), singles}) {
        SCOPED_TRACE(next.number);
        const QByteArray bytes = tournament::WriteNextMatch(next);
        EXPECT_EQ(tournament::ReadNextMatch(bytes), next) << bytes.toStdString();
    }
}

TEST(NextMatch, AnythingElseIsNone)
{
    const QByteArray good = tournament::WriteNextMatch(Doubles());
    // Parses the good message afresh for each call, so edits do not add up and a case breaks just
    // the rule it names.
    const auto edited = [&](const std::function<void(QJsonObject&)>& edit) {
        QJsonObject o = QJsonDocument::fromJson(good).object();
        edit(o);
        return QJsonDocument(o).toJson();
    };
    // The last case pads a good message with blanks, which JSON allows at its end, so the size cap
    // alone refuses it.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", "{not json"},
        {"a court's state", R"({"format":"sukoran-court-state","version":1})"},
        {"a newer version", edited([](QJsonObject& o) { o.insert(QStringLiteral("version"), 2); })},
        {"no number", edited([](QJsonObject& o) { o.insert(QStringLiteral("number"), QString()); })},
        {"an unknown discipline", edited([](QJsonObject& o) { o.insert(QStringLiteral("discipline"), QStringLiteral("mixed")); })},
        {"three players", edited([](QJsonObject& o) {
             // toArray gives a copy, so the changed array has to be put back into the object.
             QJsonArray players = o.value(QStringLiteral("players")).toArray();
             players.removeLast();
             o.insert(QStringLiteral("players"), players);
         })},
        {"three on one side", edited([](QJsonObject& o) {
             QJsonArray players = o.value(QStringLiteral("players")).toArray();
             // Moving the fourth player to side 1 keeps the count at four, so the refusal has to
             // come from the limit per side.
             QJsonObject last = players.last().toObject();
             last.insert(QStringLiteral("side"), 1);
             players.replace(3, last);
             o.insert(QStringLiteral("players"), players);
         })},
        {"a player without a name", edited([](QJsonObject& o) {
             QJsonArray players = o.value(QStringLiteral("players")).toArray();
             QJsonObject first = players.first().toObject();
             first.insert(QStringLiteral("name"), QString());
             // A hex form would win over the emptied text in TextOf, so it goes too.
             first.remove(QStringLiteral("nameHex"));
             players.replace(0, first);
             o.insert(QStringLiteral("players"), players);
         })},
        {"too large", good + QByteArray(tournament::NextMatchCap, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(tournament::ReadNextMatch(c.bytes).has_value());
    }
}

}  // namespace
