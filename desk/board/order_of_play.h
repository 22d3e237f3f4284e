#pragma once
// The tournament's order of play: the CSV file of upcoming matches the desk imports, one match
// a line, and where each line stands on the courts. Texts are CP932 bytes, as the file holds
// them; a file saved as UTF-8 is read as UTF-8 (and held as CP932), as a roster is.
//
// Columns, split at every comma (a field in double quotes may hold commas, "" is a quote):
//   試合番号, 種目, 形式, 選手1, 所属1, 選手2, 所属2, 選手3, 所属3, 選手4, 所属4
// Players 1 and 2 are side 1, 3 and 4 side 2. 形式 is シングルス, ダブルス or empty (doubles,
// the only discipline a court plays when it knows no other); a singles line leaves players 2
// and 4 empty. A first line whose first field is 試合番号 is the heading; blank lines are
// skipped; fields missing at the end of a line count as empty.

#include "tournament/next_match.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace desk {

struct OrderLine {
    int lineNumber = 0;  // 1-based, in the file
    tournament::NextMatch match;

    friend bool operator==(const OrderLine&, const OrderLine&) = default;
};

enum class LineProblem : std::uint8_t {
    NoNumber,           // the match number is empty
    SameNumber,         // an earlier line has the same match number
    UnknownDiscipline,  // 形式 is neither シングルス nor ダブルス nor empty
    MissingPlayer,      // a side without its player (in doubles: either of its two)
    ExtraPlayer,        // a singles line naming a second player of a side
    TooManyFields,      // more than the eleven columns
    UnclosedQuote,      // a field opened with a double quote and never closed
};

struct BadLine {
    int lineNumber = 0;
    LineProblem problem = LineProblem::NoNumber;
    std::string text;  // the line as the file holds it (CP932)

    friend bool operator==(const BadLine&, const BadLine&) = default;
};

struct OrderRead {
    std::vector<OrderLine> lines;  // every line that reads, in file order
    std::vector<BadLine> bad;      // every line that does not; the file is refused when any
    bool utf8 = false;             // the file was UTF-8

    bool ok() const { return bad.empty(); }
};

// Any bytes; linear in their size.
OrderRead ReadOrderOfPlay(std::string_view bytes);

// The fields of one CSV line as the reader splits them; false for an unclosed quote.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields);

}  // namespace desk
