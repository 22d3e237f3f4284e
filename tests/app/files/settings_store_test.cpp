/*
 * Checks where the settings store keeps its files, what it reads from them and what it leaves on
 * disk. Each test builds its store from a program path without an extension, and the names of the
 * settings and help files follow from that path. Where settings are read or written, load() comes
 * first, then the changes, then write(). Messages go to scripted dialogs, so a test can answer
 * them or show that there were none.
 */
#include "app/settings_store.h"

#include "app/toolkit/path_text.h"
#include "roster/roster_file.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using toolkit::testing::Asked;
using toolkit::testing::ScriptedDialogs;

// The store is no member here, because the tests give it different paths and may have to write its
// file before load().
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswered()); }

    std::string Path(const QString& name) const { return toolkit::fromPath(folder.filePath(name)); }
    // Ends in a slash, as the folders the store hands out do, so that a file name can be appended
    // directly.
    std::string Dir() const { return toolkit::fromPath(folder.path()) + "/"; }

    void WriteFile(const QString& name, const std::string& bytes) const
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    std::string ReadFile(const QString& name) const
    {
        QFile file(folder.filePath(name));
        // The marker differs from an empty file's content, so a failed comparison tells the two
        // apart.
        if (!file.open(QIODevice::ReadOnly))
            return "(missing)";
        return file.readAll().toStdString();
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
};

TEST_F(SettingsStoreTest, AtCloseOnlyWhatThisRunChangedReplacesTheFileAsItIsThen)
{
    // Another program may have changed the file since this one started: its roster stays.
    const std::string dir = Dir();
    WriteFile(QStringLiteral("umpire.ini"), "; kept\r\n[Option]\r\nPlayersList=" + dir
                                                + "a.csv\r\nScoreSaveDirectory=" + dir
                                                + "\r\n[Interval]\r\nElevenPoint=30\r\nInterGame=90\r\n");
    SettingsStore store(dialogs, folder.filePath(QStringLiteral("umpire")), QString());
    const SettingsStore::Intervals read = store.load();
    EXPECT_EQ(read.elevenPoint, 30);
    EXPECT_EQ(read.interGame, 90);
    // The file has no BeforeFinal line, so the 120 is the store's own value.
    EXPECT_EQ(read.beforeFinal, 120);
    EXPECT_EQ(store.paths().exeDir, dir);
    EXPECT_EQ(store.paths().settingsFile, dir + "umpire.ini");
    EXPECT_EQ(store.paths().helpFile, dir + "umpire.hlp");
    EXPECT_EQ(store.rosterPath(), dir + "a.csv");
    EXPECT_EQ(store.scoreFolder(), dir);

    // Only the roster differs from the first version: a.csv has become b.csv while the store still
    // holds a.csv.
    WriteFile(QStringLiteral("umpire.ini"), "; kept\r\n[Option]\r\nPlayersList=" + dir
                                                + "b.csv\r\nScoreSaveDirectory=" + dir
                                                + "\r\n[Interval]\r\nElevenPoint=30\r\nInterGame=90\r\n");
    store.setScoreFolder(dir + "sheets/");
    store.write(true, {read.elevenPoint, 45, read.beforeFinal});
    // This run never set the roster, so b.csv stays. The score folder and InterGame, 90 to 45,
    // were changed here and replace the file's values; BeforeFinal was not in the file and is
    // added. The comment line and the order of the sections are kept.
    EXPECT_EQ(ReadFile(QStringLiteral("umpire.ini")),
              "; kept\r\n[Option]\r\nPlayersList=" + dir + "b.csv\r\nScoreSaveDirectory=" + dir
                  + "sheets/\r\n[Interval]\r\nElevenPoint=30\r\nInterGame=45\r\nBeforeFinal=120\r\n");
    EXPECT_TRUE(dialogs.AskedSoFar().empty());
}

