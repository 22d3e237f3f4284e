/*
 * Turns a list of indexed journals into text and back: a fixed first line, then one line per
 * journal with its fields in a set order, parted by blanks. EncodePastIndex writes the fields and
 * decodeLine reads them through Fields, so both must keep to the same order. Fields holds the
 * unread rest of the line and one flag that, once false, stays false; decodeLine can therefore
 * read straight through and ask it at the end. Decoding is all or nothing: one line that does not
 * read makes DecodePastIndex give up the whole index.
 */
#include "match/past_index.h"

#include "journal/journal_text.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace match {

namespace {

// The whole line is compared, number and line break included, so an index with another number is
// refused. Change the number whenever the fields or their order change, or old lines could be read
// into the wrong fields.
constexpr std::string_view Header = "sukoran-past-index 3\n";
// More games than a match has, or more fields than a line can need, are no index's.
constexpr std::int64_t MaxGames = 3;

void appendNumber(std::string& out, std::int64_t value)
{
    // The blank follows the value, so calls can be chained with nothing between them.
    out += std::to_string(value);
    out += ' ';
}

// YYYYMMDDHHMMSS, the year padded to four digits.
void appendTime(std::string& out, const engine::LocalDateTime& t)
{
    char text[32];
    // Padding keeps the stamp at 14 digits, even for a year of 0, and Fields::time() refuses any
    // other length: 9:05:00 gives "090500" at the end.
    const int n = std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d ", t.year, t.month, t.day, t.hour,
                                t.minute, t.second);
    out.append(text, static_cast<std::size_t>(n));
}

// The letters belong to the file's form: decodeLine compares with the same four.
char statusLetter(PastStatus status)
{
    switch (status) {
    case PastStatus::Finished: return 'F';
    case PastStatus::Abandoned: return 'A';
    case PastStatus::Open: return 'O';
    case PastStatus::Unreadable: break;
    }
    return 'U';
}

// Reads the fields of one line in order; any that does not read spoils the whole line.
class Fields {
public:
    // Only a view is kept, so the line's bytes must outlive this object.
    explicit Fields(std::string_view line) : rest_(line) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return rest_.empty(); }

    // Cuts the field before the next blank off the rest: "21 15" gives "21" and leaves "15". The
    // last field has no blank after it and leaves nothing. With nothing left, or after an earlier
    // failure, the result is empty and ok() false.
    std::string_view next()
    {
        if (!ok_ || rest_.empty()) {
            ok_ = false;
            return {};
        }
        const std::size_t blank = rest_.find(' ');
        const std::string_view field = rest_.substr(0, blank);
        rest_ = blank == std::string_view::npos ? std::string_view() : rest_.substr(blank + 1);
        // Two blanks in a row give an empty field and spoil the line, so an empty text has to be
        // escaped to something that is not empty.
        if (field.empty())
            ok_ = false;
        return field;
    }

    // A refused value is still returned and may lie outside min to max: ask ok() before using it
    // as a count.
    std::int64_t number(std::int64_t min, std::int64_t max)
    {
        const std::string_view field = next();
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // from_chars stops at the first character it cannot use; without the test of `end`, "12x"
        // would pass as 12.
        if (!ok_ || error != std::errc() || end != field.data() + field.size() || value < min || value > max)
            ok_ = false;
        return value;
    }

    int smallNumber(int min, int max) { return static_cast<int>(number(min, max)); }

    // Read apart from number() because an unsigned 64-bit value can exceed the largest signed one.
    std::uint64_t inode()
    {
        const std::string_view field = next();
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (!ok_ || error != std::errc() || end != field.data() + field.size())
            ok_ = false;
        return value;
    }

    std::string text()
    {
        std::optional<std::string> value = journal::UnescapeText(next());
        if (!value)
            ok_ = false;
        return value.value_or(std::string());
    }

    engine::LocalDateTime time()
    {
        const std::string_view field = next();
        if (field.size() != 14) {
            ok_ = false;
            return {};
        }
        // A character that is no digit clears ok_ but does not stop the sum; decodeLine then drops
        // the value with its line.
        const auto digits = [&](std::size_t at, std::size_t count) {
            int value = 0;
            for (const char c : field.substr(at, count)) {
                if (c < '0' || c > '9')
                    ok_ = false;
                value = value * 10 + (c - '0');
            }
            return value;
        };
        return {digits(0, 4), digits(4, 2), digits(6, 2), digits(8, 2), digits(10, 2), digits(12, 2)};
    }

private:
    std::string_view rest_;
    bool ok_ = true;
};

