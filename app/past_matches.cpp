/*
 * Runs the list of past matches: the folder's journals are read into pastMatches_, shown as rows,
 * and a click in the dialog comes back as a row number. listedAt turns that number into an entry,
 * and the handler then works on the journal file or, for the match on the screen, on the session
 * in memory. Saving a sheet, deleting and a failed resume end by reading the folder again, which
 * replaces the entries, so those handlers copy what they need beforehand. The entries are kept
 * only while the dialog is shown.
 */
#include "app/past_matches.h"

#include "app/dialogs/past_matches_dialog.h"
#include "app/journal_keeper.h"
#include "app/match_journal.h"
#include "app/match_resume.h"
#include "app/match_step.h"
#include "app/match_texts.h"
#include "app/printing/sheet_page.h"
#include "app/screen_texts.h"
#include "app/sheet_files.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "app/window_environment.h"
#include "match/journal_replay.h"
#include "match/match_session.h"
#include "sheet/score_file.h"
#include "text/cp932.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Being held elsewhere goes before the match's own status, so an open match played by another copy
// is not shown as suspended.
QString statusText(const match::PastMatch& match, bool current, bool heldElsewhere)
{
    if (heldElsewhere)
        return ui::MatchOnOtherScreen.toString();
    switch (match.status) {
    case match::PastStatus::Finished: return ui::MatchFinished.toString();
    case match::PastStatus::Abandoned: return ui::MatchAbandoned.toString();
    // Left unfinished and held by no program: it can be taken up again.
    case match::PastStatus::Open: return current ? ui::MatchInProgress.toString() : ui::MatchSuspended.toString();
    // Leaves the switch for the text below; without a default case a compiler can warn when a
    // status is added and not handled here.
    case match::PastStatus::Unreadable: break;
    }
    return ui::MatchUnreadable.toString();
}

// A closed or finished match that got as far as "ラブオールプレイ": a sheet with its rallies.
// "saved" after an open match's presses would not replay. A match another copy plays is
// neither read further nor written.
bool canSave(const PastJournals::Listed& listed)
{
    const match::PastMatch& match = listed.match;
    return !listed.heldElsewhere && match.started
        && (match.status == match::PastStatus::Finished || match.status == match::PastStatus::Abandoned);
}

// After the result: how the match ended, when not on court, with the pair it names: the one
// that retired or was disqualified, the one that won by walkover ("　キケン（ペア②）", "　中止").
QString EndingShown(const match::PastMatch& match)
{
    const std::string_view ending = match::EndingText(match);
    if (ending.empty())
        return {};
    QString shown = ui::EndingSeparator.toString() + cp932::toScreen(ending);
    // A walkover names the winner, the other pair: 3 - 1 = 2 and 3 - 2 = 1. With endedByPair 0 it
    // gives 3, which the test below turns away, so no pair is named.
    const int pair = match.ending == match::Ending::Walkover ? 3 - match.endedByPair : match.endedByPair;
    if (match.status != match::PastStatus::Abandoned && (pair == 1 || pair == 2))
        shown += ui::EndingPair.arg((pair == 1 ? ui::Pair1 : ui::Pair2).toString());
    return shown;
}

