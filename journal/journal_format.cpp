/*
 * Turns presses into journal lines and reads a whole journal back into entries. EncodeEntry writes
 * the time, then std::visit lets PressWriter append the verb and its arguments. ReadJournal goes
 * the other way: it checks the header and cuts the bytes at each LF, and ParseEntry splits a line
 * into fields, parses the time and hands the rest to ParsePress. Both directions share the verb
 * and field constants and must agree on the order of arguments. The parsers answer bad input with
 * an empty optional, and reading stops at the first bad line.
 */
#include "journal/journal_format.h"

#include "journal/journal_text.h"
#include "journal/record_lines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <variant>

namespace journal {

namespace {

// HeaderLine must stay HeaderStart plus a version, because HeaderProblem recognises another
// version's journal by HeaderStart alone.
constexpr std::string_view HeaderLine = "sukoran-journal 1";
constexpr std::string_view HeaderStart = "sukoran-journal ";

// The verb is a line's second field. Changing a word here makes lines already written with it
// unreadable. Presses that go through AppendRecordPress have no verb in this list.
constexpr std::string_view TossVerb = "toss";
constexpr std::string_view IntervalsVerb = "intervals";
constexpr std::string_view SwapEndsVerb = "ends";
constexpr std::string_view OneGameMatchVerb = "onegame";
constexpr std::string_view FirstServerVerb = "server";
constexpr std::string_view FirstReceiverVerb = "receiver";
constexpr std::string_view LoveAllPlayVerb = "play";
constexpr std::string_view RallyVerb = "rally";
constexpr std::string_view UndoVerb = "undo";
constexpr std::string_view CorrectionVerb = "correct";
constexpr std::string_view MatchEndVerb = "end";
constexpr std::string_view SheetSavedVerb = "saved";
constexpr std::string_view AbandonVerb = "abandon";
constexpr std::string_view NextMatchVerb = "next";
constexpr std::string_view MatchInfoVerb = "info";
constexpr std::string_view MatchIdVerb = "id";
constexpr std::string_view MatchNumberVerb = "number";

constexpr std::string_view Points21Field = "21";
constexpr std::string_view Points15Field = "15";
constexpr std::string_view LeftField = "L";
constexpr std::string_view RightField = "R";
constexpr std::string_view WonByOtherSideField = "other";
constexpr std::string_view DidNotHappenField = "none";

// Both bounds have four digits, so a year in range fills exactly the four places that ParseTime
// cuts out.
constexpr int MinYear = 1970;
constexpr int MaxYear = 9999;
constexpr std::int64_t MaxItem = 999999;
constexpr std::int64_t MaxRally = 99;
// Scoring and one-game box, then four fields for each of four players: 18. MaxFields becomes 20
// from it, so a press with more arguments than this would need a larger limit to be read.
constexpr std::size_t TossArguments = 2 + 4 * 4;
// Singles: the scoring, the one-game box, "singles", then players 0 and 2.
constexpr std::size_t SinglesTossArguments = 3 + 2 * 4;
constexpr std::string_view SinglesField = "singles";
// The longest line: time, verb and the toss's arguments.
constexpr std::size_t MaxFields = 2 + TossArguments;

// ---- Writing

void AppendPadded(std::string& out, int value, std::size_t width)
{
    const std::string digits = std::to_string(value);
    // 7 in width 2 becomes 07. A value with more digits than the width is written whole, not cut.
    if (digits.size() < width)
        out.append(width - digits.size(), '0');
    out += digits;
}

// YYYY-MM-DDTHH:MM:SS
std::string TimeField(const engine::LocalDateTime& time)
{
    std::string field;
    AppendPadded(field, time.year, 4);
    field += '-';
    AppendPadded(field, time.month, 2);
    field += '-';
    AppendPadded(field, time.day, 2);
    field += 'T';
    AppendPadded(field, time.hour, 2);
    field += ':';
    AppendPadded(field, time.minute, 2);
    field += ':';
    AppendPadded(field, time.second, 2);
    return field;
}

// Appends a press's verb and arguments to its line.
class PressWriter {
public:
    // Keeps a reference, so the line must outlive the writer; this is also why the const operators
    // can append to it. A new alternative in Press needs its own overload here, or std::visit does
    // not compile.
    explicit PressWriter(std::string& line) : line_(line) {}

