/*
 * Turns a match session into a CourtState, writes that as compact JSON and reads such JSON back.
 * CourtStateOf takes the snapshot, WriteCourtState leaves out optional fields that have nothing to
 * say, and ReadCourtState gives an absent optional field its default, so the two directions mirror
 * each other. The step decides how much there is: at player entry all three pass over the details
 * of play. The small readers at the top return nothing for a wrong type or range, and one such
 * answer refuses the whole message.
 */
#include "tournament/court_state.h"

#include "engine/courts.h"
#include "match/incidents.h"
#include "match/match_session.h"
#include "match/past_match.h"
#include "match/team_shown.h"
#include "tournament/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

namespace tournament {

namespace {

constexpr QLatin1StringView Format{"sukoran-court-state"};

// Ties each step to its word in the message. The writer and the reader share the table, so the
// words cannot differ between them; a step missing here would be written without a word and then
// refused on reading.
struct StepName {
    match::MatchStep step;
    QLatin1StringView name;
};
constexpr StepName Steps[] = {{match::MatchStep::PlayerEntry, QLatin1StringView("playerEntry")},
                              {match::MatchStep::Toss, QLatin1StringView("toss")},
                              {match::MatchStep::RallyPlay, QLatin1StringView("rallyPlay")},
                              {match::MatchStep::BetweenGames, QLatin1StringView("betweenGames")},
                              {match::MatchStep::MatchOver, QLatin1StringView("matchOver")}};

// The padding gives 19 characters for a four-digit year, as in 2024-05-06T07:08:09, the one length
// timeOf accepts.
QString timeText(const engine::LocalDateTime& t)
{
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<engine::LocalDateTime> timeOf(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // The length test comes first, as the separators are looked up by index and the cuts below
    // rely on fixed places.
    if (text.size() != 19 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-') || text[10] != QLatin1Char('T')
        || text[13] != QLatin1Char(':') || text[16] != QLatin1Char(':'))
        return std::nullopt;
    bool ok[6] = {};
    const engine::LocalDateTime t{text.mid(0, 4).toInt(&ok[0]), text.mid(5, 2).toInt(&ok[1]), text.mid(8, 2).toInt(&ok[2]),
                                  text.mid(11, 2).toInt(&ok[3]), text.mid(14, 2).toInt(&ok[4]), text.mid(17, 2).toInt(&ok[5])};
    // toInt gives 0 for text that is no number, and 0 would pass as an hour, so the flags have to
    // be asked.
    for (const bool each : ok) {
        if (!each)
            return std::nullopt;
    }
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

std::optional<int> intOf(const QJsonValue& value, int min, int max)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range first: a cast of a number outside it would be undefined.
    if (number < min || number > max || number != static_cast<double>(static_cast<int>(number)))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<std::array<int, 2>> pairOf(const QJsonValue& value, int max)
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 2)
        return std::nullopt;
    const auto first = intOf(array[0], 0, max);
    const auto second = intOf(array[1], 0, max);
    if (!first || !second)
        return std::nullopt;
    return std::array<int, 2>{*first, *second};
}

// The ending a state names: only those that are not a match played to its end.
std::optional<QLatin1StringView> EndingName(match::Ending ending)
{
    switch (ending) {
    case match::Ending::Retired:
        return QLatin1StringView("retired");
    case match::Ending::Disqualified:
        return QLatin1StringView("disqualified");
    case match::Ending::Walkover:
        return QLatin1StringView("walkover");
    // A match that was won gives no name either, so CourtStateOf leaves its ending at None and
    // endedBy at 0.
    case match::Ending::None:
    case match::Ending::Won:
        break;
    }
    return std::nullopt;
}

}  // namespace

CourtState CourtStateOf(const match::MatchSession& session, std::optional<engine::LocalDateTime> now)
{
    CourtState state;
    const engine::MatchState& s = session.state();
    state.step = session.step();
    state.matchNumber = session.matchNumber();
    state.scoring = s.Scoring == engine::ScoringSystem::Points15 ? 15 : 21;
    state.oneGameMatch = s.OneGameMatch;
    state.pair1Left = s.Pair1OnLeft;
    // The fields below keep their defaults at player entry, such as game 0 and no server; the
    // writer omits them and the reader returns early too.
    if (state.step == match::MatchStep::PlayerEntry)
        return state;
    for (std::size_t p = 0; p < 4; ++p)
        state.players[p] = {session.players()[p].name, match::TeamShown(session.players()[p])};
    state.game = s.GameNo + 1;
    state.gamesWon = {s.GamesWonPair1, s.GamesWonPair2};
    // The clamp keeps the index within 0..59, so a CurrentRally of -1 takes the first record.
    const engine::RallyRecord& record = s.RallyLog[static_cast<std::size_t>(std::clamp(s.CurrentRally, 0, 59))];
    // The record keeps points by end, so the end where pair 1's first player stands in this rally
    // tells which points are pair 1's: 11 left and 7 right with pair 1 on the right gives {7, 11}.
    const bool pair1Left = engine::IsLeftEnd(record.Position[0]);
    if (state.step == match::MatchStep::RallyPlay) {
        state.score = pair1Left ? std::array<int, 2>{record.LeftScore, record.RightScore}
                                : std::array<int, 2>{record.RightScore, record.LeftScore};
        // The server is whoever stands at the serving position. When nobody does, server stays -1
        // and no receiver is looked for.
        for (std::uint8_t p = 0; p < 4; ++p) {
            if (record.Position[p] == record.ServerPosition)
                state.server = p;
        }
        if (state.server >= 0) {
            // The even court serves to the even court, the odd to the odd.
            const std::uint8_t receiving = engine::OppositeSide(record.ServerPosition);
            for (std::uint8_t p = 0; p < 4; ++p) {
                if (record.Position[p] == receiving)
                    state.receiver = p;
            }
        }
    }
    for (const std::string& game : session.summary().games) {
        if (game.empty())
            continue;
        const match::GameScore points = match::ScoreOfSummaryGame(game);
        state.games.push_back({points.pair1, points.pair2});
    }
    state.call = session.call();
    state.changeEnds = session.changeEndsShown();
    if (session.countdownRunning()) {
        // Rounds up, so the count reaches 0 only when the time has run out: 29001 ms gives 30, and
        // 1 ms still gives 1.
        state.countdownSeconds = static_cast<int>((s.IntervalRemainingMs + 999) / 1000);
        state.countdownCaption = s.IntervalCaption;
    }
    state.suspended = session.suspended();
    if (EndingName(session.ending())) {
        state.ending = session.ending();
        state.endedBy = session.endedByPair();
    }
    if (!session.history().empty())
        state.lastPress = session.history().back().time;
    // This needs the lastPress set just above. With 40 seconds left now and the press 20 seconds
    // ago, the state says 60. The clamp keeps a clock set back from shortening the count, and adds
    // an hour at most.
    if (state.countdownSeconds >= 0 && state.lastPress && now)
        state.countdownSeconds += static_cast<int>(std::clamp<std::int64_t>(match::SecondsBetween(*state.lastPress, *now), 0, 3600));
    return state;
}

QByteArray WriteCourtState(const CourtState& state)
{
    QJsonObject object;
    object.insert(QStringLiteral("format"), Format);
    object.insert(QStringLiteral("version"), CourtStateVersion);
    for (const StepName& step : Steps) {
        if (step.step == state.step)
            object.insert(QStringLiteral("step"), step.name);
    }
    object.insert(QStringLiteral("scoring"), state.scoring);
    object.insert(QStringLiteral("oneGameMatch"), state.oneGameMatch);
    object.insert(QStringLiteral("pair1End"), state.pair1Left ? QStringLiteral("left") : QStringLiteral("right"));
    if (!state.matchId.empty())
        PutText(object, QStringLiteral("matchId"), state.matchId);
    if (!state.matchNumber.empty())
        PutText(object, QStringLiteral("matchNumber"), state.matchNumber);
    if (state.step != match::MatchStep::PlayerEntry) {
        QJsonArray players;
        for (std::size_t p = 0; p < 4; ++p) {
            QJsonObject player;
            // Players count from 1 in the message and from 0 in the array; the reader checks this
            // number against the place in the list.
            player.insert(QStringLiteral("player"), static_cast<int>(p) + 1);
            player.insert(QStringLiteral("pair"), p < 2 ? 1 : 2);
            PutText(player, QStringLiteral("name"), state.players[p].name);
            PutText(player, QStringLiteral("team"), state.players[p].team);
            players.append(player);
        }
        object.insert(QStringLiteral("players"), players);
        object.insert(QStringLiteral("game"), state.game);
        object.insert(QStringLiteral("score"), QJsonArray{state.score[0], state.score[1]});
        object.insert(QStringLiteral("gamesWon"), QJsonArray{state.gamesWon[0], state.gamesWon[1]});
        QJsonArray games;
        for (const auto& game : state.games)
            games.append(QJsonArray{game[0], game[1]});
        object.insert(QStringLiteral("games"), games);
        // 0..3 goes out as 1..4; -1, for nobody, is left out and comes back as the field's
        // default.
        if (state.server >= 0)
            object.insert(QStringLiteral("server"), state.server + 1);
        if (state.receiver >= 0)
            object.insert(QStringLiteral("receiver"), state.receiver + 1);
        PutText(object, QStringLiteral("call"), state.call);
        object.insert(QStringLiteral("changeEnds"), state.changeEnds);
        if (state.countdownSeconds >= 0) {
            QJsonObject countdown;
            countdown.insert(QStringLiteral("secondsLeft"), state.countdownSeconds);
            PutText(countdown, QStringLiteral("caption"), state.countdownCaption);
            object.insert(QStringLiteral("countdown"), countdown);
        }
        if (state.suspended)
            object.insert(QStringLiteral("suspended"), true);
        if (const auto ending = EndingName(state.ending)) {
            object.insert(QStringLiteral("ending"), *ending);
            object.insert(QStringLiteral("endedBy"), state.endedBy);
        }
    }
    if (state.lastPress)
        object.insert(QStringLiteral("lastPress"), timeText(*state.lastPress));
    // std::int64_t is long on some platforms where qint64 is long long; the cast picks
    // QJsonValue's 64-bit constructor without ambiguity.
    object.insert(QStringLiteral("journalBytes"), static_cast<qint64>(state.journalBytes));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Stops at the first thing that does not fit and never returns a half-filled state. Keys it does
// not know are passed over.
std::optional<CourtState> ReadCourtState(QByteArrayView bytes)
{
    if (bytes.size() > CourtStateCap)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    if (o.value(QStringLiteral("format")).toString() != Format)
        return std::nullopt;
    const auto version = intOf(o.value(QStringLiteral("version")), 1, CourtStateVersion);
    if (!version)
        return std::nullopt;
    CourtState state;
    // The step starts as PlayerEntry, so without this flag an unknown word would pass for player
    // entry.
    bool known = false;
    const QString step = o.value(QStringLiteral("step")).toString();
    for (const StepName& each : Steps) {
        if (each.name == step) {
            state.step = each.step;
            known = true;
        }
    }
    // The range still lets 16 to 20 through; the test below narrows it to 15 or 21.
    const auto scoring = intOf(o.value(QStringLiteral("scoring")), 15, 21);
    const QJsonValue oneGame = o.value(QStringLiteral("oneGameMatch"));
    const QString end = o.value(QStringLiteral("pair1End")).toString();
    const auto journalBytes = o.value(QStringLiteral("journalBytes"));
    // toString gives an empty text for a missing key, which is neither left nor right. The limit
    // of 1e15 lies below 2^53, so a double holds each whole byte count up to it exactly.
    if (!known || !scoring || (*scoring != 15 && *scoring != 21) || !oneGame.isBool()
        || (end != QLatin1String("left") && end != QLatin1String("right")) || !journalBytes.isDouble()
        || journalBytes.toDouble() < 0 || journalBytes.toDouble() > 1e15)
        return std::nullopt;
    state.scoring = *scoring;
    state.oneGameMatch = oneGame.toBool();
    state.pair1Left = end == QLatin1String("left");
    state.journalBytes = static_cast<std::int64_t>(journalBytes.toDouble());
    // Missing is allowed and leaves the id empty; present but unreadable refuses the message.
    // matchNumber and lastPress follow the same rule.
    if (o.contains(QStringLiteral("matchId"))) {
        const auto id = TextOf(o, QStringLiteral("matchId"));
        if (!id)
            return std::nullopt;
        state.matchId = *id;
    }
    if (o.contains(QStringLiteral("matchNumber"))) {
        const auto number = TextOf(o, QStringLiteral("matchNumber"));
        if (!number)
            return std::nullopt;
        state.matchNumber = *number;
    }
    if (o.contains(QStringLiteral("lastPress"))) {
        state.lastPress = timeOf(o.value(QStringLiteral("lastPress")));
        if (!state.lastPress)
            return std::nullopt;
    }
    if (state.step == match::MatchStep::PlayerEntry)
        return state;

    const QJsonArray players = o.value(QStringLiteral("players")).toArray();
    if (players.size() != 4)
        return std::nullopt;
    for (qsizetype p = 0; p < 4; ++p) {
        const QJsonObject player = players[p].toObject();
        const auto name = TextOf(player, QStringLiteral("name"));
        const auto team = TextOf(player, QStringLiteral("team"));
        // An empty optional differs from any number, so this one comparison refuses a missing
        // player number as well as players out of order.
        if (!name || !team || intOf(player.value(QStringLiteral("player")), 1, 4) != p + 1)
            return std::nullopt;
        state.players[static_cast<std::size_t>(p)] = {*name, *team};
    }
    const auto game = intOf(o.value(QStringLiteral("game")), 1, 3);
    const auto score = pairOf(o.value(QStringLiteral("score")), 99);
    const auto gamesWon = pairOf(o.value(QStringLiteral("gamesWon")), 2);
    const auto call = TextOf(o, QStringLiteral("call"));
    const QJsonValue changeEnds = o.value(QStringLiteral("changeEnds"));
    const QJsonArray games = o.value(QStringLiteral("games")).toArray();
    // toArray turns a missing list into an empty one, which is a valid value before the first game
    // ends, so the type is asked for separately.
    if (!game || !score || !gamesWon || !call || !changeEnds.isBool() || !o.value(QStringLiteral("games")).isArray()
        || games.size() > 3)
        return std::nullopt;
    state.game = *game;
    state.score = *score;
    state.gamesWon = *gamesWon;
    state.call = *call;
    state.changeEnds = changeEnds.toBool();
    for (const QJsonValue& each : games) {
        const auto points = pairOf(each, 99);
        if (!points)
            return std::nullopt;
        state.games.push_back(*points);
    }
    // Pairs each key with the field it fills so that both share one check; 1..4 becomes 0..3, and
    // an absent key leaves -1.
    for (const auto& [key, player] : {std::pair{QStringLiteral("server"), &state.server},
                                      std::pair{QStringLiteral("receiver"), &state.receiver}}) {
        if (!o.contains(key))
            continue;
        const auto value = intOf(o.value(key), 1, 4);
        if (!value)
            return std::nullopt;
        *player = *value - 1;
    }
    if (o.contains(QStringLiteral("countdown"))) {
        const QJsonObject countdown = o.value(QStringLiteral("countdown")).toObject();
        const auto seconds = intOf(countdown.value(QStringLiteral("secondsLeft")), 0, 24 * 3600);
        const auto caption = TextOf(countdown, QStringLiteral("caption"));
        if (!seconds || !caption)
            return std::nullopt;
        state.countdownSeconds = *seconds;
        state.countdownCaption = *caption;
    }
    // Written only when true, so any other value, false included, is refused.
    if (o.contains(QStringLiteral("suspended"))) {
        if (o.value(QStringLiteral("suspended")) != QJsonValue(true))
            return std::nullopt;
        state.suspended = true;
    }
    // Either key alone starts the check, and then both have to read and the step has to be
    // matchOver. The word "won" is refused, since the loop tries just the three endings that have
    // names.
    if (o.contains(QStringLiteral("ending")) || o.contains(QStringLiteral("endedBy"))) {
        const QString name = o.value(QStringLiteral("ending")).toString();
        const auto pair = intOf(o.value(QStringLiteral("endedBy")), 1, 2);
        bool named = false;
        for (const match::Ending ending : {match::Ending::Retired, match::Ending::Disqualified, match::Ending::Walkover}) {
            if (EndingName(ending) == name) {
                state.ending = ending;
                named = true;
            }
        }
        if (!named || !pair || state.step != match::MatchStep::MatchOver)
            return std::nullopt;
        state.endedBy = *pair;
    }
    return state;
}

}  // namespace tournament