// Makes one row's texts and says which buttons it allows. The handlers test the conditions again
// themselves, because the match or the step may have changed since the row was made.
PastMatchesDialog::Row rowOf(const PastJournals::Listed& listed, bool current, bool entering)
{
    const match::PastMatch& match = listed.match;
    PastMatchesDialog::Row row;
    row.status = statusText(match, current, listed.heldElsewhere);
    // An unreadable record can be deleted too, but the file name's ending keeps one that was set
    // aside from being resumed.
    row.canDelete = !current && !listed.heldElsewhere;
    // Only while the players are entered: no match on the screen gives way to it.
    row.canResume = entering && !current && !listed.heldElsewhere && match.status == match::PastStatus::Open
        && listed.fileName.endsWith(QLatin1String(".journal"));
    // Returns early: the result, the saved mark and canSave keep the row's defaults, as there is
    // no match to take them from.
    if (match.status == match::PastStatus::Unreadable) {
        // The name still tells when the match began.
        const match::JournalNameKey key = match::KeyOfJournalName(listed.fileName.toStdString());
        if (key.valid) {
            // Characters 0 to 3 are the year, 4 and 5 the month, 6 and 7 the day; 8 is skipped,
            // then come two for the hour and two for the minute, so "0930" from 9 on becomes
            // "09:30".
            const QString time = QString::fromStdString(key.time);
            row.date = DateText(time.mid(0, 4).toInt(), time.mid(4, 2).toInt(), time.mid(6, 2).toInt());
            row.start = time.mid(9, 2) + QLatin1Char(':') + time.mid(11, 2);
        }
        // The players are not known, so the file name stands in their column to tell the record
        // apart.
        row.players = listed.fileName;
        return row;
    }
    const engine::LocalDateTime& start = match.start;
    row.date = DateText(start.year, start.month, start.day);
    row.start = ClockText(start.hour, start.minute);
    row.players = PlayersText(match.players, match.discipline);
    row.result = QString::fromStdString(match::ResultText(match)) + EndingShown(match);
    row.sheet = match.saved ? ui::SheetWasSaved.toString() : QString();
    row.canSave = canSave(listed);
    return row;
}

}  // namespace

PastMatches::PastMatches(match::MatchSession& session, const JournalKeeper& keeper, SheetFiles& files,
                         MatchResume& resume, QWidget& window, const WindowEnvironment& environment, QObject* parent)
    : QObject(parent),
      session_(session),
      keeper_(keeper),
      files_(files),
      resume_(resume),
      window_(window),
      environment_(environment)
{
    // Only the action is made here; the dialog waits until the list is first shown.
    pastMatchesAction_ = new QAction(ui::PastMatches.toString(), this);
    connect(pastMatchesAction_, &QAction::triggered, this, &PastMatches::showPastMatches);
}

void PastMatches::journalsKept(bool kept) { pastMatchesAction_->setEnabled(kept); }

void PastMatches::showPastMatches()
{
    // readPastMatches uses the journal without a test of its own, so the list must not be opened
    // when there is none.
    if (!keeper_.journal())
        return;
    showPastRows({});
    // The entries have to stay in place until this returns, since the dialog fetches its rows from
    // them and its buttons act on them.
    environment_.dialogs->Exec(*pastMatchesDialog_);
    // The dialog lets go of its rows before the entries are cleared, so it has no row left to ask
    // for. -1 selects nothing.
    pastMatchesDialog_->showRows(0, {}, -1);
    pastMatches_.clear();
    pastMatches_.shrink_to_fit();
}

void PastMatches::readPastMatches()
{
    const MatchJournal& journal = *keeper_.journal();
    const bool playing = session_.step() != MatchStep::PlayerEntry;
    // While the players are being entered no match counts as current, and the empty path excepts
    // no journal from the question about its lock.
    const QString current = playing ? journal.path() : QString();
    pastMatches_.clear();
    for (PastJournals::Listed& listed : PastJournals(journal.folder()).list(current)) {
        Listed entry;
        // Only the base part is moved over; `current` is this class's own addition and is set
        // next.
        static_cast<PastJournals::Listed&>(entry) = std::move(listed);
        // Compared as text, so the journal's path must be spelt as the list builds it: the folder
        // joined with the file name.
        entry.current = playing && entry.path == current;
        pastMatches_.push_back(std::move(entry));
    }
}

