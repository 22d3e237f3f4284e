/*
 * Turns a match's presses into a JSON document and back, with the replay as the judge in both
 * directions. Writing checks the entries against the journal's ranges, replays them and has
 * documentOf lay out the presses with what the replay made of them. Reading takes the version and
 * the presses, runs the same range check and replay, builds the document again and looks for the
 * first difference. So documentOf and pressObject also define what a readable file must hold: a
 * field added there without a version condition makes earlier files disagree. pressObject and
 * pressOf must keep the same field names.
 */
#include "matchjson/match_json.h"

#include "journal/journal_format.h"
#include "match/team_shown.h"
#include "matchjson/match_record.h"
#include "matchjson/record_json.h"
#include "text/cp932.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>

namespace matchjson {

namespace {

constexpr QLatin1StringView FormatName{"sukoran-match"};
// FieldReader::text appends the same suffix by its own literal, so the two must stay equal.
constexpr QLatin1StringView HexSuffix{"Hex"};
constexpr QLatin1StringView SinglesName{"singles"};

// ---- Writing

QString hexOf(std::string_view bytes)
{
    // Upper case is needed: FieldReader::text takes A to F but not a to f.
    return QString::fromLatin1(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex().toUpper());
}

// Bytes that a reader gets back exactly from their text alone.
bool survivesText(std::string_view bytes)
{
    // Decoding alone is not proof, as CP932 has more than one code for some characters; the text
    // may encode to the other one.
    const std::optional<QString> text = cp932::decode(bytes);
    if (!text)
        return false;
    const std::optional<std::string> again = cp932::encode(*text);
    return again && *again == bytes;
}

// The hex is added only when the text cannot carry the bytes. A file with a needless hex field is
// refused, since the document the reader rebuilds does not have it.
void putText(QJsonObject& object, const QString& key, std::string_view bytes)
{
    object.insert(key, cp932::toScreen(bytes));
    if (!survivesText(bytes))
        object.insert(key + HexSuffix, hexOf(bytes));
}

QJsonArray scoreArray(const Score& score) { return {score.pair1, score.pair2}; }

// Players are 1..4 in the file, as the umpire counts them: 1 and 2 are pair 1.
int filePlayer(int player) { return player + 1; }

// Lays out one press: the fields of its own, which pressOf reads back, and those taken from
// outcome, which the reader leaves to the comparison with the replay.
QJsonObject pressObject(const journal::Entry& entry, const PressOutcome& outcome)
{
    QJsonObject object;
    object.insert(QStringLiteral("time"), TimeText(entry.time));
    const auto put = [&object](const char* key, const QJsonValue& value) {
        object.insert(QLatin1StringView(key), value);
    };
    // One lambda body serves every alternative of the variant; if constexpr drops the other
    // branches, so each may use members that only its own press type has.
    std::visit(
        [&](const auto& press) {
            using P = std::decay_t<decltype(press)>;
            if constexpr (std::is_same_v<P, journal::Toss>) {
                put("press", QStringLiteral("toss"));
                put("scoring", press.scoring == engine::ScoringSystem::Points15 ? 15 : 21);
                put("oneGameMatch", press.oneGame);
                if (press.discipline == engine::Discipline::Singles)
                    put("discipline", SinglesName);
                QJsonArray players;
                for (std::size_t index = 0; index < press.players.size(); ++index) {
                    // Only those who play are written, in rising index order and without a number:
                    // pressOf finds each one's slot by the position in this array.
                    if (!engine::Plays(press.discipline, static_cast<int>(index)))
                        continue;
                    const journal::TossPlayer& player = press.players[index];
                    QJsonObject p;
                    putText(p, QStringLiteral("teamBox"), player.teamBox);
                    putText(p, QStringLiteral("name"), player.name);
                    p.insert(QStringLiteral("item"), player.item);
                    putText(p, QStringLiteral("team"), player.fileTeam);
                    players.append(p);
                }
                put("players", players);
            } else if constexpr (std::is_same_v<P, journal::Intervals>) {
                put("press", QStringLiteral("intervals"));
                put("midGame", press.midGame);
                put("interGame", press.interGame);
                put("beforeFinal", press.beforeFinal);
            } else if constexpr (std::is_same_v<P, journal::OneGameMatch>) {
                put("press", QStringLiteral("oneGameMatch"));
                put("on", press.on);
            } else if constexpr (std::is_same_v<P, journal::SwapEnds>) {
                put("press", QStringLiteral("swapEnds"));
            } else if constexpr (std::is_same_v<P, journal::FirstServer>) {
                put("press", QStringLiteral("server"));
                put("player", filePlayer(press.player));
            } else if constexpr (std::is_same_v<P, journal::FirstReceiver>) {
                put("press", QStringLiteral("receiver"));
                put("player", filePlayer(press.player));
            } else if constexpr (std::is_same_v<P, journal::LoveAllPlay>) {
                put("press", QStringLiteral("loveAllPlay"));
                // Game 1's server and receiver are the toss's.
                if (press.server != -1 || press.receiver != -1) {
                    put("server", filePlayer(press.server));
                    put("receiver", filePlayer(press.receiver));
                }
                put("game", outcome.game);
            } else if constexpr (std::is_same_v<P, journal::Rally>) {
                put("press", QStringLiteral("rally"));
                put("side", press.side == engine::Side::Left ? QStringLiteral("left") : QStringLiteral("right"));
                put("game", outcome.game);
                put("score", scoreArray(outcome.score));
            } else if constexpr (std::is_same_v<P, journal::Undo>) {
                put("press", QStringLiteral("undo"));
                put("tookBack", QJsonObject{{QStringLiteral("game"), outcome.tookBack.game},
                                            {QStringLiteral("rally"), outcome.tookBack.rally},
                                            {QStringLiteral("score"), scoreArray(outcome.tookBack.score)}});
                put("game", outcome.game);
                put("score", scoreArray(outcome.score));
            } else if constexpr (std::is_same_v<P, journal::Correction>) {
                put("press", QStringLiteral("correction"));
                put("rally", press.rally);
                put("wonByOtherSide", press.happened);
                put("game", outcome.game);
                put("before", scoreArray(outcome.before));
                put("score", scoreArray(outcome.score));
            } else if constexpr (std::is_same_v<P, journal::MatchEnd>) {
                put("press", QStringLiteral("matchEnd"));
            } else if constexpr (std::is_same_v<P, journal::SheetSaved>) {
                put("press", QStringLiteral("sheetSaved"));
            } else if constexpr (std::is_same_v<P, journal::Abandon>) {
                put("press", QStringLiteral("abandon"));
            } else if constexpr (std::is_same_v<P, journal::NextMatch>) {
                put("press", QStringLiteral("nextMatch"));
            } else if constexpr (std::is_same_v<P, journal::MatchInfo>) {
                put("press", QStringLiteral("matchInfo"));
                putText(object, QStringLiteral("court"), press.court);
                putText(object, QStringLiteral("umpire"), press.umpire);
                putText(object, QStringLiteral("serviceJudge"), press.serviceJudge);
            } else if constexpr (std::is_same_v<P, journal::MatchId>) {
                put("press", QStringLiteral("matchId"));
                putText(object, QStringLiteral("id"), press.id);
            } else if constexpr (std::is_same_v<P, journal::MatchNumber>) {
                put("press", QStringLiteral("matchNumber"));
                putText(object, QStringLiteral("number"), press.number);
            } else if constexpr (IsRecordPressType<P>) {
                PutRecordPress(object, entry.press, outcome);
            } else {
                // The condition depends on P, so it fails only when a press type without a branch
                // is instantiated; a new type thus stops the build until it gets a form here.
                static_assert(sizeof(P) == 0, "every press needs its form in the file");
            }
        },
        entry.press);
    return object;
}

// There is no default label, so a compiler can warn of a new status without a case; Open takes the
// last return.
QString statusText(MatchStatus status)
{
    switch (status) {
    case MatchStatus::Finished: return QStringLiteral("finished");
    case MatchStatus::Abandoned: return QStringLiteral("abandoned");
    case MatchStatus::Retired: return QStringLiteral("retired");
    case MatchStatus::Disqualified: return QStringLiteral("disqualified");
    case MatchStatus::Walkover: return QStringLiteral("walkover");
    case MatchStatus::Open: break;
    }
    return QStringLiteral("open");
}

// The whole file for presses that replayed without a refusal, in format `version`.
QJsonObject documentOf(const std::vector<journal::Entry>& entries, const MatchRecord& record, int version)
{
    const match::MatchSession& session = record.session;
    const engine::MatchState& state = session.state();
    QJsonObject doc;
    doc.insert(QStringLiteral("format"), FormatName);
    doc.insert(QStringLiteral("version"), version);
    doc.insert(QStringLiteral("scoring"), state.Scoring == engine::ScoringSystem::Points15 ? 15 : 21);
    doc.insert(QStringLiteral("oneGameMatch"), state.OneGameMatch);
    // A doubles match names no discipline, as before singles.
    if (state.Discipline == engine::Discipline::Singles)
        doc.insert(QStringLiteral("discipline"), SinglesName);
    QJsonArray players;
    for (std::size_t p = 0; p < 4; ++p) {
        // A singles match keeps the numbering of doubles: indexes 0 and 2 are written as player 1
        // of pair 1 and player 3 of pair 2.
        if (!engine::Plays(state.Discipline, static_cast<int>(p)))
            continue;
        QJsonObject player;
        player.insert(QStringLiteral("player"), static_cast<int>(p) + 1);
        player.insert(QStringLiteral("pair"), p < 2 ? 1 : 2);
        putText(player, QStringLiteral("name"), session.players()[p].name);
        putText(player, QStringLiteral("team"), match::TeamShown(session.players()[p]));
        players.append(player);
    }
    doc.insert(QStringLiteral("players"), players);
    QJsonObject toss;
    toss.insert(QStringLiteral("pair1End"), state.Pair1OnLeft ? QStringLiteral("left") : QStringLiteral("right"));
    // An unchosen server or receiver is left out, so that the state's value is not taken for a
    // choice.
    if (session.serverChosen())
        toss.insert(QStringLiteral("firstServer"), filePlayer(state.MatchFirstServer));
    if (session.receiverChosen())
        toss.insert(QStringLiteral("firstReceiver"), filePlayer(state.MatchFirstReceiver));
    // PutRecord can still add to toss, so this has to come before toss is copied into doc.
    if (version >= RecordVersion)
        PutRecord(doc, toss, record);
    doc.insert(QStringLiteral("toss"), toss);
    QJsonArray presses;
    // The record must come from replaying these same entries to the end, because its outcomes are
    // indexed in step with them.
    for (std::size_t i = 0; i < entries.size(); ++i)
        presses.append(pressObject(entries[i], record.outcomes[i]));
    doc.insert(QStringLiteral("presses"), presses);
    QJsonArray games;
    for (std::size_t g = 0; g < record.games.size(); ++g) {
        const GameRecord& played = record.games[g];
        QJsonObject game;
        game.insert(QStringLiteral("game"), static_cast<int>(g) + 1);
        game.insert(QStringLiteral("score"), scoreArray(played.score));
        game.insert(QStringLiteral("start"), TimeText(played.start));
        // A game still being played has a score and a start but neither winner nor end; winner 0
        // means that an ended game has none, and only the end is written.
        if (played.ended) {
            if (played.winner != 0)
                game.insert(QStringLiteral("winner"), played.winner);
            game.insert(QStringLiteral("end"), TimeText(played.end));
        }
        games.append(game);
    }
    doc.insert(QStringLiteral("games"), games);
    doc.insert(QStringLiteral("status"), statusText(record.status));
    if (!record.games.empty())
        doc.insert(QStringLiteral("start"), TimeText(state.MatchStartTime));
    // The end comes from the state when the session reached MatchOver. An abandoned match has its
    // own time, told only from RecordVersion on and only if a game was begun; a version 1 file
    // without it must still agree.
    if (session.step() == match::MatchStep::MatchOver)
        doc.insert(QStringLiteral("end"), TimeText(state.MatchEndTime));
    else if (version >= RecordVersion && record.status == MatchStatus::Abandoned && !record.games.empty())
        doc.insert(QStringLiteral("end"), TimeText(record.abandonedAt));
    return doc;
}

// Whether the entries are within the journal's ranges: they then read back from their lines.
// Returns the first that does not, or entries.size().
std::size_t firstOutOfRange(const std::vector<journal::Entry>& entries)
{
    // Uses the journal itself as the range check: the entries are encoded, read back and compared,
    // so the limits are not repeated here. With three entries of which the second comes back
    // changed, the result is 1.
    std::string bytes = journal::JournalHeader();
    for (const journal::Entry& entry : entries)
        bytes += journal::EncodeEntry(entry);
    const journal::JournalRead read = journal::ReadJournal(bytes);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i >= read.entries.size() || !(read.entries[i] == entries[i]))
            return i;
    }
    // If all entries came back but the reader gave more or reports a problem, no single one can be
    // blamed and 0 stands for failure. For an empty list 0 is also the size, so callers test for
    // that case apart.
    return read.entries.size() == entries.size() && read.problem == journal::ReadProblem::None ? entries.size() : 0;
}

