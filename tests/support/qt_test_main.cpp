// Entry of every test program that needs a QApplication: headless, and any Qt warning that
// is not known platform noise fails the test that caused it.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool isPlatformNoise(const QString& message)
{
    return message.contains(QLatin1String("propagateSizeHints"))
        || message.contains(QLatin1String("XDG_RUNTIME_DIR"))
        || message.contains(QLatin1String("This plugin does not support"));
}

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || isPlatformNoise(message))
        return;
    ADD_FAILURE() << "Qt warning: " << message.toStdString();
}

}  // namespace

int main(int argc, char* argv[])
{
    // Set here, not by ctest: test discovery runs the binary without ctest's environment.
    QTemporaryDir runtimeDir;
#ifdef SUKORAN_TWO_SCREENS
    // A desk screen and a second one beside it, as a laptop with a projector or a TV.
    const QString screens = runtimeDir.filePath(QStringLiteral("screens.json"));
    QFile config(screens);
    if (!config.open(QIODevice::WriteOnly)
        || config.write(R"({"screens": [)"
                        R"({"name": "desk", "x": 0, "y": 0, "width": 1280, "height": 1024},)"
                        R"({"name": "second", "x": 1280, "y": 0, "width": 1280, "height": 720}]})")
            < 0)
        return 2;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
