/*
 * Keeps one tournament's courts, results and match-to-court links up to date from the messages
 * passed to TournamentBoard::take. It parses the topic, then hands the payload to takeResult or
 * takeCourt, which read it completely before they change anything, and the returned Taken tells
 * the caller what moved. An empty payload withdraws what an earlier message set, but a court once
 * made stays in the map. The links outlast a court's current match; CourtLinksBytes and
 * ReadCourtLinks turn them into text and back.
 */
#include "desk/board/tournament_board.h"

#include "journal/journal_format.h"
#include "journal/journal_text.h"
#include "text/cp932.h"

#include <cstdlib>
#include <variant>

namespace desk {

namespace {

// A press is stamped to the second and published within a second or so; a court whose clock
// is further off than this is told by its live presses.
constexpr std::int64_t ClockSlackSeconds = 60;

// The match's start is the time of its first love all; a journal without one yet has no start.
std::optional<engine::LocalDateTime> FirstLoveAll(const std::vector<journal::Entry>& entries)
{
    for (const journal::Entry& entry : entries) {
        if (std::holds_alternative<journal::LoveAllPlay>(entry.press))
            return entry.time;
    }
    return std::nullopt;
}

}  // namespace

// Walks both names together, comparing digit runs by value and other bytes one to one. It orders
// the map of courts, so two different names must never come out equivalent, or they would share
// one Court.
bool NaturalOrder::operator()(std::string_view a, std::string_view b) const
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // "2" against "10": the runs are one and two digits long, so "2" comes first, though '2'
        // is the greater byte. Runs are never converted to integers, so no length of number can
        // overflow.
        if (digit(a[i]) && digit(b[j])) {
            std::size_t endA = i;
            std::size_t endB = j;
            while (endA < a.size() && digit(a[endA]))
                ++endA;
            while (endB < b.size() && digit(b[endB]))
                ++endB;
            // Leading zeros aside, the longer run of digits is the larger number.
            std::string_view numberA = a.substr(i, endA - i);
            std::string_view numberB = b.substr(j, endB - j);
            // The last digit stays even when it is a zero, so "00" and "0" both compare as "0".
            while (numberA.size() > 1 && numberA[0] == '0')
                numberA.remove_prefix(1);
            while (numberB.size() > 1 && numberB[0] == '0')
                numberB.remove_prefix(1);
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            i = endA;
            j = endB;
            continue;
        }
        // Compared unsigned, so that the bytes of UTF-8 text from 0x80 up sort after ASCII whether
        // or not the platform's char is signed.
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // One name is used up here: the one with nothing left goes first, "A" before "A1".
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    return a < b;  // "01" and "1": any fixed order
}

// The offset is the desk's clock less the court's, so it is added: 10:00:00 on the court with an
// offset of 120 is 10:02:00 at the desk.
QDateTime DeskTimeOf(const engine::LocalDateTime& t, std::int64_t clockOffsetSeconds)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)).addSecs(clockOffsetSeconds);
}

TournamentBoard::TournamentBoard(std::string tournament) : tournament_(std::move(tournament)) {}

const Court* TournamentBoard::court(std::string_view name) const
{
    // The order is transparent, so the view is looked up without making a string. A map's entries
    // do not move, so the pointer stays good while other courts are added.
    const auto found = courts_.find(name);
    return found == courts_.end() ? nullptr : &found->second;
}

Taken TournamentBoard::take(std::string_view topic, QByteArrayView payload, bool retained, const QDateTime& now)
{
    const std::optional<network::TournamentTopic> parsed = network::ParseTournamentTopic(topic);
    if (!parsed || parsed->tournament != tournament_) {
        // Under the tournament's own prefix it is someone's garbage; elsewhere none of ours.
        const std::string prefix = network::TournamentFilter(tournament_);
        // The filter less its last character is the prefix. An empty filter has to be ruled out
        // first: every topic starts with an empty prefix, and all foreign topics would be counted
        // as unreadable.
        if (!prefix.empty() && topic.starts_with(std::string_view(prefix).substr(0, prefix.size() - 1)))
            return unreadable(topic);
        return {};
    }
    if (parsed->kind == network::TournamentTopic::Kind::Result)
        return takeResult(*parsed, payload);
    return takeCourt(*parsed, payload, retained, now);
}

// Touches only the count and the last topic. Callers return its answer before storing anything,
// which is what leaves a court or result as it was.
Taken TournamentBoard::unreadable(std::string_view topic)
{
    ++unreadable_;
    lastUnreadableTopic_ = std::string(topic);
    return {Taken::Kind::Unreadable, {}, network::CourtLeaf::State};
}

