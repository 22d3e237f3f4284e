#include "app/toolkit/file_io.h"

#include "tests/support/system_limits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Bytes a text codec would not carry through: Shift-JIS, an invalid byte, CR-only line ends.
const std::string OldBytes = "\x8e\x81\x96\xbc,\x83\x60\x81\x5b\x83\x80,,\r\xff\x80\rend";
const std::string NewBytes = "new\r\n";


class FileIoTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    void Put(const QString& name, const std::string& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    std::string Get(const QString& name) const
    {
        QFile file(Path(name));
        if (!file.open(QIODevice::ReadOnly))
            return "(unreadable)";
        return file.readAll().toStdString();
    }

    // Nothing left behind beside the target: no temporary file of a failed write.
    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir;
};

TEST_F(FileIoTest, ReadTakesTheWholeFileByteForByte)
{
    Put(QStringLiteral("roster.csv"), OldBytes);
    Put(QStringLiteral("empty.csv"), "");
    const toolkit::FileContents whole = toolkit::ReadWholeFile(Path(QStringLiteral("roster.csv")));
    EXPECT_EQ(whole.status, toolkit::ReadStatus::Ok);
    EXPECT_EQ(whole.bytes, OldBytes);
    const toolkit::FileContents empty = toolkit::ReadWholeFile(Path(QStringLiteral("empty.csv")));
    EXPECT_EQ(empty.status, toolkit::ReadStatus::Ok);
    EXPECT_EQ(empty.bytes, "");
}

TEST_F(FileIoTest, ReadTellsAMissingFileFromADirectory)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    Put(QStringLiteral("plain"), "x");
    EXPECT_EQ(toolkit::ReadWholeFile(Path(QStringLiteral("none.csv"))).status,
              toolkit::ReadStatus::Missing);
    EXPECT_EQ(toolkit::ReadWholeFile(QString()).status, toolkit::ReadStatus::Missing);
    EXPECT_EQ(toolkit::ReadWholeFile(Path(QStringLiteral("plain/child"))).status,
              toolkit::ReadStatus::Missing);
    EXPECT_EQ(toolkit::ReadWholeFile(Path(QStringLiteral("folder"))).status,
              toolkit::ReadStatus::Directory);
}

TEST_F(FileIoTest, ReadReportsAFileWithoutReadPermissionAsUnreadable)
{
    Put(QStringLiteral("locked.csv"), OldBytes);
    ASSERT_TRUE(QFile::setPermissions(Path(QStringLiteral("locked.csv")), QFileDevice::WriteOwner));
    const testsupport::PermissionsHoldForRoot asAnyUser;
    ASSERT_TRUE(asAnyUser.Hold());
    EXPECT_EQ(toolkit::ReadWholeFile(Path(QStringLiteral("locked.csv"))).status,
              toolkit::ReadStatus::Unreadable);
}

TEST_F(FileIoTest, WriteCreatesOrReplacesTheWholeFile)
{
    ASSERT_TRUE(toolkit::WriteWholeFile(Path(QStringLiteral("sheet.txt")), OldBytes));
    EXPECT_EQ(Get(QStringLiteral("sheet.txt")), OldBytes);

    // Shorter than the old content: nothing of the old file may remain at its end.
    ASSERT_TRUE(toolkit::WriteWholeFile(Path(QStringLiteral("sheet.txt")), NewBytes));
    EXPECT_EQ(Get(QStringLiteral("sheet.txt")), NewBytes);

    ASSERT_TRUE(toolkit::WriteWholeFile(Path(QStringLiteral("sheet.txt")), ""));
    EXPECT_EQ(Get(QStringLiteral("sheet.txt")), "");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("sheet.txt")});
}

TEST_F(FileIoTest, WriteThatFailsHalfWayLeavesTheOldFileAsItWas)
{
    Put(QStringLiteral("roster.csv"), OldBytes);
    const std::string longer(4096, 'x');
    int calls = 0;
    const toolkit::WriteStep previous = toolkit::ReplaceWriteStep(
        [&calls](QIODevice& file, std::string_view bytes) {
            ++calls;
            const auto half = static_cast<qint64>(bytes.size() / 2);
            file.write(bytes.data(), half);
            return false;  // as a full disk would
        });

    EXPECT_FALSE(toolkit::WriteWholeFile(Path(QStringLiteral("roster.csv")), longer));
    toolkit::ReplaceWriteStep(previous);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Get(QStringLiteral("roster.csv")), OldBytes);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("roster.csv")});
}

