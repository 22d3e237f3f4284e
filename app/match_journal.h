#pragma once
// The journal file of the match being played: one file per match in the matches folder, made
// at its toss, one line appended for every press. A line reaches the operating system before
// the window shows the press, and is synced to the disk once the window has painted it.
//
// A match has one writer: the program that plays it holds its journal locked (an exclusive
// flock on the open file) from the toss until the match is closed, and the system lets go of
// the lock when the program dies. Another copy of the program never resumes, writes into or
// deletes a journal that is held.

#include "journal/journal_entry.h"

#include <QString>

#include <cstddef>
#include <string>

namespace toolkit {
class Dialogs;
}  // namespace toolkit

// A journal is a few kilobytes; a file much larger is not one and is not read.
inline constexpr std::size_t JournalCap = std::size_t{16} << 20;

// A journal held for this program: open for reading and appending, locked against every other
// holder. Let go when destroyed.
class JournalHold {
public:
    enum class Result {
        Taken,
        HeldElsewhere,  // a live copy of the program plays its match
        CannotOpen,     // missing, not a regular file, or not readable and writable
    };

    JournalHold() = default;
    ~JournalHold();
    JournalHold(JournalHold&& other) noexcept;
    JournalHold& operator=(JournalHold&& other) noexcept;
    JournalHold(const JournalHold&) = delete;
    JournalHold& operator=(const JournalHold&) = delete;

    // Never waits: neither on the lock nor on a FIFO in the file's place.
    static Result take(const QString& path, JournalHold& hold);
    // Whether a live program holds the journal, without holding it.
    static bool heldElsewhere(const QString& path);
    // The same for a journal already open as `fd`, which stays open.
    static bool heldElsewhere(int fd);

    bool held() const { return fd_ >= 0; }
    // The file's bytes up to `cap`; false when it is larger or cannot be read.
    bool read(std::size_t cap, std::string& bytes) const;
    // The descriptor, handed over to whoever writes the journal from now on.
    int release();

private:
    int fd_ = -1;
};

// Appends `entry` to the journal of a match no longer played, whose whole lines are its first
// `wholeBytes` bytes (a torn last line is cut off first). Only a regular file that no live
// program holds is written, and the line reaches the disk before this returns true.
bool AppendToClosedJournal(const QString& path, long long wholeBytes, const journal::Entry& entry);

class MatchJournal {
public:
    MatchJournal(toolkit::Dialogs& dialogs, QString folder);
    ~MatchJournal();
    MatchJournal(const MatchJournal&) = delete;
    MatchJournal& operator=(const MatchJournal&) = delete;

    // The toss opens a new file named after its time; an abandon or the next match closes it.
    // A line that cannot be written is told once, kept, and tried again with the next press;
    // the lines already in the file are never touched.
    void append(const journal::Entry& entry);
    // To the disk: after the window has shown the press.
    void sync();

    // Carries on the file of a resumed match, held from now on by this journal, whose whole
    // lines are its first `wholeBytes` bytes: a torn last line is cut off, so that the next
    // line does not join it.
    void reopen(const QString& path, JournalHold hold, long long wholeBytes);
    // How a match's journal from elsewhere (another laptop's, as the broker keeps it) stands to
    // the journals of this folder: none of them holds it, one holds its beginning (this laptop
    // played it before another took it on), one holds exactly it, or one holds more of it.
    enum class Local { None, Behind, Same, Ahead };
    Local localStanding(const std::string& bytes, const engine::LocalDateTime& tossTime) const;
    // Carries on a match taken over from another laptop, `bytes` its whole lines: the journal
    // of this folder that is Behind it gets the rest, else a new file named after the match's
    // toss is made with them; either is held from now on. False when neither can be written.
    bool adopt(std::string bytes, const engine::LocalDateTime& tossTime);

    // The file's bytes as they stand on disk: what was written of the match (lines still
    // pending after a failed write are not among them).
    const std::string& bytes() const { return written_; }
    // The file of the match being played; empty when none is open.
    const QString& path() const { return path_; }
    const QString& folder() const { return folder_; }
    // How long the latest sync to the disk took, for the benchmark.
    long long lastSyncNanoseconds() const { return lastSyncNs_; }

private:
    // Makes the match's file with the pending lines in it, under a name no other journal has,
    // already held: it appears in the folder whole and locked.
    bool open();
    bool writePending();
    void close();

    toolkit::Dialogs& dialogs_;
    QString folder_;
    QString path_;
    int fd_ = -1;
    long long goodSize_ = 0;  // the bytes of whole lines in the file
    std::string pending_;     // lines not yet written
    std::string written_;     // the lines in the file
    bool told_ = false;       // the umpire has been told that the journal cannot be written
    bool dirty_ = false;      // written since the last sync
    bool opening_ = false;    // a toss has come, its file is not made yet
    long long lastSyncNs_ = 0;
    engine::LocalDateTime tossTime_;
};
