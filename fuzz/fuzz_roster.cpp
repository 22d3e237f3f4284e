// Reads any bytes as a roster file and checks what is built from it: the lines, the entries,
// the team and player pickers' lists, the editor driven by the rest of the input, and the
// lines written for typed names.
//
// Input: two bytes of roster length (little end first), the roster, then the editor's
// operations and the typed names.

#include "roster/roster_file.h"
#include "roster/roster_texts.h"
#include "fuzz/byte_reader.h"
#include "fuzz/check.h"
#include "roster/pickers.h"
#include "roster/roster_editor.h"
#include "roster/typed_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// One text with two roles: in the pickers it stands for every entry, and in a setup slot it means
// that no team was given, so such a name is written with an empty team.
const std::string AllTeams(texts::AllTeams.cp932);
const std::string NamePrompt(texts::NamePrompt.cp932);

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// True when at least one of the given bytes occurs; it does not look for them as a sequence.
bool HasAny(std::string_view text, std::string_view bytes)
{
    return text.find_first_of(bytes) != std::string_view::npos;
}

// Every CR is followed by LF and every LF follows a CR.
bool OnlyCrLfBreaks(std::string_view file)
{
    // A file with no breaks at all passes too, which is why the caller also asks for a CR LF at
    // the end before it expects the same bytes back.
    for (std::size_t k = 0; k < file.size(); ++k) {
        if (file[k] == '\r' && (k + 1 == file.size() || file[k + 1] != '\n'))
            return false;
        if (file[k] == '\n' && (k == 0 || file[k - 1] != '\r'))
            return false;
    }
    return true;
}

// The lines are the file's bytes cut at its line breaks, nothing added, nothing lost.
void CheckLines(std::string_view file, const Lines& lines)
{
    // Walks the file alongside the lines. For "a\r\nb", line "a" takes at to 1 and its break to 3,
    // then "b" takes it to 4, the file's size: two lines, being one break plus an unbroken last
    // line. For "a\n" the loop ends with at 2 and one line for one break.
    std::size_t at = 0;
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        FUZZ_CHECK(!HasAny(line, "\r\n"));
        FUZZ_CHECK(file.substr(at, line.size()) == line);
        at += line.size();
        if (at == file.size()) {
            FUZZ_CHECK(i + 1 == lines.size());  // only the last line may lack its break
            break;
        }
        // The test above has left at below the file's size, so this byte exists. CR LF is tried as
        // a pair first, since taking its CR alone would count two breaks; a lone CR or a lone LF
        // is a break of one byte.
        FUZZ_CHECK(IsBreak(file[at]));
        at += file.substr(at, 2) == "\r\n" ? 2 : 1;
        ++breaks;
    }
    FUZZ_CHECK(at == file.size());
    // A break at the very end starts no further line.
    FUZZ_CHECK(lines.size() == breaks + ((file.empty() || IsBreak(file.back())) ? 0 : 1));

    const std::string joined = roster::JoinLines(lines);
    FUZZ_CHECK(roster::SplitLines(joined) == lines);
    FUZZ_CHECK(roster::JoinLines(roster::SplitLines(joined)) == joined);
    // A file of CR LF lines is written back as it was read.
    if (OnlyCrLfBreaks(file) && (file.empty() || file.ends_with("\r\n")))
        FUZZ_CHECK(joined == file);
}

// Entries come from the non-empty lines after the heading, in order: the name before the
// first comma and the team up to the next one.
void CheckEntries(const roster::Roster& s, const Lines& lines)
{
    // The arrays are sized by the lines, heading included, and keep one slot even for an empty
    // file. Entries can therefore never fill them, and s.count, not the size, tells where the
    // entries end.
    FUZZ_CHECK(s.names.size() == std::max<std::size_t>(lines.size(), 1));
    FUZZ_CHECK(s.teams.size() == s.names.size());
    std::size_t entry = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        // An entry's index falls behind the line's index, as the heading and empty lines take no
        // slot: with the lines "h", "" and "A,T,,", the third line is entry 0.
        const std::string& name = s.names[entry];
        const std::string& team = s.teams[entry];
        FUZZ_CHECK(!HasAny(name, ",") && !HasAny(team, ","));
        // A line without a comma still uses up an entry, with both texts empty, so it counts
        // towards s.count.
        if (line.find(',') == std::string::npos) {
            FUZZ_CHECK(name.empty() && team.empty());
        } else {
            // Comparing the comma along with the name makes the name end exactly at the first
            // comma. The team likewise needs a comma after it: "A,T,," gives A and T, but "A,T"
            // gives A and an empty team.
            FUZZ_CHECK(line.compare(0, name.size() + 1, name + ",") == 0);
            const std::string_view rest = std::string_view(line).substr(name.size() + 1);
            if (rest.find(',') == std::string_view::npos)
                FUZZ_CHECK(team.empty());
            else
                FUZZ_CHECK(rest.substr(0, team.size() + 1) == team + ",");
        }
        ++entry;
    }
    FUZZ_CHECK(s.count == static_cast<std::int32_t>(entry));
    for (std::size_t k = entry; k < s.names.size(); ++k)
        FUZZ_CHECK(s.names[k].empty() && s.teams[k].empty());
}

