#pragma once
// What the close question says under the designed question when a match is in progress: that
// match, its players and score, so that none is left by mistake.

#include <QString>

namespace match {
class MatchSession;
}  // namespace match

// Empty when no match is in progress (before a toss, or once it is won). `resumable`: the
// match's presses are kept in a journal, so the next start offers to resume it.
QString MatchInProgressText(const match::MatchSession& session, bool resumable);
