/*
 * Brings a match back from its journal file. The offer at start-up and a direct resume both end in
 * takeUp(), which takes a hold on the file, reads it, replays the bytes into a session of its own
 * and only then hands the results to the keeper's journal and the screen. A failure on the way
 * therefore leaves the match on the screen as it was; depending on its kind, the file keeps its
 * name or is renamed.
 */
#include "app/match_resume.h"

#include "app/journal_keeper.h"
#include "app/match_journal.h"
#include "app/match_on_screen.h"
#include "app/match_texts.h"
#include "app/past_journals.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/window_environment.h"
#include "match/journal_replay.h"
#include "match/match_session.h"
#include "match/past_match.h"
#include "text/cp932.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// There is no default label, so a compiler that checks switches can point out a new Refusal not
// listed here. Until it is listed, such a value gets the same text as NotAtThisStep.
QString refusalText(match::Refusal refusal)
{
    switch (refusal) {
    case match::Refusal::WrongPlayer: return ui::RefusedWrongPlayer.toString();
    case match::Refusal::NothingToUndo: return ui::RefusedNothingToUndo.toString();
    case match::Refusal::EndMismatch: return ui::RefusedEndMismatch.toString();
    case match::Refusal::NoSuchRally: return ui::RefusedNoSuchRally.toString();
    case match::Refusal::GameEndsEarly: return ui::RefusedGameEndsEarly.toString();
    case match::Refusal::Suspended: return ui::RefusedSuspended.toString();
    case match::Refusal::NoSuchIncident: return ui::RefusedNoSuchIncident.toString();
    case match::Refusal::NotAtThisStep:
    case match::Refusal::None: break;
    }
    return ui::RefusedNotAtThisStep.toString();
}

// What line `number` (1-based) of `bytes` holds, as the umpire can read it in a message: its
// text cut after 60 characters, every control shown as U+FFFD.
QString lineText(std::string_view bytes, int number)
{
    // Drops one line a turn: for `number` 3 it runs twice, and `bytes` then begins at the third
    // line. Past the last line `bytes` becomes empty, which ends the loop and gives an empty text.
    for (int n = 1; n < number && !bytes.empty(); ++n) {
        const std::size_t end = bytes.find('\n');
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    std::string_view line = bytes.substr(0, bytes.find('\n'));
    constexpr qsizetype Shown = 60;
    // Enough bytes for the characters shown, and no more: a huge line is not decoded whole.
    QString text = cp932::toScreen(std::string(line.substr(0, 4 * Shown)));
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QChar(QChar::ReplacementCharacter);
    }
    // Either count shows that something was cut: 61 characters decoded, or a line of more than 240
    // bytes, whose tail was not decoded at all. Exactly 60 characters from 240 bytes or fewer get
    // no ellipsis.
    if (text.size() > Shown || line.size() > 4 * Shown)
        text = text.left(Shown) + QStringLiteral("…");
    return text;
}

// The time shown is that of the last press, the same value offerUnfinishedMatches() sorts by.
QString question(const match::PastMatch& match)
{
    const engine::LocalDateTime& t = match.lastPress;
    const QString when = DateText(t.year, t.month, t.day) + QLatin1Char(' ') + ClockText(t.hour, t.minute);
    return ui::ResumeMatch.toString() + QStringLiteral("\n\n")
        + ui::ResumeWhich.toString().arg(PlayersText(match.players, match.discipline), WhereText(match), when);
}

}  // namespace

MatchResume::MatchResume(JournalKeeper& keeper, MatchOnScreen& match, const WindowEnvironment& environment)
    : keeper_(keeper), match_(match), environment_(environment)
{
}

// Takes the first free name: "x.journal" becomes "x.journal.unreadable", or with that taken
// "x.journal.unreadable2", then 3 and so on. None of these ends in ".journal", the ending
// offerUnfinishedMatches() looks for.
QString MatchResume::setJournalAside(const QString& path)
{
    QString aside = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable%1").arg(n);
    QDir().rename(path, aside);
    return QFileInfo(aside).fileName();
}