// ---- Reading

engine::ScoringSystem scoringOf(const FieldReader& fields)
{
    const std::int32_t points = fields.integer(QStringLiteral("scoring"));
    if (points != 21 && points != 15)
        throw FieldError{pathOf(fields.path(), QStringLiteral("scoring"))};
    return points == 15 ? engine::ScoringSystem::Points15 : engine::ScoringSystem::Points21;
}

// The inverse of filePlayer: 3 in the file is index 2. The range is checked before the
// subtraction, so a 0 in the file cannot become -1, which LoveAllPlay uses for no player.
int playerOf(const FieldReader& fields, const QString& key) { return fields.integer(key, 1, 4) - 1; }

engine::Side sideOf(const FieldReader& fields)
{
    const QString side = fields.string(QStringLiteral("side"));
    if (side == QLatin1StringView("left"))
        return engine::Side::Left;
    if (side == QLatin1StringView("right"))
        return engine::Side::Right;
    throw FieldError{pathOf(fields.path(), QStringLiteral("side"))};
}

// A press's own fields; what it made is checked against the replay afterwards.
journal::Entry pressOf(const FieldReader& fields)
{
    journal::Entry entry;
    // Time and verb come first as all presses have them; the verb then decides which other fields
    // are asked for. Fields it has no use for go unnoticed here and are found by firstDifference.
    entry.time = fields.time(QStringLiteral("time"));
    const QString verb = fields.string(QStringLiteral("press"));
    const auto is = [&verb](const char* name) { return verb == QLatin1StringView(name); };
    if (is("toss")) {
        journal::Toss toss;
        toss.scoring = scoringOf(fields);
        toss.oneGame = fields.boolean(QStringLiteral("oneGameMatch"));
        // Doubles is told by leaving the field out; any text but "singles" is refused, "doubles"
        // too.
        if (fields.has(QStringLiteral("discipline"))) {
            if (fields.string(QStringLiteral("discipline")) != SinglesName)
                throw FieldError{pathOf(fields.path(), QStringLiteral("discipline"))};
            toss.discipline = engine::Discipline::Singles;
        }
        // The players who play: all four in doubles, players 1 and 3 of the file in singles.
        std::vector<std::size_t> playing;
        // Runs after the discipline is set, for Plays depends on it. The list maps array position
        // to slot: 0 and 2 in singles.
        for (std::size_t p = 0; p < toss.players.size(); ++p) {
            if (engine::Plays(toss.discipline, static_cast<int>(p)))
                playing.push_back(p);
        }
        const QJsonArray players = fields.array(QStringLiteral("players"));
        const std::string playersPath = pathOf(fields.path(), QStringLiteral("players"));
        if (players.size() != static_cast<qsizetype>(playing.size()))
            throw FieldError{playersPath};
        for (qsizetype p = 0; p < players.size(); ++p) {
            const std::string path = indexPath(playersPath, p);
            if (!players[p].isObject())
                throw FieldError{path};
            const FieldReader player(players[p].toObject(), path);
            // In singles the second object of the array goes to players[2], while players[1] and
            // players[3] keep their default values. The size check above keeps the index into
            // playing within range.
            journal::TossPlayer& tossed = toss.players[playing[static_cast<std::size_t>(p)]];
            tossed.teamBox = player.text(QStringLiteral("teamBox"));
            tossed.name = player.text(QStringLiteral("name"));
            tossed.item = player.integer(QStringLiteral("item"));
            tossed.fileTeam = player.text(QStringLiteral("team"));
        }
        entry.press = std::move(toss);
    } else if (is("intervals")) {
        entry.press = journal::Intervals{fields.integer(QStringLiteral("midGame")),
                                         fields.integer(QStringLiteral("interGame")),
                                         fields.integer(QStringLiteral("beforeFinal"))};
    } else if (is("oneGameMatch")) {
        entry.press = journal::OneGameMatch{fields.boolean(QStringLiteral("on"))};
    } else if (is("swapEnds")) {
        entry.press = journal::SwapEnds{};
    } else if (is("server")) {
        entry.press = journal::FirstServer{playerOf(fields, QStringLiteral("player"))};
    } else if (is("receiver")) {
        entry.press = journal::FirstReceiver{playerOf(fields, QStringLiteral("player"))};
    } else if (is("loveAllPlay")) {
        journal::LoveAllPlay play;
        // One field on its own is refused, as playerOf then throws for the other; with neither,
        // play keeps its defaults.
        if (fields.has(QStringLiteral("server")) || fields.has(QStringLiteral("receiver"))) {
            play.server = playerOf(fields, QStringLiteral("server"));
            play.receiver = playerOf(fields, QStringLiteral("receiver"));
        }
        entry.press = play;
    } else if (is("rally")) {
        entry.press = journal::Rally{sideOf(fields)};
    } else if (is("undo")) {
        entry.press = journal::Undo{};
    } else if (is("correction")) {
        entry.press = journal::Correction{fields.integer(QStringLiteral("rally"), 1, 99),
                                          fields.boolean(QStringLiteral("wonByOtherSide"))};
    } else if (is("matchEnd")) {
        entry.press = journal::MatchEnd{};
    } else if (is("sheetSaved")) {
        entry.press = journal::SheetSaved{};
    } else if (is("abandon")) {
        entry.press = journal::Abandon{};
    } else if (is("nextMatch")) {
        entry.press = journal::NextMatch{};
    } else if (is("matchInfo")) {
        entry.press = journal::MatchInfo{fields.text(QStringLiteral("court")), fields.text(QStringLiteral("umpire")),
                                         fields.text(QStringLiteral("serviceJudge"))};
    } else if (is("matchId")) {
        entry.press = journal::MatchId{fields.text(QStringLiteral("id"))};
    } else if (is("matchNumber")) {
        entry.press = journal::MatchNumber{fields.text(QStringLiteral("number"))};
    } else if (std::optional<journal::Press> press = RecordPressOf(verb, fields)) {
        entry.press = std::move(*press);
    } else {
        // An unknown verb is an error rather than skipped: leaving out one press would change what
        // the later ones make.
        throw FieldError{pathOf(fields.path(), QStringLiteral("press"))};
    }
    return entry;
}

