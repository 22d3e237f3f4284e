#pragma once
// A match rebuilt from its journal: the file read strictly, each press checked against the rules
// and carried out on a fresh session as the window did.

#include "journal/journal_format.h"
#include "match/match_session.h"

#include <string_view>

namespace match {

struct Replay {
    journal::ReadProblem problem = journal::ReadProblem::None;  // the file itself does not read
    Refusal refusal = Refusal::None;  // a press the match could not have had
    int line = 0;                     // 1-based line of the problem or the refused press
    // The presses leave the match in the toss or a game, or between games: it can go on.
    bool open = false;
    // The bytes of the file's whole lines, a torn last line left out.
    long long wholeBytes = 0;
    // The presses read, in order (up to the problem).
    std::vector<journal::Entry> entries;
};

// Replays the journal `bytes` on `session`, which must be fresh. Stops at the first problem;
// the session then holds the match up to it.
Replay ReplayJournal(std::string_view bytes, MatchSession& session);

}  // namespace match
