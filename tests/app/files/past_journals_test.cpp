// The journals of a matches folder on the real file system: one writer per match by the
// journal's lock, a new journal that appears whole and already held, and the list of past
// matches that reads each journal once, keeping what it read in the folder's index.

#include "app/match_journal.h"
#include "app/past_journals.h"

#include "app/toolkit/path_text.h"
#include "match/past_index.h"
#include "tests/match/journal_builder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/system_limits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

using matchtest::JournalBuilder;

class PastJournalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Folder()));
    }

    QString Folder() const { return dir.filePath(QStringLiteral("matches")); }
    QString Path(const char* name) const { return QDir(Folder()).filePath(QString::fromLatin1(name)); }

    void Write(const char* name, const std::string& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(mode));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    std::string Read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(missing)";
    }

    QTemporaryDir dir;
};

std::string OpenMatch()
{
    JournalBuilder journal;
    journal.Begin().Play("LLR");
    return journal.Bytes();
}

std::string FinishedMatch()
{
    JournalBuilder journal;
    journal.Begin(true).Play(std::string(5, 'R') + std::string(11, 'L') + std::string(10, 'R')).Close();
    return journal.Bytes();
}

TEST_F(PastJournalsTest, AJournalHasOneHolderAndTheLockGoesWithIt)
{
    Write("20261214_090000.journal", OpenMatch());
    const QString path = Path("20261214_090000.journal");
    JournalHold first;
    ASSERT_EQ(JournalHold::take(path, first), JournalHold::Result::Taken);
    std::string bytes;
    ASSERT_TRUE(first.read(1 << 20, bytes));
    EXPECT_EQ(bytes, OpenMatch());
    // Another open of the file, as another copy of the program makes it, is refused at once.
    JournalHold second;
    EXPECT_EQ(JournalHold::take(path, second), JournalHold::Result::HeldElsewhere);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(JournalHold::heldElsewhere(path));
    EXPECT_FALSE(AppendToClosedJournal(path, static_cast<long long>(bytes.size()), {{2026, 12, 14, 10, 0, 0}, journal::SheetSaved{}}));
    EXPECT_EQ(Read(path), OpenMatch());

    first = JournalHold();
    EXPECT_FALSE(JournalHold::heldElsewhere(path));
    EXPECT_EQ(JournalHold::take(path, second), JournalHold::Result::Taken);
}

TEST_F(PastJournalsTest, WhatIsNoRegularFileIsNeverHeldNorWaitedOn)
{
    const testsupport::HangGuard guard(10);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("20261214_090000.journal")).constData(), 0644), 0);
    ASSERT_TRUE(QDir().mkpath(Path("20261214_100000.journal")));
    JournalHold hold;
    for (const char* name : {"20261214_090000.journal", "20261214_100000.journal", "20261214_110000.journal"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(JournalHold::take(Path(name), hold), JournalHold::Result::CannotOpen);
        EXPECT_FALSE(JournalHold::heldElsewhere(Path(name)));
    }
}

// The toss's file appears under its name already whole and locked: another copy looking at
// that moment never finds it empty, nor free to take.
TEST_F(PastJournalsTest, ANewJournalAppearsWithItsFirstLinesAndHeld)
{
    toolkit::testing::ScriptedDialogs dialogs;
    MatchJournal journal(dialogs, Folder());
    JournalBuilder built;
    built.Begin(false, false);
    const journal::JournalRead presses = journal::ReadJournal(built.Bytes());
    journal.append(presses.entries.front());
    ASSERT_FALSE(journal.path().isEmpty());
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(journal.path()).fileName()});
    EXPECT_EQ(Read(journal.path()), journal::JournalHeader() + journal::EncodeEntry(presses.entries.front()));
    EXPECT_TRUE(JournalHold::heldElsewhere(journal.path()));
    // A second match made at the same second gets the next name.
    MatchJournal other(dialogs, Folder());
    other.append(presses.entries.front());
    EXPECT_EQ(QFileInfo(other.path()).fileName(), QFileInfo(journal.path()).completeBaseName() + "_2.journal");
}

