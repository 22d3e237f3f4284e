#include "app/match_resume.h"

#include "app/journal_keeper.h"
#include "app/match_journal.h"
#include "app/match_on_screen.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "app/window_environment.h"
#include "match/journal_replay.h"
#include "match/match_session.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString refusalText(match::Refusal refusal)
{
    switch (refusal) {
    case match::Refusal::WrongPlayer: return ui::RefusedWrongPlayer.toString();
    case match::Refusal::NothingToUndo: return ui::RefusedNothingToUndo.toString();
    case match::Refusal::EndMismatch: return ui::RefusedEndMismatch.toString();
    case match::Refusal::NoSuchRally: return ui::RefusedNoSuchRally.toString();
    case match::Refusal::GameEndsEarly: return ui::RefusedGameEndsEarly.toString();
    case match::Refusal::NotAtThisStep:
    case match::Refusal::None: break;
    }
    return ui::RefusedNotAtThisStep.toString();
}

}  // namespace

MatchResume::MatchResume(JournalKeeper& keeper, MatchOnScreen& match, const WindowEnvironment& environment)
    : keeper_(keeper), match_(match), environment_(environment)
{
}

QString MatchResume::setJournalAside(const QString& path)
{
    QString aside = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable%1").arg(n);
    QDir().rename(path, aside);
    return QFileInfo(aside).fileName();
}

void MatchResume::offerLatestMatch()
{
    MatchJournal* journal = keeper_.journal();
    if (!journal)
        return;
    const QDir folder(journal->folder());
    const QStringList names = folder.entryList({QStringLiteral("*.journal")},
                                               QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                                               QDir::Name);
    if (names.isEmpty())
        return;
    const QString path = folder.filePath(names.last());
    const toolkit::FileContents file = toolkit::ReadWholeFile(path, JournalCap);
    const auto unreadable = [&] {
        environment_.dialogs->Warn(ui::JournalUnreadable.toString().arg(path, setJournalAside(path)));
    };
    if (file.status != toolkit::ReadStatus::Ok) {
        unreadable();
        return;
    }
    match::MatchSession resumed;
    const match::Replay replay = match::ReplayJournal(file.bytes, resumed);
    switch (replay.problem) {
    case journal::ReadProblem::NewerVersion:
        environment_.dialogs->Warn(ui::JournalNewer.toString().arg(path));
        return;
    case journal::ReadProblem::NotAJournal:
    case journal::ReadProblem::BadLine:
        unreadable();
        return;
    case journal::ReadProblem::None:
        break;
    }
    if (replay.refusal != match::Refusal::None) {
        const QString aside = setJournalAside(path);
        environment_.dialogs->Warn(ui::JournalRefused.toString().arg(
            path, QString::number(replay.line), refusalText(replay.refusal), aside));
        return;
    }
    if (!replay.open)
        return;
    journal->reopen(path, replay.wholeBytes);
    if (!environment_.dialogs->Confirm(ui::ResumeMatch.toString(), toolkit::Button::Ok)) {
        journal->append({environment_.localNow(), journal::Abandon{}});
        return;
    }
    match_.resume(resumed, replay.entries);
}
