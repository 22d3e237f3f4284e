/*
 * Keeps the presses of a match as lines in a file locked with flock, so that one holder at a time
 * appends to it. A press is encoded into pending_ and written from there; a toss starts a new
 * file, and bytes that could not be written stay pending and go out with the next press. While a
 * file is open, goodSize_ is the length of its whole lines and written_ holds the same bytes, so a
 * failed write can be cut back. A match can also continue in a file made earlier, whose descriptor
 * and lock are handed over through JournalHold.
 */
#include "app/match_journal.h"

#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "journal/journal_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A toss on 5 March 2024 at 09:07:02 gives "20240305_090702.journal" for n = 1 and
// "20240305_090702_2.journal" for n = 2.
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

// Waits on nothing: a lock another program holds fails at once.
bool lockExclusive(int fd)
{
    // A signal may interrupt the call, so EINTR tries again; any other errno is left for the
    // caller to read.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// write() may take fewer bytes than asked: of 100 it may take 60, and the next turn offers the
// other 40. On false a part may already be in the file, so the callers cut it back or delete it.
bool writeAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Renames `from` to `to` unless `to` exists, in one step where the file system can.
bool renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These two mean that the flag is not supported; other errors are final, and open() reads
    // EEXIST from errno.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without it: a hard link fails just the same when the name is taken.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

}  // namespace

JournalHold::~JournalHold()
{
    // Closing the descriptor also gives up the lock.
    if (fd_ >= 0)
        ::close(fd_);
}

