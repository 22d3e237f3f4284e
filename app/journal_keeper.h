#pragma once
// The journal of the match on the screen: each press the session makes is written to the
// match's journal file before the window shows it, and synced to the disk once the window has
// painted it. The presses themselves are kept too, from the match's toss on, as the file holds
// them: the match file is written from them.

#include "journal/journal_entry.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class MatchJournal;

namespace toolkit {
class Dialogs;
}  // namespace toolkit

class JournalKeeper : public QObject {
    Q_OBJECT

public:
    JournalKeeper(toolkit::Dialogs& dialogs, QObject* parent);
    ~JournalKeeper() override;

    // From now on each match's journal is written into `folder`. Until then, and when the
    // program has no folder for them, the presses are only kept in memory.
    void keepIn(const QString& folder);

    // The session's press sink.
    void record(const journal::Entry& entry);
    // The match resumed from a journal: its presses as the file holds them.
    void takePresses(std::vector<journal::Entry> presses) { presses_ = std::move(presses); }
    const std::vector<journal::Entry>& presses() const { return presses_; }

    // The journal file of the match being played; null when the program has no folder to keep
    // it in.
    MatchJournal* journal() const { return journal_.get(); }

signals:
    // A press was recorded: whatever follows the match follows it.
    void recorded();

protected:
    bool event(QEvent* event) override;

private:
    toolkit::Dialogs& dialogs_;
    std::unique_ptr<MatchJournal> journal_;
    std::vector<journal::Entry> presses_;
    bool syncPosted_ = false;
};