// Numbers are compared by value, so 21 from the replay agrees with 21.0 in the file; other types
// use Qt's own comparison.
bool sameValue(const QJsonValue& a, const QJsonValue& b)
{
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble();
    return a == b;
}

// The first place where the file differs from what the replay gives: a field missing, added
// or with another value. Empty when they agree.
std::string firstDifference(const QJsonValue& file, const QJsonValue& replayed, const std::string& path)
{
    // Goes deeper only where both sides have the same kind of container, so a file's own nesting
    // cannot drive the recursion further than the replayed document's.
    if (file.isObject() && replayed.isObject()) {
        const QJsonObject f = file.toObject();
        const QJsonObject r = replayed.toObject();
        // First the replayed object's keys, which finds missing and changed ones, then the file's,
        // which finds added ones. A missing "end" is thus reported before an extra field of the
        // same object.
        for (auto it = r.begin(); it != r.end(); ++it) {
            const std::string at = pathOf(path, it.key());
            if (!f.contains(it.key()))
                return at;
            std::string difference = firstDifference(f.value(it.key()), it.value(), at);
            if (!difference.empty())
                return difference;
        }
        for (auto it = f.begin(); it != f.end(); ++it) {
            if (!r.contains(it.key()))
                return pathOf(path, it.key());
        }
        return {};
    }
    if (file.isArray() && replayed.isArray()) {
        const QJsonArray f = file.toArray();
        const QJsonArray r = replayed.toArray();
        // Shared elements come first: [21, 15] against [21, 17] gives the path with [1], while
        // [21] against [21, 17] gives the array's own path.
        for (qsizetype i = 0; i < std::min(f.size(), r.size()); ++i) {
            std::string difference = firstDifference(f[i], r[i], indexPath(path, i));
            if (!difference.empty())
                return difference;
        }
        return f.size() == r.size() ? std::string() : path;
    }
    // An empty text means agreement, so a difference at the root needs a name of its own.
    return sameValue(file, replayed) ? std::string() : (path.empty() ? std::string("(file)") : path);
}

}  // namespace

