// Reads any bytes as the settings file, then writes the values into it in place: the other
// lines must survive byte for byte, the values must read back, and a second write of the same
// values must change nothing.
//
// Input: PlayersList and ScoreSaveDirectory (a length byte each, then the bytes), the three
// intervals (four bytes each, little end first), a byte whose low bit asks for 15-point
// scoring and whose next bit for singles, then the file.

#include "settings/settings_file.h"
#include "fuzz/byte_reader.h"
#include "fuzz/check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A line cannot hold a line break.
std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

struct Line {
    std::string_view text;
    std::string_view lineBreak;  // CR LF, CR, LF, or nothing at the end of the file
};

std::vector<Line> LinesOf(std::string_view bytes)
{
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::size_t breakLength = end == bytes.size() ? 0 : bytes.substr(end, 2) == "\r\n" ? 2 : 1;
        lines.push_back({bytes.substr(0, end), bytes.substr(end, breakLength)});
        bytes.remove_prefix(end + breakLength);
    }
    return lines;
}

struct Written {
    std::string_view section;
    std::string_view key;
    std::string value;  // as the line holds it: up to a line break, without blanks around it
};

// `after` is `before` with the written values replaced in their own lines and missing keys and
// sections added as whole lines; no other line may change, vanish or merge with another.
void CheckOtherLinesKept(std::string_view before, std::string_view after, std::span<const Written> writes)
{
    const std::vector<Line> old = LinesOf(before);
    const std::vector<Line> now = LinesOf(after);
    std::vector<bool> rewritten(writes.size());
    std::vector<bool> added(writes.size());
    bool optionAdded = false;
    bool intervalAdded = false;

    // The old line with its value replaced: the same text up to the value, then the new one.
    const auto rewrite = [&](std::string_view was, std::string_view is) {
        for (std::size_t k = 0; k < writes.size(); ++k) {
            const std::string& value = writes[k].value;
            if (rewritten[k] || is.size() < value.size() || is.substr(is.size() - value.size()) != value)
                continue;
            const std::string_view head = is.substr(0, is.size() - value.size());
            const std::size_t equals = head.find('=');
            if (equals == std::string_view::npos || was.substr(0, head.size()) != head
                || !EqualIgnoringCase(Trimmed(head.substr(0, equals)), writes[k].key)
                || !Trimmed(head.substr(equals + 1)).empty())
                continue;
            const std::string_view oldValue = was.substr(head.size());
            if (!oldValue.empty() && IsBlank(oldValue.front()))
                continue;
            rewritten[k] = true;
            return true;
        }
        return false;
    };
    const auto addition = [&](std::string_view text) {
        bool* const header = text == "[Option]" ? &optionAdded : text == "[Interval]" ? &intervalAdded : nullptr;
        if (header != nullptr && !*header)
            return *header = true;
        for (std::size_t k = 0; k < writes.size(); ++k) {
            if (!added[k] && !rewritten[k] && text == std::string(writes[k].key) + "=" + writes[k].value) {
                added[k] = true;
                return true;
            }
        }
        return false;
    };

    std::size_t i = 0;
    for (const Line& line : now) {
        if (i < old.size()) {
            const Line& was = old[i];
            // The old last line gains a break when lines are added after it.
            const bool breakKept = line.lineBreak == was.lineBreak || (i + 1 == old.size() && was.lineBreak.empty());
            if (breakKept && (line.text == was.text || rewrite(was.text, line.text))) {
                ++i;
                continue;
            }
        }
        FUZZ_CHECK(addition(line.text));
    }
    FUZZ_CHECK(i == old.size());
}

std::int32_t Int32(fuzz::ByteReader& in)
{
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
        bits |= static_cast<std::uint32_t>(in.Byte()) << shift;
    return static_cast<std::int32_t>(bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader in(data, size);
    settings::Settings values;
    values.playersList = in.Text(40);
    values.scoreSaveDirectory = in.Text(40);
    values.elevenPoint = Int32(in);
    values.interGame = Int32(in);
    values.beforeFinal = Int32(in);
    const std::uint8_t kind = in.Byte();
    values.scoringPoints = (kind & 1U) != 0 ? 15 : 21;
    values.singles = (kind & 2U) != 0;
    const std::string_view file = in.Rest();

    const settings::Settings loaded = settings::LoadSettings(file);
    // Values read from a line hold no break and no blanks at either end.
    for (const std::string* text : {&loaded.playersList, &loaded.scoreSaveDirectory})
        FUZZ_CHECK(*text == Trimmed(FirstLine(*text)));

    const std::string written = settings::SaveSettings(values, file);
    const std::array<Written, 7> writes{{
        {"Option", "PlayersList", std::string(Trimmed(FirstLine(values.playersList)))},
        {"Option", "ScoreSaveDirectory", std::string(Trimmed(FirstLine(values.scoreSaveDirectory)))},
        {"Interval", "ElevenPoint", std::to_string(values.elevenPoint)},
        {"Interval", "InterGame", std::to_string(values.interGame)},
        {"Interval", "BeforeFinal", std::to_string(values.beforeFinal)},
        {"Option", "Scoring", std::to_string(values.scoringPoints)},
        {"Option", "Discipline", values.singles ? "singles" : "doubles"},
    }};
    CheckOtherLinesKept(file, written, writes);

    const settings::Settings reread = settings::LoadSettings(written);
    FUZZ_CHECK(reread.playersList == writes[0].value);
    FUZZ_CHECK(reread.scoreSaveDirectory == writes[1].value);
    FUZZ_CHECK(reread.elevenPoint == values.elevenPoint);
    FUZZ_CHECK(reread.interGame == values.interGame);
    FUZZ_CHECK(reread.beforeFinal == values.beforeFinal);
    FUZZ_CHECK(reread.scoringPoints == values.scoringPoints);
    FUZZ_CHECK(reread.singles == values.singles);

    FUZZ_CHECK(settings::SaveSettings(values, written) == written);
    // Writing back what was read keeps what was read.
    FUZZ_CHECK(settings::LoadSettings(settings::SaveSettings(loaded, file)) == loaded);
    return 0;
}
