#include "match/journal_replay.h"

#include <variant>

namespace match {

namespace {

// Where the whole lines end: a last line cut before its LF, or one that did not read although
// it has its LF, is left out.
long long wholeBytesOf(std::string_view bytes, bool tornTail)
{
    if (!tornTail)
        return static_cast<long long>(bytes.size());
    std::size_t end = bytes.size();
    if (end > 0 && bytes[end - 1] == '\n')
        --end;
    const std::size_t lastBreak = end == 0 ? std::string_view::npos : bytes.rfind('\n', end - 1);
    return lastBreak == std::string_view::npos ? 0 : static_cast<long long>(lastBreak + 1);
}

}  // namespace

Replay ReplayJournal(std::string_view bytes, MatchSession& session)
{
    Replay replay;
    journal::JournalRead read = journal::ReadJournal(bytes);
    replay.problem = read.problem;
    replay.line = read.problemLine;
    replay.wholeBytes = wholeBytesOf(bytes, read.tornTail);
    for (std::size_t i = 0; i < read.entries.size(); ++i) {
        const journal::Entry& entry = read.entries[i];
        const Refusal refusal = session.apply(entry);
        if (refusal != Refusal::None) {
            replay.refusal = refusal;
            replay.line = static_cast<int>(i) + 2;  // line 1 is the header
            break;
        }
        replay.entries.push_back(entry);
    }
    // An end taken back reopens the match: what counts is where the presses leave it.
    const MatchStep step = session.step();
    replay.open = replay.problem == journal::ReadProblem::None && replay.refusal == Refusal::None
        && (step == MatchStep::Toss || step == MatchStep::RallyPlay || step == MatchStep::BetweenGames);
    return replay;
}

}  // namespace match
