/*
 * Writes the desk's next match as compact JSON and reads it back, refusing the whole message at
 * the first misfit. Players sit in four slots, 0 and 1 for side 1, 2 and 3 for side 2; the message
 * gives just the side, and the reader fills each side's slots in the order the players come.
 */
#include "tournament/next_match.h"

#include "tournament/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tournament {

namespace {

constexpr QLatin1StringView Format{"sukoran-next-match"};

}  // namespace

QByteArray WriteNextMatch(const NextMatch& next)
{
    QJsonObject object;
    object.insert(QStringLiteral("format"), Format);
    object.insert(QStringLiteral("version"), NextMatchVersion);
    PutText(object, QStringLiteral("number"), next.number);
    PutText(object, QStringLiteral("event"), next.event);
    object.insert(QStringLiteral("discipline"), next.singles ? QStringLiteral("singles") : QStringLiteral("doubles"));
    QJsonArray players;
    for (std::size_t p = 0; p < 4; ++p) {
        // Slots 1 and 3 are the partners, which singles leaves out.
        if (next.singles && (p == 1 || p == 3))
            continue;
        QJsonObject player;
        player.insert(QStringLiteral("side"), p < 2 ? 1 : 2);
        PutText(player, QStringLiteral("name"), next.players[p].name);
        PutText(player, QStringLiteral("team"), next.players[p].team);
        players.append(player);
    }
    object.insert(QStringLiteral("players"), players);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<NextMatch> ReadNextMatch(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() > NextMatchCap)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    const QJsonValue version = o.value(QStringLiteral("version"));
    // The tests run in order, so the cast sees a number already within range; it is there to
    // refuse a version like 1.5.
    if (o.value(QStringLiteral("format")).toString() != Format || !version.isDouble() || version.toDouble() < 1
        || version.toDouble() > NextMatchVersion || version.toDouble() != static_cast<int>(version.toDouble()))
        return std::nullopt;
    NextMatch next;
    const auto number = TextOf(o, QStringLiteral("number"));
    const auto event = TextOf(o, QStringLiteral("event"));
    const QString discipline = o.value(QStringLiteral("discipline")).toString();
    // The number needs some text, while the event may be empty.
    if (!number || number->empty() || !event
        || (discipline != QLatin1String("singles") && discipline != QLatin1String("doubles")))
        return std::nullopt;
    next.number = *number;
    next.event = *event;
    next.singles = discipline == QLatin1String("singles");
    const QJsonArray players = o.value(QStringLiteral("players")).toArray();
    if (players.size() != (next.singles ? 2 : 4))
        return std::nullopt;
    std::array<int, 2> perSide{0, 0};
    for (const QJsonValue& each : players) {
        const QJsonObject player = each.toObject();
        const QJsonValue side = player.value(QStringLiteral("side"));
        const auto name = TextOf(player, QStringLiteral("name"));
        const auto team = TextOf(player, QStringLiteral("team"));
        if (!side.isDouble() || (side.toDouble() != 1 && side.toDouble() != 2) || !name || name->empty() || !team)
            return std::nullopt;
        const std::size_t s = side.toDouble() == 1 ? 0 : 1;
        // With the total already fixed, a limit per side leaves each side exactly full: three on
        // one side fails here at the third.
        if (perSide[s] >= (next.singles ? 1 : 2))
            return std::nullopt;
        // The count rises after its use: side 2's second player has s = 1 and a count of 1, so
        // goes to slot 2 * 1 + 1 = 3. In singles the two land in 0 and 2.
        next.players[2 * s + static_cast<std::size_t>(perSide[s]++)] = {*name, *team};
    }
    return next;
}

}  // namespace tournament