// The expected player list, found by a plain scan in file order. It stops at s.count because the
// slots after it have empty teams and would otherwise be listed for the empty team. AllTeams is
// tested first, so an entry whose own team is that very text does not narrow the list.
std::vector<std::string> NamesOfTeam(const roster::Roster& s, const std::string& team)
{
    std::vector<std::string> names;
    for (std::size_t k = 0; k < static_cast<std::size_t>(s.count); ++k) {
        if (team == AllTeams || s.teams[k] == team)
            names.push_back(s.names[k]);
    }
    return names;
}

// Checks the pickers against plain scans of the roster. It relies on s.count lying within the
// arrays, which CheckEntries has established before.
void CheckPickers(const roster::Roster& s, fuzz::ByteReader& in)
{
    const auto count = static_cast<std::size_t>(s.count);
    const std::vector<std::string> teams = roster::TeamList(s);
    FUZZ_CHECK(!teams.empty() && teams.front() == AllTeams);
    // Every team once, at the place of its first entry.
    std::size_t previousFirst = 0;
    // First places that strictly rise prove both the order and that no team is listed twice, as a
    // repeated team would have the same first place. The first team is exempt because its place
    // may be 0, where previousFirst starts.
    for (std::size_t t = 1; t < teams.size(); ++t) {
        FUZZ_CHECK(!teams[t].empty() && teams[t] != AllTeams);
        const auto first = std::find(s.teams.begin(), s.teams.begin() + static_cast<std::ptrdiff_t>(count), teams[t]);
        FUZZ_CHECK(first != s.teams.begin() + static_cast<std::ptrdiff_t>(count));
        const auto at = static_cast<std::size_t>(first - s.teams.begin());
        FUZZ_CHECK(t == 1 || at > previousFirst);
        previousFirst = at;
    }
    std::size_t listed = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string& team = s.teams[k];
        // An entry whose team is the AllTeams text is found too, at the front of the list, though
        // it gets no item of its own.
        FUZZ_CHECK(team.empty() || std::find(teams.begin(), teams.end(), team) != teams.end());
    }

    // Each entry is offered under its own team and under "すべて".
    FUZZ_CHECK(roster::PlayerList(s, AllTeams) == NamesOfTeam(s, AllTeams));
    FUZZ_CHECK(roster::PlayerList(s, AllTeams).size() == count);
    for (std::size_t t = 1; t < teams.size(); ++t) {
        const std::vector<std::string> names = roster::PlayerList(s, teams[t]);
        FUZZ_CHECK(names == NamesOfTeam(s, teams[t]) && !names.empty());
        listed += names.size();
    }
    // The named teams' lists leave out two groups: entries with no team, and entries whose team is
    // the AllTeams text. The latter are counted directly, since asking for that list would give
    // everyone. With teams X, "", AllTeams, X the sum is 2 + 1 + 1 = 4, each entry once.
    listed += roster::PlayerList(s, "").size();
    listed += static_cast<std::size_t>(std::count(s.teams.begin(), s.teams.begin() + static_cast<std::ptrdiff_t>(count), AllTeams));
    FUZZ_CHECK(listed == count);

    // The four boxes with team texts picked from the list or typed.
    std::array<std::string, 4> texts;
    for (std::string& text : texts) {
        const std::uint8_t b = in.Byte();
        // The list holds at least AllTeams, checked above, so the modulo never divides by zero.
        // With three items a byte of 6 picks item 3 % 3 = 0.
        text = b % 2 == 0 ? teams[static_cast<std::size_t>(b / 2) % teams.size()] : in.Text(4);
    }
    const auto boxes = roster::FillPlayerBoxes(s, texts);
    for (std::size_t p = 0; p < 4; ++p) {
        FUZZ_CHECK(boxes[p].items == NamesOfTeam(s, texts[p]));
        // Box p preselects the p-th name of its own list, or nothing when the list is too short:
        // if all four boxes list the same two names, they get 0, 1, -1 and -1.
        FUZZ_CHECK(boxes[p].itemIndex == (p < boxes[p].items.size() ? static_cast<int>(p) : -1));
    }
}

// A second, plainer editor: the rows as a list, each operation done by erase and insert.
class EditorModel {
public:
    // Player rows only. Editor row r, counted from 1, is rows[r - 1]; row 0 is the heading and is
    // not held here.
    std::vector<roster::EditorRow> rows;