Taken TournamentBoard::takeCourt(const network::TournamentTopic& topic, QByteArrayView payload, bool retained,
                                 const QDateTime& now)
{
    const std::string fullTopic = network::CourtTopic(tournament_, topic.name, topic.leaf);
    const Taken taken{Taken::Kind::Court, topic.name, topic.leaf};
    const auto existing = courts_.find(topic.name);
    // A court is known by what reads from it; garbage alone makes no tile.
    const auto court = [&]() -> Court& {
        if (existing != courts_.end())
            return existing->second;
        Court& made = courts_[topic.name];
        made.name = topic.name;
        return made;
    };
    switch (topic.leaf) {
    case network::CourtLeaf::State: {
        if (payload.isEmpty()) {
            if (existing == courts_.end())
                return {};
            // Only the state goes; the court keeps its online flag, journal and offer. For a court
            // not yet known there is nothing to withdraw, and no entry is made.
            existing->second.state.reset();
            return taken;
        }
        std::optional<tournament::CourtState> state = tournament::ReadCourtState(payload);
        if (!state)
            return unreadable(fullTopic);
        Court& c = court();
        // Only a press not seen before can tell the clock: a state sent again with the same last
        // press would measure that press's age instead. A press stamped 10:00:00 arriving at
        // 10:02:00 gives 120 seconds, one arriving at 10:00:30 gives 0.
        if (!retained && state->lastPress && (!c.state || c.state->lastPress != state->lastPress)) {
            // A live press was made just now, by the court's clock.
            const std::int64_t offset = DeskTimeOf(*state->lastPress, 0).secsTo(now);
            c.clockOffsetSeconds = std::llabs(offset) > ClockSlackSeconds ? offset : 0;
        }
        Taken told = taken;
        if (!state->matchId.empty()) {
            // A match seen for the first time gets an empty link here, which differs from the
            // court's name and so counts as new. A match that turns up on another court counts
            // too, and its link moves there.
            std::string& linked = courtOfMatch_[state->matchId];
            told.newCourtOfMatch = linked != topic.name;
            linked = topic.name;
        }
        // Stored last: the steps above still need the court's previous state and the new one's
        // match id.
        c.state = std::move(state);
        return told;
    }
    case network::CourtLeaf::Online: {
        // Just "1", "0" and an empty payload are accepted. The empty one sets a known court back
        // to Unknown and is ignored for others.
        Online online = Online::Unknown;
        if (payload == QByteArrayView("1"))
            online = Online::Yes;
        else if (payload == QByteArrayView("0"))
            online = Online::No;
        else if (!payload.isEmpty())
            return unreadable(fullTopic);
        if (online == Online::Unknown && existing == courts_.end())
            return {};
        court().online = online;
        return taken;
    }
    case network::CourtLeaf::Journal: {
        if (payload.isEmpty()) {
            if (existing == courts_.end())
                return {};
            existing->second.journal.clear();
            // The start was read from the journal and goes with it.
            existing->second.matchStart.reset();
            return taken;
        }
        // Checked before the journal is parsed, so an oversized message costs no reading.
        if (payload.size() > JournalMessageCap)
            return unreadable(fullTopic);
        const std::string_view bytes(payload.data(), static_cast<std::size_t>(payload.size()));
        const journal::JournalRead read = journal::ReadJournal(bytes);
        // A journal that reads only in part is refused whole, and the court keeps its previous
        // one.
        if (read.problem != journal::ReadProblem::None || read.entries.empty())
            return unreadable(fullTopic);
        Court& c = court();
        c.journal = std::string(bytes);
        c.matchStart = FirstLoveAll(read.entries);
        return taken;
    }
    case network::CourtLeaf::Next: {
        if (payload.isEmpty()) {
            if (existing == courts_.end())
                return {};
            existing->second.next.reset();
            return taken;
        }
        std::optional<tournament::NextMatch> next = tournament::ReadNextMatch(payload);
        if (!next)
            return unreadable(fullTopic);
        court().next = std::move(next);
        return taken;
    }
    }
    return {};
}

Taken TournamentBoard::takeResult(const network::TournamentTopic& topic, QByteArrayView payload)
{
    // The leaf has no meaning for a result; it only fills the field.
    const Taken taken{Taken::Kind::Result, topic.name, network::CourtLeaf::State};
    if (payload.isEmpty()) {
        // The court took the match's end back: it has no result until it ends again.
        if (results_.erase(topic.name) == 0)
            return {};
        return taken;
    }
    std::optional<MatchResult> result = ReadMatchResult(topic.name, payload);
    if (!result)
        return unreadable(network::ResultTopic(tournament_, topic.name));
    // A result sent again for the same match replaces the earlier one.
    results_[topic.name] = std::move(*result);
    return taken;
}

void TournamentBoard::rememberCourtOfMatch(const std::string& id, const std::string& court)
{
    // What a court's state showed since the start is newer than what was kept.
    courtOfMatch_.emplace(id, court);
}

std::string CourtLinksBytes(const std::map<std::string, std::string, std::less<>>& links)
{
    std::string bytes;
    for (const auto& [id, court] : links)
        bytes += journal::EscapeText(id) + ' ' + journal::EscapeText(court) + '\n';
    return bytes;
}

std::map<std::string, std::string, std::less<>> ReadCourtLinks(std::string_view bytes)
{
    std::map<std::string, std::string, std::less<>> links;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // Without a final line feed `end` is npos, and substr then takes all that is left as the
        // last line.
        const std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos)
            continue;
        const auto id = journal::UnescapeText(line.substr(0, blank));
        const auto court = journal::UnescapeText(line.substr(blank + 1));
        // Both parts must unescape and be non-empty. If an id appears twice, its first line wins.
        if (id && court && !id->empty() && !court->empty())
            links.emplace(*id, *court);
    }
    return links;
}

std::string TournamentBoard::courtOfMatch(std::string_view id) const
{
    // The link from a court's state comes before the court typed by the umpire, which is CP932
    // text and is converted to UTF-8 on the way out.
    if (const auto found = courtOfMatch_.find(id); found != courtOfMatch_.end())
        return found->second;
    if (const auto result = results_.find(id); result != results_.end() && !result->second.infoCourt.empty())
        return cp932::toScreen(result->second.infoCourt).toStdString();
    return {};
}

}  // namespace desk
