#pragma once
// Files are read whole, in one operation, and written whole beside the target and renamed over
// it, so that a failed write leaves the old file as it was.

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class QIODevice;

namespace toolkit {

// Unreadable also covers what is no regular file (a FIFO, a device, a socket) and a file
// larger than the caller's cap: none of them is read.
enum class ReadStatus { Ok, Missing, Directory, Unreadable };

struct FileContents {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;  // the whole file when status is Ok
    bool tooLarge = false;  // Unreadable for holding more than the cap, so that it can be told
};

// Reads the regular file at `path` if it holds at most `cap` bytes. Opened without blocking and
// checked on the open descriptor, so that a FIFO or a device is never waited on or read
// endlessly; at most cap + 1 bytes are read, so that a file growing meanwhile is refused too.
FileContents ReadWholeFile(const QString& path, std::size_t cap);

// Replaces the file at `path` (or creates it) with exactly `bytes`; false when that failed, and
// then whatever was at `path` is left as it was and no temporary file remains. Every byte must
// have reached the file (written, flushed and synced) before it is renamed over the target.
bool WriteWholeFile(const QString& path, std::string_view bytes);

// The step that hands the bytes to the open temporary file: true when all were written.
// Tests replace it to make a write fail half way.
using WriteStep = std::function<bool(QIODevice& file, std::string_view bytes)>;

// Makes WriteWholeFile use `step` (an empty one restores the plain write). Returns the step
// that was in place.
WriteStep ReplaceWriteStep(WriteStep step);

}  // namespace toolkit