    bool IsPlayerRow(int row) const { return row >= 1 && row <= static_cast<int>(rows.size()); }

    // Both ends are included; nothing happens when first is past last, as after deleting the last
    // row.
    void Renumber(int first, int last)
    {
        for (int r = first; r <= last; ++r)
            rows[static_cast<std::size_t>(r - 1)].number = std::to_string(r);
    }

    // The target is the row's place after the move, so it is inserted once the old one is gone:
    // moving 1 to 3 in A B C D gives B C A D. Only the rows between the two places change their
    // number.
    bool Move(int from, int to)
    {
        if (!IsPlayerRow(from) || !IsPlayerRow(to))
            return false;
        const roster::EditorRow moved = rows[static_cast<std::size_t>(from - 1)];
        rows.erase(rows.begin() + (from - 1));
        rows.insert(rows.begin() + (to - 1), moved);
        Renumber(std::min(from, to), std::max(from, to));
        return true;
    }

    // Returns the row to be current afterwards: the same number, now the row that followed, or the
    // new last row when the last was deleted. Deleting the only row gives 0, the heading.
    int Delete(int current)
    {
        if (!IsPlayerRow(current))
            return current;
        rows.erase(rows.begin() + (current - 1));
        const int last = static_cast<int>(rows.size());
        Renumber(current, last);
        return std::min(current, last);
    }
};

void CheckEditor(const roster::Roster& s, const Lines& lines, fuzz::ByteReader& in)
{
    roster::RosterEditor editor;
    int current = editor.Load(lines, s);
    EditorModel model;
    // One row for each line after the heading, empty lines included. The entries fill the rows
    // from the top, so a file with empty lines leaves untouched, unnumbered rows at the end. The
    // test for no lines keeps the unsigned size from wrapping round.
    model.rows.resize(lines.empty() ? 0 : lines.size() - 1);
    for (std::size_t k = 0; k < static_cast<std::size_t>(s.count) && k < model.rows.size(); ++k)
        model.rows[k] = {std::to_string(k + 1), s.names[k], s.teams[k]};
    FUZZ_CHECK(current == (model.rows.empty() ? 0 : 1));

    // Run after loading and after every operation, so a difference shows at the step that made it.
    // RowCount includes the heading, hence the one more.
    const auto check = [&] {
        FUZZ_CHECK(editor.RowCount() == static_cast<int>(model.rows.size()) + 1);
        for (int r = 1; r < editor.RowCount(); ++r)
            FUZZ_CHECK(editor.Row(r) == model.rows[static_cast<std::size_t>(r - 1)]);
    };
    check();

    for (int steps = in.Byte() % 16; steps > 0; --steps) {
        // Rows from one before the heading to one past the end.
        const auto row = [&] { return static_cast<int>(in.Byte() % (editor.RowCount() + 2)) - 1; };
        switch (in.Byte() % 5) {
        case 0: {
            const int r = row();
            std::string text = in.Text(6);
            // The model copies the text before the editor takes it by move. For a row outside the
            // players the model stays as it is, so the editor must ignore the call.
            if (model.IsPlayerRow(r))
                model.rows[static_cast<std::size_t>(r - 1)].name = text;
            editor.SetName(r, std::move(text));
            break;
        }
        case 1: {
            const int r = row();
            std::string text = in.Text(6);
            if (model.IsPlayerRow(r))
                model.rows[static_cast<std::size_t>(r - 1)].team = text;
            editor.SetTeam(r, std::move(text));
            break;
        }
        case 2: {
            // Two statements, so that the bytes are read in a fixed order; as arguments of one
            // call their order would be unspecified.
            const int from = row();
            const int to = row();
            FUZZ_CHECK(editor.MoveRow(from, to) == model.Move(from, to));
            break;
        }
        case 3: {
            current = row();
            const int next = editor.DeleteRow(current);
            FUZZ_CHECK(next == model.Delete(current));
            current = next;
            break;
        }
        default: {
            const std::uint8_t kind = in.Byte();
            const std::string name = kind % 3 == 0 ? NamePrompt : kind % 3 == 1 ? std::string() : in.Text(6);
            const std::string team = in.Text(6);
            const int added = editor.AddPlayer(name, team);
            // The name is tested rather than the kind, because a text from the input can come out
            // empty as well. A refusal gives 0, which can't be mistaken for a new row since row 0
            // is the heading.
            if (name.empty() || name == NamePrompt) {
                FUZZ_CHECK(added == 0);
            } else {
                model.rows.push_back({std::to_string(model.rows.size() + 1), name, team});
                FUZZ_CHECK(added == static_cast<int>(model.rows.size()));
                current = added;
            }
            break;
        }
        }
        check();
    }

    // What OK writes: the heading as loaded, then name "," team ",," per row.
    const Lines result = editor.ResultLines();
    FUZZ_CHECK(result.size() == model.rows.size() + 1);
    FUZZ_CHECK(result[0] == (lines.empty() ? std::string() : lines[0]));
    // A comma in a field would shift the fields after it and a line break would split the row, so
    // only rows free of both can be expected to read back the same.
    bool plain = !HasAny(result[0], "\r\n");
    for (std::size_t k = 0; k < model.rows.size(); ++k) {
        const roster::EditorRow& row = model.rows[k];
        FUZZ_CHECK(result[k + 1] == row.name + "," + row.team + ",,");
        plain = plain && !HasAny(row.name, ",\r\n") && !HasAny(row.team, ",\r\n");
    }
    if (!plain)
        return;
    // Saved and read again, the roster holds the editor's rows.
    const Lines reread = roster::SplitLines(roster::JoinLines(result));
    FUZZ_CHECK(reread == result);
    roster::Roster again;
    roster::RetrievePlayers(again, reread);
    // Blank rows count here as well: they are written as ",,,", which is not an empty line and so
    // becomes an entry with empty texts.
    FUZZ_CHECK(again.count == static_cast<std::int32_t>(model.rows.size()));
    for (std::size_t k = 0; k < model.rows.size(); ++k)
        FUZZ_CHECK(again.names[k] == model.rows[k].name && again.teams[k] == model.rows[k].team);
}

