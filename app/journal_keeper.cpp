#include "app/journal_keeper.h"

#include "app/match_journal.h"

#include <QCoreApplication>
#include <QEvent>

#include <variant>

namespace {

const QEvent::Type SyncJournal = static_cast<QEvent::Type>(QEvent::User + 1);

}  // namespace

JournalKeeper::JournalKeeper(toolkit::Dialogs& dialogs, QObject* parent) : QObject(parent), dialogs_(dialogs) {}

JournalKeeper::~JournalKeeper() = default;

void JournalKeeper::keepIn(const QString& folder) { journal_ = std::make_unique<MatchJournal>(dialogs_, folder); }

void JournalKeeper::record(const journal::Entry& entry)
{
    // Each match's journal begins at its toss.
    if (std::holds_alternative<journal::Toss>(entry.press))
        presses_.clear();
    presses_.push_back(entry);
    emit recorded();
    if (!journal_)
        return;
    journal_->append(entry);
    // Painting waits in the queue at low priority, the scoreboard behind it; the sync comes
    // after both.
    if (!syncPosted_) {
        syncPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(SyncJournal), Qt::LowEventPriority - 2);
    }
}

bool JournalKeeper::event(QEvent* event)
{
    if (event->type() == SyncJournal) {
        syncPosted_ = false;
        if (journal_)
            journal_->sync();
        return true;
    }
    return QObject::event(event);
}
