#include "app/past_matches.h"

#include "app/dialogs/past_matches_dialog.h"
#include "app/journal_keeper.h"
#include "app/match_journal.h"
#include "app/match_step.h"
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

#include <algorithm>

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

QString dateText(int year, int month, int day)
{
    return QStringLiteral("%1/%2/%3").arg(year, 4, 10, QLatin1Char('0')).arg(twoDigits(month), twoDigits(day));
}

QString playersText(const std::array<std::string, 4>& players)
{
    const QString mates = ui::PairMates.toString();
    return cp932::toScreen(players[0]) + mates + cp932::toScreen(players[1]) + ui::PairVersus.toString()
        + cp932::toScreen(players[2]) + mates + cp932::toScreen(players[3]);
}

QString statusText(match::PastStatus status, bool current)
{
    switch (status) {
    case match::PastStatus::Finished: return ui::MatchFinished.toString();
    case match::PastStatus::Abandoned: return ui::MatchAbandoned.toString();
    // A match left open that is not the one on the screen is not going on any more.
    case match::PastStatus::Open: return current ? ui::MatchInProgress.toString() : ui::MatchAbandoned.toString();
    case match::PastStatus::Unreadable: break;
    }
    return ui::MatchUnreadable.toString();
}

// A closed or finished match that got as far as "ラブオールプレイ": a sheet with its rallies.
// "saved" after an open match's presses would not replay.
bool canSave(const match::PastMatch& match)
{
    return match.started
        && (match.status == match::PastStatus::Finished || match.status == match::PastStatus::Abandoned);
}

PastMatchesDialog::Row rowOf(const match::PastMatch& match, const QString& fileName, bool current)
{
    PastMatchesDialog::Row row;
    row.status = statusText(match.status, current);
    row.canDelete = !current;
    if (match.status == match::PastStatus::Unreadable) {
        // The name still tells when the match began.
        const match::JournalNameKey key = match::KeyOfJournalName(fileName.toStdString());
        if (key.valid) {
            const QString time = QString::fromStdString(key.time);
            row.date = dateText(time.mid(0, 4).toInt(), time.mid(4, 2).toInt(), time.mid(6, 2).toInt());
            row.start = time.mid(9, 2) + QLatin1Char(':') + time.mid(11, 2);
        }
        row.players = fileName;
        return row;
    }
    const engine::LocalDateTime& start = match.start;
    row.date = dateText(start.year, start.month, start.day);
    row.start = twoDigits(start.hour) + QLatin1Char(':') + twoDigits(start.minute);
    row.players = playersText(match.players);
    row.result = QString::fromStdString(match::ResultText(match));
    row.sheet = match.saved ? ui::SheetWasSaved.toString() : QString();
    row.canSave = canSave(match);
    return row;
}

}  // namespace

PastMatches::PastMatches(match::MatchSession& session, const JournalKeeper& keeper, SheetFiles& files,
                         QWidget& window, const WindowEnvironment& environment, QObject* parent)
    : QObject(parent), session_(session), keeper_(keeper), files_(files), window_(window), environment_(environment)
{
    pastMatchesAction_ = new QAction(ui::PastMatches.toString(), this);
    connect(pastMatchesAction_, &QAction::triggered, this, &PastMatches::showPastMatches);
}

void PastMatches::journalsKept(bool kept) { pastMatchesAction_->setEnabled(kept); }

void PastMatches::showPastMatches()
{
    if (!keeper_.journal())
        return;
    showPastRows({});
    environment_.dialogs->Exec(*pastMatchesDialog_);
    pastMatches_.clear();
}

void PastMatches::readPastMatches()
{
    pastMatches_.clear();
    const QDir folder(keeper_.journal()->folder());
    // Records set aside as unreadable are matches too; a folder or FIFO of such a name is
    // listed and never read.
    QStringList names = folder.entryList({QStringLiteral("*.journal"), QStringLiteral("*.journal.unreadable*")},
                                         QDir::Files | QDir::System | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const match::JournalNameKey keyA = match::KeyOfJournalName(a.toStdString());
        const match::JournalNameKey keyB = match::KeyOfJournalName(b.toStdString());
        if (match::NewerFirst(keyA, keyB) || match::NewerFirst(keyB, keyA))
            return match::NewerFirst(keyA, keyB);
        return a > b;
    });
    const bool playing = session_.step() != MatchStep::PlayerEntry;
    for (const QString& name : names) {
        Listed listed;
        listed.path = folder.filePath(name);
        listed.fileName = name;
        listed.current = playing && listed.path == keeper_.journal()->path();
        const toolkit::FileContents file = toolkit::ReadWholeFile(listed.path, JournalCap);
        if (file.status == toolkit::ReadStatus::Ok)
            listed.match = match::ReadPastMatch(file.bytes);
        pastMatches_.push_back(std::move(listed));
    }
}

