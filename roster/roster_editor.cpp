/*
 * Keeps the player rows in a vector and the heading line apart from them, so a grid row is one
 * more than its place in the vector. Load fills both, the edits change rows and keep the numbers
 * of moved rows in step, and ResultLines turns everything back into roster lines.
 */
#include "roster/roster_editor.h"

#include "roster/roster_file.h"
#include "roster/roster_texts.h"

#include <algorithm>
#include <utility>

namespace roster {

namespace {

// Row 0 would wrap to a huge index, so callers check IsPlayerRow first or, like Row, use at(),
// which throws.
std::size_t Slot(int row)
{
    return static_cast<std::size_t>(row - 1);
}

}  // namespace

int RosterEditor::Load(const std::vector<std::string>& rosterLines, const Roster& roster)
{
    heading_ = rosterLines.empty() ? std::string() : rosterLines.front();
    // A heading that is not empty but has no comma still replaces both titles, with empty ones.
    if (!heading_.empty()) {
        PlayerFields titles = SplitFields(heading_);
        nameTitle_ = std::move(titles.name);
        teamTitle_ = std::move(titles.team);
    }

    const std::size_t playerRows = rosterLines.empty() ? 0 : rosterLines.size() - 1;
    rows_.assign(playerRows, EditorRow{});
    // The roster and the lines are separate arguments, so the smaller size bounds the copy. Three
    // player lines with one empty give two numbered rows, then a blank one.
    const std::size_t filled = std::min(EntryCount(roster), playerRows);
    for (std::size_t i = 0; i < filled; ++i)
        rows_[i] = {std::to_string(i + 1), roster.names[i], roster.teams[i]};
    return rows_.empty() ? 0 : 1;
}

int RosterEditor::RowCount() const
{
    return static_cast<int>(rows_.size()) + 1;
}

const EditorRow& RosterEditor::Row(int row) const
{
    return rows_.at(Slot(row));
}

bool RosterEditor::IsPlayerRow(int row) const
{
    return row >= 1 && row < RowCount();
}

void RosterEditor::SetName(int row, std::string text)
{
    if (IsPlayerRow(row))
        rows_[Slot(row)].name = std::move(text);
}

void RosterEditor::SetTeam(int row, std::string text)
{
    if (IsPlayerRow(row))
        rows_[Slot(row)].team = std::move(text);
}

// Both ends are included and must be player rows; an empty span, first beyond last, does nothing.
void RosterEditor::Renumber(int first, int last)
{
    for (int r = first; r <= last; ++r)
        rows_[Slot(r)].number = std::to_string(r);
}

bool RosterEditor::MoveRow(int from, int to)
{
    if (!IsPlayerRow(from) || !IsPlayerRow(to))
        return false;
    const auto begin = rows_.begin();
    // Rotates just the span by one place. Moving row 2 to 4 turns A B C D into A C D B; moving 4
    // to 2 gives A D B C. Equal rows change no order.
    if (from < to)
        std::rotate(begin + from - 1, begin + from, begin + to);
    else
        std::rotate(begin + to - 1, begin + from - 1, begin + from);
    Renumber(std::min(from, to), std::max(from, to));
    return true;
}

int RosterEditor::DeleteRow(int current)
{
    if (!IsPlayerRow(current))
        return current;
    rows_.erase(rows_.begin() + current - 1);
    const int last = RowCount() - 1;
    // After the last row is deleted nothing below it needs a new number.
    if (current <= last)
        Renumber(current, last);
    return std::min(current, last);
}

bool RosterEditor::IsPlayerName(std::string_view name)
{
    return !name.empty() && name != texts::NamePrompt.cp932;
}

int RosterEditor::AddPlayer(std::string_view name, std::string_view team)
{
    if (!IsPlayerName(name))
        return 0;
    // Taken before the row is added, when the count including the heading equals the new row's
    // number.
    const int row = RowCount();
    const bool teamPrompt = team == texts::TeamPrompt.cp932;
    rows_.push_back({std::to_string(row), std::string(name), teamPrompt ? std::string() : std::string(team)});
    return row;
}

std::vector<std::string> RosterEditor::ResultLines() const
{
    std::vector<std::string> lines;
    lines.reserve(rows_.size() + 1);
    lines.push_back(heading_);
    for (const EditorRow& row : rows_)
        lines.push_back(row.name + "," + row.team + ",,");
    return lines;
}

}  // namespace roster
