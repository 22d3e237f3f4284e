/*
 * Reads whole files under a byte cap and replaces whole files, checking both against files that
 * the tests make and inspect through plain system and Qt calls. Each test gets a fresh temporary
 * directory, so a listing of it shows whatever a write left behind. Cases that may hang, use up
 * memory or need a file size limit run in a child process, and the child's exit code carries the
 * outcome back to the assertions in the parent.
 */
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

// 1 << 20 is 1048576 bytes, more than the tests expect to read where they pass it, so the cap
// plays no part in their outcome.
constexpr std::size_t AnyCap = std::size_t{1} << 20;

class FileIoTest : public ::testing::Test {
protected:
    // The name need not exist: tests also build paths to missing files and to children of a plain
    // file this way.
    QString Path(const QString& name) const { return dir.filePath(name); }

    // A failed ASSERT here returns from this helper only; the test is marked as failed but carries
    // on.
    void Put(const QString& name, const std::string& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    // Gives a marker instead of failing, so that the caller's comparison with the expected bytes
    // fails and prints the reason.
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
        // Hidden entries count too, since a temporary file may have a name that starts with a dot.
        // QDir sorts by name by default, which the comparisons with more than one entry rely on.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Deletes the directory and its contents when the fixture is destroyed, which needs write
    // permission on the folders inside.
    QTemporaryDir dir;
};

TEST_F(FileIoTest, ReadTakesTheWholeFileByteForByte)
{
    Put(QStringLiteral("roster.csv"), OldBytes);
    Put(QStringLiteral("empty.csv"), "");
    const toolkit::FileContents whole = toolkit::ReadWholeFile(Path(QStringLiteral("roster.csv")), AnyCap);
    EXPECT_EQ(whole.status, toolkit::ReadStatus::Ok);
    EXPECT_EQ(whole.bytes, OldBytes);
    // An empty file is a successful read of no bytes, which only the status tells apart from a
    // failure.
    const toolkit::FileContents empty = toolkit::ReadWholeFile(Path(QStringLiteral("empty.csv")), AnyCap);
    EXPECT_EQ(empty.status, toolkit::ReadStatus::Ok);
    EXPECT_EQ(empty.bytes, "");
}

TEST_F(FileIoTest, ReadTellsAMissingFileFromADirectory)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    Put(QStringLiteral("plain"), "x");
    EXPECT_EQ(toolkit::ReadWholeFile(Path(QStringLiteral("none.csv")), AnyCap).status,
              toolkit::ReadStatus::Missing);
    EXPECT_EQ(toolkit::ReadWholeFile(QString(), AnyCap).status, toolkit::ReadStatus::Missing);
    // Here a plain file stands where a folder is needed. The system reports that with another
    // error than a missing name, yet the result has to be Missing as well.
    EXPECT_EQ(toolkit::ReadWholeFile(Path(QStringLiteral("plain/child")), AnyCap).status,
              toolkit::ReadStatus::Missing);
    EXPECT_EQ(toolkit::ReadWholeFile(Path(QStringLiteral("folder")), AnyCap).status,
              toolkit::ReadStatus::Directory);
}

TEST_F(FileIoTest, ReadReportsAFileWithoutReadPermissionAsUnreadable)
{
    Put(QStringLiteral("locked.csv"), OldBytes);
    ASSERT_TRUE(QFile::setPermissions(Path(QStringLiteral("locked.csv")), QFileDevice::WriteOwner));
    const testsupport::PermissionsHoldForRoot asAnyUser;
    // Root may read a file whatever its mode, so the test goes on only if permissions really
    // apply; otherwise the read below could succeed.
    ASSERT_TRUE(asAnyUser.Hold());
    EXPECT_EQ(toolkit::ReadWholeFile(Path(QStringLiteral("locked.csv")), AnyCap).status,
              toolkit::ReadStatus::Unreadable);
}

