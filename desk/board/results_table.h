#pragma once
// The desk's table of results: one row per finished match, linked to its line of the order of
// play by the match number its court took with it, and the table as a CSV file in Shift-JIS
// or in UTF-8.

#include "desk/board/order_of_play.h"
#include "desk/board/tournament_board.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

namespace desk {

enum class ResultColumn : std::uint8_t {
    Time,        // 終了時刻: the match's last rally, "2026-12-14 10:02"
    Court,       // コート
    Number,      // 試合番号
    Event,       // 種目, from the order of play's line
    Pair1,       // ペア1: "A・B"
    Pair1Team,   // ペア1所属
    Pair2,
    Pair2Team,
    GamesWon,    // ゲーム: "2-1", pair 1's first
    Scores,      // スコア: "21-15 18-21 21-19"
    Winner,      // 勝者: the winning pair's players
    Ending,      // 終わり方
};
inline constexpr std::size_t ResultColumnCount = 12;

// The headings, as the table and the CSV file show them.
QString ResultHeading(ResultColumn column);

struct ResultRow {
    std::string id;
    engine::LocalDateTime end;
    std::array<QString, ResultColumnCount> cells;
    // Shift-JIS bytes of each cell, kept as the court sent the names (even bytes that are
    // not CP932), for the Shift-JIS file.
    std::array<std::string, ResultColumnCount> cp932;

    const QString& cell(ResultColumn column) const { return cells[static_cast<std::size_t>(column)]; }
};

// Every result of the board, latest first.
std::vector<ResultRow> ResultRowsOf(const TournamentBoard& board, const std::vector<OrderLine>& order);

// What a column sorts by: the time as written; match numbers and courts with their runs of
// digits by value, as people sort them.
QString SortKey(const ResultRow& row, ResultColumn column);

enum class CsvEncoding : std::uint8_t { ShiftJis, Utf8 };

// The heading line and one line per row, CR LF after each; a field holding a comma, a quote
// or a line break is quoted. UTF-8 starts with a byte order mark, so that spreadsheets read
// it as UTF-8.
std::string ResultsCsv(const std::vector<ResultRow>& rows, CsvEncoding encoding);

}  // namespace desk
