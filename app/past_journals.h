#pragma once
// The journals of the matches folder as the list of past matches and the start-up see them:
// each journal's summary read once and kept in an index beside the journals, read again only
// when the file has changed since. Whether a live copy of the program holds an unfinished
// match's journal is asked of the file's lock each time, never kept.

#include "match/past_match.h"

#include <QString>

#include <vector>

class PastJournals {
public:
    struct Listed {
        QString path;
        QString fileName;
        match::PastMatch match;  // status Unreadable when the file did not read
        // A live copy of the program plays the unfinished match: it is neither taken up nor
        // written.
        bool heldElsewhere = false;
    };

    explicit PastJournals(QString folder);

    // Every journal of the folder (and every record set aside as unreadable), newest first.
    // `except`: a journal this program holds itself, whose lock is not asked about. The index
    // is written again when it changed; a folder that cannot take it only makes the next
    // listing slower.
    std::vector<Listed> list(const QString& except = {}) const;

    // Where the index is kept.
    QString indexPath() const;

private:
    QString folder_;
};
