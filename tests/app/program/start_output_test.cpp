// What the program prints when it starts outside a desktop session: nothing about the session's
// missing runtime folder, which Qt told at every start.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(StartOutput, WithoutXdgRuntimeDirTheProgramSaysNothingOfIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("sukoran"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SUKORAN_PROGRAM), program));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000));
    // The sample roster is written while the window is built; the first paint follows.
    for (int i = 0; i < 200 && !QFileInfo::exists(folder.filePath(QStringLiteral("sample.csv"))); ++i)
        QThread::msleep(50);
    QThread::msleep(500);
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString printed = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_FALSE(printed.contains(QLatin1String("XDG_RUNTIME_DIR"))) << printed.toStdString();
}

}  // namespace
