// "過去の試合": the matches of the matches folder listed newest first; a closed match's sheet
// saved as at its end and the save recorded in its journal; a record deleted after a question;
// the match being played kept.

#include "main_window_harness.h"
#include "app/dialogs/past_matches_dialog.h"
#include "app/match_journal.h"
#include "data_dir.h"
#include "window_view.h"

#include "tests/support/system_limits.h"

#include <QDir>
#include <QMenu>
#include <QTableView>

#include <optional>
#include <sys/stat.h>

namespace mainwindowtest {
namespace {

class PastMatches : public MainWindowTest {
protected:
    QString MatchesFolder() const { return folder.filePath(QStringLiteral("matches")); }

    QStringList MatchFiles() const
    {
        // QDir::System brings in the FIFO and QDir::Dirs the folder that one test makes under a
        // journal's name. Sorting by name puts the oldest start first, the reverse of the order in
        // the list.
        return QDir(MatchesFolder()).entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // A journal that cannot be opened gives "(missing)", so a comparison that fails on it is not
    // mistaken for one with an empty journal.
    std::string Journal(const QString& name) const
    {
        QFile file(QDir(MatchesFolder()).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return "(missing)";
        return file.readAll().toStdString();
    }

    // A fixture that does not open fails the test, but the call goes on and returns an empty
    // string.
    std::string Fixture(const char* name) const
    {
        QFile file(DataDir() + QLatin1Char('/') + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll().toStdString();
    }

    // A match begun at the clock's time and abandoned after a rally.
    void PlayAndAbandon()
    {
        StartMatch(0, 0);
        Play("L");
        // Queued first, since the click on the abandon button asks for confirmation before it
        // returns.
        dialogs.AnswerBox(toolkit::Button::Ok);
        form->court()->abandonButton()->click();
        // An ASSERT leaves only this helper; the test that called it goes on, with the failure
        // recorded.
        ASSERT_EQ(form->step(), MatchStep::PlayerEntry);
    }

    // Opens the list and works it with `work`, then closes it.
    template <typename Work>
    void InTheList(Work work)
    {
        // The handler is only stored here. It runs when the action below opens the dialog, so
        // whatever `work` captures must live until trigger() returns.
        dialogs.AnswerDialog([work](QDialog& dialog) {
            auto* d = dynamic_cast<PastMatchesDialog*>(&dialog);
            // EXPECT and a plain return, because this lambda returns a value and an ASSERT can
            // only leave a function that returns void.
            EXPECT_NE(d, nullptr);
            if (d == nullptr)
                return dialog.result();
            work(*d);
            // `work` may have closed the dialog itself; the close button is clicked only while it
            // is still showing.
            if (d->isVisible())
                d->closeButton()->click();
            return d->result();
        });
        form->pastMatchesAction()->trigger();
    }

    static std::vector<QString> RowTexts(const PastMatchesDialog& d, int row)
    {
        std::vector<QString> texts;
        for (int c = 0; c < d.matchList()->model()->columnCount(); ++c)
            texts.push_back(Cell(d, row, c));
        return texts;
    }

    static QString Cell(const PastMatchesDialog& d, int row, int column)
    {
        return d.matchList()->model()->index(row, column).data().toString();
    }

    static void Select(PastMatchesDialog& d, int row) { d.matchList()->selectRow(row); }
};

// Written with full-width spaces around 対, exactly as the list and the delete question show it.
const QString TwoGamesToOnePlayers = QString::fromUtf8(u8"A・B　対　C・D");

TEST_F(PastMatches, TheItemFollowsSaveSheetInTheFileMenu)
{
    // The menu is reached through the action it holds. An action in no menu gives an empty list,
    // so the size check below fails instead of front() being called on nothing.
    const QList<QAction*> items = form->saveScoreSheetAction()->associatedObjects().isEmpty()
        ? QList<QAction*>{}
        : qobject_cast<QMenu*>(form->saveScoreSheetAction()->associatedObjects().front())->actions();
    // Seven entries, the separator counted.
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[0], form->saveScoreSheetAction());
    EXPECT_EQ(items[1], form->saveSheetPdfAction());
    EXPECT_EQ(items[2], form->printSheetAction());
    EXPECT_EQ(items[3], form->pastMatchesAction());
    EXPECT_EQ(items[3]->text(), Screen(u8"過去の試合(&H)..."));
    EXPECT_EQ(items[4], form->exportMatchAction());
    EXPECT_TRUE(items[5]->isSeparator());
    EXPECT_EQ(items[6], form->exitAction());
    EXPECT_TRUE(form->pastMatchesAction()->isEnabled());
}

// After "次の試合" the window's own save is gone; the list saves the same 28 lines, and the
// journal remembers it, also across a restart.
TEST_F(PastMatches, AFinishedMatchsSheetSavedFromTheListIsTheSheetOfItsEndAndShowsSaved)
{
    PlayTwoGamesToOne();
    form->court()->nextMatchButton()->click();
    ASSERT_EQ(MatchFiles().size(), 1);
    const QString journalName = MatchFiles().front();

    InTheList([this](PastMatchesDialog& d) {
        EXPECT_EQ(d.rowCount(), 1);
        EXPECT_EQ(RowTexts(d, 0), (std::vector<QString>{QStringLiteral("2026/12/14"), QStringLiteral("09:05"),
                                                        TwoGamesToOnePlayers, QStringLiteral("2-1 (21-0, 0-21, 21-0)"),
                                                        Screen(u8"終了"), QString()}));
        EXPECT_EQ(d.selectedRow(), 0);
        EXPECT_TRUE(d.saveButton()->isEnabled());
        EXPECT_TRUE(d.deleteButton()->isEnabled());
        dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("past.txt"), 0});
        d.saveButton()->click();
        EXPECT_EQ(Cell(d, 0, 5), Screen(u8"保存済み"));
    });
    EXPECT_EQ(ReadFile("past.txt"), Fixture("main_window/two_games_to_one.txt"));
    const toolkit::FileDialogOptions& asked = dialogs.AskedSoFar().back().file;
    EXPECT_EQ(asked.fileName, form->settings().proposedScoreFileName({2026, 12, 14, 9, 5, 0}));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("txt"));
    EXPECT_TRUE(asked.confirmOverwrite);
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].pattern, QStringLiteral("*.TXT"));
    EXPECT_TRUE(Journal(journalName).ends_with(" next\n2026-12-14T10:02:40 saved\n")) << Journal(journalName);

    // Started again: the journal still reads (nothing is said), and the list still shows it saved.
    const std::size_t before = dialogs.AskedSoFar().size();
    Start();
    EXPECT_EQ(dialogs.AskedSoFar().size(), before);
    EXPECT_EQ(MatchFiles(), QStringList{journalName});
    InTheList([](PastMatchesDialog& d) { EXPECT_EQ(Cell(d, 0, 5), Screen(u8"保存済み")); });
}

