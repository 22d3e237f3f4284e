/*
 * Carries a roster from bytes to lines with SplitLines, and from lines to parallel names and teams
 * with RetrievePlayers, which cuts each entry with SplitFields. JoinLines leads back from lines to
 * bytes, and EntryCount tells readers how far the parsed entries may be read. The functions keep
 * no state between calls.
 */
#include "roster/roster_file.h"

#include "roster/roster_texts.h"

#include <algorithm>

namespace roster {

std::vector<std::string> SplitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        // For A, CR LF, LF, B this yields "A", an empty line and "B": the pair is stepped over
        // whole, while the second LF ends a line of its own.
        lines.emplace_back(bytes.substr(start, i - start));
        // CR LF is one break; CR or LF alone is one too. (Neither byte can be the second byte of
        // a double-byte CP932 character, so a byte search is safe.)
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2U : 1U;
        start = i;
    }
    // Keeps a last line that has no break. When the bytes end in a break, start equals the size
    // and nothing is added.
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    // The two extra bytes are the CR LF, so the buffer is reserved once at its exact size.
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// The fields are copied, so they outlive the bytes that line views.
PlayerFields SplitFields(std::string_view line)
{
    const std::size_t first = line.find(',');
    if (first == std::string_view::npos)
        return {};
    const std::string_view rest = line.substr(first + 1);
    const std::size_t second = rest.find(',');
    if (second == std::string_view::npos)
        return {std::string(line.substr(0, first)), {}};
    return {std::string(line.substr(0, first)), std::string(rest.substr(0, second))};
}

// Replaces names, teams and count from any earlier load, but leaves roster.lines as it is.
void RetrievePlayers(Roster& roster, const std::vector<std::string>& rosterLines)
{
    const std::size_t setup = std::max<std::size_t>(rosterLines.size(), 1);
    roster.names.assign(setup, std::string());
    roster.teams.assign(setup, std::string());

    std::size_t count = 0;
    for (std::size_t i = 1; i < rosterLines.size(); ++i) {
        if (rosterLines[i].empty())
            continue;
        PlayerFields fields = SplitFields(rosterLines[i]);
        roster.names[count] = std::move(fields.name);
        roster.teams[count] = std::move(fields.team);
        ++count;
    }
    roster.count = static_cast<std::int32_t>(count);
}

std::size_t EntryCount(const Roster& roster)
{
    // Must come before the cast, where a negative count would become a huge unsigned number and no
    // longer limit the result.
    if (roster.count <= 0)
        return 0;
    return std::min({static_cast<std::size_t>(roster.count), roster.names.size(),
                     roster.teams.size()});
}

std::vector<std::string> SampleRosterLines()
{
    return {
        std::string(texts::SampleHeading.cp932),
        std::string(texts::SamplePlayerA.cp932),
        std::string(texts::SamplePlayerB.cp932),
        std::string(texts::SamplePlayerC.cp932),
        std::string(texts::SamplePlayerD.cp932),
    };
}

}  // namespace roster
