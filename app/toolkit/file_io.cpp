#include "app/toolkit/file_io.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace toolkit {

namespace {

WriteStep& CurrentStep()
{
    static WriteStep step;
    return step;
}

bool PlainWrite(QIODevice& file, std::string_view bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(bytes.data(), size) == size;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads `fd` to its end or to `limit` bytes, whichever comes first; false on a read error.
bool ReadUpTo(int fd, std::size_t expected, std::size_t limit, std::string& bytes)
{
    bytes.resize(std::min(expected + 1, limit));
    std::size_t total = 0;
    while (total < limit) {
        if (total == bytes.size())
            bytes.resize(std::min(limit, bytes.size() * 2 + 4096));
        const ssize_t n = ::read(fd, bytes.data() + total, bytes.size() - total);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        total += static_cast<std::size_t>(n);
    }
    bytes.resize(total);
    return true;
}

}  // namespace

FileContents ReadWholeFile(const QString& path, std::size_t cap)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.contains('\0'))
        return {ReadStatus::Missing, {}};
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {ReadStatus::Missing, {}};
        return {ReadStatus::Unreadable, {}};
    }
    // What was opened is checked, not the path, which may have changed in between.
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return {ReadStatus::Unreadable, {}};
    if (S_ISDIR(info.st_mode))
        return {ReadStatus::Directory, {}};
    if (!S_ISREG(info.st_mode) || info.st_size < 0)
        return {ReadStatus::Unreadable, {}};
    if (static_cast<std::size_t>(info.st_size) > cap)
        return {ReadStatus::Unreadable, {}, true};
    FileContents contents{ReadStatus::Ok, {}};
    if (!ReadUpTo(fd.get(), static_cast<std::size_t>(info.st_size), cap + 1, contents.bytes))
        return {ReadStatus::Unreadable, {}};
    if (contents.bytes.size() > cap)
        return {ReadStatus::Unreadable, {}, true};
    return contents;
}

bool WriteWholeFile(const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    // Unbuffered: a write error (a full disk) shows at the write itself, not in a flush at
    // commit(), whose failure QSaveFile does not let stop the rename.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const WriteStep& step = CurrentStep();
    const bool written = step ? step(file, bytes) : PlainWrite(file, bytes);
    // Anything still buffered is written now, and the file system is asked to keep it: a full
    // disk may show only at the sync.
    if (!written || !file.flush() || file.error() != QFileDevice::NoError
        || ::fsync(file.handle()) != 0) {
        // The temporary file is removed; the target was never touched.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

WriteStep ReplaceWriteStep(WriteStep step) { return std::exchange(CurrentStep(), std::move(step)); }

}  // namespace toolkit
