/*
 * Runs the loading, reading and choosing of a roster against real files in a temporary folder,
 * with scripted answers in place of a user. The path travels through the settings: a test sets it
 * there, calls load() and then read(), and compares the roster and the remembered path with what
 * it expects. Settings and roster files share one dialogs object, so the growth of its list of
 * questions tells whether a call showed something. An answer has to be queued before the call that
 * asks for it.
 */
#include "app/roster_files.h"

#include "app/toolkit/path_text.h"
#include "app/settings_store.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

using toolkit::testing::Asked;
using toolkit::testing::ScriptedDialogs;
using Lines = std::vector<std::string>;

// Escapes keep the bytes independent of the source file's encoding. Both constants spell one name,
// in four bytes here and in six below.
const std::string Sjis = "\x8f\xac\x97\xd1";  // 小林 in CP932
const std::string Utf8 = "\xe5\xb0\x8f\xe6\x9e\x97";  // 小林 in UTF-8

class RosterFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings.load();
    }
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswered()); }

    QString In(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    void WriteFile(const char* name, const std::string& bytes) const
    {
        QFile file(In(name));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // The order of these members matters: settings is built from folder and dialogs, and files
    // from dialogs and settings.
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    SettingsStore settings{dialogs, folder.filePath(QStringLiteral("sukoran")), QString()};
    RosterFiles files{dialogs, settings};
};

TEST_F(RosterFilesTest, ARosterIsReadInShiftJisOrUtf8AndUtf8IsToldOncePerFile)
{
    WriteFile("sjis.csv", "h\r\n" + Sjis + ",T,,\r\n");
    WriteFile("utf8.csv", "h\r\n" + Utf8 + ",T,,\r\n");
    struct Case {
        const char* file;
        bool told;  // the UTF-8 notice
    };
    // The rows share one RosterFiles, so the second utf8.csv row shows that the notice is not
    // repeated.
    const Case cases[] = {{"sjis.csv", false}, {"utf8.csv", true}, {"utf8.csv", false}, {"sjis.csv", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        settings.setRosterPath(toolkit::fromPath(In(c.file)));
        const std::size_t before = dialogs.AskedSoFar().size();
        if (c.told)
            dialogs.AnswerBox(toolkit::Button::Ok);
        EXPECT_TRUE(files.load());
        EXPECT_TRUE(files.read());
        EXPECT_EQ(dialogs.AskedSoFar().size() - before, c.told ? 1u : 0u);
        // Both encodings end as the same CP932 bytes. The header is one of the two lines but is
        // not counted as a player, so count is 1.
        EXPECT_EQ(files.roster().lines, (Lines{"h", Sjis + ",T,,"}));
        EXPECT_EQ(files.roster().count, 1);
        EXPECT_EQ(files.roster().names[0], Sjis);
        EXPECT_EQ(settings.rosterPath(), toolkit::fromPath(In(c.file)));
    }
}

TEST_F(RosterFilesTest, APathNamingNothingIsForgottenAndOneThatCannotBeReadIsReportedAndKept)
{
    // A FIFO exists without being a regular file; unlike a file without read permission, it does
    // not depend on the user who runs the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(In("fifo.csv")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.csv")));
    struct Case {
        const char* file;
        bool reported;
        bool kept;
    };
    const Case cases[] = {
        {"missing.csv", false, false},
        {"folder.csv", false, false},
        {"fifo.csv", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each row first loads a good roster, so the empty one at the end shows that the old
        // players were dropped.
        WriteFile("roster.csv", "h\r\nA,T,,\r\n");
        settings.setRosterPath(toolkit::fromPath(In("roster.csv")));
        ASSERT_TRUE(files.load());
        settings.setRosterPath(toolkit::fromPath(In(c.file)));
        const std::size_t before = dialogs.AskedSoFar().size();
        if (c.reported)
            dialogs.AnswerBox(toolkit::Button::Ok);
        EXPECT_FALSE(files.load());
        EXPECT_FALSE(files.read());
        // The count spans load() and read() together: a failure is reported once, not by both.
        EXPECT_EQ(dialogs.AskedSoFar().size() - before, c.reported ? 1u : 0u);
        EXPECT_EQ(settings.rosterPath(), c.kept ? toolkit::fromPath(In(c.file)) : std::string());
        EXPECT_TRUE(files.roster().lines.empty());
        EXPECT_EQ(files.roster().count, 0);
    }
}

TEST_F(RosterFilesTest, ChoosingRemembersTheFilterAndFileNameAndACancelChangesNothing)
{
    const std::string current = settings.rosterPath();
    // The file is never created, so choosing does not depend on its being there.
    dialogs.AnswerOpen(toolkit::FileChoice{In("club.txt"), 1});
    EXPECT_TRUE(files.choose());
    EXPECT_EQ(settings.rosterPath(), toolkit::fromPath(In("club.txt")));
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    // Compared as QDir, so a different spelling of the same folder, such as a closing slash, does
    // not matter.
    EXPECT_EQ(QDir(dialogs.AskedSoFar()[0].file.folder), QDir(folder.path()));

    dialogs.AnswerOpen(std::nullopt);
    EXPECT_FALSE(files.choose());
    ASSERT_EQ(dialogs.AskedSoFar().size(), 2u);
    EXPECT_EQ(dialogs.AskedSoFar()[1].file.filter, 1);
    EXPECT_EQ(dialogs.AskedSoFar()[1].file.fileName, QStringLiteral("club.txt"));
    EXPECT_EQ(settings.rosterPath(), toolkit::fromPath(In("club.txt")));
    EXPECT_NE(settings.rosterPath(), current);
}

}  // namespace
