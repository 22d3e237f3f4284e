// The index of a matches folder reads back exactly what was written, and anything else reads as
// no index at all, so that the list is built from the journals again.

#include "journal_builder.h"
#include "record_umpire.h"
#include "match/past_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace matchtest {
namespace {

std::vector<match::IndexedJournal> SomeJournals()
{
    std::vector<match::IndexedJournal> journals;
    JournalBuilder finished;
    // Pair 1 wins game 1 at the left end and game 2 at the right.
    finished.Begin().Play(std::string(21, 'L')).NextGame().Play(std::string(21, 'R')).Saved().Close();
    JournalBuilder open;
    open.Begin().Play("LLR");
    JournalBuilder toss;
    toss.Begin(false, false);
    journals.push_back({"20261214_090000.journal", 4321, 1765702800123456789, 42, match::ReadPastMatch(finished.Bytes())});
    journals.push_back({"20261214_100000_2.journal", 120, -5, 18446744073709551615ULL, match::ReadPastMatch(open.Bytes())});
    journals.push_back({"20261214_110000.journal", 0, 0, 1, match::ReadPastMatch(toss.Bytes())});
    // Ended by a retirement: the ending and the pair that retired.
    RecordUmpire retired;
    retired.Do("1x21 N 2x3 K1");
    journals.push_back({"20261214_120000.journal", 77, 3, 4,
                        match::ReadPastMatch(journal::JournalHeader() + retired.journal)});
    // A record that does not read, with names of any bytes: blanks, controls, '%', not CP932.
    JournalBuilder singles;
    singles.BeginSingles(true).Play(std::string(11, 'L') + std::string(10, 'R'));
    journals.push_back({"20261214_130000.journal", 90, 5, 6, match::ReadPastMatch(singles.Bytes())});
    match::IndexedJournal odd{"odd name %.journal.unreadable2", 7, 1, 2, {}};
    odd.match.players = {"", "A B", "\x80\r\n\t%", "\x82\xa0"};
    journals.push_back(odd);
    return journals;
}

TEST(PastIndex, ReadsBackEveryJournalAsWritten)
{
    const std::vector<match::IndexedJournal> journals = SomeJournals();
    ASSERT_EQ(journals[0].match.status, match::PastStatus::Finished);
    ASSERT_EQ(journals[0].match.games.size(), 2u);
    ASSERT_TRUE(journals[0].match.saved && journals[0].match.closed);
    ASSERT_EQ(journals[1].match.step, match::MatchStep::RallyPlay);
    ASSERT_EQ(journals[3].match.ending, match::Ending::Retired);
    ASSERT_EQ(journals[3].match.endedByPair, 1);
    ASSERT_EQ(journals[4].match.discipline, engine::Discipline::Singles);
    ASSERT_EQ(journals[4].match.status, match::PastStatus::Finished);
    const std::string bytes = match::EncodePastIndex(journals);
    const auto read = match::DecodePastIndex(bytes);
    ASSERT_TRUE(read.has_value()) << bytes;
    EXPECT_EQ(*read, journals);
    EXPECT_EQ(match::EncodePastIndex(*read), bytes);

    const auto none = match::DecodePastIndex(match::EncodePastIndex({}));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

TEST(PastIndex, AnythingElseIsNoIndex)
{
    const std::string whole = match::EncodePastIndex(SomeJournals());
    const std::size_t second = whole.find('\n', whole.find('\n') + 1) + 1;
    const std::string firstLine = whole.substr(0, second);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another version", "sukoran-past-index 4\n" + whole.substr(whole.find('\n') + 1)},
        // Version 2 held no discipline: such an index is built anew.
        {"the version before singles", "sukoran-past-index 2\n" + whole.substr(whole.find('\n') + 1)},
        // Version 1 held no ending: such an index is built anew.
        {"the version before the endings", "sukoran-past-index 1\n" + whole.substr(whole.find('\n') + 1)},
        {"torn in its last line", whole.substr(0, whole.size() - 1)},
        {"a field too few", firstLine.substr(0, firstLine.rfind(' ')) + "\n"},
        {"a field too many", firstLine.substr(0, firstLine.size() - 1) + " X\n"},
        {"two blanks", firstLine.substr(0, firstLine.find(' ')) + " " + firstLine.substr(firstLine.find(' '))},
        {"an unknown status", [&] {
             std::string line = firstLine;
             return line.replace(line.find(" F ") + 1, 1, "X");
         }()},
        {"a name that is no escaped text", whole.substr(0, whole.find('\n') + 1) + firstLine.substr(firstLine.find('\n') + 1).replace(0, 1, "%zz")},
        {"CRLF lines", [&] {
             std::string line = firstLine;
             return line.insert(line.size() - 1, "\r");
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(match::DecodePastIndex(c.bytes).has_value()) << c.bytes;
    }
}

}  // namespace
}  // namespace matchtest