TEST_F(PastJournalsTest, TheListReadsEachJournalOnceAndTrustsTheIndexOnlyForAnUnchangedFile)
{
    Write("20261214_090000.journal", FinishedMatch());
    Write("20261214_100000.journal", OpenMatch());
    const PastJournals journals(Folder());
    std::vector<PastJournals::Listed> listed = journals.list();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].fileName, "20261214_100000.journal");
    EXPECT_EQ(listed[0].match.status, match::PastStatus::Open);
    EXPECT_EQ(listed[1].match.status, match::PastStatus::Finished);
    EXPECT_FALSE(listed[0].heldElsewhere);

    // The index says something else of the unchanged open journal: the list believes it, so it
    // was not read again.
    auto index = match::DecodePastIndex(Read(journals.indexPath()));
    ASSERT_TRUE(index.has_value());
    ASSERT_EQ(index->size(), 2u);
    for (match::IndexedJournal& journal : *index) {
        if (journal.fileName == "20261214_100000.journal")
            journal.match.players[0] = "X";
    }
    ASSERT_TRUE(QFile::remove(journals.indexPath()));
    Write(".past-matches.index", match::EncodePastIndex(*index));
    EXPECT_EQ(journals.list()[0].match.players[0], "X");

    // Changed (a press appended), it is read again.
    JournalBuilder more;
    more.Begin().Play("LLRL");
    Write("20261214_100000.journal", more.Bytes());
    listed = journals.list();
    EXPECT_EQ(listed[0].match.players[0], "A");
    EXPECT_EQ(listed[0].match.score, (match::GameScore{3, 1}));

    // An index that does not read is built anew; a journal gone leaves it.
    Write(".past-matches.index", "garbage");
    ASSERT_TRUE(QFile::remove(Path("20261214_090000.journal")));
    listed = journals.list();
    ASSERT_EQ(listed.size(), 1u);
    index = match::DecodePastIndex(Read(journals.indexPath()));
    ASSERT_TRUE(index.has_value());
    ASSERT_EQ(index->size(), 1u);
    EXPECT_EQ(index->front().match, listed[0].match);
}

TEST_F(PastJournalsTest, AMatchAnotherCopyPlaysIsToldAndOnlyAnOpenOneIsAsked)
{
    Write("20261214_090000.journal", FinishedMatch());
    Write("20261214_100000.journal", OpenMatch());
    JournalHold finished;
    JournalHold open;
    ASSERT_EQ(JournalHold::take(Path("20261214_090000.journal"), finished), JournalHold::Result::Taken);
    ASSERT_EQ(JournalHold::take(Path("20261214_100000.journal"), open), JournalHold::Result::Taken);
    const PastJournals journals(Folder());
    std::vector<PastJournals::Listed> listed = journals.list();
    EXPECT_TRUE(listed[0].heldElsewhere);
    // Finished: its lock is not asked about (whoever writes it takes the lock first).
    EXPECT_FALSE(listed[1].heldElsewhere);
    // This program's own match is not another copy's.
    EXPECT_FALSE(journals.list(Path("20261214_100000.journal"))[0].heldElsewhere);
}

TEST_F(PastJournalsTest, AFolderThatCannotTakeTheIndexIsStillListed)
{
    Write("20261214_100000.journal", OpenMatch());
    ASSERT_TRUE(QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        const testsupport::PermissionsHoldForRoot hold;
        ASSERT_TRUE(hold.Hold());
        const std::vector<PastJournals::Listed> listed = PastJournals(Folder()).list();
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].match.status, match::PastStatus::Open);
    }
    ASSERT_TRUE(QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(QFileInfo::exists(PastJournals(Folder()).indexPath()));
}

}  // namespace
