#pragma once
// Unfinished matches taken up again. At start-up every match of the matches folder that is not
// finished and that no live copy of the program holds is offered, the latest first, each
// question naming the match; OK replays its journal press by press under the rules and brings
// the window back as it was, Cancel leaves it unfinished for later ("再開" in the list of past
// matches). A journal that does not read, or that the rules refuse, is told and set aside,
// never deleted.

#include <QString>

class JournalKeeper;
class MatchOnScreen;
struct WindowEnvironment;

class MatchResume {
public:
    MatchResume(JournalKeeper& keeper, MatchOnScreen& match, const WindowEnvironment& environment);

    void offerUnfinishedMatches();
    // The match of the journal at `path` on the screen, without a question. Returns whether it
    // is there now; otherwise the umpire has been told why.
    bool resume(const QString& path);

private:
    // `ask`: the umpire is asked first. `latest`: the newest journal of the folder, whose
    // newer version is told.
    bool takeUp(const QString& path, bool ask, bool latest);
    // Kept under another name, so that it is not offered again. Returns that name.
    static QString setJournalAside(const QString& path);

    JournalKeeper& keeper_;
    MatchOnScreen& match_;
    const WindowEnvironment& environment_;
};
