/*
 * Turns the official record into JSON and its presses back into values. On writing, VersionFor
 * settles the file's version, PutRecordPress fills the object of one press from the press and its
 * replay outcome, and PutRecord adds what concerns the match as a whole, taken from the replayed
 * session. RecordPressOf goes the other way for a single press. Both directions share the name
 * tables and the shift between 0-based players in memory and 1-based ones in the file, so a change
 * to one side needs the same change on the other.
 */
#include "matchjson/record_json.h"

#include <QJsonArray>

#include <array>
#include <variant>

namespace matchjson {

namespace {

// A name's position is the numeric value of its IncidentKind: writing indexes with the cast
// enumerator and reading casts the found index back. Reordering the names changes the meaning of
// existing files, and a new enumerator needs its name at the matching position, as the indexing is
// not bounds-checked.
constexpr std::array<QLatin1StringView, 8> KindNames{
    QLatin1StringView("W"), QLatin1StringView("F"), QLatin1StringView("D"), QLatin1StringView("R"),
    QLatin1StringView("I"), QLatin1StringView("S"), QLatin1StringView("C"), QLatin1StringView("O")};
// Indexed by the value of TossOption in the same two-way manner as KindNames.
constexpr std::array<QLatin1StringView, 3> OptionNames{QLatin1StringView("serve"), QLatin1StringView("receive"),
                                                      QLatin1StringView("end")};
// Kept out of KindNames because a retirement is no IncidentKind. It appears in the incidents list,
// while RecordPressOf rejects it as the kind of an incident press.
constexpr QLatin1StringView RetireKind{"retire"};

QJsonArray scoreArray(const Score& score) { return {score.pair1, score.pair2}; }

// Players are 1..4 in the file, as the umpire counts them.
int filePlayer(int player) { return player + 1; }

// The comparison is exact and case-sensitive. The result is the enumerator's value, or -1 for an
// unknown name, which callers must test before casting.
template <std::size_t N>
int indexOf(const std::array<QLatin1StringView, N>& names, const QString& text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i])
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

bool IsRecordPress(const journal::Press& press)
{
    // Keep this list equal to IsRecordPressType in the header. A type missing here would let
    // VersionFor label a file holding such a press as version 1.
    return std::holds_alternative<journal::Incident>(press) || std::holds_alternative<journal::Retire>(press)
        || std::holds_alternative<journal::Walkover>(press) || std::holds_alternative<journal::Resume>(press)
        || std::holds_alternative<journal::Shuttle>(press) || std::holds_alternative<journal::TossChoice>(press)
        || std::holds_alternative<journal::StrikeIncident>(press);
}

int VersionFor(const std::vector<journal::Entry>& entries, const MatchRecord& record)
{
    // An abandon is not among the record presses, so the loop below would not notice it; the
    // replay's status tells it instead.
    if (record.status == MatchStatus::Abandoned)
        return RecordVersion;
    for (const journal::Entry& entry : entries) {
        if (IsRecordPress(entry.press))
            return RecordVersion;
    }
    return 1;
}

void PutRecordPress(QJsonObject& object, const journal::Press& press, const PressOutcome& outcome)
{
    // Inserting under an existing key replaces its value, and keys the caller has already set stay
    // otherwise untouched.
    const auto put = [&object](const char* key, const QJsonValue& value) { object.insert(QLatin1StringView(key), value); };
    // Game and score come from the replay outcome, since the press itself does not carry them. The
    // branches that skip this helper write no score.
    const auto putScore = [&] {
        put("game", outcome.game);
        put("score", scoreArray(outcome.score));
    };
    // At most one branch runs. A press of another type leaves the object as it was. An incident of
    // kind value 1 by player 2 is written as kind "F", player 3.
    if (const auto* incident = std::get_if<journal::Incident>(&press)) {
        put("press", QStringLiteral("incident"));
        put("kind", KindNames[static_cast<std::size_t>(incident->kind)]);
        put("player", filePlayer(incident->player));
        putScore();
    } else if (const auto* retire = std::get_if<journal::Retire>(&press)) {
        put("press", QStringLiteral("retire"));
        put("player", filePlayer(retire->player));
        putScore();
    } else if (const auto* walkover = std::get_if<journal::Walkover>(&press)) {
        put("press", QStringLiteral("walkover"));
        put("absentPair", walkover->absentPair);
    } else if (std::holds_alternative<journal::Resume>(press)) {
        put("press", QStringLiteral("resume"));
    } else if (std::holds_alternative<journal::Shuttle>(press)) {
        put("press", QStringLiteral("shuttle"));
    } else if (const auto* choice = std::get_if<journal::TossChoice>(&press)) {
        put("press", QStringLiteral("tossChoice"));
        put("winnerPair", choice->winnerPair);
        put("choice", OptionNames[static_cast<std::size_t>(choice->option)]);
    } else if (const auto* strike = std::get_if<journal::StrikeIncident>(&press)) {
        put("press", QStringLiteral("strikeIncident"));
        put("incident", strike->number);
        putScore();
    }
}

std::optional<journal::Press> RecordPressOf(const QString& verb, const FieldReader& fields)
{
    // Undoes filePlayer: 3 in the file becomes 2 in memory. The range is checked on the file's
    // number, before the shift.
    const auto player = [&fields] { return fields.integer(QStringLiteral("player"), 1, 4) - 1; };
    const auto pair = [&fields](const char* key) { return fields.integer(QLatin1StringView(key), 1, 2); };
    if (verb == QLatin1StringView("incident")) {
        const int kind = indexOf(KindNames, fields.string(QStringLiteral("kind")));
        // Must come before the cast: -1 would become an enumerator that later indexes outside
        // KindNames.
        if (kind < 0)
            throw FieldError{pathOf(fields.path(), QStringLiteral("kind"))};
        return journal::Incident{static_cast<journal::IncidentKind>(kind), player()};
    }
    if (verb == QLatin1StringView("retire"))
        return journal::Retire{player()};
    if (verb == QLatin1StringView("walkover"))
        return journal::Walkover{pair("absentPair")};
    if (verb == QLatin1StringView("resume"))
        return journal::Resume{};
    if (verb == QLatin1StringView("shuttle"))
        return journal::Shuttle{};
    if (verb == QLatin1StringView("tossChoice")) {
        const int winner = pair("winnerPair");
        const int option = indexOf(OptionNames, fields.string(QStringLiteral("choice")));
        if (option < 0)
            throw FieldError{pathOf(fields.path(), QStringLiteral("choice"))};
        return journal::TossChoice{winner, static_cast<journal::TossOption>(option)};
    }
    if (verb == QLatin1StringView("strikeIncident"))
        return journal::StrikeIncident{fields.integer(QStringLiteral("incident"), 1, 99)};
    // An unknown verb is not an error here, unlike a bad field of a known one, so the caller can
    // tell the two apart.
    return std::nullopt;
}

void PutRecord(QJsonObject& doc, QJsonObject& toss, const MatchRecord& record)
{
    const match::MatchSession& session = record.session;
    if (const auto& choice = session.tossChoice()) {
        toss.insert(QStringLiteral("winnerPair"), choice->winnerPair);
        toss.insert(QStringLiteral("choice"), OptionNames[static_cast<std::size_t>(choice->option)]);
    }
    QJsonArray incidents;
    for (const match::RecordedIncident& incident : session.incidents()) {
        QJsonObject item;
        item.insert(QStringLiteral("time"), TimeText(incident.time));
        item.insert(QStringLiteral("game"), incident.game + 1);
        item.insert(QStringLiteral("player"), filePlayer(incident.player));
        // For a retirement the kind is not consulted, so it need not hold a meaningful value.
        item.insert(QStringLiteral("kind"),
                    incident.retirement ? RetireKind : KindNames[static_cast<std::size_t>(incident.kind)]);
        item.insert(QStringLiteral("inPlay"), incident.inPlay);
        item.insert(QStringLiteral("score"), scoreArray({incident.pair1Score, incident.pair2Score}));
        // The key is left out while no resumption is recorded, which keeps that case distinct from
        // a suspension of 0 seconds.
        if (incident.resumed)
            item.insert(QStringLiteral("suspendedSeconds"),
                        static_cast<qint64>(match::SecondsBetween(incident.time, *incident.resumed)));
        incidents.append(item);
    }
    doc.insert(QStringLiteral("incidents"), incidents);
    doc.insert(QStringLiteral("shuttles"), session.shuttles());
    // Pair 0 stands for none, so a missing key, not a 0, tells the reader that there is no winner;
    // endedBy below follows the same rule.
    if (session.winnerPair() != 0)
        doc.insert(QStringLiteral("winner"), session.winnerPair());
    if (session.endedByPair() != 0)
        doc.insert(QStringLiteral("endedBy"), session.endedByPair());
}

}  // namespace matchjson