void CheckTypedNames(const Lines& current, fuzz::ByteReader& in)
{
    roster::SetupSlots slots;
    for (roster::SetupSlot& slot : slots) {
        slot.teamText = in.Bit() ? AllTeams : in.Text(4);
        slot.playerText = in.Text(6);
        // Gives -1 to 3. A negative index marks the name as typed rather than picked from the
        // list, and that alone decides whether the slot gets a line, even if its text is empty.
        slot.playerItemIndex = in.Byte() % 5 - 1;
    }
    Lines expected;
    for (const roster::SetupSlot& slot : slots) {
        if (slot.playerItemIndex < 0)
            expected.push_back(slot.playerText + "," + (slot.teamText == AllTeams ? "" : slot.teamText) + ",,");
    }
    FUZZ_CHECK(roster::HasTypedName(slots) == !expected.empty());

    const Lines fresh = roster::NewRosterLines(slots);
    FUZZ_CHECK(fresh.size() == expected.size() + 1);
    FUZZ_CHECK(fresh[0] == texts::NewRosterHeading.cp932);
    FUZZ_CHECK(std::equal(expected.begin(), expected.end(), fresh.begin() + 1));

    // The present lines stay untouched in front, and no heading is added even when there are none.
    const Lines added = roster::LinesToAdd(current, slots);
    FUZZ_CHECK(added.size() == current.size() + expected.size());
    FUZZ_CHECK(std::equal(current.begin(), current.end(), added.begin()));
    FUZZ_CHECK(std::equal(expected.begin(), expected.end(), added.begin() + static_cast<std::ptrdiff_t>(current.size())));

    // A new roster of plain typed names reads back as those names and teams.
    roster::Roster s;
    roster::RetrievePlayers(s, fresh);
    FUZZ_CHECK(s.count == static_cast<std::int32_t>(expected.size()));
    std::size_t entry = 0;
    for (const roster::SetupSlot& slot : slots) {
        if (slot.playerItemIndex >= 0)
            continue;
        const std::string team = slot.teamText == AllTeams ? "" : slot.teamText;
        // A comma or line break in the texts rules out only this comparison. The slot still has
        // its entry, because every line written holds commas and so isn't empty, and the index
        // must move on below.
        if (!HasAny(slot.playerText, ",\r\n") && !HasAny(team, ",\r\n"))
            FUZZ_CHECK(s.names[entry] == slot.playerText && s.teams[entry] == team);
        ++entry;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader in(data, size);
    const std::size_t length = in.Byte() | static_cast<std::size_t>(in.Byte()) << 8;
    const std::string_view rest = in.Rest();
    const std::string_view file = rest.substr(0, length);
    // Starts at the size of file, not at length: substr cuts a length that is too large down to
    // what is there, but a start past the end would throw. With a length of 500 and 20 bytes left,
    // the roster takes all 20 and the tail is empty.
    const std::string_view tail = rest.substr(file.size());
    fuzz::ByteReader ops(reinterpret_cast<const std::uint8_t*>(tail.data()), tail.size());

    const Lines lines = roster::SplitLines(file);
    CheckLines(file, lines);
    roster::Roster s;
    roster::RetrievePlayers(s, lines);
    CheckEntries(s, lines);
    // The three checks from here on draw on the same reader in turn, so their order decides which
    // bytes each one gets; changing it gives saved inputs another meaning.
    CheckPickers(s, ops);
    CheckEditor(s, lines, ops);
    CheckTypedNames(lines, ops);
    return 0;
}