void PastMatches::showPastRows(const QString& path)
{
    readPastMatches();
    std::vector<PastMatchesDialog::Row> rows;
    int selected = pastMatches_.empty() ? -1 : 0;
    for (const Listed& listed : pastMatches_) {
        if (listed.path == path)
            selected = static_cast<int>(rows.size());
        rows.push_back(rowOf(listed.match, listed.fileName, listed.current));
    }
    if (!pastMatchesDialog_) {
        pastMatchesDialog_ = new PastMatchesDialog(&window_);
        connect(pastMatchesDialog_, &PastMatchesDialog::saveClicked, this, &PastMatches::savePastSheet);
        connect(pastMatchesDialog_, &PastMatchesDialog::pdfClicked, this, &PastMatches::savePastPdf);
        connect(pastMatchesDialog_, &PastMatchesDialog::printClicked, this, &PastMatches::printPastSheet);
        connect(pastMatchesDialog_, &PastMatchesDialog::deleteClicked, this, &PastMatches::deletePastMatch);
        connect(pastMatchesDialog_, &PastMatchesDialog::exportClicked, this, &PastMatches::exportPastMatch);
    }
    pastMatchesDialog_->showRows(std::move(rows), selected);
}

void PastMatches::savePastSheet(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= pastMatches_.size())
        return;
    const Listed listed = pastMatches_[static_cast<std::size_t>(row)];
    if (!canSave(listed.match))
        return;
    // The match on the screen is saved from the window's own session, as the menu saves it.
    const match::MatchSession& played = listed.current ? session_ : listed.match.session;
    const std::string bytes =
        sheet::ScoreFileBytes(played.state(), played.teams(), played.sheet(), played.summary());
    files_.writeScoreSheet(bytes, played.state().MatchStartTime, [&] {
        if (listed.current) {
            session_.markSaved(environment_.localNow());
            return;
        }
        if (!AppendToClosedJournal(listed.path, listed.match.wholeBytes,
                                   {environment_.localNow(), journal::SheetSaved{}}))
            environment_.dialogs->Warn(ui::SavedNotJournaled.toString().arg(listed.path));
    });
    showPastRows(listed.path);
}

const match::MatchSession* PastMatches::pastSheetSession(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= pastMatches_.size())
        return nullptr;
    const Listed& listed = pastMatches_[static_cast<std::size_t>(row)];
    if (!canSave(listed.match))
        return nullptr;
    // The match on the screen is taken from the window's own session, as the menu takes it.
    return listed.current ? &session_ : &listed.match.session;
}

void PastMatches::savePastPdf(int row)
{
    if (const match::MatchSession* played = pastSheetSession(row))
        files_.writeSheetPdf(SheetPageOf(*played), played->state().MatchStartTime);
}

void PastMatches::printPastSheet(int row)
{
    if (const match::MatchSession* played = pastSheetSession(row))
        files_.printSheetPage(SheetPageOf(*played));
}

void PastMatches::deletePastMatch(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= pastMatches_.size())
        return;
    const Listed listed = pastMatches_[static_cast<std::size_t>(row)];
    if (listed.current)
        return;
    const PastMatchesDialog::Row shown = rowOf(listed.match, listed.fileName, listed.current);
    if (!environment_.dialogs->Confirm(ui::ReallyDeleteMatch.toString().arg(shown.date, shown.start, shown.players),
                                       toolkit::Button::Cancel))
        return;
    const QFileInfo info(listed.path);
    const bool removed = info.isDir() && !info.isSymLink() ? QDir().rmdir(listed.path) : QFile::remove(listed.path);
    if (!removed)
        environment_.dialogs->Warn(ui::CannotDeleteMatch.toString().arg(listed.path));
    showPastRows(removed ? QString() : listed.path);
}

void PastMatches::exportPastMatch(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= pastMatches_.size())
        return;
    const Listed listed = pastMatches_[static_cast<std::size_t>(row)];
    if (!canSave(listed.match))
        return;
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
    match::MatchSession replayed;
    files_.exportMatch(match::ReplayJournal(file.bytes, replayed).entries, listed.match.start);
}