TEST_F(FileIoTest, WriteCreatesOrReplacesTheWholeFile)
{
    ASSERT_TRUE(toolkit::WriteWholeFile(Path(QStringLiteral("sheet.txt")), OldBytes));
    EXPECT_EQ(Get(QStringLiteral("sheet.txt")), OldBytes);

    // Shorter than the old content: nothing of the old file may remain at its end.
    ASSERT_TRUE(toolkit::WriteWholeFile(Path(QStringLiteral("sheet.txt")), NewBytes));
    EXPECT_EQ(Get(QStringLiteral("sheet.txt")), NewBytes);

    // Writing nothing must leave an empty file, not remove it or keep the former content.
    ASSERT_TRUE(toolkit::WriteWholeFile(Path(QStringLiteral("sheet.txt")), ""));
    EXPECT_EQ(Get(QStringLiteral("sheet.txt")), "");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("sheet.txt")});
}

TEST_F(FileIoTest, WriteThatFailsHalfWayLeavesTheOldFileAsItWas)
{
    Put(QStringLiteral("roster.csv"), OldBytes);
    const std::string longer(4096, 'x');
    int calls = 0;
    // The replacement step writes 2048 of the 4096 bytes and then reports failure. It refers to
    // the local counter, so it must be taken out again before this test returns.
    const toolkit::WriteStep previous = toolkit::ReplaceWriteStep(
        [&calls](QIODevice& file, std::string_view bytes) {
            ++calls;
            const auto half = static_cast<qint64>(bytes.size() / 2);
            file.write(bytes.data(), half);
            return false;  // as a full disk would
        });

    EXPECT_FALSE(toolkit::WriteWholeFile(Path(QStringLiteral("roster.csv")), longer));
    // Put back before the checks, so that later writes use the usual step whatever the checks
    // find.
    toolkit::ReplaceWriteStep(previous);

    // Exactly one call: a failed step is not tried again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Get(QStringLiteral("roster.csv")), OldBytes);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("roster.csv")});
}

TEST_F(FileIoTest, WriteThatCannotCreateItsFileFailsAndChangesNothing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sheet.txt")));
    Put(QStringLiteral("plain"), OldBytes);

    // Three targets that cannot be written: a folder already has the name, the parent is a plain
    // file, and the parent does not exist. The last one also shows that missing folders are not
    // created.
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
    // Without write permission no new file can be created in the folder, while read and execute
    // still allow the listing and the read further down.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    {
        // Lives only for this block, so the checks that follow run after it has been destroyed.
        const testsupport::PermissionsHoldForRoot asAnyUser;
        ASSERT_TRUE(asAnyUser.Hold());
        EXPECT_FALSE(toolkit::WriteWholeFile(Path(QStringLiteral("locked/roster.csv")), NewBytes));
    }
    EXPECT_EQ(Get(QStringLiteral("locked/roster.csv")), OldBytes);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("roster.csv")});

    // Write permission has to come back, or the temporary directory could not delete the file in
    // this folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
}

// Writes on a full disk ------------------------------------------------------------------------

// A write of `size` bytes over an existing file, in a child process whose files may not grow
// past `limit` bytes: write() fails there with EFBIG as it would with ENOSPC on a full disk.
// The sizes go round the 16 KB that a file object may keep in its own buffer.
struct FullDiskCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* what;
    std::size_t size;
    rlim_t limit;
    // Whether the write should succeed; in the table this is so exactly where size is not above
    // limit.
    bool written;
};

// GoogleTest finds this by argument type and prints the case by name instead of dumping its bytes.
void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.what; }

