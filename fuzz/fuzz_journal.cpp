// The match journal's format, two ways round; the first byte's low bit chooses.
//
// 0: the rest is a journal file. Whatever it holds, the reader gives the entries before any
// problem; written again they are exactly the bytes they were read from (one encoding per
// entry), and read back as themselves with no problem and no torn tail. Every field of it
// that reads as a text is what escaping writes for that text.
//
// 1: the rest builds entries until it is used up. Each is a time (two bytes of year, little end
// first, then a byte each for month, day, hour, minute and second, all taken into range), a
// byte choosing the press (modulo the number of kinds, in the order of journal::Press) and its
// values: for the toss a byte each for the scoring system (its next bit singles) and one game,
// then per player who plays two texts (a length byte, then the bytes), three bytes of item, one
// text; four bytes (little end
// first) per interval; one byte per player, side, rally or choice; three texts for the match
// information; for an incident a byte of kind and one of player, for a walkover or the toss's
// choice a byte of pair (and one of option), for a strike a byte of its number, one text for a
// match's id or number. Written and read back they must be the same entries, and the journal
// cut before its last byte loses exactly the last.

#include "journal/journal_format.h"
#include "journal/journal_text.h"
#include "fuzz/byte_reader.h"
#include "fuzz/check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using journal::Entry;
using journal::JournalRead;
using journal::ReadJournal;
using journal::ReadProblem;

std::string JournalOf(const std::vector<Entry>& entries)
{
    std::string bytes = journal::JournalHeader();
    for (const Entry& entry : entries) {
        const std::string line = journal::EncodeEntry(entry);
        // One line each: texts never bring a line break of their own.
        FUZZ_CHECK(!line.empty() && line.find('\n') == line.size() - 1);
        bytes += line;
    }
    return bytes;
}

std::size_t Count(std::string_view bytes, char c)
{
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), c));
}

// Each field of the input that reads as a text is what escaping that text writes.
void CheckTextFields(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of(" \n"), bytes.size());
        const std::string_view field = bytes.substr(0, end);
        if (const auto text = journal::UnescapeText(field))
            FUZZ_CHECK(journal::EscapeText(*text) == field);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
}

void CheckReading(std::string_view bytes)
{
    CheckTextFields(bytes);
    const JournalRead read = ReadJournal(bytes);
    FUZZ_CHECK((read.problem == ReadProblem::BadLine) == (read.problemLine != 0));
    if (read.problem == ReadProblem::NotAJournal || read.problem == ReadProblem::NewerVersion) {
        FUZZ_CHECK(read.entries.empty() && !read.tornTail);
        return;
    }

    const std::string written = JournalOf(read.entries);
    const JournalRead reread = ReadJournal(written);
    FUZZ_CHECK(reread.problem == ReadProblem::None && !reread.tornTail);
    FUZZ_CHECK(reread.entries == read.entries);

    if (bytes.empty() || (read.tornTail && bytes.size() < written.size())) {
        // A new file, or its header cut short.
        FUZZ_CHECK(read.entries.empty() && read.problem == ReadProblem::None);
        FUZZ_CHECK(written.starts_with(bytes) && Count(bytes, '\n') == 0);
        return;
    }
    // The entries read are the input's first lines, byte for byte; what follows them is the
    // problem or the torn tail.
    FUZZ_CHECK(bytes.starts_with(written));
    const std::string_view rest = bytes.substr(written.size());
    const std::size_t restBreaks = Count(rest, '\n');
    if (read.problem == ReadProblem::BadLine) {
        FUZZ_CHECK(!read.tornTail && restBreaks >= 1 && rest.find('\n') + 1 < rest.size());
        FUZZ_CHECK(read.problemLine == static_cast<int>(read.entries.size()) + 2);
    } else if (read.tornTail) {
        FUZZ_CHECK(!rest.empty() && restBreaks <= 1 && (restBreaks == 0 || rest.back() == '\n'));
    } else {
        FUZZ_CHECK(rest.empty());
    }
}

int DaysInMonth(int year, int month)
{
    constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[static_cast<std::size_t>(month - 1)];
}

engine::LocalDateTime Time(fuzz::ByteReader& in)
{
    engine::LocalDateTime time;
    const int low = in.Byte();
    time.year = 1970 + (low | in.Byte() << 8) % (9999 - 1970 + 1);
    time.month = 1 + in.Byte() % 12;
    time.day = 1 + in.Byte() % DaysInMonth(time.year, time.month);
    time.hour = in.Byte() % 24;
    time.minute = in.Byte() % 60;
    time.second = in.Byte() % 60;
    return time;
}

