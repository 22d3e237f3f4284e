// The program ended by the session (logout, shutdown, a closed terminal) keeps its settings as a
// confirmed close would, instead of dying with them unsaved.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

std::string ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return file.readAll().toStdString();
}

class Termination : public ::testing::TestWithParam<int> {};

TEST_P(Termination, EndsTheProgramAsAConfirmedCloseDoesWithTheSettingsWritten)
{
    // The program keeps its files beside itself, so it runs from a copy in a folder of its own.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("sukoran"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SUKORAN_PROGRAM), program));

    QProcess process;
    process.setProgram(program);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000));
    // The sample roster is written while the window is built; the signal may come before the
    // event loop runs and must still be handled then.
    for (int i = 0; i < 200 && !QFile::exists(folder.filePath(QStringLiteral("sample.csv"))); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("sample.csv"))));
    ::kill(static_cast<pid_t>(process.processId()), GetParam());
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);

    const std::string dir = QFile::encodeName(folder.path()).toStdString() + "/";
    EXPECT_EQ(ReadAll(folder.filePath(QStringLiteral("sukoran.ini"))),
              "[Option]\r\nPlayersList=" + dir + "sample.csv\r\nScoreSaveDirectory=" + dir
                  + "\r\n[Interval]\r\nElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n");
}

// Nobody may be there to answer an error box: the program must still end.
TEST(TerminationWithoutAnswer, ASettingsFileThatCannotBeWrittenDoesNotHoldUpTheEnd)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("sukoran"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SUKORAN_PROGRAM), program));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sukoran.ini")));

    QProcess process;
    process.setProgram(program);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000));
    for (int i = 0; i < 200 && !QFile::exists(folder.filePath(QStringLiteral("sample.csv"))); ++i)
        QThread::msleep(50);
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    const bool ended = process.waitForFinished(20000);
    if (!ended)
        process.kill();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("sukoran.ini"))).isDir());
}

INSTANTIATE_TEST_SUITE_P(Signals, Termination, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(param.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

}  // namespace