// Failing sizes come in pairs with fitting ones: 16385 bytes under a limit of 16384 must fail for
// the sake of one byte, and under 16385 must succeed.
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
    // Line ends at 0, 97, 194 and so on would reveal any translation of newlines. As 97 does not
    // divide a power of two, a block lost or repeated shifts the pattern: 4096 leaves a remainder
    // of 22.
    for (std::size_t i = 0; i < bytes.size(); i += 97)
        bytes[i] = '\n';
    const QString path = Path(QStringLiteral("sheet.txt"));

    // The limit holds for a whole process, so it is set in the child; the parent can then go on
    // writing files for other tests.
    const testsupport::ChildEnd end = testsupport::RunInChild([&] {
        const testsupport::FileSizeLimit limit(c.limit);
        if (!limit.IsSet())
            return 2;
        // Exit codes: 0 for a successful write, 1 for a refused one, 2 above for a limit that was
        // not set, which must not pass for a failed write.
        return toolkit::WriteWholeFile(path, bytes) ? 0 : 1;
    });

    // By default the system sends SIGXFSZ to a process that passes its file size limit. A child
    // ended that way never got to report a failed write, so it fails the test.
    ASSERT_TRUE(end.exited) << "signal " << end.signal;
    ASSERT_NE(end.code, 2) << "the limit could not be set";
    EXPECT_EQ(end.code, c.written ? 0 : 1);
    const std::string now = Get(QStringLiteral("sheet.txt"));
    // Compared inside EXPECT_TRUE so that a mismatch prints a size and not up to 102400 bytes of
    // content.
    EXPECT_TRUE(now == (c.written ? bytes : old)) << now.size() << " bytes";
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("sheet.txt")});
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullDisk, ::testing::ValuesIn(FullDiskCases),
                         [](const auto& test) { return std::string(test.param.what); });

// Reads of what is no plain small file --------------------------------------------------------

constexpr std::size_t SmallCap = 4096;
// 64 MiB, or 67108864 bytes.
constexpr std::size_t RosterCap = std::size_t{64} << 20;

// Makes the thing to read and returns its path.
using Maker = std::function<QString(const QDir&)>;

