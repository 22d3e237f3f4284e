/*
 * Runs SettingsStore against real files in a temporary folder and compares the bytes left on disk
 * and the messages shown. A test typically writes a settings file, builds a store from a program
 * path, loads it, makes changes, calls write and reads the file back. The last part of the program
 * path names the files, so "umpire" leads to umpire.ini and umpire.hlp. Message boxes go to a
 * scripted double, whose answers are queued before the call that needs them. Expected text keeps
 * its CR LF line ends, because files are written and read without translation.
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

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // This covers the shared double only; the tests that loop over cases make their own and check
    // it themselves.
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswered()); }

    std::string Path(const QString& name) const { return toolkit::fromPath(folder.filePath(name)); }
    // The trailing slash lets tests append a file or folder name directly, and matches the form in
    // which the store reports its folders.
    std::string Dir() const { return toolkit::fromPath(folder.path()) + "/"; }

    // WriteOnly empties an existing file first, so a second call replaces the content, which the
    // tests use to play another program's change.
    void WriteFile(const QString& name, const std::string& bytes) const
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // The marker keeps a file that cannot be opened apart from an empty one, and shows up readably
    // in a failed comparison.
    std::string ReadFile(const QString& name) const
    {
        QFile file(folder.filePath(name));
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
    // BeforeFinal is left out on purpose: load() then gives its default of 120, checked below.
    WriteFile(QStringLiteral("umpire.ini"), "; kept\r\n[Option]\r\nPlayersList=" + dir
                                                + "a.csv\r\nScoreSaveDirectory=" + dir
                                                + "\r\n[Interval]\r\nElevenPoint=30\r\nInterGame=90\r\n");
    SettingsStore store(dialogs, folder.filePath(QStringLiteral("umpire")), QString());
    const SettingsStore::Intervals read = store.load();
    EXPECT_EQ(read.elevenPoint, 30);
    EXPECT_EQ(read.interGame, 90);
    EXPECT_EQ(read.beforeFinal, 120);
    EXPECT_EQ(store.paths().exeDir, dir);
    EXPECT_EQ(store.paths().settingsFile, dir + "umpire.ini");
    EXPECT_EQ(store.paths().helpFile, dir + "umpire.hlp");
    EXPECT_EQ(store.rosterPath(), dir + "a.csv");
    EXPECT_EQ(store.scoreFolder(), dir);

    // Between load and write only the roster changes on disk, from a.csv to b.csv, while the store
    // still has a.csv in memory.
    WriteFile(QStringLiteral("umpire.ini"), "; kept\r\n[Option]\r\nPlayersList=" + dir
                                                + "b.csv\r\nScoreSaveDirectory=" + dir
                                                + "\r\n[Interval]\r\nElevenPoint=30\r\nInterGame=90\r\n");
    store.setScoreFolder(dir + "sheets/");
    // Only the middle interval differs from what was loaded, 45 instead of 90.
    store.write(true, {read.elevenPoint, 45, read.beforeFinal});
    // The roster stays b.csv, since this run never changed it, while the score folder and
    // InterGame take the new values. The comment and the order of lines survive, and BeforeFinal,
    // absent before, gains a line at the end of its section.
    EXPECT_EQ(ReadFile(QStringLiteral("umpire.ini")),
              "; kept\r\n[Option]\r\nPlayersList=" + dir + "b.csv\r\nScoreSaveDirectory=" + dir
                  + "sheets/\r\n[Interval]\r\nElevenPoint=30\r\nInterGame=45\r\nBeforeFinal=120\r\n");
    EXPECT_TRUE(dialogs.AskedSoFar().empty());
}

// The reader takes a settings file of up to 1 MB. A file over it is told as such and never
// written over; a write that would grow one past it is refused and leaves it as it was.
TEST_F(SettingsStoreTest, TheFileNeverGrowsPastWhatTheReaderTakes)
{
    const std::string dir = Dir();
    const std::string head = "[Option]\r\nPlayersList=" + dir + "a.csv\r\n[Interval]\r\nElevenPoint=30\r\n";
    // Comment lines the program keeps as they are, up to `size` bytes in all.
    const auto fileOf = [&](std::size_t size) {
        std::string bytes = head;
        // A full comment line is 2 + 96 + 2 = 100 bytes, so the loop stops with fewer than 100
        // bytes to go.
        while (bytes.size() + 100 <= size)
            bytes += "; " + std::string(96, 'x') + "\r\n";
        bytes += "; " + std::string(size - bytes.size() - 4, 'y') + "\r\n";
        // The cases below lie as close as one byte to the cap, so the size has to be exact.
        EXPECT_EQ(bytes.size(), size);
        return bytes;
    };
    const QString tooLarge = QString::fromUtf8(u8"ファイル %1 は 1 MB を超えているため読み込めません。");
    const QString wouldBeTooLarge = QString::fromUtf8(u8"ファイル %1 は 1 MB を超えるため書き込めません。");
    struct Case {
        const char* what;
        std::size_t size;
        bool read;           // its values are taken at the start
        bool written;        // the change reaches it
        QString told;        // at the start or at the write; empty: nothing
    };
    const std::size_t cap = SettingsStore::FileCap;
    // The change adds at least a ScoreSaveDirectory line: 28 bytes plus the folder's path. That
    // does not fit into the 2 bytes left at cap - 2, but does with 4096 to spare. A file of
    // exactly the cap is still read; one byte more is not.
    const Case cases[] = {
        {"well below the cap", cap - 4096, true, true, {}},
        {"below the cap, the change would pass it", cap - 2, true, false, wouldBeTooLarge},
        {"at the cap, the change would pass it", cap, true, false, wouldBeTooLarge},
        {"one byte over the cap", cap + 1, false, false, tooLarge},
    };
    const QString ini = folder.filePath(QStringLiteral("sukoran.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = fileOf(c.size);
        WriteFile(QStringLiteral("sukoran.ini"), bytes);
        // A double for each case keeps the messages of one case out of the list compared in the
        // next.
        ScriptedDialogs asked;
        const bool toldAtStart = !c.read;
        // A file over the cap is told once at the start and again at the write, so that case
        // queues two answers, one before each step.
        if (toldAtStart)
            asked.AnswerBox(toolkit::Button::Ok);
        SettingsStore store(asked, folder.filePath(QStringLiteral("sukoran")), QString());
        const SettingsStore::Intervals intervals = store.load();
        // A file that was not read leaves the default of 60 and no roster path.
        EXPECT_EQ(intervals.elevenPoint, c.read ? 30 : 60);
        EXPECT_EQ(store.rosterPath(), c.read ? dir + "a.csv" : std::string());
        // Here the file was read, but the write will be refused. This condition and the next
        // exclude each other, so at most one answer is queued for the write.
        if (!c.told.isEmpty() && !toldAtStart)
            asked.AnswerBox(toolkit::Button::Ok);
        if (toldAtStart)
            asked.AnswerBox(toolkit::Button::Ok);
        store.setScoreFolder(dir + "sheets/");
        EXPECT_EQ(store.write(true, intervals), c.written);
        const std::string after = ReadFile(QStringLiteral("sukoran.ini"));
        if (c.written) {
            EXPECT_NE(after.find("ScoreSaveDirectory=" + dir + "sheets/\r\n"), std::string::npos);
            EXPECT_LE(after.size(), cap);
        } else {
            // A refused write must leave the old file byte for byte, not cut short or half
            // written.
            EXPECT_EQ(after, bytes);
        }
        QStringList texts;
        for (const Asked& a : asked.AskedSoFar())
            texts << a.message.text;
        const QStringList expected = c.told.isEmpty() ? QStringList{}
            : toldAtStart                             ? QStringList{c.told.arg(ini), c.told.arg(ini)}
                                                      : QStringList{c.told.arg(ini)};
        // Comparing the whole list also catches an extra box, a missing one or a wrong path in the
        // text.
        EXPECT_EQ(texts, expected);
        EXPECT_TRUE(asked.AllAnswered());
    }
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
    // In the first case the settings move to the configuration folder and the sheets to the home
    // folder. In the second both stay beside the program, where nothing can be saved.
    const Case cases[] = {
        // Score sheets are the umpire's documents: his home folder, unless nothing was moved.
        {"a configuration folder is known", folder.filePath(QStringLiteral("config")), true,
         "config/sukoran/", toolkit::fromPath(QDir::homePath() + QLatin1Char('/'))},
        {"no configuration folder is known", QString(), false, "installed/bin/",
         Dir() + "installed/bin/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs asked;
        // One box is expected only where the settings have nowhere to go.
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
        // Nothing here creates the config folder, so finding the file in the first case shows that
        // the store made the folders on its path too.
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

    WriteFile(QStringLiteral("sample.csv"), "Edited,,,\r\n");
    // Without clearing the path, the check below would pass on the value left by the first call.
    store.setRosterPath({});
    store.writeSampleRoster();
    EXPECT_EQ(store.rosterPath(), Path(QStringLiteral("sample.csv")));
    // An existing sample.csv becomes the current roster again, but its edited content is kept.
    EXPECT_EQ(ReadFile(QStringLiteral("sample.csv")), "Edited,,,\r\n");
}

TEST_F(SettingsStoreTest, APathShiftJisCannotSpellIsToldAtOnce)
{
    SettingsStore store(dialogs, folder.filePath(QStringLiteral("sukoran")), QString());
    // These kanji have a Shift_JIS form, so no box may appear; no answer is queued yet for one.
    store.warnIfNotRemembered(QStringLiteral("/home/umpire/選手.csv"));
    EXPECT_TRUE(dialogs.AskedSoFar().empty());
    dialogs.AnswerBox(toolkit::Button::Ok);
    // Hangul has no Shift_JIS form. Nothing creates either file, so it is the spelling of the path
    // that decides.
    store.warnIfNotRemembered(QStringLiteral("/home/umpire/선수.csv"));
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    EXPECT_EQ(dialogs.AskedSoFar()[0].kind, Asked::Kind::Message);
    EXPECT_TRUE(dialogs.AskedSoFar()[0].message.text.contains(QStringLiteral("선수.csv")));
}

}  // namespace