std::optional<std::string> WriteMatchJson(const std::vector<journal::Entry>& entries)
{
    // The empty list needs its own test, because firstOutOfRange returns 0 for it, equal to its
    // size.
    if (entries.empty() || firstOutOfRange(entries) != entries.size())
        return std::nullopt;
    const MatchRecord record = ReplayMatch(entries);
    if (record.refused)
        return std::nullopt;
    // Singles is asked first, so a singles match is of version 3 whatever VersionFor would say of
    // its presses.
    const int version =
        record.session.state().Discipline == engine::Discipline::Singles ? SinglesVersion : VersionFor(entries, record);
    return QJsonDocument(documentOf(entries, record, version)).toJson(QJsonDocument::Indented).toStdString();
}

// The checks run from the outside in: JSON, format name, version, fields, ranges, replay, stated
// results. Each relies on those before it, and the first to fail decides problem and where;
// entries and session are filled only when all have passed.
MatchRead ReadMatchJson(std::string_view bytes)
{
    MatchRead read;
    // Moves read out, so it is called just once and directly in a return; anything else to report,
    // such as refusal, has to be set before.
    const auto refuse = [&read](ReadProblem problem, std::string where) {
        read.problem = problem;
        read.where = std::move(where);
        read.entries.clear();
        return std::move(read);
    };
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refuse(ReadProblem::NotJson, "at byte " + std::to_string(error.offset));
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")) != QJsonValue(FormatName))
        return refuse(ReadProblem::NotAMatch, "format");
    std::vector<journal::Entry> entries;
    std::int32_t version = FormatVersion;
    try {
        const FieldReader fields(root, {});
        // Version 0 or a text here is a BadField. A later version is refused before any press is
        // read, so that a verb new in it is not reported as a bad field.
        version = fields.integer(QStringLiteral("version"), 1);
        if (version > SinglesVersion)
            return refuse(ReadProblem::NewerVersion, "version");
        const QJsonArray presses = fields.array(QStringLiteral("presses"));
        for (qsizetype i = 0; i < presses.size(); ++i) {
            const std::string path = indexPath("presses", i);
            // toObject() would turn anything else into an empty object, and the error would name
            // its "time" field instead of the press.
            if (!presses[i].isObject())
                throw FieldError{path};
            entries.push_back(pressOf(FieldReader(presses[i].toObject(), path)));
        }
    } catch (const FieldError& bad) {
        return refuse(ReadProblem::BadField, bad.where);
    }
    // With no press there is nothing to replay, and the range check would let an empty list
    // through.
    if (entries.empty())
        return refuse(ReadProblem::BadField, "presses");
    const std::size_t outOfRange = firstOutOfRange(entries);
    if (outOfRange != entries.size())
        return refuse(ReadProblem::BadField, indexPath("presses", static_cast<qsizetype>(outOfRange)));
    MatchRecord record = ReplayMatch(entries);
    if (record.refused) {
        read.refusal = record.refusal;
        return refuse(ReadProblem::Refused, indexPath("presses", static_cast<qsizetype>(*record.refused)));
    }
    // Version 1 has no record presses; an abandoned match of version 1 was written before its
    // end was told.
    const bool recordPresses = std::any_of(entries.begin(), entries.end(),
                                           [](const journal::Entry& entry) { return IsRecordPress(entry.press); });
    if (version < RecordVersion && recordPresses)
        return refuse(ReadProblem::Disagrees, "version");
    if (version < SinglesVersion && record.session.state().Discipline == engine::Discipline::Singles)
        return refuse(ReadProblem::Disagrees, "version");
    // The document is rebuilt in the file's version, not in the one WriteMatchJson would choose;
    // otherwise an older file would lack fields and disagree. Key order and spacing do not matter,
    // as parsed values are compared.
    const std::string difference = firstDifference(root, documentOf(entries, record, version), {});
    if (!difference.empty())
        return refuse(ReadProblem::Disagrees, difference);
    // The entries and the session are moved only now, as documentOf needed both.
    read.entries = std::move(entries);
    read.session = std::move(record.session);
    return read;
}

}  // namespace matchjson