// Reads the folder again and selects the match at `path`. An empty path, or one no longer listed,
// selects the first row, and an empty list selects none (-1). `path` is still used after the
// entries are replaced, so it must not refer to a string inside pastMatches_.
void PastMatches::showPastRows(const QString& path)
{
    readPastMatches();
    int selected = pastMatches_.empty() ? -1 : 0;
    for (std::size_t r = 0; r < pastMatches_.size() && !path.isEmpty(); ++r) {
        if (pastMatches_[r].path == path)
            selected = static_cast<int>(r);
    }
    // Made once and kept, so each signal is connected once; connecting at every showing would run
    // a handler several times for one click.
    if (!pastMatchesDialog_) {
        pastMatchesDialog_ = new PastMatchesDialog(&window_);
        connect(pastMatchesDialog_, &PastMatchesDialog::saveClicked, this, &PastMatches::savePastSheet);
        connect(pastMatchesDialog_, &PastMatchesDialog::pdfClicked, this, &PastMatches::savePastPdf);
        connect(pastMatchesDialog_, &PastMatchesDialog::printClicked, this, &PastMatches::printPastSheet);
        connect(pastMatchesDialog_, &PastMatchesDialog::deleteClicked, this, &PastMatches::deletePastMatch);
        connect(pastMatchesDialog_, &PastMatchesDialog::exportClicked, this, &PastMatches::exportPastMatch);
        connect(pastMatchesDialog_, &PastMatchesDialog::resumeClicked, this, &PastMatches::resumePastMatch);
    }
    // Each row's texts are made when the list shows it.
    const bool entering = session_.step() == MatchStep::PlayerEntry;
    pastMatchesDialog_->showRows(
        static_cast<int>(pastMatches_.size()),
        [this, entering](int row) {
            // The entry is looked up by number at each call, not held by pointer; a row out of
            // range gives an empty one. `entering` stays as it was when the list was filled.
            const Listed* listed = listedAt(row);
            return listed ? rowOf(*listed, listed->current, entering) : PastMatchesDialog::Row{};
        },
        selected);
}

const PastMatches::Listed* PastMatches::listedAt(int row) const
{
    // The negative test comes first: cast to size_t, -1 would be a huge number. The pointer
    // returned holds only until pastMatches_ is filled again.
    if (row < 0 || static_cast<std::size_t>(row) >= pastMatches_.size())
        return nullptr;
    return &pastMatches_[static_cast<std::size_t>(row)];
}

// The played match behind a row, ready for its sheet. It is empty when the row has no sheet to
// save or the file could not be read; in the second case the user has been told, so callers just
// return.
std::optional<match::PastRecord> PastMatches::sheetSession(const Listed& listed) const
{
    if (!canSave(listed))
        return std::nullopt;
    // The match on the screen is taken from the window's own session, as the menu takes it.
    if (listed.current)
        return match::PastRecord{listed.match, session_, std::nullopt};
    // The list keeps only a summary of each match, so the whole journal is read here to get its
    // session back.
    const toolkit::FileContents file = toolkit::ReadWholeFile(listed.path, JournalCap);
    if (file.status != toolkit::ReadStatus::Ok) {
        environment_.dialogs->CannotOpen(listed.path);
        return std::nullopt;
    }
    match::PastRecord record = match::ReadPastRecord(file.bytes);
    // Changed since it was listed so that it has no sheet any more: nothing to save.
    if (!record.match.started || record.match.status == match::PastStatus::Unreadable
        || record.match.status == match::PastStatus::Open)
        return std::nullopt;
    return record;
}

void PastMatches::savePastSheet(int row)
{
    const Listed* at = listedAt(row);
    if (!at)
        return;
    // A copy, because showPastRows below replaces the entries while it still uses the path given
    // to it.
    const Listed listed = *at;
    const std::optional<match::PastRecord> record = sheetSession(listed);
    if (!record)
        return;
    const match::MatchSession* played = &record->session;
    const std::string bytes =
        sheet::ScoreFileBytes(played->state(), played->teams(), played->sheet(), played->summary());
    files_.writeScoreSheet(bytes, played->state().MatchStartTime, [&] {
        // The mark that the sheet was saved goes through the session for the match on the screen,
        // and straight into the journal file for any other.
        if (listed.current) {
            session_.markSaved(environment_.localNow());
            return;
        }
        // A failure concerns only the mark in the journal, not the sheet, so the user is warned
        // and nothing is undone.
        if (!AppendToClosedJournal(listed.path, listed.match.wholeBytes,
                                   {environment_.localNow(), journal::SheetSaved{}}))
            environment_.dialogs->Warn(ui::SavedNotJournaled.toString().arg(listed.path));
    });
    // The folder is read again so that the row shows the new mark, with the same match still
    // selected.
    showPastRows(listed.path);
}