    void operator()(const Toss& toss) const
    {
        Field(TossVerb);
        Field(toss.scoring == engine::ScoringSystem::Points15 ? Points15Field : Points21Field);
        Field(toss.oneGame ? "1" : "0");
        // A doubles toss is written as it always was, so every journal reads as before.
        const bool singles = toss.discipline == engine::Discipline::Singles;
        if (singles)
            Field(SinglesField);
        for (std::size_t p = 0; p < toss.players.size(); ++p) {
            // Players who take no part are left out, not written as blanks, so a singles toss has
            // 11 arguments against 18 in doubles.
            if (!engine::Plays(toss.discipline, static_cast<int>(p)))
                continue;
            const TossPlayer& player = toss.players[p];
            // Escaping keeps a space in a text from splitting the field, and turns an empty text
            // into %%, since SplitFields refuses empty fields.
            Field(EscapeText(player.teamBox));
            Field(EscapeText(player.name));
            Field(std::to_string(player.item));
            Field(EscapeText(player.fileTeam));
        }
    }
    void operator()(const Intervals& intervals) const
    {
        Field(IntervalsVerb);
        Field(std::to_string(intervals.midGame));
        Field(std::to_string(intervals.interGame));
        Field(std::to_string(intervals.beforeFinal));
    }
    void operator()(const SwapEnds&) const { Field(SwapEndsVerb); }
    void operator()(const OneGameMatch& oneGame) const
    {
        Field(OneGameMatchVerb);
        Field(oneGame.on ? "1" : "0");
    }
    void operator()(const FirstServer& server) const
    {
        Field(FirstServerVerb);
        Field(std::to_string(server.player));
    }
    void operator()(const FirstReceiver& receiver) const
    {
        Field(FirstReceiverVerb);
        Field(std::to_string(receiver.player));
    }
    void operator()(const LoveAllPlay& play) const
    {
        Field(LoveAllPlayVerb);
        // Game 1's server and receiver are the toss's: the line names none.
        if (play.server == -1 && play.receiver == -1)
            return;
        // Also reached when just one of the two is -1; ParsePlayer refuses that -1, so such a line
        // does not read back.
        Field(std::to_string(play.server));
        Field(std::to_string(play.receiver));
    }
    void operator()(const Rally& rally) const
    {
        Field(RallyVerb);
        Field(rally.side == engine::Side::Left ? LeftField : RightField);
    }
    void operator()(const Undo&) const { Field(UndoVerb); }
    void operator()(const Correction& correction) const
    {
        Field(CorrectionVerb);
        Field(std::to_string(correction.rally));
        Field(correction.happened ? WonByOtherSideField : DidNotHappenField);
    }
    void operator()(const MatchEnd&) const { Field(MatchEndVerb); }
    void operator()(const SheetSaved&) const { Field(SheetSavedVerb); }
    void operator()(const Abandon&) const { Field(AbandonVerb); }
    void operator()(const NextMatch&) const { Field(NextMatchVerb); }
    void operator()(const MatchInfo& info) const
    {
        Field(MatchInfoVerb);
        Field(EscapeText(info.court));
        Field(EscapeText(info.umpire));
        Field(EscapeText(info.serviceJudge));
    }
    void operator()(const MatchId& id) const
    {
        Field(MatchIdVerb);
        Field(EscapeText(id.id));
    }
    void operator()(const MatchNumber& number) const
    {
        Field(MatchNumberVerb);
        Field(EscapeText(number.number));
    }
    // This overload and the six after it pass the line itself to AppendRecordPress instead of
    // using Field.
    void operator()(const Incident& incident) const { AppendRecordPress(line_, incident); }
    void operator()(const Retire& retire) const { AppendRecordPress(line_, retire); }
    void operator()(const Walkover& walkover) const { AppendRecordPress(line_, walkover); }
    void operator()(const Resume& resume) const { AppendRecordPress(line_, resume); }
    void operator()(const Shuttle& shuttle) const { AppendRecordPress(line_, shuttle); }
    void operator()(const TossChoice& choice) const { AppendRecordPress(line_, choice); }
    void operator()(const StrikeIncident& strike) const { AppendRecordPress(line_, strike); }

private:
    void Field(std::string_view text) const
    {
        // The space goes before the text: the time already stands in the line, so fields are split
        // by one space and none trails.
        line_ += ' ';
        line_ += text;
    }