TEST_F(PastMatches, TheMatchBeingPlayedCannotBeDeletedAndItsSaveGoesThroughTheWindow)
{
    StartMatch(0, 0);
    Play("LLR");
    InTheList([](PastMatchesDialog& d) {
        ASSERT_EQ(d.rowCount(), 1);
        EXPECT_EQ(Cell(d, 0, 4), Screen(u8"試合中"));
        EXPECT_EQ(Cell(d, 0, 3), QStringLiteral("0-0"));
        EXPECT_FALSE(d.deleteButton()->isEnabled());
        EXPECT_FALSE(d.saveButton()->isEnabled());
    });
    // Played on to its end, still on the screen.
    Play("UUU");
    FinishTwoGamesToOne();
    InTheList([this](PastMatchesDialog& d) {
        EXPECT_EQ(Cell(d, 0, 4), Screen(u8"終了"));
        EXPECT_FALSE(d.deleteButton()->isEnabled());
        EXPECT_TRUE(d.saveButton()->isEnabled());
        dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("now.txt"), 0});
        d.saveButton()->click();
        EXPECT_EQ(Cell(d, 0, 5), Screen(u8"保存済み"));
    });
    EXPECT_EQ(ReadFile("now.txt"), Fixture("main_window/two_games_to_one.txt"));
    EXPECT_TRUE(form->session().sheetSaved());
    EXPECT_TRUE(Journal(MatchFiles().front()).ends_with(" end\n2026-12-14T10:02:40 saved\n"));
    EXPECT_EQ(MatchFiles().size(), 1);
}