// Unreadable journals are dealt with during the pass through the folder; open ones are collected
// and offered after it. The first match taken up ends the offer, while a Cancel or a failure leads
// on to the next.
void MatchResume::offerUnfinishedMatches()
{
    MatchJournal* journal = keeper_.journal();
    if (!journal)
        return;
    std::vector<PastJournals::Listed> unfinished;
    bool newest = true;
    for (PastJournals::Listed& listed : PastJournals(journal->folder()).list()) {
        // Records already set aside were told when they were.
        if (!listed.fileName.endsWith(QLatin1String(".journal")))
            continue;
        // The flag is used up by the first ".journal" listed, even if that one is finished or held
        // elsewhere, so list() has to give the newest first.
        const bool latest = std::exchange(newest, false);
        if (listed.heldElsewhere)
            continue;
        // An unreadable journal goes through takeUp() without a question, so that the exact
        // problem is found and told there.
        if (listed.match.status == match::PastStatus::Open && !listed.match.closed)
            unfinished.push_back(std::move(listed));
        else if (listed.match.status == match::PastStatus::Unreadable)
            takeUp(listed.path, false, latest);
    }
    // The match pressed last comes first: the one that was on the screen.
    std::stable_sort(unfinished.begin(), unfinished.end(), [](const auto& a, const auto& b) {
        // Matches with the same last press keep the order list() gave them.
        return a.match.lastPress > b.match.lastPress;
    });
    for (const PastJournals::Listed& listed : unfinished) {
        if (takeUp(listed.path, true, false))
            return;
    }
}

// Chosen by the umpire, so nothing is passed over quietly: without `ask` a journal held elsewhere
// is told, and with `latest` a newer version is told whatever its place in the folder.
bool MatchResume::resume(const QString& path) { return takeUp(path, false, true); }

bool MatchResume::takeUp(const QString& path, bool ask, bool latest)
{
    toolkit::Dialogs& dialogs = *environment_.dialogs;
    // Taken before the read and kept until the journal takes it over, so that no other copy
    // holding the file can add to it after the bytes were replayed.
    JournalHold hold;
    switch (JournalHold::take(path, hold)) {
    case JournalHold::Result::HeldElsewhere:
        if (!ask)
            dialogs.Warn(ui::ResumeHeldElsewhere.toString());
        return false;
    // exists() follows links and is false for one that leads nowhere, hence the separate
    // isSymLink() test.
    case JournalHold::Result::CannotOpen:
        // A folder or a FIFO in a journal's place is no journal; a journal that cannot be
        // written is left as it is.
        if (QFileInfo(path).isFile())
            dialogs.CannotOpen(path);
        else if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            dialogs.Warn(ui::JournalUnreadable.toString().arg(path, setJournalAside(path)));
        return false;
    case JournalHold::Result::Taken:
        break;
    }
    std::string bytes;
    if (!hold.read(JournalCap, bytes)) {
        // The file is renamed while the message is being put together, so the new name is known
        // before the dialog opens.
        dialogs.Warn(ui::JournalUnreadable.toString().arg(path, setJournalAside(path)));
        return false;
    }
    match::MatchSession resumed;
    const match::Replay replay = match::ReplayJournal(bytes, resumed);
    switch (replay.problem) {
    // A newer version is no damage: the file keeps its name. At start-up `latest` is true for one
    // journal at most, so several such files give a single message.
    case journal::ReadProblem::NewerVersion:
        if (latest)
            dialogs.Warn(ui::JournalNewer.toString().arg(path));
        return false;
    case journal::ReadProblem::NotAJournal:
    case journal::ReadProblem::BadLine: {
        const int line = std::max(replay.line, 1);
        dialogs.Warn(ui::JournalLineUnreadable.toString().arg(path, QString::number(line), lineText(bytes, line),
                                                              setJournalAside(path)));
        return false;
    }
    case journal::ReadProblem::None:
        break;
    }
    // Every line could be read, but the rules refused the press at this one. The journal is set
    // aside as a damaged one is.
    if (replay.refusal != match::Refusal::None) {
        const QString shown = lineText(bytes, replay.line);
        dialogs.Warn(ui::JournalRefused.toString().arg(path, QString::number(replay.line), shown,
                                                       refusalText(replay.refusal), setJournalAside(path)));
        return false;
    }
    // The match has ended: there is nothing to take up, and the file stays where it is.
    if (!replay.open)
        return false;
    // The same bytes are read again for the players, score and time the question names. Cancel
    // changes nothing in the folder, so the match can be offered again.
    if (ask && !dialogs.Confirm(question(match::ReadPastMatch(bytes)), toolkit::Button::Ok))
        return false;
    // The journal takes over the file before the match comes on the screen, so that the next press
    // there finds it open. `hold` is moved from and must not be used below.
    keeper_.journal()->reopen(path, std::move(hold), replay.wholeBytes);
    match_.resume(resumed, replay.entries);
    return true;
}
