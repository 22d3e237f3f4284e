/*
 * Turns presses into encoded lines and puts them in a match's file, cutting the file back to whole
 * lines when a write falls short. append collects lines in pending_, writePending makes the file
 * when needed and writes them, and sync forces them to the disk. Between calls, opening_ marks a
 * toss whose file is not made yet, and goodSize_ is the length to cut back to.
 * AppendToClosedJournal works apart from this state, with a descriptor of its own.
 */
#include "app/match_journal.h"

#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "journal/journal_format.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every part is padded with zeros, month 3 becoming 03, so names sort by time. From n = 2 on, the
// number is added, as in "_2" before the extension.
QString fileNameFor(const engine::LocalDateTime& t, int n)
{
    QString name = QStringLiteral("%1%2%3_%4%5%6")
                       .arg(t.year, 4, 10, QLatin1Char('0'))
                       .arg(t.month, 2, 10, QLatin1Char('0'))
                       .arg(t.day, 2, 10, QLatin1Char('0'))
                       .arg(t.hour, 2, 10, QLatin1Char('0'))
                       .arg(t.minute, 2, 10, QLatin1Char('0'))
                       .arg(t.second, 2, 10, QLatin1Char('0'));
    if (n > 1)
        name += QStringLiteral("_%1").arg(n);
    return name + QStringLiteral(".journal");
}

// A new name in the folder reaches the disk only when the folder itself is synced.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AppendToClosedJournal(const QString& path, long long wholeBytes, const journal::Entry& entry)
{
    // Without blocking: a FIFO put in the file's place is never waited on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Checked before anything is cut or written, so that a device or pipe is left alone.
    bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // Only a longer file is cut: at 310 bytes with 300 whole, the last 10 go. On a shorter one
    // ftruncate would add zero bytes.
    if (written && info.st_size > wholeBytes)
        written = ::ftruncate(fd, wholeBytes) == 0;
    const std::string line = journal::EncodeEntry(entry);
    std::size_t done = 0;
    while (written && done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        // A signal came before any byte was written, so the same write is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The file goes back to its whole lines rather than keep a part of one.
            static_cast<void>(::ftruncate(fd, wholeBytes));
            written = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    written = written && ::fdatasync(fd) == 0;
    ::close(fd);
    return written;
}

MatchJournal::MatchJournal(toolkit::Dialogs& dialogs, QString folder)
    : dialogs_(dialogs), folder_(std::move(folder))
{
}

MatchJournal::~MatchJournal() { close(); }

void MatchJournal::append(const journal::Entry& entry)
{
    const bool toss = std::holds_alternative<journal::Toss>(entry.press);
    if (toss) {
        // Must come before the header is set, because close() empties pending_.
        close();
        pending_ = journal::JournalHeader();
        tossTime_ = entry.time;
        opening_ = true;
    } else if (!opening_ && fd_ < 0) {
        return;  // no match is being journaled
    }
    // After a failed write the earlier lines are still in pending_, so this one joins behind them
    // and the order of presses is kept.
    pending_ += journal::EncodeEntry(entry);
    const bool written = writePending();
    // One warning for a run of failures; a write that succeeds arms it again. With no file made,
    // path_ is empty and the folder is named instead.
    if (!written && !told_) {
        told_ = true;
        dialogs_.Warn(ui::JournalNotWritten.toString().arg(path_.isEmpty() ? folder_ : path_));
    }
    if (written)
        told_ = false;
    const bool last = std::holds_alternative<journal::Abandon>(entry.press)
        || std::holds_alternative<journal::NextMatch>(entry.press);
    if (last) {
        sync();
        close();
    }
}

bool MatchJournal::open()
{
    if (!QDir().mkpath(folder_))
        return false;
    for (int n = 1; n < 100; ++n) {
        const QString path = QDir(folder_).filePath(fileNameFor(tossTime_, n));
        // O_EXCL refuses a name already taken, so another match's file is never opened here; the
        // loop then tries the next number, up to 99.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            fd_ = fd;
            path_ = path;
            goodSize_ = 0;
            opening_ = false;
            syncFolder(folder_);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool MatchJournal::writePending()
{
    // While opening_ holds, each press tries again to make the file.
    if (fd_ < 0 && (!opening_ || !open()))
        return false;
    std::size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A line cut short would spoil the lines after it: the file goes back to its whole
            // lines, and the line waits for the next press.
            static_cast<void>(::ftruncate(fd_, goodSize_));
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Moves on only when all of pending_ is in. With 300 good bytes and 50 pending, a failure
    // after 20 cuts back to 300, and all 50 are written next time.
    goodSize_ += static_cast<long long>(pending_.size());
    pending_.clear();
    dirty_ = true;
    return true;
}

void MatchJournal::sync()
{
    if (fd_ < 0 || !dirty_)
        return;
    const auto start = std::chrono::steady_clock::now();
    ::fdatasync(fd_);
    lastSyncNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    dirty_ = false;
}

void MatchJournal::reopen(const QString& path, long long wholeBytes)
{
    close();
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return;
    // With O_APPEND the next line then lands right behind the last whole one.
    static_cast<void>(::ftruncate(fd, wholeBytes));
    fd_ = fd;
    path_ = path;
    goodSize_ = wholeBytes;
}

// Syncs what is written, then resets the state, so that append ignores presses until a toss or
// reopen.
void MatchJournal::close()
{
    if (fd_ >= 0) {
        sync();
        ::close(fd_);
    }
    fd_ = -1;
    path_.clear();
    pending_.clear();
    opening_ = false;
    dirty_ = false;
}
