/*
 * Checks the journal's line format in both directions: an entry must encode to exact bytes, and
 * those bytes must read back as an equal entry. OneOfEachPress pairs entries with their expected
 * lines and feeds the first two tests, one reading each line in a journal of its own and the other
 * reading them all from a single journal. The last test works on the time alone, putting valid and
 * invalid times before the same undo press and reading the result.
 */
#include "journal/journal_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using journal::Entry;
using journal::ReadJournal;
using journal::ReadProblem;

// Month, day, hour, minute and second are single digits, so the expected "2026-05-03T09:05:07"
// also checks that they are padded with zeros.
constexpr engine::LocalDateTime Morning{2026, 5, 3, 9, 5, 7};

journal::Toss ExampleToss()
{
    journal::Toss toss;
    // Both values differ from those of a default Toss, which is written "21 0", so the "15 1" in
    // the expected line can't come from fields left unset.
    toss.scoring = engine::ScoringSystem::Points15;
    toss.oneGame = true;
    // 山田　太郎 of "ABC Club", picked from the roster.
    toss.players[0] = {"ABC Club", "\x8E\x52\x93\x63\x81\x40\x91\xBE\x98\x59", 0, "ABC Club"};
    // A typed name with nothing in the team box.
    toss.players[1] = {"", "100%", -1, ""};
    // 表 in both team texts: its trail byte is a backslash.
    toss.players[2] = {"\x95\x5C", "x", 999999, "\x95\x5C"};
    // The length 4 keeps the NUL at the end; without it the string would stop after "A\tB". The
    // text "%%" must be written "%25%25", because a bare "%%" in the journal stands for the empty
    // text.
    toss.players[3] = {"T", std::string("A\tB\0", 4), 12, "%%"};
    return toss;
}

journal::Toss SinglesToss()
{
    journal::Toss toss = ExampleToss();
    toss.discipline = engine::Discipline::Singles;
    // Players 1 and 3 go back to their defaults because a singles line carries only players 0 and
    // 2. Text left in them would be lost in writing, and the entry read back would not equal this
    // one.
    toss.players[1] = {};
    toss.players[3] = {};
    return toss;
}

struct LineCase {
    Entry entry;
    // Held without its line break, which the test adds.
    std::string line;
};

