#pragma once
// "過去の試合": every journal of the matches folder listed, newest first, to save the score
// sheet, the PDF, the printed sheet or the match file of a match already closed, to take up an
// unfinished one again, or to delete a record. The match on the screen is listed too, and taken
// from the window's own session; a match another copy of the program plays is only shown.

#include "app/past_journals.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class JournalKeeper;
class MatchResume;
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
    PastMatches(match::MatchSession& session, const JournalKeeper& keeper, SheetFiles& files, MatchResume& resume,
                QWidget& window, const WindowEnvironment& environment, QObject* parent);

    // Open while the program keeps journals.
    QAction* pastMatchesAction() const { return pastMatchesAction_; }
    void journalsKept(bool kept);

private:
    struct Listed : PastJournals::Listed {
        bool current = false;  // the match being played, whose journal this program holds
    };

    void showPastMatches();
    void readPastMatches();
    // The list shown again, `path` chosen when it is still there.
    void showPastRows(const QString& path);
    const Listed* listedAt(int row) const;
    // The match of a listed journal whose sheet may be saved, read again from its file (the
    // list keeps no match), or the window's own for the match on the screen.
    // With it the time of its abandon, for an abandoned match's page.
    std::optional<match::PastRecord> sheetSession(const Listed& listed) const;
    void savePastSheet(int row);
    void savePastPdf(int row);
    void printPastSheet(int row);
    void exportPastMatch(int row);
    void deletePastMatch(int row);
    void resumePastMatch(int row);

    match::MatchSession& session_;
    const JournalKeeper& keeper_;
    SheetFiles& files_;
    MatchResume& resume_;
    QWidget& window_;
    const WindowEnvironment& environment_;
    QAction* pastMatchesAction_ = nullptr;
    PastMatchesDialog* pastMatchesDialog_ = nullptr;  // made when first needed
    std::vector<Listed> pastMatches_;                 // as the dialog lists them
};