TEST_F(FileIoTest, WriteThatCannotCreateItsFileFailsAndChangesNothing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sheet.txt")));
    Put(QStringLiteral("plain"), OldBytes);

    EXPECT_FALSE(toolkit::WriteWholeFile(Path(QStringLiteral("sheet.txt")), NewBytes));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("sheet.txt"))).isDir());
    EXPECT_FALSE(toolkit::WriteWholeFile(Path(QStringLiteral("plain/child.txt")), NewBytes));
    EXPECT_FALSE(toolkit::WriteWholeFile(Path(QStringLiteral("none/child.txt")), NewBytes));

    EXPECT_EQ(Get(QStringLiteral("plain")), OldBytes);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("plain"), QStringLiteral("sheet.txt")}));
}

TEST_F(FileIoTest, WriteIntoAReadOnlyFolderFailsAndLeavesTheOldFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    Put(QStringLiteral("locked/roster.csv"), OldBytes);
    const QString folder = Path(QStringLiteral("locked"));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    {
        const testsupport::PermissionsHoldForRoot asAnyUser;
        ASSERT_TRUE(asAnyUser.Hold());
        EXPECT_FALSE(toolkit::WriteWholeFile(Path(QStringLiteral("locked/roster.csv")), NewBytes));
    }
    EXPECT_EQ(Get(QStringLiteral("locked/roster.csv")), OldBytes);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("roster.csv")});

    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
}

// Writes on a full disk ------------------------------------------------------------------------

// A write of `size` bytes over an existing file, in a child process whose files may not grow
// past `limit` bytes: write() fails there with EFBIG as it would with ENOSPC on a full disk.
// The sizes go round the 16 KB that a file object may keep in its own buffer.
struct FullDiskCase {
    const char* what;
    std::size_t size;
    rlim_t limit;
    bool written;
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.what; }

const FullDiskCase FullDiskCases[] = {
    {"OneByteWithNoRoomAtAll", 1, 0, false},
    {"FourKilobytesWithNoRoomAtAll", 4096, 0, false},
    {"FourKilobytesOneByteShort", 4096, 4095, false},
    {"SixteenKilobytesHalfWay", 16384, 8192, false},
    {"SixteenKilobytesOneByteShort", 16384, 16383, false},
    {"SixteenKilobytesAndOneOneByteShort", 16385, 16384, false},
    {"HundredKilobytesCutAtSixteen", 102400, 16384, false},
    {"HundredKilobytesOneByteShort", 102400, 102399, false},
    // Where everything fits, the limit is no obstacle.
    {"NothingWithNoRoomAtAll", 0, 0, true},
    {"FourKilobytesExactlyFitting", 4096, 4096, true},
    {"SixteenKilobytesAndOneExactlyFitting", 16385, 16385, true},
    {"HundredKilobytesExactlyFitting", 102400, 102400, true},
};

class FullDisk : public FileIoTest, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDisk, AWriteThatDoesNotFitFailsAndLeavesTheOldFileAndNothingElse)
{
    const FullDiskCase& c = GetParam();
    // Larger than some of the limits: the old file is never written again, so it does not matter.
    const std::string old = OldBytes + std::string(20000, 'o');
    Put(QStringLiteral("sheet.txt"), old);
    std::string bytes(c.size, 'n');
    for (std::size_t i = 0; i < bytes.size(); i += 97)
        bytes[i] = '\n';
    const QString path = Path(QStringLiteral("sheet.txt"));

    const testsupport::ChildEnd end = testsupport::RunInChild([&] {
        const testsupport::FileSizeLimit limit(c.limit);
        if (!limit.IsSet())
            return 2;
        return toolkit::WriteWholeFile(path, bytes) ? 0 : 1;
    });

    ASSERT_TRUE(end.exited) << "signal " << end.signal;
    ASSERT_NE(end.code, 2) << "the limit could not be set";
    EXPECT_EQ(end.code, c.written ? 0 : 1);
    const std::string now = Get(QStringLiteral("sheet.txt"));
    EXPECT_TRUE(now == (c.written ? bytes : old)) << now.size() << " bytes";
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("sheet.txt")});
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullDisk, ::testing::ValuesIn(FullDiskCases),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