// Refused values are still put into `journal`, but it is returned only after the check at the end,
// so none of them reaches the caller.
std::optional<IndexedJournal> decodeLine(std::string_view line)
{
    Fields fields(line);
    IndexedJournal journal;
    journal.fileName = fields.text();
    journal.size = fields.number(0, std::numeric_limits<std::int64_t>::max());
    journal.changedNs = fields.number(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    journal.inode = fields.inode();
    PastMatch& m = journal.match;
    const std::string_view status = fields.next();
    // An unknown letter has to be turned away here: next() only sees that a field is present, so
    // ok() would stay true.
    if (status == "F")
        m.status = PastStatus::Finished;
    else if (status == "A")
        m.status = PastStatus::Abandoned;
    else if (status == "O")
        m.status = PastStatus::Open;
    else if (status == "U")
        m.status = PastStatus::Unreadable;
    else
        return std::nullopt;
    m.started = fields.smallNumber(0, 1) == 1;
    m.saved = fields.smallNumber(0, 1) == 1;
    m.closed = fields.smallNumber(0, 1) == 1;
    // The bound keeps the cast to numbers up to Walkover; an ending numbered above it would make
    // the line unreadable until the bound is moved.
    m.ending = static_cast<Ending>(fields.smallNumber(0, static_cast<int>(Ending::Walkover)));
    m.endedByPair = fields.smallNumber(0, 2);
    m.discipline = fields.smallNumber(0, 1) == 1 ? engine::Discipline::Singles : engine::Discipline::Doubles;
    m.start = fields.time();
    m.lastPress = fields.time();
    m.wholeBytes = fields.number(0, std::numeric_limits<std::int64_t>::max());
    m.step = static_cast<MatchStep>(fields.smallNumber(0, static_cast<int>(MatchStep::MatchOver)));
    m.game = fields.smallNumber(0, 2);
    m.gamesWonPair1 = fields.smallNumber(0, 2);
    m.gamesWonPair2 = fields.smallNumber(0, 2);
    // A braced list is evaluated from left to right, unlike a call's arguments, so pair 1's score
    // is read first, as it was written.
    m.score = {fields.smallNumber(0, 99), fields.smallNumber(0, 99)};
    const std::int64_t games = fields.number(0, MaxGames);
    // ok() guards the loop because number() returns even a refused count: "5000" comes back as
    // 5000, and no game may be added for it.
    for (std::int64_t g = 0; g < games && fields.ok(); ++g)
        m.games.push_back({fields.smallNumber(0, 99), fields.smallNumber(0, 99)});
    for (std::string& player : m.players)
        player = fields.text();
    // atEnd() refuses a line with more fields than expected.
    if (!fields.ok() || !fields.atEnd())
        return std::nullopt;
    return journal;
}

}  // namespace

std::string EncodePastIndex(const std::vector<IndexedJournal>& journals)
{
    std::string out(Header);
    for (const IndexedJournal& journal : journals) {
        const PastMatch& m = journal.match;
        // The escaped text must hold no blank and no line break, since these part the fields and
        // the lines.
        std::string line = journal::EscapeText(journal.fileName) + ' ';
        appendNumber(line, journal.size);
        appendNumber(line, journal.changedNs);
        line += std::to_string(journal.inode) + ' ';
        line += statusLetter(m.status);
        line += ' ';
        appendNumber(line, m.started ? 1 : 0);
        appendNumber(line, m.saved ? 1 : 0);
        appendNumber(line, m.closed ? 1 : 0);
        appendNumber(line, static_cast<int>(m.ending));
        appendNumber(line, m.endedByPair);
        appendNumber(line, m.discipline == engine::Discipline::Singles ? 1 : 0);
        appendTime(line, m.start);
        appendTime(line, m.lastPress);
        appendNumber(line, m.wholeBytes);
        appendNumber(line, static_cast<int>(m.step));
        appendNumber(line, m.game);
        appendNumber(line, m.gamesWonPair1);
        appendNumber(line, m.gamesWonPair2);
        appendNumber(line, m.score.pair1);
        appendNumber(line, m.score.pair2);
        // The count goes first because the number of games varies: 21-15 and 21-19 are written as
        // "2 21 15 21 19 ".
        appendNumber(line, static_cast<std::int64_t>(m.games.size()));
        for (const GameScore& game : m.games) {
            appendNumber(line, game.pair1);
            appendNumber(line, game.pair2);
        }
        for (std::size_t p = 0; p < m.players.size(); ++p)
            line += journal::EscapeText(m.players[p]) + (p + 1 < m.players.size() ? " " : "");
        out += line + '\n';
    }
    return out;
}

std::optional<std::vector<IndexedJournal>> DecodePastIndex(std::string_view bytes)
{
    // A bare first line passes and gives an empty list, which is not the same as nothing: the
    // index was read and holds no journals.
    if (bytes.substr(0, Header.size()) != Header)
        return std::nullopt;
    bytes.remove_prefix(Header.size());
    std::vector<IndexedJournal> journals;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;  // torn
        std::optional<IndexedJournal> journal = decodeLine(bytes.substr(0, end));
        if (!journal)
            return std::nullopt;
        journals.push_back(std::move(*journal));
        bytes.remove_prefix(end + 1);
    }
    return journals;
}

}  // namespace match