    std::string& line_;
};

// ---- Reading

// Exactly as many digits as the field has, leading zeros included.
std::optional<int> FixedDigits(std::string_view digits)
{
    // ParseTime passes four digits at most, so the int cannot overflow.
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A century year needs to divide by 400: 2000 is a leap year, 2100 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1..12, since month - 1 indexes the table; ParseTime tests that before it
// calls.
int DaysInMonth(int year, int month)
{
    constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[static_cast<std::size_t>(month - 1)];
}

std::optional<engine::LocalDateTime> ParseTime(std::string_view field)
{
    // YYYY-MM-DDTHH:MM:SS, with every separator where it belongs.
    if (field.size() != 19 || field[4] != '-' || field[7] != '-' || field[10] != 'T' || field[13] != ':'
        || field[16] != ':')
        return std::nullopt;
    // The length test above guarantees that these positions exist. The 14 digits cut here and the
    // five separators make up all 19 characters.
    const auto year = FixedDigits(field.substr(0, 4));
    const auto month = FixedDigits(field.substr(5, 2));
    const auto day = FixedDigits(field.substr(8, 2));
    const auto hour = FixedDigits(field.substr(11, 2));
    const auto minute = FixedDigits(field.substr(14, 2));
    const auto second = FixedDigits(field.substr(17, 2));
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    // The order matters: the month is tested before DaysInMonth is called, so month 13 never
    // reaches its table. February 29 passes in 2024 and fails in 2023.
    if (*year < MinYear || *year > MaxYear || *month < 1 || *month > 12 || *day < 1
        || *day > DaysInMonth(*year, *month) || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return engine::LocalDateTime{*year, *month, *day, *hour, *minute, *second};
}

using Arguments = std::span<const std::string_view>;

// Takes the form std::to_string writes, so 03 is refused as well as 4.
std::optional<int> ParsePlayer(std::string_view field) { return ParseDecimal(field, 0, 3); }


std::optional<Press> ParseToss(Arguments arguments)
{
    // The size is tested first, so arguments[2] exists. The word counts only among 11 arguments;
    // in an 18-argument toss the same text there is player 0's team box.
    const bool singles = arguments.size() == SinglesTossArguments && arguments[2] == SinglesField;
    if (arguments.size() != TossArguments && !singles)
        return std::nullopt;
    Toss toss;
    if (arguments[0] == Points21Field)
        toss.scoring = engine::ScoringSystem::Points21;
    else if (arguments[0] == Points15Field)
        toss.scoring = engine::ScoringSystem::Points15;
    else
        return std::nullopt;
    if (arguments[1] != "0" && arguments[1] != "1")
        return std::nullopt;
    toss.oneGame = arguments[1] == "1";
    if (singles)
        toss.discipline = engine::Discipline::Singles;
    const Arguments players = arguments.subspan(singles ? 3 : 2);
    // i is the player's place, k the group of four fields to read next. In singles player 0 takes
    // fields 0..3 and player 2 takes 4..7, while players 1 and 3 keep their empty defaults.
    for (std::size_t i = 0, k = 0; i < toss.players.size(); ++i) {
        if (!engine::Plays(toss.discipline, static_cast<int>(i)))
            continue;
        const Arguments fields = players.subspan(4 * k++, 4);
        auto teamBox = UnescapeText(fields[0]);
        auto name = UnescapeText(fields[1]);
        const auto item = ParseDecimal(fields[2], -1, MaxItem);
        auto fileTeam = UnescapeText(fields[3]);
        // One unreadable field rejects the whole toss, and the test must come before the optionals
        // are dereferenced below.
        if (!teamBox || !name || !item || !fileTeam)
            return std::nullopt;
        toss.players[i] = {std::move(*teamBox), std::move(*name), *item, std::move(*fileTeam)};
    }
    return toss;
}

std::optional<Press> ParseIntervals(Arguments arguments)
{
    // The bounds are 64-bit because ParseDecimal negates the minimum, and 2147483648 does not fit
    // in 32 bits.
    constexpr std::int64_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    if (arguments.size() != 3)
        return std::nullopt;
    const auto midGame = ParseDecimal(arguments[0], Min, Max);
    const auto interGame = ParseDecimal(arguments[1], Min, Max);
    const auto beforeFinal = ParseDecimal(arguments[2], Min, Max);
    if (!midGame || !interGame || !beforeFinal)
        return std::nullopt;
    return Intervals{*midGame, *interGame, *beforeFinal};
}

std::optional<Press> ParseLoveAllPlay(Arguments arguments)
{
    // A bare verb is game 1 and gives back the -1 defaults. Spelled out, -1 would be refused by
    // ParsePlayer.
    if (arguments.empty())
        return LoveAllPlay{};
    if (arguments.size() != 2)
        return std::nullopt;
    const auto server = ParsePlayer(arguments[0]);
    const auto receiver = ParsePlayer(arguments[1]);
    if (!server || !receiver)
        return std::nullopt;
    return LoveAllPlay{*server, *receiver};
}

std::optional<Press> ParseCorrection(Arguments arguments)
{
    if (arguments.size() != 2)
        return std::nullopt;
    const auto rally = ParseDecimal(arguments[0], 1, MaxRally);
    // "correct 12 other" gives rally 12 with happened true, and "none" gives false. Any other word
    // is refused, not taken as false.
    if (!rally || (arguments[1] != WonByOtherSideField && arguments[1] != DidNotHappenField))
        return std::nullopt;
    return Correction{*rally, arguments[1] == WonByOtherSideField};
}

std::optional<Press> ParseMatchInfo(Arguments arguments)
{
    if (arguments.size() != 3)
        return std::nullopt;
    // A box left empty arrives as %%, so three arguments are needed even when nothing was typed.
    auto court = UnescapeText(arguments[0]);
    auto umpire = UnescapeText(arguments[1]);
    auto serviceJudge = UnescapeText(arguments[2]);
    if (!court || !umpire || !serviceJudge)
        return std::nullopt;
    return MatchInfo{std::move(*court), std::move(*umpire), std::move(*serviceJudge)};
}

std::optional<Press> ParsePress(std::string_view verb, Arguments arguments)
{
    // An empty answer does not end the search: the verb is still compared with those below, and
    // one that matches nothing reaches the last return.
    if (auto record = ParseRecordPress(verb, arguments))
        return record;
    if (verb == MatchInfoVerb)
        return ParseMatchInfo(arguments);
    if (verb == MatchNumberVerb) {
        // The count is tested first, so arguments[0] is read only if it exists. A lone %% is
        // accepted as an empty number.
        auto number = arguments.size() == 1 ? UnescapeText(arguments[0]) : std::nullopt;
        if (!number)
            return std::nullopt;
        return MatchNumber{std::move(*number)};
    }
    if (verb == MatchIdVerb) {
        auto id = arguments.size() == 1 ? UnescapeText(arguments[0]) : std::nullopt;
        if (!id)
            return std::nullopt;
        return MatchId{std::move(*id)};
    }
    if (verb == TossVerb)
        return ParseToss(arguments);
    if (verb == IntervalsVerb)
        return ParseIntervals(arguments);
    if (verb == LoveAllPlayVerb)
        return ParseLoveAllPlay(arguments);
    if (verb == CorrectionVerb)
        return ParseCorrection(arguments);
    if (verb == FirstServerVerb || verb == FirstReceiverVerb) {
        const auto player = arguments.size() == 1 ? ParsePlayer(arguments[0]) : std::nullopt;
        if (!player)
            return std::nullopt;
        // Both branches are wrapped in Press because the conditional operator needs a common type
        // for two unrelated structs.
        return verb == FirstServerVerb ? Press(FirstServer{*player}) : Press(FirstReceiver{*player});
    }
    if (verb == OneGameMatchVerb) {
        if (arguments.size() != 1 || (arguments[0] != "0" && arguments[0] != "1"))
            return std::nullopt;
        return OneGameMatch{arguments[0] == "1"};
    }
    if (verb == RallyVerb) {
        if (arguments.size() != 1 || (arguments[0] != LeftField && arguments[0] != RightField))
            return std::nullopt;
        return Rally{arguments[0] == LeftField ? engine::Side::Left : engine::Side::Right};
    }
    // The verbs left take no arguments, so one test serves them all: "undo 1" is refused. A new
    // verb with arguments must be handled above this line.
    if (!arguments.empty())
        return std::nullopt;
    if (verb == SwapEndsVerb)
        return SwapEnds{};
    if (verb == UndoVerb)
        return Undo{};
    if (verb == MatchEndVerb)
        return MatchEnd{};
    if (verb == SheetSavedVerb)
        return SheetSaved{};
    if (verb == AbandonVerb)
        return Abandon{};
    if (verb == NextMatchVerb)
        return NextMatch{};
    return std::nullopt;
}

// The views point into the bytes given to ReadJournal, so they must not outlive that buffer. Only
// the first count items are filled.
struct Fields {
    std::array<std::string_view, MaxFields> items;
    std::size_t count = 0;
};

// Fields split by single spaces; none may be empty, so a doubled, leading or trailing space
// makes no line.
std::optional<Fields> SplitFields(std::string_view line)
{
    Fields fields;
    while (true) {
        const std::size_t space = line.find(' ');
        // For the last field, space is npos and substr takes all that is left.
        const std::string_view field = line.substr(0, space);
        // Tested before the store, so a 21st field is refused instead of being written past the
        // array.
        if (field.empty() || fields.count == fields.items.size())
            return std::nullopt;
        fields.items[fields.count++] = field;
        if (space == std::string_view::npos)
            return fields;
        // A trailing space leaves an empty rest here, which the next round refuses as an empty
        // field.
        line.remove_prefix(space + 1);
    }
}

// A line without its LF. A CR or any other control byte belongs to no field.
std::optional<Entry> ParseEntry(std::string_view line)
{
    const auto fields = SplitFields(line);
    if (!fields || fields->count < 2)
        return std::nullopt;
    const auto time = ParseTime(fields->items[0]);
    if (!time)
        return std::nullopt;
    // The span covers all 20 slots and is cut to those in use, because the parsers judge a press
    // by its number of arguments. "undo" has two fields and so gets an empty span.
    auto press = ParsePress(fields->items[1], Arguments(fields->items).subspan(2, fields->count - 2));
    if (!press)
        return std::nullopt;
    return Entry{*time, std::move(*press)};
}

// A first line that is not this version's header.
ReadProblem HeaderProblem(std::string_view line)
{
    if (!line.starts_with(HeaderStart))
        return ReadProblem::NotAJournal;
    // A later version is a decimal written as this one writes 1: digits only, no leading zero.
    const std::string_view version = line.substr(HeaderStart.size());
    // 2 and 10 count as newer versions; 02, 1a and an empty version do not. Version 1 itself does
    // not get here, as ReadJournal compares the whole line first.
    const bool decimal = !version.empty() && version.front() != '0'
                         && version.find_first_not_of("0123456789") == std::string_view::npos;
    return decimal ? ReadProblem::NewerVersion : ReadProblem::NotAJournal;
}

}  // namespace

std::string JournalHeader() { return std::string(HeaderLine) + '\n'; }

std::string EncodeEntry(const Entry& entry)
{
    std::string line = TimeField(entry.time);
    // The writer appends to this same line, so the time must already be in it and the LF must
    // follow.
    std::visit(PressWriter(line), entry.press);
    line += '\n';
    return line;
}

JournalRead ReadJournal(std::string_view bytes)
{
    JournalRead read;
    // Empty input gives no entries and is neither torn nor a problem.
    if (bytes.empty())
        return read;
    const std::size_t headerEnd = bytes.find('\n');
    const std::string_view firstLine = bytes.substr(0, headerEnd);
    // Killed while the file was being made: a header cut short holds no entry yet.
    if (headerEnd == std::string_view::npos && HeaderLine.starts_with(firstLine)) {
        read.tornTail = true;
        return read;
    }
    // The exact header without its LF has already returned as torn, so past this test headerEnd is
    // a real position and headerEnd + 1 is valid.
    if (firstLine != HeaderLine) {
        read.problem = HeaderProblem(firstLine);
        return read;
    }

    std::string_view rest = bytes.substr(headerEnd + 1);
    int lineNumber = 1;
    while (!rest.empty()) {
        ++lineNumber;
        const std::size_t end = rest.find('\n');
        // A line without LF is dropped even if it would parse, since a cut can leave a shorter but
        // readable argument: an id ABCD cut to AB still reads.
        if (end == std::string_view::npos) {
            read.tornTail = true;
            break;
        }
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        auto entry = ParseEntry(line);
        if (!entry) {
            // The last line may have reached the disk only in part, its LF included.
            if (rest.empty()) {
                read.tornTail = true;
            } else {
                // Anything after the bad line, even a cut line, makes it a BadLine. Reading stops
                // there and the entries before it are kept.
                read.problem = ReadProblem::BadLine;
                read.problemLine = lineNumber;
            }
            break;
        }
        read.entries.push_back(std::move(*entry));
    }
    return read;
}

}  // namespace journal
