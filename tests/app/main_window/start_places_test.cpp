// Where the program keeps its files and where its window opens, decided before the window
// exists.

#include "app/config_home.h"
#include "app/window_place.h"

#include "tests/support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Runs tables and a real temporary folder through three functions that give start-up places: a
// settings folder, a documents folder and a window's top-left corner. The first and last get their
// inputs as arguments, so their cases are rows of a table, each with a label that is printed on
// failure. The documents test also sets environment variables for the whole process and puts the
// earlier values back at its end.
TEST(ConfigHome, XdgConfigHomeCountsOnlyWhenAbsoluteAndNotAFileOtherwiseHomeOrNothing)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.path();
    const QString file = temp.filePath(QStringLiteral("a_file"));
    {
        // Opening for writing creates the file on disk, so its path is absolute like the folder's
        // and only its kind can rule it out.
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    // Nothing is made at this path, so the case shows that a missing folder is still accepted.
    const QString notYet = temp.filePath(QStringLiteral("not_yet"));
    const QString home = QStringLiteral("/home/umpire");
    const QString homeConfig = QStringLiteral("/home/umpire/.config");
    struct Case {
        const char* why;
        QString xdg;
        QString home;
        QString expected;
    };
    const Case cases[] = {
        {"an existing folder", folder, home, folder},
        {"a folder still to be made", notYet, home, notYet},
        {"unset", QString(), home, homeConfig},
        {"a file, not a folder", file, home, homeConfig},
        {"relative", QStringLiteral("relative/config"), home, homeConfig},
        {"no HOME: Qt would give /, and /.config would be made", QString(), QString(), QString()},
        {"a relative HOME", QString(), QStringLiteral("umpire"), QString()},
        {"no HOME but an XDG folder", folder, QString(), folder},
        {"a file and no HOME", file, QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfigHome(c.xdg, c.home), c.expected) << c.why;
}

// The documents folder is the desktop's, read as the program reads it at start-up: from the
// environment and the user's user-dirs.dirs.
TEST(DocumentsFolder, IsTheDesktopsDocumentsFolderOrHomesDocumentsAndNothingWithoutAnAbsoluteHome)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString umpire = temp.filePath(QStringLiteral("umpire"));
    // HOME matches the argument passed below, so "$HOME/..." in user-dirs.dirs and the expected
    // paths share one root.
    qputenv("HOME", QFile::encodeName(umpire));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp.filePath(QStringLiteral("config"))));

    // This has to run before the config folder and its file are made, as it covers the fallback.
    EXPECT_EQ(DocumentsFolder(umpire), umpire + QStringLiteral("/Documents")) << "no user-dirs.dirs";
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("config")));
    {
        // The inner scope closes the file, which flushes the text to disk before DocumentsFolder
        // is called again.
        QFile dirs(temp.filePath(QStringLiteral("config/user-dirs.dirs")));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/" + QByteArray("\xe6\x96\x87\xe6\x9b\xb8")
                   + "\"\n");
    }
    EXPECT_EQ(DocumentsFolder(umpire), umpire + QStringLiteral("/文書")) << "named by the desktop";
    EXPECT_EQ(DocumentsFolder(QString()), QString()) << "no HOME";
    EXPECT_EQ(DocumentsFolder(QStringLiteral("umpire")), QString()) << "a relative HOME";

    // qgetenv gives a null array for an unset variable, so that one is unset again rather than
    // left empty.
    for (const auto& [name, value] : {std::pair{"HOME", home}, std::pair{"XDG_CONFIG_HOME", config}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

TEST(WindowPlace, CentredWhereItFitsOtherwiseNeverAboveOrLeftOfTheAvailableArea)
{
    // The main window with its frame is about 780 x 530; on a 640 x 480 screen centring put
    // its menu bar above the screen's top.
    struct Case {
        const char* why;
        QSize frame;
        QRect available;
        QPoint expected;
    };
    // Each axis is decided alone: 1280 wide gives (1280 - 780) / 2 = 250, while 480 high is less
    // than 530 and gives the area's own top. The -789 comes from whole-number centres as QRect
    // computes them: (-800 + -1) / 2 = -400, less 779 / 2 = 389; plain halving of the spare 20
    // would give -790.
    const Case cases[] = {
        {"fits: centred", {780, 530}, {0, 0, 1280, 1024}, {250, 247}},
        {"larger both ways", {780, 530}, {0, 0, 640, 480}, {0, 0}},
        {"wider only: centred top to bottom", {780, 530}, {0, 0, 640, 1024}, {0, 247}},
        {"taller only: centred left to right", {780, 530}, {0, 0, 1280, 480}, {250, 0}},
        {"a panel at the top", {780, 530}, {0, 32, 640, 448}, {0, 32}},
        {"a second screen to the right", {780, 530}, {1280, 0, 640, 480}, {1280, 0}},
        {"a second screen, fits", {780, 530}, {1280, 0, 1920, 1080}, {1850, 275}},
        {"a screen left of the first, fits", {780, 530}, {-800, 100, 800, 600}, {-789, 135}},
        {"a screen left of the first, larger", {780, 530}, {-640, 100, 640, 480}, {-640, 100}},
        {"exactly the size", {640, 480}, {0, 0, 640, 480}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowTopLeft(c.frame, c.available), c.expected) << c.why;
}

}  // namespace