TEST_F(SettingsStoreTest, AProgramFolderThatCannotBeWrittenKeepsItsFilesElsewhereOrNowhere)
{
    struct Case {
        const char* what;
        QString configHome;
        bool saves;
        std::string filesDir;  // relative to the temporary folder
        std::string scoreFolder;
    };
    const Case cases[] = {
        // Score sheets are the umpire's documents: his home folder, unless nothing was moved.
        {"a configuration folder is known", folder.filePath(QStringLiteral("config")), true,
         "config/sukoran/", toolkit::fromPath(QDir::homePath() + QLatin1Char('/'))},
        {"no configuration folder is known", QString(), false, "installed/bin/",
         Dir() + "installed/bin/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row has its own dialogs, so an answer left over is found in the row it belongs to.
        ScriptedDialogs asked;
        // Only the row without a place to save expects a message. The answer is queued before the
        // store exists, so it is ready whichever call shows the message.
        if (!c.saves)
            asked.AnswerBox(toolkit::Button::Ok);
        // A folder that does not exist cannot be written, as an installed program's.
        SettingsStore store(asked, folder.filePath(QStringLiteral("installed/bin/sukoran")), c.configHome);
        store.load();
        EXPECT_EQ(store.savesSettings(), c.saves);
        EXPECT_EQ(toolkit::fromPath(store.filesDir()), Dir() + c.filesDir);
        EXPECT_EQ(store.paths().settingsFile, Dir() + c.filesDir + "sukoran.ini");
        EXPECT_EQ(store.scoreFolder(), c.scoreFolder);
        store.write(true, {1, 2, 3});
        // The test never creates config/sukoran, so a file found there means that the store made
        // the folder too. In the other row write() must leave nothing behind.
        EXPECT_EQ(QFile::exists(toolkit::toPath(store.paths().settingsFile)), c.saves);
        EXPECT_TRUE(asked.AllAnswered());
    }
}

TEST_F(SettingsStoreTest, TheSampleRosterIsWrittenOnlyWhereNoRosterIsAndBecomesCurrent)
{
    SettingsStore store(dialogs, folder.filePath(QStringLiteral("sukoran")), QString());
    store.load();
    store.writeSampleRoster();
    EXPECT_EQ(store.rosterPath(), Path(QStringLiteral("sample.csv")));
    EXPECT_EQ(ReadFile(QStringLiteral("sample.csv")), roster::JoinLines(roster::SampleRosterLines()));

    // The changed content makes an overwrite visible, and the emptied path shows that the second
    // call sets it again although it writes no file.
    WriteFile(QStringLiteral("sample.csv"), "Edited,,,\r\n");
    store.setRosterPath({});
    store.writeSampleRoster();
    EXPECT_EQ(store.rosterPath(), Path(QStringLiteral("sample.csv")));
    EXPECT_EQ(ReadFile(QStringLiteral("sample.csv")), "Edited,,,\r\n");
}

TEST_F(SettingsStoreTest, APathShiftJisCannotSpellIsToldAtOnce)
{
    SettingsStore store(dialogs, folder.filePath(QStringLiteral("sukoran")), QString());
    // Both characters of this name exist in CP932, so no answer is queued and no message may come.
    // The Hangul in the second path has no CP932 form. Neither file has to exist.
    store.warnIfNotRemembered(QStringLiteral("/home/umpire/選手.csv"));
    EXPECT_TRUE(dialogs.AskedSoFar().empty());
    dialogs.AnswerBox(toolkit::Button::Ok);
    store.warnIfNotRemembered(QStringLiteral("/home/umpire/선수.csv"));
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    EXPECT_EQ(dialogs.AskedSoFar()[0].kind, Asked::Kind::Message);
    // The message has to spell the name in full, although CP932 cannot.
    EXPECT_TRUE(dialogs.AskedSoFar()[0].message.text.contains(QStringLiteral("선수.csv")));
}

}  // namespace