// A match put off at the start (Cancel) is 中断 in the list, and "再開" brings it back on the
// screen as it was, its journal held again and carried on; only while no match is on the screen.
TEST_F(PastMatches, AMatchPutOffAtTheStartIsSuspendedAndResumedFromTheList)
{
    StartMatch(0, 0);
    Play("LLR");
    const std::string view = windowview::ViewOf(*form);
    const std::string journal = Journal(MatchFiles().front());
    dialogs.AnswerBox(toolkit::Button::Cancel);
    Start();
    ASSERT_EQ(form->step(), MatchStep::PlayerEntry);
    EXPECT_EQ(Journal(MatchFiles().front()), journal);

    InTheList([this, &view](PastMatchesDialog& d) {
        ASSERT_EQ(d.rowCount(), 1);
        EXPECT_EQ(Cell(d, 0, 4), Screen(u8"中断"));
        EXPECT_FALSE(d.saveButton()->isEnabled());
        EXPECT_TRUE(d.deleteButton()->isEnabled());
        ASSERT_TRUE(d.resumeButton()->isEnabled());
        d.resumeButton()->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(windowview::ViewOf(*form), view);
    });
    EXPECT_TRUE(JournalHold::heldElsewhere(QDir(MatchesFolder()).filePath(MatchFiles().front())));
    Play("L");
    EXPECT_TRUE(Journal(MatchFiles().front()).starts_with(journal));
    EXPECT_NE(Journal(MatchFiles().front()), journal);
    // On the screen now: listed as playing, nothing to resume.
    InTheList([](PastMatchesDialog& d) {
        EXPECT_EQ(Cell(d, 0, 4), Screen(u8"試合中"));
        EXPECT_FALSE(d.resumeButton()->isEnabled());
    });
}

// A match another copy of the program plays is shown as such and is neither resumed, deleted
// nor written.
TEST_F(PastMatches, AMatchAnotherCopyPlaysIsOnlyShown)
{
    StartMatch(0, 0);
    Play("LLR");
    const QString path = QDir(MatchesFolder()).filePath(MatchFiles().front());
    dialogs.AnswerBox(toolkit::Button::Cancel);
    Start();
    JournalHold other;
    ASSERT_EQ(JournalHold::take(path, other), JournalHold::Result::Taken);
    InTheList([](PastMatchesDialog& d) {
        ASSERT_EQ(d.rowCount(), 1);
        EXPECT_EQ(Cell(d, 0, 4), Screen(u8"他の画面で試合中"));
        EXPECT_FALSE(d.resumeButton()->isEnabled());
        EXPECT_FALSE(d.deleteButton()->isEnabled());
        EXPECT_FALSE(d.saveButton()->isEnabled());
    });
    // Nor offered at the next start.
    const std::size_t asked = dialogs.AskedSoFar().size();
    Start();
    EXPECT_EQ(dialogs.AskedSoFar().size(), asked);
}

TEST_F(PastMatches, ADeleteAsksFirstCancelKeepsTheRecordOkRemovesIt)
{
    PlayAndAbandon();
    clock = clock.addSecs(600);
    PlayAndAbandon();
    const QStringList files = MatchFiles();
    ASSERT_EQ(files, (QStringList{QStringLiteral("20261214_090500.journal"), QStringLiteral("20261214_091500.journal")}));

    InTheList([this](PastMatchesDialog& d) {
        ASSERT_EQ(d.rowCount(), 2);
        EXPECT_EQ(Cell(d, 0, 1), QStringLiteral("09:15"));
        EXPECT_EQ(Cell(d, 1, 1), QStringLiteral("09:05"));
        EXPECT_EQ(Cell(d, 1, 4), Screen(u8"中止"));
        // The game it was abandoned in, as it stood, and the ending.
        EXPECT_EQ(Cell(d, 1, 3), Screen(u8"0-0 (1-0)　中止"));
        Select(d, 1);
        dialogs.AnswerBox(toolkit::Button::Cancel);
        d.deleteButton()->click();
        const toolkit::Message& asked = dialogs.AskedSoFar().back().message;
        EXPECT_EQ(asked.text, Screen(u8"2026/12/14 09:05 の試合（") + TwoGamesToOnePlayers + Screen(u8"）の記録を削除しますか？"));
        EXPECT_EQ(asked.defaultButton, toolkit::Button::Cancel);
        EXPECT_EQ(d.rowCount(), 2);
        EXPECT_EQ(MatchFiles().size(), 2);

        dialogs.AnswerBox(toolkit::Button::Ok);
        d.deleteButton()->click();
        EXPECT_EQ(MatchFiles(), QStringList{QStringLiteral("20261214_091500.journal")});
        ASSERT_EQ(d.rowCount(), 1);
        EXPECT_EQ(Cell(d, 0, 1), QStringLiteral("09:15"));
    });
}

