#pragma once
// At start-up: the latest match's journal, when it has no end, offered to be resumed. OK
// replays it press by press under the rules and brings the window back as it was; Cancel
// records the match as abandoned. A journal that does not read, or that the rules refuse, is
// reported and set aside, never deleted.

#include <QString>

class JournalKeeper;
class MatchOnScreen;
struct WindowEnvironment;

class MatchResume {
public:
    MatchResume(JournalKeeper& keeper, MatchOnScreen& match, const WindowEnvironment& environment);

    void offerLatestMatch();

private:
    // Kept under another name, so that it is not offered again. Returns that name.
    static QString setJournalAside(const QString& path);

    JournalKeeper& keeper_;
    MatchOnScreen& match_;
    const WindowEnvironment& environment_;
};