// The source is left at -1, or both destructors would close the same descriptor.
JournalHold::JournalHold(JournalHold&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

JournalHold& JournalHold::operator=(JournalHold&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

// Whatever `hold` held before is let go first, even when the new file cannot be taken. O_NONBLOCK
// keeps the open from waiting on a special file, which the S_ISREG test then turns away.
JournalHold::Result JournalHold::take(const QString& path, JournalHold& hold)
{
    hold = JournalHold();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Result::CannotOpen;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Result::CannotOpen;
    }
    if (!lockExclusive(fd)) {
        // Read before close(), which may change errno.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Result::HeldElsewhere : Result::CannotOpen;
    }
    hold.fd_ = fd;
    return Result::Taken;
}

// A flock belongs to the opened file, not to the process, so a journal this same program has open
// elsewhere also counts as held. A file that cannot be opened counts as not held.
bool JournalHold::heldElsewhere(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = heldElsewhere(fd);
    ::close(fd);
    return held;
}

// Meant for a descriptor without a lock of its own: on one that holds the exclusive lock, flock
// would turn it into a shared one.
bool JournalHold::heldElsewhere(int fd)
{
    // A shared lock fails only against the exclusive one a player of the match holds; two
    // copies looking at the same moment do not hinder each other. Closing the file lets it go.
    int result = 0;
    while ((result = ::flock(fd, LOCK_SH | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return result != 0 && errno == EWOULDBLOCK;
}

// False, with `bytes` empty, when nothing is held or the file is larger than `cap`; a file of
// exactly `cap` bytes is read. pread leaves the file position alone, so the read can be repeated.
bool JournalHold::read(std::size_t cap, std::string& bytes) const
{
    bytes.clear();
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0 || info.st_size < 0 || static_cast<std::size_t>(info.st_size) > cap)
        return false;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // A file that grew since is not the one measured: whatever was read is all there is.
    bytes.resize(done);
    return true;
}

// The descriptor and its lock pass to the caller, who must close it; the destructor then has
// nothing to do.
int JournalHold::release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool AppendToClosedJournal(const QString& path, long long wholeBytes, const journal::Entry& entry)
{
    JournalHold hold;
    if (JournalHold::take(path, hold) != JournalHold::Result::Taken)
        return false;
    const int fd = hold.release();
    struct stat info {};
    bool written = ::fstat(fd, &info) == 0;
    // Bytes past the whole lines are an unfinished line: with wholeBytes 200 and a file of 215,
    // the last 15 go and the new line starts at 200.
    if (written && info.st_size > wholeBytes)
        written = ::ftruncate(fd, wholeBytes) == 0;
    const std::string line = journal::EncodeEntry(entry);
    if (written && !writeAll(fd, line)) {
        // The file goes back to its whole lines rather than keep a part of one.
        static_cast<void>(::ftruncate(fd, wholeBytes));
        written = false;
    }
    // True is returned only once the line has been synced to disk.
    written = written && ::fdatasync(fd) == 0;
    ::close(fd);
    return written;
}

MatchJournal::MatchJournal(toolkit::Dialogs& dialogs, QString folder)
    : dialogs_(dialogs), folder_(std::move(folder))
{
}

MatchJournal::~MatchJournal() { close(); }

// When the file cannot be made at the toss, opening_ stays true and the lines gather in pending_:
// the next press tries again with the header, the toss and itself, under the name of the toss's
// time. told_ limits the warning to one for each run of failures.
void MatchJournal::append(const journal::Entry& entry)
{
    const bool toss = std::holds_alternative<journal::Toss>(entry.press);
    if (toss) {
        // Must come before the lines below, since close() clears pending_ and opening_.
        close();
        pending_ = journal::JournalHeader();
        tossTime_ = entry.time;
        opening_ = true;
    } else if (!opening_ && fd_ < 0) {
        return;  // no match is being journaled
    }
    pending_ += journal::EncodeEntry(entry);
    const bool written = writePending();
    if (!written && !told_) {
        told_ = true;
        // path_ is empty until the file exists, so the folder is named instead.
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

// Makes the file under a hidden name, locks it, fills it and then renames it, so nobody finds a
// journal under its real name that is unlocked or half written. On failure pending_ is untouched
// and can be tried again.
bool MatchJournal::open()
{
    if (!QDir().mkpath(folder_))
        return false;
    const QDir folder(folder_);
    for (int n = 1; n < 100; ++n) {
        const QString name = fileNameFor(tossTime_, n);
        const QString path = folder.filePath(name);
        if (QFileInfo::exists(path))
            continue;
        // Hidden and named apart from every journal until it is whole and locked.
        const QString making = folder.filePath(QStringLiteral(".%1.%2.new").arg(name).arg(::getpid()));
        const QByteArray makingName = QFile::encodeName(making);
        const int fd = ::open(makingName.constData(), O_WRONLY | O_APPEND | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        if (!lockExclusive(fd) || !writeAll(fd, pending_)) {
            ::unlink(makingName.constData());
            ::close(fd);
            return false;
        }
        if (!renameNoReplace(makingName, QFile::encodeName(path))) {
            // Saved before unlink() and close() can change errno.
            const bool taken = errno == EEXIST;
            ::unlink(makingName.constData());
            ::close(fd);
            if (taken)
                continue;  // another copy made a match at the same second
            return false;
        }
        fd_ = fd;
        path_ = path;
        // Taken before the move on the next line empties pending_.
        goodSize_ = static_cast<long long>(pending_.size());
        written_ = std::move(pending_);
        pending_.clear();
        dirty_ = true;
        opening_ = false;
        syncFolder(folder_);
        return true;
    }
    return false;
}

// Clears pending_ only on success. With goodSize_ 300 and 40 bytes pending, a write that stops
// after 25 is cut back to 300 and all 40 wait; a further press of 30 bytes then writes 70 and
// brings goodSize_ to 370.
bool MatchJournal::writePending()
{
    if (fd_ < 0) {
        // The first lines are written as the file is made.
        return opening_ && open();
    }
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
    goodSize_ += static_cast<long long>(pending_.size());
    written_ += pending_;
    pending_.clear();
    dirty_ = true;
    return true;
}

void MatchJournal::sync()
{
    if (fd_ < 0 || !dirty_)
        return;
    // The steady clock keeps a change of the system time out of the measured duration.
    const auto start = std::chrono::steady_clock::now();
    ::fdatasync(fd_);
    lastSyncNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    dirty_ = false;
}

// Takes over the lock in `hold` and continues the file after its first wholeBytes bytes. An empty
// hold leaves the journal closed.
void MatchJournal::reopen(const QString& path, JournalHold hold, long long wholeBytes)
{
    close();
    if (!hold.held())
        return;
    std::string bytes;
    hold.read(JournalCap, bytes);
    // The copy in memory is cut at the same length as the file. A negative count is raised to 0
    // first, as it would become a huge size_t and cut nothing.
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(std::max(wholeBytes, 0LL))));
    const int fd = hold.release();
    static_cast<void>(::ftruncate(fd, wholeBytes));
    fd_ = fd;
    path_ = path;
    goodSize_ = wholeBytes;
    written_ = std::move(bytes);
}

// Tells how this folder's file stands to `bytes`: with "a\n" here and "a\nb\n" given it is Behind,
// the other way round Ahead. Files of the same second that match neither way are passed over.
MatchJournal::Local MatchJournal::localStanding(const std::string& bytes, const engine::LocalDateTime& tossTime) const
{
    const QDir folder(folder_);
    for (int n = 1; n < 100; ++n) {
        const QString path = folder.filePath(fileNameFor(tossTime, n));
        if (!QFileInfo(path).isFile())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(JournalCap))
            continue;
        const std::string local = file.readAll().toStdString();
        // Tested first, because equal texts also begin with each other and would pass as Behind.
        if (local == bytes)
            return Local::Same;
        if (bytes.starts_with(local) && (local.empty() || local.back() == '\n'))
            return Local::Behind;
        if (local.starts_with(bytes))
            return Local::Ahead;
    }
    return Local::None;
}

// Continues a file here that is a beginning of `bytes`, or makes a new one when none fits or can
// be locked. On false the journal is left closed.
bool MatchJournal::adopt(std::string bytes, const engine::LocalDateTime& tossTime)
{
    close();
    const QDir folder(folder_);
    for (int n = 1; n < 100; ++n) {
        const QString path = folder.filePath(fileNameFor(tossTime, n));
        // Made anew for each name, so the lock on a file that does not fit is dropped at
        // `continue`.
        JournalHold hold;
        if (!QFileInfo(path).isFile() || JournalHold::take(path, hold) != JournalHold::Result::Taken)
            continue;
        std::string local;
        if (!hold.read(JournalCap, local) || !bytes.starts_with(local) || (!local.empty() && local.back() != '\n'))
            continue;
        // This laptop's own beginning of the match: the rest goes after it.
        const int fd = hold.release();
        // A file already equal to `bytes` gets an empty rest and is simply taken over. The sync
        // happens here, so dirty_ stays false.
        if (!writeAll(fd, std::string_view(bytes).substr(local.size())) || ::fdatasync(fd) != 0) {
            static_cast<void>(::ftruncate(fd, static_cast<off_t>(local.size())));
            ::close(fd);
            return false;
        }
        fd_ = fd;
        path_ = path;
        goodSize_ = static_cast<long long>(bytes.size());
        written_ = std::move(bytes);
        return true;
    }
    pending_ = std::move(bytes);
    tossTime_ = tossTime;
    opening_ = true;
    if (open())
        return true;
    // Drops the pending lines and opening_, so that a later press does not try to make the file
    // again.
    close();
    return false;
}

void MatchJournal::close()
{
    if (fd_ >= 0) {
        // Has to run while fd_ is still set, since sync() does nothing without it.
        sync();
        ::close(fd_);
    }
    fd_ = -1;
    path_.clear();
    pending_.clear();
    written_.clear();
    opening_ = false;
    dirty_ = false;
}
