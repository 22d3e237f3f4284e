/*
 * Rebuilds a past match by applying its journal's presses in order to a fresh MatchSession, then
 * copies what the list shows out of that session. The press that closes the match is only tried on
 * a copy, so the session in the record still holds the sheet. ResultText and EndingText put the
 * finished PastMatch into words. KeyOfJournalName and NewerFirst order journals by file name
 * alone, without their contents.
 */
#include "match/past_match.h"

#include "journal/journal_format.h"
#include "engine/courts.h"
#include "match/journal_replay.h"
#include "match/record_texts.h"

#include <variant>

namespace match {

namespace {

bool isClose(const journal::Press& press)
{
    return std::holds_alternative<journal::Abandon>(press) || std::holds_alternative<journal::NextMatch>(press);
}

// Empty text counts as no digits, which is what refuses a name ending in "_" with no clash number.
bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// What was gathered before the failure stays in the record, such as wholeBytes and lastPress; the
// fields filled after the loop keep their defaults.
PastRecord unreadable(PastRecord record)
{
    record.match.status = PastStatus::Unreadable;
    return record;
}

// The score of the game being played or last played, pair 1's first.
GameScore scoreOf(const engine::MatchState& state)
{
    const engine::RallyRecord& record = state.RallyLog[static_cast<std::size_t>(state.CurrentRally)];
    // Player 0 belongs to pair 1, so his end is the pair's end. With him at the right and 15 left,
    // 21 right, the result is 21-15.
    const bool pair1Left = engine::IsLeftEnd(record.Position[0]);
    return pair1Left ? GameScore{record.LeftScore, record.RightScore} : GameScore{record.RightScore, record.LeftScore};
}

}  // namespace

GameScore ScoreOfSummaryGame(std::string_view text)
{
    GameScore score;
    // The dash moves `side` to the other total and blanks are passed over: "21 -  3" builds 2,
    // then 21, then 3 for pair 2.
    int* side = &score.pair1;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            *side = *side * 10 + (c - '0');
        else if (c == '-')
            side = &score.pair2;
    }
    return score;
}

PastRecord ReadPastRecord(std::string_view bytes)
{
    PastRecord record;
    PastMatch& past = record.match;
    const journal::JournalRead read = journal::ReadJournal(bytes);
    // The order of the tests matters: front() may be called only once the entries are known not to
    // be empty. The record returned here is still at its default, Unreadable.
    if (read.problem != journal::ReadProblem::None || read.entries.empty()
        || !std::holds_alternative<journal::Toss>(read.entries.front().press))
        return record;
    // The same bytes a replay counts as whole lines.
    MatchSession replayed;
    // The replay gets a session of its own, used for the byte count alone; record.session is built
    // by the loop below, which stops short of the close.
    past.wholeBytes = ReplayJournal(bytes, replayed).wholeBytes;

    const engine::LocalDateTime tossTime = read.entries.front().time;
    MatchSession& session = record.session;
    bool abandoned = false;
    for (const journal::Entry& entry : read.entries) {
        past.lastPress = entry.time;
        if (past.closed) {
            if (!std::holds_alternative<journal::SheetSaved>(entry.press))
                return unreadable(std::move(record));
            // Noted here because the session is not given presses after the close; a sheet saved
            // before it is asked from the session further down.
            past.saved = true;
            continue;
        }
        if (isClose(entry.press)) {
            // Checked on a copy: the close would empty the sheet this list is for.
            MatchSession closing = session;
            if (closing.apply(entry) != Refusal::None)
                return unreadable(std::move(record));
            past.closed = true;
            abandoned = std::holds_alternative<journal::Abandon>(entry.press);
            if (abandoned)
                record.abandonedAt = entry.time;
            continue;
        }
        if (session.apply(entry) != Refusal::None)
            return unreadable(std::move(record));
    }

    const engine::MatchState& state = session.state();
    for (std::size_t p = 0; p < 4; ++p)
        past.players[p] = session.players()[p].name;
    past.discipline = state.Discipline;
    past.started = state.MatchStartTime.year != 0;
    // The toss time stands in when game 1 was never begun, so the match still has a time to be
    // listed under.
    past.start = past.started ? state.MatchStartTime : tossTime;
    past.gamesWonPair1 = state.GamesWonPair1;
    past.gamesWonPair2 = state.GamesWonPair2;
    for (const std::string& game : session.summary().games) {
        if (!game.empty())
            past.games.push_back(ScoreOfSummaryGame(game));
    }
    past.saved = past.saved || session.sheetSaved();
    past.step = session.step();
    past.game = state.GameNo;
    past.score = session.step() == MatchStep::RallyPlay ? scoreOf(state) : GameScore{};
    past.ending = session.ending();
    past.endedByPair = session.endedByPair();
    // The step is asked before `abandoned`: a match already decided counts as Finished even if an
    // abandon closed it.
    if (session.step() == MatchStep::MatchOver)
        past.status = PastStatus::Finished;
    else if (abandoned)
        past.status = PastStatus::Abandoned;
    else
        past.status = PastStatus::Open;
    return record;
}

