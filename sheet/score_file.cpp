#include "sheet/score_file.h"

#include "sheet/sheet_texts.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <utility>

namespace sheet {

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr char Tab = '\t';
constexpr int SavedColumnCount = 62;  // columns 0..61

// The width is a minimum: 7 in two digits gives "07", and a longer number is not cut.
std::string zeroPadded(int value, int digits)
{
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%0*d", digits, value);
    return buffer.data();
}

// "2024年3月5日": no leading zeros in month and day.
std::string dateText(const engine::LocalDateTime& t)
{
    return zeroPadded(t.year, 4) + std::string(texts::Year.cp932) + std::to_string(t.month)
        + std::string(texts::Month.cp932) + std::to_string(t.day) + std::string(texts::Day.cp932);
}

std::string timeText(const engine::LocalDateTime& t)
{
    return zeroPadded(t.hour, 2) + ":" + zeroPadded(t.minute, 2);
}

class Lines {
public:
    void add(std::string_view line)
    {
        bytes_ += line;
        bytes_ += LineEnd;
    }
    // Moves the bytes out, so it has to be the last call on the object.
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// A name or team may come from a roster another program wrote: a TAB, CR or LF in it would
// add a column or a line, so it is written as a blank. No CP932 trail byte is below 0x40, so
// the bytes replaced are always whole characters.
std::string text(std::string_view bytes)
{
    std::string out(bytes);
    for (char& c : out) {
        if (c == Tab || c == '\r' || c == '\n')
            c = ' ';
    }
    return out;
}

// The TAB comes first, so a line that starts with a field has an empty first column.
std::string field(std::string_view bytes) { return Tab + text(bytes); }

// In singles the line of a player who does not play holds only its TAB, whatever the roster
// lists for an empty name.
std::string playerLine(const engine::MatchState& state, const roster::Roster& roster, int player)
{
    if (!engine::Plays(state.Discipline, player))
        return field({});
    const std::string& name = state.PlayerNames[static_cast<std::size_t>(player)];
    return text(TeamOf(roster, name)) + field(name);
}

// An empty cell still gets its TAB, which keeps later rallies in their columns.
std::string sheetLine(const ScoreSheet& sheet, int row)
{
    std::string line;
    for (int column = 0; column < SavedColumnCount; ++column)
        line += field(sheet.Cell(column, row));
    return line;
}

}  // namespace

// The search does not stop at a match, so of several entries with the same name the last one gives
// the team. An unknown name gives an empty team.
std::string TeamOf(const roster::Roster& roster, std::string_view name)
{
    std::string team;
    // A negative count has to become 0 before the cast, which would turn it into a huge number and
    // let the loop run over all names.
    const auto count = static_cast<std::size_t>(roster.count < 0 ? 0 : roster.count);
    for (std::size_t k = 0; k < count && k < roster.names.size(); ++k) {
        if (roster.names[k] == name && k < roster.teams.size())
            team = roster.teams[k];
    }
    return team;
}

std::string ScoreFileBytes(const engine::MatchState& state, const roster::Roster& roster,
                           const ScoreSheet& sheet, const Summary& summary)
{
    const std::string space(texts::IdeographicSpace.cp932);
    Lines lines;
    lines.add(std::string(texts::Date.cp932) + field(dateText(state.MatchStartTime)));
    lines.add(std::string(texts::StartTime.cp932) + field(timeText(state.MatchStartTime)));
    lines.add(std::string(texts::EndTime.cp932) + field(timeText(state.MatchEndTime)));
    lines.add({});
    // Pair 1's players stand above the results and pair 2's below them, each as team, TAB, name.
    lines.add(playerLine(state, roster, 0));
    lines.add(playerLine(state, roster, 1));
    lines.add(field(summary.gamesWonPair1));
    lines.add(field(space + summary.games[0]));
    lines.add(field(space + summary.games[1]));
    lines.add(field(space + summary.games[2]));
    lines.add(field(summary.gamesWonPair2));
    lines.add(playerLine(state, roster, 2));
    lines.add(playerLine(state, roster, 3));
    // Each game adds an empty line and the four rows of its block, so the file has 13 + 3 × 5 = 28
    // lines, however many games were played.
    for (int game = 0; game < 3; ++game) {
        lines.add({});
        for (int p = 0; p < 4; ++p)
            lines.add(sheetLine(sheet, BlockTop(game) + p));
    }
    return lines.take();
}

}  // namespace sheet
