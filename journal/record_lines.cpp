/*
 * Turns the presses of the official record into fields of a journal line and back. Each writer
 * appends the verb and then its arguments through `field`; the reader is given the verb and the
 * arguments already split apart and rebuilds the press. Both directions use the same verb
 * constants and tables, so changing a text here changes what is written and what is accepted
 * together. Nothing is kept between calls.
 */
#include "journal/record_lines.h"

#include "journal/journal_text.h"

#include <array>
#include <cstddef>

namespace journal {

namespace {

constexpr std::string_view IncidentVerb = "incident";
constexpr std::string_view RetireVerb = "retire";
constexpr std::string_view WalkoverVerb = "walkover";
constexpr std::string_view ResumeVerb = "resume";
constexpr std::string_view ShuttleVerb = "shuttle";
constexpr std::string_view TossChoiceVerb = "choice";
constexpr std::string_view StrikeIncidentVerb = "strike";

// The incident letters in the order of IncidentKind.
constexpr std::array<std::string_view, 8> IncidentLetters{"W", "F", "D", "R", "I", "S", "C", "O"};
// The toss options in the order of TossOption.
constexpr std::array<std::string_view, 3> TossOptionFields{"serve", "receive", "end"};
// The highest number the reader accepts after "strike": 1 to 99 are read, 100 gives nothing.
constexpr std::int64_t MaxIncidentNumber = 99;

// The blank goes before the text, so fields can be added to a line that already holds something:
// "retire" and then "2" add " retire 2".
void field(std::string& line, std::string_view text)
{
    line += ' ';
    line += text;
}

// The index of `text` among `names`, if it is one of them.
template <std::size_t N>
std::optional<std::size_t> indexAmong(const std::array<std::string_view, N>& names, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text)
            return i;
    }
    return std::nullopt;
}

}  // namespace

void AppendRecordPress(std::string& line, const Incident& incident)
{
    field(line, IncidentVerb);
    // The enumerator's value is the index, without a bounds check: a new kind needs its letter at
    // the same place in the table.
    field(line, IncidentLetters[static_cast<std::size_t>(incident.kind)]);
    field(line, std::to_string(incident.player));
}

void AppendRecordPress(std::string& line, const Retire& retire)
{
    field(line, RetireVerb);
    field(line, std::to_string(retire.player));
}

void AppendRecordPress(std::string& line, const Walkover& walkover)
{
    field(line, WalkoverVerb);
    field(line, std::to_string(walkover.absentPair));
}

void AppendRecordPress(std::string& line, const Resume&) { field(line, ResumeVerb); }

void AppendRecordPress(std::string& line, const Shuttle&) { field(line, ShuttleVerb); }

void AppendRecordPress(std::string& line, const TossChoice& choice)
{
    field(line, TossChoiceVerb);
    field(line, std::to_string(choice.winnerPair));
    field(line, TossOptionFields[static_cast<std::size_t>(choice.option)]);
}

void AppendRecordPress(std::string& line, const StrikeIncident& strike)
{
    field(line, StrikeIncidentVerb);
    field(line, std::to_string(strike.number));
}

std::optional<Press> ParseRecordPress(std::string_view verb, std::span<const std::string_view> arguments)
{
    // Players count from 0 and pairs from 1: "0" is a player but not a pair, and "4" is neither.
    const auto player = [](std::string_view text) { return ParseDecimal(text, 0, 3); };
    const auto pair = [](std::string_view text) { return ParseDecimal(text, 1, 2); };
    if (verb == IncidentVerb) {
        // The count is tested before any argument is read. For "F" and "2" the letter is at index
        // 1, which becomes the kind, and the player is 2.
        const auto kind = arguments.size() == 2 ? indexAmong(IncidentLetters, arguments[0]) : std::nullopt;
        // `who` stays empty when the count, the letter or the player is wrong, so the one test
        // below covers all three.
        const auto who = kind ? player(arguments[1]) : std::nullopt;
        if (!who)
            return std::nullopt;
        return Incident{static_cast<IncidentKind>(*kind), *who};
    }
    if (verb == RetireVerb) {
        const auto who = arguments.size() == 1 ? player(arguments[0]) : std::nullopt;
        if (!who)
            return std::nullopt;
        return Retire{*who};
    }
    if (verb == WalkoverVerb) {
        const auto absent = arguments.size() == 1 ? pair(arguments[0]) : std::nullopt;
        if (!absent)
            return std::nullopt;
        return Walkover{*absent};
    }
    if (verb == TossChoiceVerb) {
        const auto winner = arguments.size() == 2 ? pair(arguments[0]) : std::nullopt;
        // The option is looked up only after a valid pair, so a set `option` also means that
        // `winner` may be read.
        const auto option = winner ? indexAmong(TossOptionFields, arguments[1]) : std::nullopt;
        if (!option)
            return std::nullopt;
        return TossChoice{*winner, static_cast<TossOption>(*option)};
    }
    if (verb == StrikeIncidentVerb) {
        const auto number = arguments.size() == 1 ? ParseDecimal(arguments[0], 1, MaxIncidentNumber) : std::nullopt;
        if (!number)
            return std::nullopt;
        return StrikeIncident{*number};
    }
    // The verbs still possible take no arguments: "resume" with an argument is refused here,
    // before its verb is compared.
    if (!arguments.empty())
        return std::nullopt;
    if (verb == ResumeVerb)
        return Resume{};
    if (verb == ShuttleVerb)
        return Shuttle{};
    return std::nullopt;
}

}  // namespace journal