PastMatch ReadPastMatch(std::string_view bytes) { return ReadPastRecord(bytes).match; }

std::string ResultText(const PastMatch& match)
{
    std::string text = std::to_string(match.gamesWonPair1) + "-" + std::to_string(match.gamesWonPair2);
    // A copy, so that the unfinished game can be added without changing the match. In the toss or
    // between games there is no such game, and the score there is 0-0.
    std::vector<GameScore> games = match.games;
    if (match.status == PastStatus::Abandoned && match.step == MatchStep::RallyPlay)
        games.push_back(match.score);
    if (games.empty())
        return text;
    text += " (";
    for (std::size_t g = 0; g < games.size(); ++g) {
        if (g > 0)
            text += ", ";
        text += std::to_string(games[g].pair1) + "-" + std::to_string(games[g].pair2);
    }
    return text + ")";
}

std::string_view EndingText(const PastMatch& match)
{
    // Asked first, so an abandoned match reads as such whatever `ending` holds.
    if (match.status == PastStatus::Abandoned)
        return texts::Abandoned.cp932;
    switch (match.ending) {
    case Ending::Retired: return texts::Retirement.cp932;
    case Ending::Disqualified: return texts::Disqualified.cp932;
    case Ending::Walkover: return texts::WalkoverWin.cp932;
    case Ending::None:
    case Ending::Won: break;
    }
    return {};
}

JournalNameKey KeyOfJournalName(std::string_view name)
{
    JournalNameKey key;
    // Cutting at the first ".journal" also drops anything after it, such as ".unreadable3".
    const std::size_t end = name.find(".journal");
    if (end == std::string_view::npos)
        return key;
    std::string_view stem = name.substr(0, end);
    // "YYYYMMDD_HHMMSS", then "_N" for a clash.
    if (stem.size() < 15 || !allDigits(stem.substr(0, 8)) || stem[8] != '_' || !allDigits(stem.substr(9, 6)))
        return key;
    int clash = 1;
    if (stem.size() > 15) {
        const std::string_view number = stem.substr(16);
        // At most six digits, so that stoi cannot overflow an int. For "20261214_090500_2" the
        // number is "2"; without a suffix the clash number stays 1.
        if (stem[15] != '_' || !allDigits(number) || number.size() > 6)
            return key;
        clash = std::stoi(std::string(number));
    }
    key.valid = true;
    key.time = std::string(stem.substr(0, 15));
    key.clash = clash;
    return key;
}

bool NewerFirst(const JournalNameKey& a, const JournalNameKey& b)
{
    if (a.valid != b.valid)
        return a.valid;
    // The times have a fixed width with the largest unit first, so comparing them as text puts
    // them in order of time. Equal keys give false both ways, as a sort requires.
    if (a.time != b.time)
        return a.time > b.time;
    return a.clash > b.clash;
}

}  // namespace match
