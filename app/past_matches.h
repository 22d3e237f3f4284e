#pragma once
// "過去の試合": every journal of the matches folder listed, newest first, to save the score
// sheet, the PDF, the printed sheet or the match file of a match already closed, or to delete
// its record. The match on the screen is listed too, and taken from the window's own session.

#include "match/past_match.h"

#include <QObject>
#include <QString>

#include <vector>

class JournalKeeper;
class PastMatchesDialog;
class SheetFiles;
struct WindowEnvironment;
class QAction;
class QWidget;

namespace match {
class MatchSession;
}  // namespace match

class PastMatches : public QObject {
    Q_OBJECT

public:
    // The list's dialog belongs to `window`.
    PastMatches(match::MatchSession& session, const JournalKeeper& keeper, SheetFiles& files, QWidget& window,
                const WindowEnvironment& environment, QObject* parent);

    // Open while the program keeps journals.
    QAction* pastMatchesAction() const { return pastMatchesAction_; }
    void journalsKept(bool kept);

private:
    struct Listed {
        QString path;
        QString fileName;
        match::PastMatch match;  // status Unreadable when the file did not read
        bool current = false;    // the match being played, whose journal is open
    };

    void showPastMatches();
    void readPastMatches();
    // The list shown again, `path` chosen when it is still there.
    void showPastRows(const QString& path);
    void savePastSheet(int row);
    // The session of a listed match whose sheet may be saved, or null.
    const match::MatchSession* pastSheetSession(int row) const;
    void savePastPdf(int row);
    void printPastSheet(int row);
    void exportPastMatch(int row);
    void deletePastMatch(int row);

    match::MatchSession& session_;
    const JournalKeeper& keeper_;
    SheetFiles& files_;
    QWidget& window_;
    const WindowEnvironment& environment_;
    QAction* pastMatchesAction_ = nullptr;
    PastMatchesDialog* pastMatchesDialog_ = nullptr;  // made when first needed
    std::vector<Listed> pastMatches_;                 // as the dialog lists them
};