// The table behind the first two tests: a new kind of press is covered by them once it has a row
// here. Some rows differ only in what is left out: LoveAllPlay{} is written "play" but
// LoveAllPlay{0, 0} is "play 0 0", so player 0 is not confused with no player given.
std::vector<LineCase> OneOfEachPress()
{
    // Interval lengths are read over the whole 32-bit range, negative ones included. One step
    // further, such as 2147483648, is a bad line.
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    return {
        {{Morning, ExampleToss()},
         "2026-05-03T09:05:07 toss 15 1"
         " ABC%20Club \x8E\x52\x93\x63\x81\x40\x91\xBE\x98\x59 0 ABC%20Club"
         " %% 100%25 -1 %%"
         " \x95\x5C x 999999 \x95\x5C"
         " T A%09B%00 12 %25%25"},
        {{Morning, journal::Toss{}},
         "2026-05-03T09:05:07 toss 21 0 %% %% -1 %% %% %% -1 %% %% %% -1 %% %% %% -1 %%"},
        // Singles: the line holds the two players who play.
        {{Morning, SinglesToss()},
         "2026-05-03T09:05:07 toss 15 1 singles"
         " ABC%20Club \x8E\x52\x93\x63\x81\x40\x91\xBE\x98\x59 0 ABC%20Club"
         " \x95\x5C x 999999 \x95\x5C"},
        {{Morning, journal::Intervals{60, 120, 120}}, "2026-05-03T09:05:07 intervals 60 120 120"},
        {{Morning, journal::Intervals{0, -1, Min}}, "2026-05-03T09:05:07 intervals 0 -1 -2147483648"},
        {{Morning, journal::Intervals{Max, 10, -60}}, "2026-05-03T09:05:07 intervals 2147483647 10 -60"},
        {{Morning, journal::SwapEnds{}}, "2026-05-03T09:05:07 ends"},
        {{Morning, journal::OneGameMatch{true}}, "2026-05-03T09:05:07 onegame 1"},
        {{Morning, journal::OneGameMatch{false}}, "2026-05-03T09:05:07 onegame 0"},
        {{Morning, journal::FirstServer{3}}, "2026-05-03T09:05:07 server 3"},
        {{Morning, journal::FirstReceiver{0}}, "2026-05-03T09:05:07 receiver 0"},
        {{Morning, journal::LoveAllPlay{}}, "2026-05-03T09:05:07 play"},
        {{Morning, journal::LoveAllPlay{2, 1}}, "2026-05-03T09:05:07 play 2 1"},
        {{Morning, journal::LoveAllPlay{0, 0}}, "2026-05-03T09:05:07 play 0 0"},
        {{Morning, journal::Rally{engine::Side::Left}}, "2026-05-03T09:05:07 rally L"},
        {{Morning, journal::Rally{engine::Side::Right}}, "2026-05-03T09:05:07 rally R"},
        {{Morning, journal::Undo{}}, "2026-05-03T09:05:07 undo"},
        {{Morning, journal::Correction{1, false}}, "2026-05-03T09:05:07 correct 1 none"},
        {{Morning, journal::Correction{99, true}}, "2026-05-03T09:05:07 correct 99 other"},
        {{Morning, journal::MatchEnd{}}, "2026-05-03T09:05:07 end"},
        {{Morning, journal::SheetSaved{}}, "2026-05-03T09:05:07 saved"},
        {{Morning, journal::Abandon{}}, "2026-05-03T09:05:07 abandon"},
        {{Morning, journal::NextMatch{}}, "2026-05-03T09:05:07 next"},
        {{Morning, journal::MatchInfo{"3", "\x8E\x52\x93\x63 A", ""}}, "2026-05-03T09:05:07 info 3 \x8E\x52\x93\x63%20A %%"},
        {{Morning, journal::MatchInfo{}}, "2026-05-03T09:05:07 info %% %% %%"},
        {{Morning, journal::MatchId{"court 3-2027-0104-7f3a"}}, "2026-05-03T09:05:07 id court%203-2027-0104-7f3a"},
        {{Morning, journal::MatchNumber{"MD-12"}}, "2026-05-03T09:05:07 number MD-12"},
        // The official record
        {{Morning, journal::Incident{journal::IncidentKind::Warning, 0}}, "2026-05-03T09:05:07 incident W 0"},
        {{Morning, journal::Incident{journal::IncidentKind::Fault, 3}}, "2026-05-03T09:05:07 incident F 3"},
        {{Morning, journal::Incident{journal::IncidentKind::Disqualification, 1}}, "2026-05-03T09:05:07 incident D 1"},
        {{Morning, journal::Incident{journal::IncidentKind::Referee, 2}}, "2026-05-03T09:05:07 incident R 2"},
        {{Morning, journal::Incident{journal::IncidentKind::Injury, 0}}, "2026-05-03T09:05:07 incident I 0"},
        {{Morning, journal::Incident{journal::IncidentKind::Suspension, 1}}, "2026-05-03T09:05:07 incident S 1"},
        {{Morning, journal::Incident{journal::IncidentKind::ServiceCourt, 2}}, "2026-05-03T09:05:07 incident C 2"},
        {{Morning, journal::Incident{journal::IncidentKind::Overruled, 3}}, "2026-05-03T09:05:07 incident O 3"},
        {{Morning, journal::Retire{2}}, "2026-05-03T09:05:07 retire 2"},
        {{Morning, journal::Walkover{1}}, "2026-05-03T09:05:07 walkover 1"},
        {{Morning, journal::Walkover{2}}, "2026-05-03T09:05:07 walkover 2"},
        {{Morning, journal::Resume{}}, "2026-05-03T09:05:07 resume"},
        {{Morning, journal::Shuttle{}}, "2026-05-03T09:05:07 shuttle"},
        {{Morning, journal::TossChoice{1, journal::TossOption::Serve}}, "2026-05-03T09:05:07 choice 1 serve"},
        {{Morning, journal::TossChoice{2, journal::TossOption::Receive}}, "2026-05-03T09:05:07 choice 2 receive"},
        {{Morning, journal::TossChoice{2, journal::TossOption::End}}, "2026-05-03T09:05:07 choice 2 end"},
        {{Morning, journal::StrikeIncident{1}}, "2026-05-03T09:05:07 strike 1"},
        {{Morning, journal::StrikeIncident{99}}, "2026-05-03T09:05:07 strike 99"},
        {{{1970, 1, 1, 0, 0, 0}, journal::Undo{}}, "1970-01-01T00:00:00 undo"},
        {{{9999, 12, 31, 23, 59, 59}, journal::Undo{}}, "9999-12-31T23:59:59 undo"},
    };
}

TEST(JournalLine, EachPressIsOneLineOfItsVerbAndArgumentsAndReadsBackAsItself)
{
    for (const LineCase& c : OneOfEachPress()) {
        SCOPED_TRACE(c.line);
        // The exact bytes are compared as well as the round trip, which would still pass if the
        // writer and the reader changed together and could no longer read older journals.
        EXPECT_EQ(journal::EncodeEntry(c.entry), c.line + "\n");
        const journal::JournalRead read = ReadJournal(journal::JournalHeader() + c.line + "\n");
        EXPECT_EQ(read.problem, ReadProblem::None);
        // The line is the last one, so if it could not be read it would show up here as a torn
        // tail, not as a problem.
        EXPECT_FALSE(read.tornTail);
        EXPECT_EQ(read.entries, std::vector<Entry>{c.entry});
    }
}