std::int32_t Int32(fuzz::ByteReader& in)
{
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
        bits |= static_cast<std::uint32_t>(in.Byte()) << shift;
    return static_cast<std::int32_t>(bits);
}

int Player(fuzz::ByteReader& in) { return in.Byte() % 4; }

journal::Toss Toss(fuzz::ByteReader& in)
{
    journal::Toss toss;
    const std::uint8_t kind = in.Byte();
    toss.scoring = (kind & 1U) != 0 ? engine::ScoringSystem::Points15 : engine::ScoringSystem::Points21;
    toss.discipline = (kind & 2U) != 0 ? engine::Discipline::Singles : engine::Discipline::Doubles;
    toss.oneGame = in.Bit();
    for (std::size_t p = 0; p < toss.players.size(); ++p) {
        // A singles toss leaves its absent players empty, as the toss makes it.
        if (!engine::Plays(toss.discipline, static_cast<int>(p)))
            continue;
        journal::TossPlayer& player = toss.players[p];
        player.teamBox = in.Text(40);
        player.name = in.Text(40);
        const int low = in.Byte();
        const int middle = in.Byte();
        player.item = (low | middle << 8 | in.Byte() << 16) % 1000001 - 1;
        player.fileTeam = in.Text(40);
    }
    return toss;
}

journal::Press Press(fuzz::ByteReader& in)
{
    switch (in.Byte() % std::variant_size_v<journal::Press>) {
    case 0:
        return Toss(in);
    case 1: {
        journal::Intervals intervals;
        intervals.midGame = Int32(in);
        intervals.interGame = Int32(in);
        intervals.beforeFinal = Int32(in);
        return intervals;
    }
    case 2:
        return journal::SwapEnds{};
    case 3:
        return journal::FirstServer{Player(in)};
    case 4:
        return journal::FirstReceiver{Player(in)};
    case 5: {
        // One value in five is game 1's play without players.
        const int server = in.Byte() % 5 - 1;
        return server < 0 ? journal::LoveAllPlay{} : journal::LoveAllPlay{server, Player(in)};
    }
    case 6:
        return journal::Rally{in.Bit() ? engine::Side::Right : engine::Side::Left};
    case 7:
        return journal::Undo{};
    case 8: {
        const int rally = 1 + in.Byte() % 99;
        return journal::Correction{rally, in.Bit()};
    }
    case 9:
        return journal::MatchEnd{};
    case 10:
        return journal::SheetSaved{};
    case 11:
        return journal::Abandon{};
    case 12:
        return journal::NextMatch{};
    case 13:
        return journal::OneGameMatch{in.Bit()};
    case 14: {
        journal::MatchInfo info;
        info.court = in.Text(40);
        info.umpire = in.Text(40);
        info.serviceJudge = in.Text(40);
        return info;
    }
    case 15: {
        const auto kind = static_cast<journal::IncidentKind>(in.Byte() % 8);
        return journal::Incident{kind, Player(in)};
    }
    case 16:
        return journal::Retire{Player(in)};
    case 17:
        return journal::Walkover{in.Bit() ? 2 : 1};
    case 18:
        return journal::Resume{};
    case 19:
        return journal::Shuttle{};
    case 20: {
        const int pair = in.Bit() ? 2 : 1;
        return journal::TossChoice{pair, static_cast<journal::TossOption>(in.Byte() % 3)};
    }
    case 21:
        return journal::StrikeIncident{1 + in.Byte() % 99};
    case 22:
        return journal::MatchId{in.Text(40)};
    default:
        return journal::MatchNumber{in.Text(40)};
    }
}

void CheckWriting(fuzz::ByteReader& in)
{
    std::vector<Entry> entries;
    while (!in.Empty()) {
        const engine::LocalDateTime time = Time(in);
        entries.push_back({time, Press(in)});
    }
    const std::string bytes = JournalOf(entries);
    const JournalRead read = ReadJournal(bytes);
    FUZZ_CHECK(read.problem == ReadProblem::None && !read.tornTail);
    FUZZ_CHECK(read.entries == entries);

    const JournalRead cut = ReadJournal(std::string_view(bytes).substr(0, bytes.size() - 1));
    FUZZ_CHECK(cut.problem == ReadProblem::None && cut.tornTail);
    FUZZ_CHECK(cut.entries.size() == (entries.empty() ? 0 : entries.size() - 1));
    FUZZ_CHECK(std::equal(cut.entries.begin(), cut.entries.end(), entries.begin()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader in(data, size);
    if (in.Bit())
        CheckWriting(in);
    else
        CheckReading(in.Rest());
    return 0;
}