// Like the other makers it uses EXPECT, because ASSERT cannot be used in a function that returns a
// value.
QString Fifo(const QDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("fifo"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

// The target is stored as given and need not exist. The link's name is fixed, so a directory can
// hold one such link.
QString LinkTo(const QDir& dir, const char* target)
{
    const QString path = dir.filePath(QStringLiteral("link"));
    EXPECT_EQ(::symlink(target, QFile::encodeName(path).constData()), 0);
    return path;
}

QString Socket(const QDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("socket"));
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    EXPECT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding is what creates the socket's entry in the directory.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);  // the socket file stays
    return path;
}

// A file of `size` bytes; sparse, so that even gigabytes cost nothing to make.
Maker Sparse(off_t size)
{
    // The size is captured by value because the maker runs long after this function has returned.
    return [size](const QDir& dir) {
        const QString path = dir.filePath(QStringLiteral("sparse"));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        // Growing a file this way leaves a hole that reads as zeros and takes up no data blocks.
        EXPECT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        return path;
    };
}

Maker Written(std::size_t size)
{
    return [size](const QDir& dir) {
        const QString path = dir.filePath(QStringLiteral("written"));
        // Closed, and so flushed, when the maker returns; the caller finds all the bytes in place.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(std::string(size, 'w').c_str(), static_cast<qint64>(size));
        return path;
    };
}

struct OddFileCase {
    const char* what;
    Maker make;
    std::size_t cap;
    // What the read must report; the child passes any status but Ok back as its exit code.
    toolkit::ReadStatus status;
    std::size_t size;  // of what is read, when it is read
};

void PrintTo(const OddFileCase& c, std::ostream* os) { *os << c.what; }

std::vector<OddFileCase> OddFileCases()
{
    using toolkit::ReadStatus;
    // The caps are tested on both sides: 4097 bytes against a cap of 4096 are refused and 4096 are
    // read, and likewise 67108865 and 67108864 against the larger cap. A link is judged by its
    // target: one to a 10-byte file reads as those 10 bytes, while links to devices are refused.
    return {
        // Opening a FIFO for reading would wait for a writer; reading /dev/zero never ends.
        {"Fifo", Fifo, AnyCap, ReadStatus::Unreadable, 0},
        {"LinkToDevZero", [](const QDir& d) { return LinkTo(d, "/dev/zero"); }, AnyCap,
         ReadStatus::Unreadable, 0},
        {"LinkToDevNull", [](const QDir& d) { return LinkTo(d, "/dev/null"); }, AnyCap,
         ReadStatus::Unreadable, 0},
        {"Socket", Socket, AnyCap, ReadStatus::Unreadable, 0},
        {"OneByteOverTheCap", Written(SmallCap + 1), SmallCap, ReadStatus::Unreadable, 0},
        {"SparseOverTheRosterCap", Sparse(static_cast<off_t>(RosterCap) + 1), RosterCap,
         ReadStatus::Unreadable, 0},
        // Read into memory, this would take far more than there is.
        {"EightGigabytesSparse", Sparse(off_t{8} << 30), RosterCap, ReadStatus::Unreadable, 0},
        // Its size says 0, yet it reads as more than the cap: a file growing while read.
        {"ProcFileLongerThanItsSize", [](const QDir&) { return QStringLiteral("/proc/self/status"); },
         64, ReadStatus::Unreadable, 0},
        {"ExactlyTheCap", Written(SmallCap), SmallCap, ReadStatus::Ok, SmallCap},
        {"SparseExactlyTheRosterCap", Sparse(static_cast<off_t>(RosterCap)), RosterCap, ReadStatus::Ok,
         RosterCap},
        {"LinkToAFile", [](const QDir& d) { return LinkTo(d, QFile::encodeName(Written(10)(d)).constData()); },
         SmallCap, ReadStatus::Ok, 10},
    };
}

class OddFile : public FileIoTest, public ::testing::WithParamInterface<OddFileCase> {};

// In a child process: one that hangs is ended and fails the test, and so does one that runs
// out of memory, which is held well below the machine's.
TEST_P(OddFile, IsReadOnlyWhenARegularFileWithinTheCapAndNeverHangs)
{
    const OddFileCase& c = GetParam();
    // Made in the parent, so that a failed EXPECT in a maker is recorded by this test.
    const QString path = c.make(QDir(dir.path()));
    const testsupport::ChildEnd end = testsupport::RunInChild(
        [&] {
            // 1 GiB leaves ample room for the largest permitted read of 64 MiB, but not for one of
            // 8 GiB.
            testsupport::LimitMemory(rlim_t{1} << 30);
            const toolkit::FileContents file = toolkit::ReadWholeFile(path, c.cap);
            if (file.status != toolkit::ReadStatus::Ok)
                return static_cast<int>(file.status);
            // 10 means read with the right size, 11 read with a wrong one. Both must stay
            // different from the numeric values of the other statuses, which share the exit code.
            return file.bytes.size() == c.size ? 10 : 11;
        },
        10);
    ASSERT_TRUE(end.exited) << "ended by signal " << end.signal << " (SIGALRM: it hung)";
    EXPECT_EQ(end.code, c.status == toolkit::ReadStatus::Ok ? 10 : static_cast<int>(c.status));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddFile, ::testing::ValuesIn(OddFileCases()),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_F(FileIoTest, ReadOfAFileThatOutgrowsItsSizeTakesAllOfItWithinTheCap)
{
    // The system reports a size of 0 for this file, so a read that trusted the size would return
    // nothing.
    const toolkit::FileContents file = toolkit::ReadWholeFile(QStringLiteral("/proc/self/status"), AnyCap);
    EXPECT_EQ(file.status, toolkit::ReadStatus::Ok);
    EXPECT_NE(file.bytes.find("Name:"), std::string::npos);
    // Also backs the case above that reads this file with a cap of 64: its content really is
    // longer than that.
    EXPECT_GT(file.bytes.size(), 64u);
}

}  // namespace