TEST(JournalLine, AJournalOfEveryKindOfPressReadsBackAsWritten)
{
    std::vector<Entry> entries;
    std::string bytes = journal::JournalHeader();
    int second = 0;
    for (LineCase& c : OneOfEachPress()) {
        // A different second for each entry makes a swapped or repeated one show in the
        // comparison. Seconds must stay below 60, or the reader refuses the line; the 47 rows use
        // 0 to 46. The time no longer matches c.line, so this test leaves that text alone. The
        // rows dated 1970 and 9999 come after those of 2026, so the journal also shows that
        // entries need not be in order of time.
        c.entry.time.second = second++;
        bytes += journal::EncodeEntry(c.entry);
        entries.push_back(c.entry);
    }
    // The header is spelled out, 17 characters and the LF, because a test that builds its journal
    // with JournalHeader() would not notice a change to it.
    EXPECT_EQ(bytes.substr(0, 18), "sukoran-journal 1\n");

    const journal::JournalRead read = ReadJournal(bytes);
    EXPECT_EQ(read.problem, ReadProblem::None);
    EXPECT_EQ(read.problemLine, 0);
    EXPECT_FALSE(read.tornTail);
    EXPECT_EQ(read.entries, entries);
}

// The time is a real local date and time: a day that does not exist is a damaged line.
TEST(JournalLine, ReadsTimesOfRealDatesFrom1970To9999Only)
{
    struct Case {
        std::string time;
        bool valid;
    };
    // Several invalid rows keep the right length and break one rule: "+026" has a sign where a
    // digit belongs, and "T 1:00:00" a blank. February 29 is valid in 2028 and 2000 but not in
    // 2100, which 4 divides but 400 does not.
    const Case cases[] = {
        {"2028-02-29T12:00:00", true},
        {"2000-02-29T12:00:00", true},  // divisible by 400
        {"2026-02-28T23:59:59", true},
        {"2026-04-30T00:00:00", true},
        {"2026-12-31T08:30:00", true},
        {"1970-01-01T00:00:00", true},
        {"9999-12-31T23:59:59", true},
        {"2026-02-29T12:00:00", false},
        {"2100-02-29T12:00:00", false},  // divisible by 100
        {"2026-04-31T12:00:00", false},
        {"2026-13-01T12:00:00", false},
        {"2026-00-10T12:00:00", false},
        {"2026-01-00T12:00:00", false},
        {"2026-01-32T12:00:00", false},
        {"2026-01-01T24:00:00", false},
        {"2026-01-01T23:60:00", false},
        {"2026-01-01T23:59:60", false},
        {"1969-12-31T23:59:59", false},
        {"0000-01-01T00:00:00", false},
        {"10000-01-01T00:00:00", false},
        {"2026-1-01T12:00:00", false},
        {"2026-01-1T12:00:00", false},
        {"2026-01-01T1:00:00", false},
        {"2026-01-01T12:0:00", false},
        {"2026-01-01T12:00:0", false},
        {"2026-01-01t12:00:00", false},
        {"2026/01/01T12:00:00", false},
        {"2026-01-01T12-00-00", false},
        {"2026-01-01T12:00:00Z", false},
        {"2026-01-01T12:00:00.5", false},
        {"+026-01-01T12:00:00", false},
        {"2026-+1-01T12:00:00", false},
        {"2026-01-01T 1:00:00", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // The line is not the last, so a damaged one is reported rather than taken for a torn tail.
        const std::string bytes = journal::JournalHeader() + c.time + " undo\n" + "2026-01-01T00:00:00 end\n";
        const journal::JournalRead read = ReadJournal(bytes);
        if (c.valid) {
            EXPECT_EQ(read.problem, ReadProblem::None);
            // Stops the test on a wrong count, since entries[0] is used next.
            ASSERT_EQ(read.entries.size(), 2U);
            // Writing the entry again and comparing the text checks all six parts of the time at
            // once, without listing them in each row.
            EXPECT_EQ(journal::EncodeEntry(read.entries[0]), c.time + " undo\n");
        } else {
            EXPECT_EQ(read.problem, ReadProblem::BadLine);
            EXPECT_EQ(read.problemLine, 2);
            // The damaged line is the first after the header, so nothing comes before it, and the
            // good "end" after it is not read.
            EXPECT_TRUE(read.entries.empty());
        }
    }
}

}  // namespace
