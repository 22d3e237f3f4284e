#pragma once
// What no program writes as a roster or settings file, made at a path, and the check that it is
// reported and left alone.

#include "main_window_harness.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace mainwindowtest {

// The largest files read, as the program promises them.
inline constexpr std::size_t SettingsCap = std::size_t{1} << 20;
inline constexpr std::size_t RosterCap = std::size_t{64} << 20;

// What no program writes as a roster or settings file: opened plainly, a FIFO waits for a
// writer for ever, /dev/zero never ends, and a huge file fills the memory.
enum class Odd { Fifo, LinkToDevZero, OneByteOverTheCap };

struct OddFileCase {
    const char* what;
    Odd kind;
};

inline void PrintTo(const OddFileCase& c, std::ostream* os) { *os << c.what; }

inline const OddFileCase OddFiles[] = {
    {"Fifo", Odd::Fifo},
    {"LinkToDevZero", Odd::LinkToDevZero},
    {"OneByteOverTheCap", Odd::OneByteOverTheCap},
};

// Puts the odd thing at `path`; over the cap, a sparse file that costs nothing to make.
inline void MakeOdd(Odd kind, const QString& path, std::size_t cap)
{
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Odd::Fifo:
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        break;
    case Odd::LinkToDevZero:
        ASSERT_EQ(::symlink("/dev/zero", name.constData()), 0);
        break;
    case Odd::OneByteOverTheCap: {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(cap) + 1), 0);
        ::close(fd);
        break;
    }
    }
}

// What is at `path`, enough to see that it was left alone.
inline std::string What(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "nothing";
    if (S_ISFIFO(info.st_mode))
        return "a FIFO";
    if (S_ISLNK(info.st_mode))
        return "a link to " + QFile::symLinkTarget(path).toStdString();
    return "a file of " + std::to_string(info.st_size) + " bytes";
}

inline void ExpectCannotOpen(const toolkit::testing::Asked& asked, const QString& path)
{
    EXPECT_EQ(asked.kind, toolkit::testing::Asked::Kind::Message);
    EXPECT_EQ(asked.message.icon, toolkit::Icon::Error);
    EXPECT_EQ(asked.message.text, Screen(u8"ファイル ") + path + Screen(u8" は開けません"));
}

}  // namespace mainwindowtest
