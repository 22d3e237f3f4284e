#pragma once
// The journal file, version 1: the line "sukoran-journal 1", then one line per entry,
// "<time> <verb>" and its arguments, fields split by single spaces, every line ended by LF.
// Reading is strict and checks syntax and ranges only: whether an entry makes sense in the
// match is for the replay to judge. Nothing read is ever run or used as a path.

#include "journal/journal_entry.h"

#include <string>
#include <string_view>
#include <vector>

namespace journal {

enum class ReadProblem {
    None,
    NotAJournal,   // the first line is not a journal header of any version
    NewerVersion,  // a journal of a later format than this program reads; no entries
    BadLine,       // a line that does not read, with lines after it
};

struct JournalRead {
    std::vector<Entry> entries;  // the entries before any problem
    bool tornTail = false;       // the last line was cut or unreadable and was ignored
    ReadProblem problem = ReadProblem::None;
    int problemLine = 0;         // 1-based line of a BadLine, else 0
};

// "sukoran-journal 1\n": the file's first line.
std::string JournalHeader();

// One line, ending with LF. The entry's values must lie within the format's ranges (time
// 1970-01-01T00:00:00..9999-12-31T23:59:59 on a real date, player 0..3, item -1..999999,
// rally 1..99, pair 1..2, an incident struck 1..99): a line for any other value does not read
// back. A singles toss holds players 0 and 2 only: players 1 and 3 read back empty.
std::string EncodeEntry(const Entry& entry);

// The entries of a whole journal. The last line, cut before its LF or unreadable (a write
// interrupted by a crash), is ignored as a torn tail; an unreadable line with lines after it
// is a BadLine. Linear in the size of the input.
JournalRead ReadJournal(std::string_view bytes);

}  // namespace journal