void PastMatches::savePastPdf(int row)
{
    const Listed* listed = listedAt(row);
    if (!listed)
        return;
    // Neither the PDF nor the print marks the match as saved or refills the list; the entry is not
    // used after sheetSession, so no copy is taken.
    if (const std::optional<match::PastRecord> record = sheetSession(*listed))
        files_.writeSheetPdf(SheetPageOf(record->session, record->abandonedAt), record->session.state().MatchStartTime);
}

void PastMatches::printPastSheet(int row)
{
    const Listed* listed = listedAt(row);
    if (!listed)
        return;
    if (const std::optional<match::PastRecord> record = sheetSession(*listed))
        files_.printSheetPage(SheetPageOf(record->session, record->abandonedAt));
}

void PastMatches::deletePastMatch(int row)
{
    const Listed* at = listedAt(row);
    if (!at || at->current || at->heldElsewhere)
        return;
    const Listed listed = *at;
    const bool entering = session_.step() == MatchStep::PlayerEntry;
    // Made by the same function as the list's rows, so the question names the match just as the
    // user sees it there.
    const PastMatchesDialog::Row shown = rowOf(listed, listed.current, entering);
    if (!environment_.dialogs->Confirm(ui::ReallyDeleteMatch.toString().arg(shown.date, shown.start, shown.players),
                                       toolkit::Button::Cancel))
        return;
    const QFileInfo info(listed.path);
    bool removed = false;
    // A folder can bear a journal's name too; rmdir removes it only when empty. A link to a folder
    // goes the other way, where the link is removed and its target stays.
    if (info.isDir() && !info.isSymLink()) {
        removed = QDir().rmdir(listed.path);
    } else {
        // Held while it goes, so that no copy of the program takes it up meanwhile; one that
        // did since it was listed keeps it.
        JournalHold hold;
        // isFile follows links, hence the second test: a link is removed without taking its
        // target's lock.
        const bool regular = info.isFile() && !info.isSymLink();
        // Only a lock held by another copy stops the removal; any other outcome of take still lets
        // the file go. `hold` lives to the end of this block, past the removal.
        if (!regular || JournalHold::take(listed.path, hold) != JournalHold::Result::HeldElsewhere)
            removed = QFile::remove(listed.path);
    }
    if (!removed)
        environment_.dialogs->Warn(ui::CannotDeleteMatch.toString().arg(listed.path));
    // A deleted match has no row to return to, so the first is selected; one that could not be
    // deleted stays selected.
    showPastRows(removed ? QString() : listed.path);
}

void PastMatches::exportPastMatch(int row)
{
    const Listed* at = listedAt(row);
    if (!at || !canSave(*at))
        return;
    const Listed listed = *at;
    // The match on the screen from the window's own presses, as its sheet is saved.
    if (listed.current) {
        files_.exportMatch(keeper_.presses(), session_.state().MatchStartTime);
        return;
    }
    const toolkit::FileContents file = toolkit::ReadWholeFile(listed.path, JournalCap);
    if (file.status != toolkit::ReadStatus::Ok) {
        environment_.dialogs->CannotOpen(listed.path);
        return;
    }
    // The replay needs a session to play into, but only the entries it returns are exported; the
    // session is dropped afterwards.
    match::MatchSession replayed;
    files_.exportMatch(match::ReplayJournal(file.bytes, replayed).entries, listed.match.start);
}

void PastMatches::resumePastMatch(int row)
{
    const Listed* at = listedAt(row);
    // The step is asked again at the click, as the rows carry the answer from when they were
    // filled.
    if (!at || at->current || session_.step() != MatchStep::PlayerEntry)
        return;
    // Copied for the same reason as in savePastSheet: the entries are replaced before the path is
    // last used.
    const QString path = at->path;
    if (resume_.resume(path)) {
        // Closes the list, since the resumed match now takes the screen; showPastMatches then
        // empties the entries.
        pastMatchesDialog_->accept();
        return;
    }
    // Shows how the journal stands now, for instance as held by another copy that took it up since
    // it was listed.
    showPastRows(path);
}