// The score folder refuses the file: the same message as the window's own save, and the match
// is not marked saved.
TEST_F(PastMatches, ASheetThatCannotBeWrittenIsToldAndNotMarkedSaved)
{
    PlayTwoGamesToOne();
    form->court()->nextMatchButton()->click();
    const QString journalName = MatchFiles().front();
    const std::string journalBefore = Journal(journalName);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sheets")));
    const QString sheets = PathInFolder("sheets");
    ASSERT_TRUE(QFile::setPermissions(sheets, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    std::optional<testsupport::PermissionsHoldForRoot> hold;
    hold.emplace();
    ASSERT_TRUE(hold->Hold());

    const QString target = PathInFolder("sheets/past.txt");
    InTheList([this, target](PastMatchesDialog& d) {
        dialogs.AnswerSave(toolkit::FileChoice{target, 0});
        dialogs.AnswerBox(toolkit::Button::Ok);
        d.saveButton()->click();
        EXPECT_EQ(dialogs.AskedSoFar().back().message.text, toolkit::CannotCreateText(target));
        EXPECT_EQ(Cell(d, 0, 5), QString());
    });
    hold.reset();
    QFile::setPermissions(sheets, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(Journal(journalName), journalBefore);
}

// A crash may have cut the last line: the save's line goes after the whole lines, never onto
// the torn one, so that the journal still reads.
TEST_F(PastMatches, TheSaveReplacesATornLastLineOfTheJournal)
{
    PlayTwoGamesToOne();
    form->court()->nextMatchButton()->click();
    const QString journalName = MatchFiles().front();
    const std::string whole = Journal(journalName);
    {
        QFile file(QDir(MatchesFolder()).filePath(journalName));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("2026-12-14T10:02:50 sav");
    }
    InTheList([this](PastMatchesDialog& d) {
        dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("past.txt"), 0});
        d.saveButton()->click();
    });
    EXPECT_EQ(Journal(journalName), whole + "2026-12-14T10:02:40 saved\n");
    InTheList([](PastMatchesDialog& d) { EXPECT_EQ(Cell(d, 0, 5), Screen(u8"保存済み")); });
}

// The sheet is written but its journal refuses the line: the umpire is told, and the list does
// not claim what the journal does not hold.
TEST_F(PastMatches, ASaveTheJournalCannotRecordIsTold)
{
    PlayTwoGamesToOne();
    form->court()->nextMatchButton()->click();
    const QString journalPath = QDir(MatchesFolder()).filePath(MatchFiles().front());
    const std::string before = Journal(MatchFiles().front());
    ASSERT_TRUE(QFile::setPermissions(journalPath, QFileDevice::ReadOwner));
    std::optional<testsupport::PermissionsHoldForRoot> hold;
    hold.emplace();
    ASSERT_TRUE(hold->Hold());
    InTheList([this, journalPath](PastMatchesDialog& d) {
        dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("past.txt"), 0});
        dialogs.AnswerBox(toolkit::Button::Ok);
        d.saveButton()->click();
        EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
                  Screen(u8"スコアシートは保存しましたが、試合の記録 ") + journalPath + Screen(u8" に保存したことを書き込めません。"));
        EXPECT_EQ(Cell(d, 0, 5), QString());
    });
    hold.reset();
    EXPECT_EQ(ReadFile("past.txt"), Fixture("main_window/two_games_to_one.txt"));
    EXPECT_EQ(Journal(MatchFiles().front()), before);
}

