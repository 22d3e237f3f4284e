#include "app/toolkit/file_io.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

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

}  // namespace

FileContents ReadWholeFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {ReadStatus::Directory, {}};
    if (!info.exists())
        return {ReadStatus::Missing, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::Unreadable, {}};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {ReadStatus::Unreadable, {}};
    return {ReadStatus::Ok, bytes.toStdString()};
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
