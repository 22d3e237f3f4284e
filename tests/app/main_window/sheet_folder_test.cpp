// Where the score sheet's save dialogs open: a folder the umpire chose, else "スコラン" in his
// documents folder, made on the real file system only when a dialog is about to open. The
// program's own folder under a hidden path, where scripts/start.sh installs it, is no choice.

#include "main_window_harness.h"

#include <QDir>
#include <QFileInfo>

namespace mainwindowtest {
namespace {

class SheetFolder : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        documentsFolder = PathInFolder("home/Documents");
        Start();
    }

    QString Offered() const { return PathInFolder("home/Documents") + QStringLiteral("/スコラン"); }

    void FinishAMatch()
    {
        StartMatch();
        Play(std::string(21, 'L'));
        form->gameSetup()->loveAllPlayButton()->click();
        Play(std::string(21, 'R'));
        ASSERT_EQ(form->step(), MatchStep::MatchOver);
    }

    // The folder each of the three save dialogs opened in, as asked; each is cancelled.
    std::vector<QString> FoldersAsked()
    {
        std::vector<QString> asked;
        for (QAction* item : {form->saveScoreSheetAction(), form->saveSheetPdfAction(), form->exportMatchAction()}) {
            dialogs.AnswerSave(std::nullopt);
            item->trigger();
            asked.push_back(dialogs.AskedSoFar().back().file.folder);
        }
        return asked;
    }
};

TEST_F(SheetFolder, WithoutAFolderInTheSettingsTheDocumentsFolderIsOfferedAndMadeOnlyThen)
{
    FinishAMatch();
    EXPECT_FALSE(QFileInfo::exists(PathInFolder("home")));
    const std::vector<QString> asked = FoldersAsked();
    for (const QString& folderAsked : asked)
        EXPECT_EQ(folderAsked, Offered() + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(Offered()).isDir());

    // A sheet saved there leaves the settings as they were: the same folder is offered next time.
    const std::string settings = ReadFile("sukoran.ini");
    dialogs.AnswerSave(toolkit::FileChoice{Offered() + QStringLiteral("/match.txt"), 0});
    form->saveScoreSheetAction()->trigger();
    EXPECT_TRUE(QFileInfo(Offered() + QStringLiteral("/match.txt")).isFile());
    EXPECT_EQ(ReadFile("sukoran.ini"), settings);
}

TEST_F(SheetFolder, AFolderTheUmpireChoseIsOfferedAndNothingIsMade)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sheets")));
    WriteFile("sukoran.ini", "[Option]\r\nPlayersList=" + QFile::encodeName(PathInFolder("players.csv")).toStdString()
                                 + "\r\nScoreSaveDirectory=" + QFile::encodeName(PathInFolder("sheets/")).toStdString()
                                 + "\r\n");
    Start();
    FinishAMatch();
    for (const QString& folderAsked : FoldersAsked())
        EXPECT_EQ(QDir(folderAsked), QDir(PathInFolder("sheets")));
    EXPECT_FALSE(QFileInfo::exists(PathInFolder("home")));
}

TEST_F(SheetFolder, ASheetSavedElsewhereMakesThatFolderTheOneOffered)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("club")));
    FinishAMatch();
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("club/first.txt"), 0});
    form->saveScoreSheetAction()->trigger();
    for (const QString& folderAsked : FoldersAsked())
        EXPECT_EQ(QDir(folderAsked), QDir(PathInFolder("club")));

    form->court()->nextMatchButton()->click();
    Start();
    FinishAMatch();
    for (const QString& folderAsked : FoldersAsked())
        EXPECT_EQ(QDir(folderAsked), QDir(PathInFolder("club")));
}

// scripts/start.sh installs the program in ~/.local/share/sukoran/bin; a settings file that
// names that folder for the sheets hides them from the umpire.
TEST_F(SheetFolder, TheProgramsOwnFolderUnderAHiddenPathCountsAsNoChoice)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral(".local/bin")));
    programName = QStringLiteral(".local/bin/sukoran");
    WriteFile(".local/bin/sukoran.ini",
              "[Option]\r\nPlayersList=" + QFile::encodeName(PathInFolder("players.csv")).toStdString()
                  + "\r\nScoreSaveDirectory=" + QFile::encodeName(PathInFolder(".local/bin/")).toStdString() + "\r\n");
    Start();
    ASSERT_EQ(QDir(QString::fromStdString(form->scoreFolder())), QDir(PathInFolder(".local/bin")));
    FinishAMatch();
    for (const QString& folderAsked : FoldersAsked())
        EXPECT_EQ(folderAsked, Offered() + QLatin1Char('/'));
}

TEST_F(SheetFolder, ADocumentsFolderThatCannotBeMadeQuietlyLeavesTheOldFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("home")));
    WriteFile("home/Documents", "a file where the folder would be");
    FinishAMatch();
    for (const QString& folderAsked : FoldersAsked())
        EXPECT_EQ(QDir(folderAsked), QDir(folder.path()));  // the program's own, as before
    EXPECT_TRUE(QFileInfo(PathInFolder("home/Documents")).isFile());
}

}  // namespace
}  // namespace mainwindowtest