// Records that do not read are listed by their file name, newest first by the name's time and
// clash number; a FIFO or a folder of such a name is listed without being waited on.
TEST_F(PastMatches, UnreadableRecordsAreListedByNameAndCanOnlyBeDeleted)
{
    PlayAndAbandon();
    const QDir matches(MatchesFolder());
    {
        QFile junk(matches.filePath(QStringLiteral("20261214_090500_10.journal")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a journal\n");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(matches.filePath(QStringLiteral("20261214_090500_2.journal"))).constData(), 0644), 0);
    ASSERT_TRUE(matches.mkdir(QStringLiteral("20261201_080000.journal")));
    {
        // A whole match and a torn tail that takes it beyond the size cap (sparse: the tail is
        // never written): not read at all.
        const std::string played = Journal(QStringLiteral("20261214_090500.journal"));
        ASSERT_TRUE(played.ends_with(" abandon\n")) << played;
        QFile huge(matches.filePath(QStringLiteral("20261130_080000.journal")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write(played.data(), static_cast<qint64>(played.size()));
        ASSERT_TRUE(huge.resize(static_cast<qint64>(JournalCap) + 1));
    }
    {
        QFile aside(matches.filePath(QStringLiteral("20261215_070000.journal.unreadable")));
        ASSERT_TRUE(aside.open(QIODevice::WriteOnly));
        aside.write("sukoran-journal 1\n2026-12-15T07:00:00 rally L\n");
    }
    const testsupport::HangGuard guard(20);
    InTheList([this](PastMatchesDialog& d) {
        const std::vector<QString> names = {QStringLiteral("20261215_070000.journal.unreadable"),
                                            QStringLiteral("20261214_090500_10.journal"),
                                            QStringLiteral("20261214_090500_2.journal"), TwoGamesToOnePlayers,
                                            QStringLiteral("20261201_080000.journal"),
                                            QStringLiteral("20261130_080000.journal")};
        ASSERT_EQ(d.rowCount(), static_cast<int>(names.size()));
        for (int r = 0; r < d.rowCount(); ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(Cell(d, r, 2), names[static_cast<std::size_t>(r)]);
            Select(d, r);
            const bool unreadable = r != 3;
            EXPECT_EQ(Cell(d, r, 4), unreadable ? Screen(u8"読めません") : Screen(u8"中止"));
            EXPECT_EQ(d.saveButton()->isEnabled(), !unreadable);
            EXPECT_TRUE(d.deleteButton()->isEnabled());
        }
        EXPECT_EQ(Cell(d, 1, 0), QStringLiteral("2026/12/14"));
        EXPECT_EQ(Cell(d, 1, 1), QStringLiteral("09:05"));
        Select(d, 2);
        dialogs.AnswerBox(toolkit::Button::Ok);
        d.deleteButton()->click();
        EXPECT_EQ(d.rowCount(), static_cast<int>(names.size()) - 1);
    });
    EXPECT_FALSE(MatchFiles().contains(QStringLiteral("20261214_090500_2.journal")));
}

TEST_F(PastMatches, ARecordThatCannotBeRemovedIsToldAndStaysListed)
{
    PlayAndAbandon();
    const QString name = MatchFiles().front();
    ASSERT_TRUE(QFile::setPermissions(MatchesFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    std::optional<testsupport::PermissionsHoldForRoot> hold;
    hold.emplace();
    ASSERT_TRUE(hold->Hold());
    InTheList([this, name](PastMatchesDialog& d) {
        dialogs.AnswerBox(toolkit::Button::Ok);
        dialogs.AnswerBox(toolkit::Button::Ok);
        d.deleteButton()->click();
        EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
                  Screen(u8"試合の記録 ") + QDir(MatchesFolder()).filePath(name) + Screen(u8" を削除できません。"));
        EXPECT_EQ(d.rowCount(), 1);
        EXPECT_EQ(d.selectedRow(), 0);
    });
    hold.reset();
    QFile::setPermissions(MatchesFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(MatchFiles(), QStringList{name});
}

}  // namespace
}  // namespace mainwindowtest
