/*
 * Turns the board's finished matches into table rows and the rows into CSV text. ResultRowsOf
 * fills every cell twice, as screen text and as Shift-JIS bytes, so that ResultsCsv can write
 * either encoding without converting a name back. The cell order is ResultColumn's, which the
 * headings and both arrays of a row share. SortKey works on the screen text of a finished row and
 * changes nothing in it.
 */
#include "desk/board/results_table.h"

#include "desk/board/court_tile.h"

#include "text/cp932.h"

#include <algorithm>
#include <map>

namespace desk {

namespace {

std::string Cp932Of(const QString& text) { return cp932::fromUtf8(text.toStdString()); }

std::string CsvField(std::string field)
{
    // The search goes byte by byte, which suits both encodings: the second byte of a Shift-JIS
    // character is 0x40 or above, so it cannot be mistaken for a comma, a quote or a line break. A
    // field holding a"b comes out as "a""b".
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Joins CP932 bytes, so the dot between the names is encoded to CP932 as well. An empty second
// name means one player, shown without the dot.
std::string PairBytes(const std::string& first, const std::string& second)
{
    if (second.empty())
        return first;
    return first + cp932::encode(u"・").value_or(std::string()) + second;
}

// Partners of one team show it once; two different teams are joined like names, and a missing one
// leaves the other alone.
std::string TeamBytes(const std::string& first, const std::string& second)
{
    if (second.empty() || first == second)
        return first;
    if (first.empty())
        return second;
    return PairBytes(first, second);
}

}  // namespace

QString ResultHeading(ResultColumn column)
{
    // Indexed by the enum's value: the list must keep ResultColumn's order.
    static const std::array<QString, ResultColumnCount> headings{
        QStringLiteral("終了時刻"), QStringLiteral("コート"),   QStringLiteral("試合番号"),
        QStringLiteral("種目"),     QStringLiteral("ペア1"),    QStringLiteral("ペア1所属"),
        QStringLiteral("ペア2"),    QStringLiteral("ペア2所属"), QStringLiteral("ゲーム"),
        QStringLiteral("スコア"),   QStringLiteral("勝者"),     QStringLiteral("終わり方")};
    return headings[static_cast<std::size_t>(column)];
}

std::vector<ResultRow> ResultRowsOf(const TournamentBoard& board, const std::vector<OrderLine>& order)
{
    // Points into `order`, which outlives the map here. When two lines carry the same number,
    // emplace keeps the first.
    std::map<std::string, const OrderLine*> byNumber;
    for (const OrderLine& line : order)
        byNumber.emplace(line.match.number, &line);
    std::vector<ResultRow> rows;
    rows.reserve(board.results().size());
    for (const auto& [id, result] : board.results()) {
        ResultRow row;
        row.id = id;
        row.end = result.end;
        // Takes CP932 bytes, whatever the column. The screen text has to be made first, as the
        // next step moves the bytes away.
        const auto put = [&row](ResultColumn column, std::string bytes) {
            row.cells[static_cast<std::size_t>(column)] = cp932::toScreen(bytes);
            row.cp932[static_cast<std::size_t>(column)] = std::move(bytes);
        };
        const engine::LocalDateTime& t = result.end;
        put(ResultColumn::Time, QString::asprintf("%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute)
                                    .toStdString());
        // The board gives the court in UTF-8, hence the conversion before `put`.
        put(ResultColumn::Court, Cp932Of(QString::fromStdString(board.courtOfMatch(id))));
        put(ResultColumn::Number, result.matchNumber);
        const auto line = byNumber.find(result.matchNumber);
        // A match whose number is not in the order of play still gets its row, with the event left
        // empty.
        put(ResultColumn::Event, line == byNumber.end() ? std::string() : line->second->match.event);
        const auto& p = result.players;
        put(ResultColumn::Pair1, PairBytes(p[0].name, p[1].name));
        put(ResultColumn::Pair1Team, TeamBytes(p[0].team, p[1].team));
        put(ResultColumn::Pair2, PairBytes(p[2].name, p[3].name));
        put(ResultColumn::Pair2Team, TeamBytes(p[2].team, p[3].team));
        put(ResultColumn::GamesWon, std::to_string(result.gamesWon[0]) + "-" + std::to_string(result.gamesWon[1]));
        std::string scores;
        for (const auto& game : result.games)
            scores += (scores.empty() ? "" : " ") + std::to_string(game[0]) + "-" + std::to_string(game[1]);
        put(ResultColumn::Scores, scores);
        put(ResultColumn::Winner, result.winner == 1 ? PairBytes(p[0].name, p[1].name) : PairBytes(p[2].name, p[3].name));
        const QString ending = EndingText(result.ending, result.endedBy);
        put(ResultColumn::Ending, Cp932Of(ending.isEmpty() ? QStringLiteral("試合終了") : ending));
        rows.push_back(std::move(row));
    }
    // Results come from a map keyed by match id, so the stable sort leaves matches that ended at
    // the same time in id order.
    std::stable_sort(rows.begin(), rows.end(), [](const ResultRow& a, const ResultRow& b) { return a.end > b.end; });
    return rows;
}

QString SortKey(const ResultRow& row, ResultColumn column)
{
    const QString& text = row.cell(column);
    if (column != ResultColumn::Number && column != ResultColumn::Court)
        return text;
    // "9" before "10", "A-9" before "A-10": every run of digits compared by its value.
    QString key;
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isDigit()) {
            key += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].isDigit())
            ++end;
        // Padding to twelve digits makes a comparison of text agree with one of values: "A-9"
        // becomes "A-000000000009" and sorts before "A-000000000010". A longer run is kept whole,
        // not cut.
        key += text.mid(i, end - i).rightJustified(12, QLatin1Char('0'));
        i = end;
    }
    return key;
}

std::string ResultsCsv(const std::vector<ResultRow>& rows, CsvEncoding encoding)
{
    // For Shift-JIS the stored bytes go out untouched; the screen text serves UTF-8 only.
    const auto field = [encoding](const QString& text, const std::string& bytes) {
        return CsvField(encoding == CsvEncoding::Utf8 ? text.toStdString() : bytes);
    };
    std::string csv = encoding == CsvEncoding::Utf8 ? "\xEF\xBB\xBF" : "";
    for (std::size_t c = 0; c < ResultColumnCount; ++c) {
        const QString heading = ResultHeading(static_cast<ResultColumn>(c));
        csv += (c ? "," : "") + field(heading, Cp932Of(heading));
    }
    csv += "\r\n";
    for (const ResultRow& row : rows) {
        for (std::size_t c = 0; c < ResultColumnCount; ++c)
            csv += (c ? "," : "") + field(row.cells[c], row.cp932[c]);
        csv += "\r\n";
    }
    return csv;
}

}  // namespace desk
