// The program ended by the session (logout, shutdown, a closed terminal) keeps its settings as a
// confirmed close would, instead of dying with them unsaved, also while a question of its start
// is on the screen; and a second start of the same program brings the running copy forward.

#include "tests/match/journal_builder.h"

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

// The program keeps its files beside itself, so it runs from a copy in a folder of its own.
class RunningProgram {
public:
    RunningProgram()
    {
        EXPECT_TRUE(folder.isValid());
        EXPECT_TRUE(QFile::copy(QStringLiteral(SUKORAN_PROGRAM), Path("sukoran")));
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Starts it and waits until it has written the sample roster while building its window;
    // a signal may come before the event loop runs and must still be handled then.
    void Start()
    {
        process.setProgram(Path("sukoran"));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        ASSERT_TRUE(process.waitForStarted(10000));
        for (int i = 0; i < 200 && !QFile::exists(Path("sample.csv")); ++i)
            QThread::msleep(50);
        ASSERT_TRUE(QFile::exists(Path("sample.csv")));
    }

    // Sends the signal; whether the program ended within the time (it is killed otherwise).
    bool EndWith(int signal, int milliseconds)
    {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        if (process.waitForFinished(milliseconds))
            return true;
        process.kill();
        process.waitForFinished();
        return false;
    }

    QTemporaryDir folder;
    QProcess process;
};

class Termination : public ::testing::TestWithParam<int> {};

TEST_P(Termination, EndsTheProgramAsAConfirmedCloseDoesWithTheSettingsWritten)
{
    RunningProgram program;
    program.Start();
    ASSERT_TRUE(program.EndWith(GetParam(), 30000));
    EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process.exitCode(), 0);

    const std::string dir = QFile::encodeName(program.folder.path()).toStdString() + "/";
    EXPECT_EQ(ReadAll(program.Path("sukoran.ini")),
              "[Option]\r\nPlayersList=" + dir + "sample.csv\r\nScoreSaveDirectory=" + dir
                  + "\r\n[Interval]\r\nElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n");
}

// Nobody may be there to answer an error box: the program must still end.
TEST(TerminationWithoutAnswer, ASettingsFileThatCannotBeWrittenDoesNotHoldUpTheEnd)
{
    RunningProgram program;
    ASSERT_TRUE(QDir(program.folder.path()).mkdir(QStringLiteral("sukoran.ini")));
    program.Start();
    EXPECT_TRUE(program.EndWith(SIGTERM, 20000));
    EXPECT_TRUE(QFileInfo(program.Path("sukoran.ini")).isDir());
}

// The start-up asks about an unfinished match; the session ends while the question is up. The
// program ends as a confirmed close does, and the match stays unfinished for the next start.
TEST_P(Termination, EndsTheProgramWhileAStartUpQuestionIsShown)
{
    RunningProgram program;
    ASSERT_TRUE(QDir(program.folder.path()).mkdir(QStringLiteral("matches")));
    matchtest::JournalBuilder journal;
    journal.Begin().Play("LLR");
    QFile file(program.Path("matches/20261214_090000.journal"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(journal.Bytes().data(), static_cast<qint64>(journal.Bytes().size()));
    file.close();
    program.Start();
    // The question comes right after the sample roster; nobody answers it.
    QThread::msleep(1000);
    ASSERT_TRUE(program.EndWith(GetParam(), 20000));
    EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process.exitCode(), 0);
    EXPECT_EQ(ReadAll(program.Path("matches/20261214_090000.journal")), journal.Bytes());
    EXPECT_NE(ReadAll(program.Path("sukoran.ini")).find("PlayersList="), std::string::npos);
}

// An umpire starting the program again (the icon clicked twice, or clicked while the window
// is hidden) gets the running window, not a second one; "--new-window" makes one on purpose.
TEST(RunningCopy, ASecondStartBringsTheRunningCopyForwardUnlessAskedForANewWindow)
{
    RunningProgram program;
    program.Start();
    QProcess again;
    again.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    again.start(program.Path("sukoran"), {});
    ASSERT_TRUE(again.waitForFinished(10000));
    EXPECT_EQ(again.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_EQ(program.process.state(), QProcess::Running);

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(program.Path("sukoran"), {QStringLiteral("--new-window")});
    ASSERT_TRUE(second.waitForStarted(10000));
    EXPECT_FALSE(second.waitForFinished(2000));
    EXPECT_EQ(second.state(), QProcess::Running);
    second.kill();
    second.waitForFinished();
    EXPECT_TRUE(program.EndWith(SIGTERM, 20000));
}

INSTANTIATE_TEST_SUITE_P(Signals, Termination, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(param.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

}  // namespace
