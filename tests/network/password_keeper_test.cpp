// PasswordKeeper against real session buses, each in a process of its own with a home of its
// own: none at all, one with no keyring on it, and one with a throw-away gnome-keyring. The
// developer's own keyring is never touched.

#include "tests/network/network_test_paths.h"
#include "tests/network/wait_until.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString Service = QStringLiteral("sukoran broker");
const QString Key = QStringLiteral("court-1@127.0.0.1");
const QString Secret = QStringLiteral("p@ss-コート１");

// What a fresh desktop-less login would have: a home, a runtime folder, no display, no bus.
class PasswordKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && runtime.isValid());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner);
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    }

    // The keyring daemon outlives its bus for a moment, writing in the folders meanwhile: they
    // are removed once no process of the test's session is left.
    void TearDown() override
    {
        networktest::WaitUntil([this] { return !AnyProcessOfTheSession(); });
    }

    bool AnyProcessOfTheSession() const
    {
        const QByteArray mark = "XDG_RUNTIME_DIR=" + QFile::encodeName(runtime.path()) + '\0';
        const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString& process : processes) {
            QFile environ(QStringLiteral("/proc/%1/environ").arg(process));
            if (process.front().isDigit() && environ.open(QIODevice::ReadOnly)
                && environ.readAll().contains(mark))
                return true;
        }
        return false;
    }

    // Runs the probe's operations, under `launcher` (a program and its arguments, the probe's
    // command line appended), and returns what it printed, and its exit code unless 0 (a
    // sanitizer's report ends it with one).
    QString Run(const QStringList& operations, QStringList launcher = {})
    {
        QStringList command = launcher;
        command << QString::fromUtf8(networktest::PasswordKeeperProbePath()) << Service << Key
                << operations;
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(command.takeFirst(), command);
        if (!probe.waitForFinished(30000)) {
            probe.kill();
            probe.waitForFinished();
            return QStringLiteral("(no end)");
        }
        QString output = QString::fromUtf8(probe.readAllStandardOutput());
        if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            output += QStringLiteral("(exit code %1)").arg(probe.exitCode());
        return output;
    }

    // Every file under the home, and whether any holds the password as it is.
    QStringList FilesInHome() const
    {
        QStringList files;
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    bool HomeHoldsTheSecret() const
    {
        for (const QString& path : FilesInHome()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(Secret.toUtf8()))
                return true;
        }
        return false;
    }

    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(PasswordKeeperTest, WithoutASessionBusThereIsNoKeyringAndNothingIsWritten)
{
    EXPECT_EQ(Run({"store:" + Secret, "read", "remove"}),
              "Store NoKeyring \nRead NoKeyring \nRemove NoKeyring \n");
    EXPECT_EQ(FilesInHome(), QStringList());
}

TEST_F(PasswordKeeperTest, ABusWithNoKeyringServiceIsNoKeyringAndNothingIsWritten)
{
    // A session bus that knows no service at all: nothing it could start.
    const QString config = runtime.filePath("bus.conf");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:tmpdir=" + runtime.path().toUtf8()
               + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                 "<allow own=\"*\"/></policy></busconfig>\n");
    file.close();

    EXPECT_EQ(Run({"store:" + Secret, "read", "remove"},
                  {"dbus-run-session", "--config-file=" + config, "--"}),
              "Store NoKeyring \nRead NoKeyring \nRemove NoKeyring \n");
    EXPECT_EQ(FilesInHome(), QStringList());
}

TEST_F(PasswordKeeperTest, StoresReadsAndRemovesThroughARealSecretService)
{
    ASSERT_TRUE(QFile::exists("/usr/bin/gnome-keyring-daemon"))
        << "gnome-keyring is missing: scripts/install-deps.sh test";
    // A keyring daemon of this bus only, its login keyring made and unlocked with a password
    // of its own, as a desktop login does.
    const QStringList underKeyring{
        "dbus-run-session", "--", "sh", "-c",
        "printf keyring-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null"
        " && exec \"$0\" \"$@\""};

    EXPECT_EQ(Run({"read", "store:" + Secret, "read", "store:second", "read", "remove", "read"},
                  underKeyring),
              "Read NotFound \nStore Stored \nRead Found " + Secret
                  + "\nStore Stored \nRead Found second\nRemove Removed \nRead NotFound \n");

    EXPECT_EQ(Run({"store:" + Secret}, underKeyring), "Store Stored \n");
    EXPECT_EQ(Run({"read"}, underKeyring), "Read Found " + Secret + "\n") << "kept by the keyring";
    EXPECT_FALSE(FilesInHome().isEmpty()) << "the keyring's own files";
    EXPECT_FALSE(HomeHoldsTheSecret()) << "a password in the clear";
}

}  // namespace
