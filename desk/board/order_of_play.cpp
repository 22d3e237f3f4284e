/*
 * Reads an order of play from CSV bytes into matches, and collects the lines that cannot be used
 * with the reason for each. ReadOrderOfPlay brings the text to CP932, cuts it into lines, has
 * SplitCsvLine cut each line into fields, and then checks them. A bad line does not stop the
 * reading, so one pass reports them all; the good lines are returned even then, and the caller
 * must ask ok() before using them.
 */
#include "desk/board/order_of_play.h"

#include "roster/roster_file.h"
#include "text/cp932.h"

#include <QString>

#include <set>

namespace desk {

namespace {

constexpr std::size_t ColumnCount = 11;

// Text that CP932 cannot hold becomes empty.
std::string Cp932(QStringView text) { return cp932::encode(text).value_or(std::string()); }

// The discipline a 形式 field names: 0 doubles, 1 singles, -1 none known.
int DisciplineOf(const std::string& field)
{
    const QString text = cp932::toScreen(field).trimmed();
    if (text.isEmpty() || text == u"ダブルス" || text.compare(u"D", Qt::CaseInsensitive) == 0
        || text.compare(u"doubles", Qt::CaseInsensitive) == 0)
        return 0;
    if (text == u"シングルス" || text.compare(u"S", Qt::CaseInsensitive) == 0
        || text.compare(u"singles", Qt::CaseInsensitive) == 0)
        return 1;
    return -1;
}

// Nothing but blanks, or empty fields: a spreadsheet saves its empty rows as commas.
bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t,") == std::string_view::npos;
}

}  // namespace

bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields)
{
    // The caller's vector is reused from line to line, so it is emptied first. There is one field
    // more than there are separating commas: "a,,b" gives three, and "a," gives two, the last
    // empty.
    fields.clear();
    std::size_t at = 0;
    while (true) {
        std::string field;
        // Only a quote as the field's very first byte opens a quoted field; after a blank, or
        // further in, it is an ordinary character.
        if (at < line.size() && line[at] == '"') {
            // 0x22 is never the second byte of a double-byte CP932 character.
            ++at;
            while (true) {
                const std::size_t quote = line.find('"', at);
                if (quote == std::string_view::npos)
                    return false;
                field.append(line.substr(at, quote - at));
                at = quote + 1;
                // A doubled quote stands for one and the field goes on: "a""b" in quotes reads as
                // a"b. A single quote ends it.
                if (at < line.size() && line[at] == '"') {
                    field.push_back('"');
                    ++at;
                    continue;
                }
                break;
            }
            // Anything after the closing quote up to the comma belongs to the field.
            const std::size_t comma = line.find(',', at);
            field.append(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
            fields.push_back(std::move(field));
            if (comma == std::string_view::npos)
                return true;
            at = comma + 1;
            continue;
        }
        // A byte search is enough here too: 0x2C is never the second byte of a CP932 character.
        const std::size_t comma = line.find(',', at);
        fields.emplace_back(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        if (comma == std::string_view::npos)
            return true;
        at = comma + 1;
    }
}

OrderRead ReadOrderOfPlay(std::string_view bytes)
{
    OrderRead read;
    // Decided once for the whole file, before it is split, so everything below handles CP932
    // alone.
    read.utf8 = cp932::looksLikeUtf8(bytes);
    const std::vector<std::string> lines = roster::SplitLines(read.utf8 ? cp932::fromUtf8(bytes) : std::string(bytes));
    // Encoded as the fields are, so that the two compare byte for byte.
    const std::string heading = Cp932(u"試合番号");
    std::set<std::string> numbers;
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        if (IsBlank(line))
            continue;
        // Each use is followed by continue, so a line is reported once, with the first problem
        // found; the order of the checks decides which.
        const auto refuse = [&](LineProblem problem) { read.bad.push_back({lineNumber, problem, line}); };
        if (!SplitCsvLine(line, fields)) {
            refuse(LineProblem::UnclosedQuote);
            continue;
        }
        const auto field = [&](std::size_t column) {
            const std::string& text = column < fields.size() ? fields[column] : std::string();
            // Blanks around a field are spreadsheet padding, never part of a name.
            const std::size_t first = text.find_first_not_of(" \t");
            const std::size_t last = text.find_last_not_of(" \t");
            return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        };
        // Only the file's first line can be the heading; the same text further down is read as a
        // match.
        if (i == 0 && field(0) == heading)
            continue;
        // Empty fields count as well: eleven fields pass, and a twelfth left by a trailing comma
        // is refused.
        if (fields.size() > ColumnCount) {
            refuse(LineProblem::TooManyFields);
            continue;
        }
        OrderLine order;
        order.lineNumber = lineNumber;
        tournament::NextMatch& match = order.match;
        match.number = field(0);
        match.event = field(1);
        const int discipline = DisciplineOf(field(2));
        // Name and team alternate from column 3: player 0 has columns 3 and 4, player 3 has 9 and
        // 10.
        for (std::size_t p = 0; p < 4; ++p)
            match.players[p] = {field(3 + 2 * p), field(4 + 2 * p)};
        if (match.number.empty()) {
            refuse(LineProblem::NoNumber);
            continue;
        }
        if (discipline < 0) {
            refuse(LineProblem::UnknownDiscipline);
            continue;
        }
        match.singles = discipline == 1;
        const auto named = [&](std::size_t p) { return !match.players[p].name.empty(); };
        // Players 0 and 2 are the first of each side and always needed; 1 and 3 only in doubles.
        if (!named(0) || !named(2) || (!match.singles && (!named(1) || !named(3)))) {
            refuse(LineProblem::MissingPlayer);
            continue;
        }
        if (match.singles && (named(1) || named(3))) {
            refuse(LineProblem::ExtraPlayer);
            continue;
        }
        // Their names are known to be empty by now, so this drops a team typed without a player,
        // which would otherwise go out with the match.
        if (match.singles) {
            match.players[1] = {};
            match.players[3] = {};
        }
        if (!numbers.insert(match.number).second) {
            refuse(LineProblem::SameNumber);
            continue;
        }
        read.lines.push_back(std::move(order));
    }
    return read;
}

}  // namespace desk
