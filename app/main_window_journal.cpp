// The match journal seen from the window: each press written before it is shown and synced once
// it is painted, an unfinished match offered at start-up, and the whole window drawn again from
// a resumed match.

#include "app/main_window.h"

#include "app/match_journal.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/scoreboard_window.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/screen_texts.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/file_io.h"
#include "match/journal_replay.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <variant>

namespace {

// The session's sink hands a press to journalPress, which stores it in presses_ and the journal at
// once and leaves the slower work to two events posted to this window. event() carries those out,
// and a flag for either kind keeps a second copy out of the queue while one is waiting. At
// start-up resumeLatestMatch replays the last journal by name into a separate session. If the user
// accepts, that session, its entries and a new sink replace the window's own, and showWholeMatch
// rebuilds the panels from them.
const QEvent::Type SyncJournal = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type UpdateBoard = static_cast<QEvent::Type>(QEvent::User + 2);

// None and NotAtThisStep share the closing return, so a text comes back in any case. There is no
// default label, which lets the compiler warn when a new refusal is not handled.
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

QDateTime toDateTime(const engine::LocalDateTime& t)
{
    return {QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)};
}

}  // namespace

void MainWindow::journalPress(const journal::Entry& entry)
{
    // Each match's journal begins at its toss.
    if (std::holds_alternative<journal::Toss>(entry.press))
        presses_.clear();
    // Kept before the test for a journal, so the list is complete and the board follows even when
    // nothing is written to disk.
    presses_.push_back(entry);
    postBoardUpdate();
    if (!journal_)
        return;
    journal_->append(entry);
    // Painting waits in the queue at low priority, the scoreboard behind it; the sync comes
    // after both.
    if (!syncPosted_) {
        // Three quick presses make three appends but one event, and so one sync for all three.
        syncPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(SyncJournal), Qt::LowEventPriority - 2);
    }
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == SyncJournal) {
        // Cleared as the event arrives, so a press made after this sync posts a new one.
        syncPosted_ = false;
        if (journal_)
            journal_->sync();
        return true;
    }
    if (event->type() == UpdateBoard) {
        boardUpdatePosted_ = false;
        refreshScoreboard();
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::postBoardUpdate()
{
    // A hidden board needs no event, because showScoreboard refreshes it when it opens. If it is
    // closed while an event waits, refreshScoreboard tests again and draws nothing.
    if (boardUpdatePosted_ || !scoreboard_ || !scoreboard_->isVisible())
        return;
    boardUpdatePosted_ = true;
    // After the umpire's window has painted the press.
    QCoreApplication::postEvent(this, new QEvent(UpdateBoard), Qt::LowEventPriority - 1);
}

// Kept under another name, never deleted, so that it is not offered again. Returns that name.
QString MainWindow::setJournalAside(const QString& path)
{
    QString aside = path + QStringLiteral(".unreadable");
    // The first free name wins: x.journal becomes x.journal.unreadable, then
    // x.journal.unreadable2, then 3. None of these match the "*.journal" filter used at start-up,
    // but the list of past matches looks for them.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable%1").arg(n);
    QDir().rename(path, aside);
    return QFileInfo(aside).fileName();
}

void MainWindow::resumeLatestMatch()
{
    if (!journal_)
        return;
    const QDir folder(journal_->folder());
    // Folders and special files with a journal's name are listed as well. Sorting by name makes
    // last() the greatest name, and that is the one journal considered here.
    const QStringList names = folder.entryList({QStringLiteral("*.journal")},
                                               QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                                               QDir::Name);
    if (names.isEmpty())
        return;
    const QString path = folder.filePath(names.last());
    const toolkit::FileContents file = toolkit::ReadWholeFile(path, JournalCap);
    const auto unreadable = [&] {
        // The file is renamed while the message is being put together, so the warning can give
        // both the old path and the new name.
        environment_.dialogs->Warn(ui::JournalUnreadable.toString().arg(path, setJournalAside(path)));
    };
    if (file.status != toolkit::ReadStatus::Ok) {
        unreadable();
        return;
    }
    // Replayed into a local session, so that a bad file or a "no" from the user leaves session_ as
    // it was.
    match::MatchSession resumed;
    const match::Replay replay = match::ReplayJournal(file.bytes, resumed);
    switch (replay.problem) {
    // A journal of a newer version keeps its name and place; it is reported but not set aside.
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
    // Here the file read well but the session refused one of its presses, so the message gives the
    // line and the reason.
    if (replay.refusal != match::Refusal::None) {
        const QString aside = setJournalAside(path);
        environment_.dialogs->Warn(ui::JournalRefused.toString().arg(
            path, QString::number(replay.line), refusalText(replay.refusal), aside));
        return;
    }
    if (!replay.open)
        return;
    // Reopened before the question, because either answer writes to this journal: "no" appends an
    // Abandon entry, "yes" lets the coming presses follow the old ones.
    journal_->reopen(path, replay.wholeBytes);
    if (!environment_.dialogs->Confirm(ui::ResumeMatch.toString(), toolkit::Button::Ok)) {
        journal_->append({now(), journal::Abandon{}});
        return;
    }
    session_ = resumed;
    presses_ = replay.entries;
    // Attached after the assignment, which replaces the whole session. The replay ran without this
    // sink, so the old presses are not journaled a second time.
    session_.setPressSink([this](const journal::Entry& entry) { journalPress(entry); });
    resumeCountdownByClock();
    showWholeMatch();
}

// The countdown goes on by the clock, as if the program had not been closed: started at 10:00:00
// and resumed at 10:00:40, it is given 40 seconds. It must run before showWholeMatch, which draws
// the call and starts the timer.
void MainWindow::resumeCountdownByClock()
{
    if (session_.countdownRunning())
        session_.resumeCountdown(toDateTime(session_.countdownStart()).secsTo(environment_.now()));
}

void MainWindow::showWholeMatch()
{
    postBoardUpdate();
    const engine::MatchState& s = state();
    const MatchStep step = session_.step();
    for (int p = 0; p < 4; ++p) {
        const journal::TossPlayer& player = session_.players()[static_cast<std::size_t>(p)];
        entry_->teamBox(p)->SetText(player.teamBox);
        entry_->playerBox(p)->SetText(player.name);
    }
    {
        // Without the blocker setChecked would emit its signals, and restoring the box would look
        // like a click by the user.
        const QSignalBlocker quiet(entry_->oneGameMatchBox());
        entry_->oneGameMatchBox()->setChecked(s.OneGameMatch);
    }
    entry_->closeEntry();
    entry_->placePairs(s.Pair1OnLeft);
    settings_.setScoring(s.Scoring);
    showScoring();

    if (step == MatchStep::Toss) {
        prepareGameSetup();
        // The server comes first, since offerReceivers depends on it and the receiver is then
        // looked up in receiverPlayers_. A player's number serves as the item for the server, but
        // not for the receiver: if the list holds 2 and 3, player 3 is item 1.
        if (session_.serverChosen()) {
            gameSetup()->serverBox()->SetItemIndex(s.MatchFirstServer);
            offerReceivers(static_cast<std::uint8_t>(s.MatchFirstServer));
        }
        if (session_.receiverChosen()) {
            const std::uint8_t receiver = static_cast<std::uint8_t>(s.MatchFirstReceiver);
            for (std::size_t item = 0; item < receiverPlayers_.size(); ++item) {
                if (receiverPlayers_[item] == receiver)
                    gameSetup()->receiverBox()->SetItemIndex(static_cast<int>(item));
            }
            gameSetup()->enableLoveAllPlay();
        }
        gameSetup()->placeAt(177);
        showStep();
        return;
    }

    summaryView_->showTable(s.OneGameMatch);
    chooseRosterAction_->setEnabled(false);
    editRosterAction_->setEnabled(false);
    // Opened for any step past the toss; the cases below close it again between games and after
    // the match.
    court()->openGame();
    layOutScoreSheet();
    sheetView_->refresh();
    showRecord();
    showResults();
    if (session_.changeEndsShown())
        court()->showChangeEnds();
    court()->showCall(session_.call());
    if (session_.countdownRunning())
        countdownTimer_->start(1000);
    switch (step) {
    case MatchStep::BetweenGames: {
        court()->closeGame();
        restartAGame();
        // The picks made since the game ended, over the proposal.
        const auto pickAgain = [](toolkit::ComboBox* box, const std::vector<std::uint8_t>& players, int player) {
            // A negative player, or one not in the list, leaves the proposal of restartAGame in
            // the box.
            const auto at = std::find(players.begin(), players.end(), player);
            if (player >= 0 && at != players.end())
                box->SetItemIndex(static_cast<int>(at - players.begin()));
        };
        pickAgain(gameSetup()->serverBox(), serverPlayers_, session_.nextServer());
        pickAgain(gameSetup()->receiverBox(), receiverPlayers_, session_.nextReceiver());
        break;
    }
    case MatchStep::MatchOver:
        court()->closeGame();
        showStep();
        court()->showMatchOver();
        saveScoreSheetAction_->setEnabled(true);
        court()->nextMatchButton()->setFocus();
        break;
    default:
        showStep();
        // The count turns into a bool: with no rally played there is nothing to undo.
        court()->undoButton()->setEnabled(session_.ralliesPlayed());
        break;
    }
}
