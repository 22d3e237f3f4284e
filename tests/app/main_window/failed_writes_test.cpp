// Every file the program writes, made to fail in four ways: the path is taken by a folder, the
// write stops half way, the file system takes no more bytes (as a full disk: a file-size limit
// of the process, so the real write, flush and rename are tried), the folder is read-only (for
// root too). Each time the old file must stay as it was, the umpire sees one message naming the
// path, and the program goes on.

#include "main_window_harness.h"
#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"

#include "app/toolkit/file_io.h"
#include "tests/support/system_limits.h"

#include <QAction>
#include <QDir>
#include <QIODevice>


#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace mainwindowtest {
namespace {

enum class Fault { PathIsAFolder, FailsHalfWay, FileSizeLimit, ReadOnlyFolder };

void PrintTo(Fault fault, std::ostream* os)
{
    *os << (fault == Fault::PathIsAFolder   ? "PathIsAFolder"
            : fault == Fault::FailsHalfWay  ? "FailsHalfWay"
            : fault == Fault::FileSizeLimit ? "FileSizeLimit"
                                            : "ReadOnlyFolder");
}

const std::string Players = "Name,Team,,\r\nA,T1,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,";  // no final break

class FailedWrite : public MainWindowTest, public ::testing::WithParamInterface<Fault> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("files")));
    }

    void TearDown() override
    {
        Repair();
        MainWindowTest::TearDown();
    }

    // Makes the next write of `name` fail the way under test. Its folder's entries are noted, so
    // that a temporary file left behind would show.
    void Break(const char* name)
    {
        broken = PathInFolder(name);
        const QString dir = QFileInfo(broken).absolutePath();
        switch (GetParam()) {
        case Fault::PathIsAFolder:
            QFile::remove(broken);
            EXPECT_TRUE(QDir().mkdir(broken));
            break;
        case Fault::FailsHalfWay:
            previousStep = toolkit::ReplaceWriteStep([this](QIODevice& file, std::string_view bytes) {
                ++halfWrites;
                file.write(bytes.data(), static_cast<qint64>(bytes.size() / 2));
                return false;
            });
            stepReplaced = true;
            break;
        case Fault::FileSizeLimit:
            // No room for a single byte: even the smallest file fails, as on a full disk.
            sizeLimit.emplace(0);
            EXPECT_TRUE(sizeLimit->IsSet());
            break;
        case Fault::ReadOnlyFolder:
            Lock(dir);
            break;
        }
        entriesAtBreak = Entries(dir);
    }

    // Root, which the tests may well run as, is held to the folder's permissions meanwhile.
    void Lock(const QString& dir)
    {
        EXPECT_TRUE(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        locked.push_back(dir);
        if (!permissionsHold)
            permissionsHold.emplace();
        EXPECT_TRUE(permissionsHold->Hold());
    }

    // Takes the cause of the failure away.
    void Repair()
    {
        if (stepReplaced)
            toolkit::ReplaceWriteStep(std::move(previousStep));
        stepReplaced = false;
        sizeLimit.reset();
        permissionsHold.reset();
        for (const QString& dir : locked)
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        locked.clear();
        if (GetParam() == Fault::PathIsAFolder && !broken.isEmpty())
            QDir(broken).removeRecursively();
    }

    static QStringList Entries(const QString& dir)
    {
        return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // The broken file is as it was before the write ("(missing)" when there was none), and
    // nothing new lies beside it.
    void ExpectUnchanged(const char* name, const std::string& before) const
    {
        if (GetParam() == Fault::PathIsAFolder) {
            EXPECT_TRUE(QFileInfo(PathInFolder(name)).isDir());
            EXPECT_TRUE(QDir(PathInFolder(name)).isEmpty());
        } else {
            EXPECT_TRUE(ReadFile(name) == before) << ReadFile(name).substr(0, 80);
        }
        if (GetParam() == Fault::FailsHalfWay) {
            EXPECT_EQ(halfWrites, 1);  // it was this write that failed, and it was tried once
        }
        EXPECT_EQ(Entries(QFileInfo(PathInFolder(name)).absolutePath()), entriesAtBreak);
    }

    // Of everything asked since `from`, exactly one box is an error, and it names `path`.
    // Called right after the write: the file-size limit goes first, so that nothing the test
    // writes from here on meets it.
    void ExpectOneCannotCreate(std::size_t from, const QString& path)
    {
        sizeLimit.reset();
        std::vector<toolkit::Message> errors;
        const auto& asked = dialogs.AskedSoFar();
        for (std::size_t i = from; i < asked.size(); ++i) {
            if (asked[i].kind == toolkit::testing::Asked::Kind::Message
                && asked[i].message.icon == toolkit::Icon::Error)
                errors.push_back(asked[i].message);
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text, Screen(u8"ファイル ") + path + Screen(u8" を作成できません"));
        EXPECT_EQ(errors[0].buttons, std::vector<toolkit::Button>{toolkit::Button::Ok});
    }

    void UseRoster(const char* name, const std::string& bytes)
    {
        WriteFile(name, bytes);
        WriteFile("sukoran.ini",
                  "[Option]\r\nPlayersList=" + QFile::encodeName(PathInFolder(name)).toStdString() + "\r\n");
        Start();
    }

    void TypeName(toolkit::ComboBox* box, const QString& name)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        Type(box->lineEdit(), name);
    }

    void ExpectRosterOfFourPlayers()
    {
        EXPECT_EQ(form->roster().count, 4);
        EXPECT_EQ(form->playerEntry()->playerBox(0)->Items(), (std::vector<std::string>{"A", "B", "C", "D"}));
        EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), "A");
        EXPECT_TRUE(form->editRosterAction()->isEnabled());
    }

    QString broken;
    QStringList entriesAtBreak;
    std::vector<QString> locked;
    toolkit::WriteStep previousStep;
    bool stepReplaced = false;
    std::optional<testsupport::FileSizeLimit> sizeLimit;
    std::optional<testsupport::PermissionsHoldForRoot> permissionsHold;
    int halfWrites = 0;
};

TEST_P(FailedWrite, TypedNamesAddedAtTheMatchsEndLeaveTheRosterAndTheMatchEnds)
{
    UseRoster("files/players.csv", Players);
    TypeName(form->playerEntry()->playerBox(0), QStringLiteral("Ann"));
    Toss(0, 0);
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(20, 'R'));
    // Broken after the question was set up: the file was there when it was asked.
    AnswerDialog<SaveNamesDialog>([this](SaveNamesDialog& question) {
        EXPECT_TRUE(question.addToCurrentButton()->isEnabled());
        Break("files/players.csv");
        question.addToCurrentButton()->click();
    });
    if (GetParam() == Fault::PathIsAFolder)
        dialogs.AnswerBox(toolkit::Button::Ok);  // the roster cannot be read: write it all the same
    dialogs.AnswerBox(toolkit::Button::Ok);
    const std::size_t from = dialogs.AskedSoFar().size();
    Play("R");

    ExpectOneCannotCreate(from, PathInFolder("files/players.csv"));
    ExpectUnchanged("files/players.csv", Players);
    EXPECT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));
    EXPECT_TRUE(form->court()->nextMatchButton()->isVisible());
    EXPECT_TRUE(form->saveScoreSheetAction()->isEnabled());

    form->court()->nextMatchButton()->click();
    if (GetParam() == Fault::PathIsAFolder)
        ExpectNoRoster();
    else
        ExpectRosterOfFourPlayers();  // without Ann
}

TEST_P(FailedWrite, ANewRosterOnAbandoningLeavesTheChosenFileAndTheCurrentRoster)
{
    const std::string club = Sjis(u8"氏名,チーム,予備,予備\r\n古い,,,\r\n");
    WriteFile("files/club.csv", club);
    const std::string current = form->rosterPath();
    TypeName(form->playerEntry()->playerBox(3), QStringLiteral("Dee"));
    form->playerEntry()->tossButton()->click();
    dialogs.AnswerBox(toolkit::Button::Ok);  // abandon
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& question) { question.newRosterButton()->click(); });
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("files/club.csv"), 0});
    dialogs.AnswerBox(toolkit::Button::Ok);
    if (GetParam() == Fault::FileSizeLimit)
        dialogs.AnswerBox(toolkit::Button::Ok);  // nor can the match's journal take the abandon
    Break("files/club.csv");
    const std::size_t from = dialogs.AskedSoFar().size();
    form->gameSetup()->abandonButton()->click();

    ExpectOneCannotCreate(from, PathInFolder("files/club.csv"));
    ExpectUnchanged("files/club.csv", club);
    EXPECT_EQ(form->rosterPath(), current);
    // The fresh match followed, with the roster that was current.
    EXPECT_TRUE(form->playerEntry()->isVisible());
    EXPECT_FALSE(form->gameSetup()->isVisible());
    ExpectRosterOfFourPlayers();
    EXPECT_EQ(form->playerEntry()->playerBox(3)->Text(), "D");
}

TEST_P(FailedWrite, TheRosterEditorsOkLeavesTheFileAndTheSetUpAndWorksOnceTheCauseIsGone)
{
    UseRoster("files/players.csv", Players);
    form->playerEntry()->tossButton()->click();
    AnswerDialog<RosterEditorDialog>([this](RosterEditorDialog& editor) {
        Break("files/players.csv");
        editor.deleteRowButton()->click();  // player A
        editor.okButton()->click();
    });
    if (GetParam() == Fault::PathIsAFolder)
        dialogs.AnswerBox(toolkit::Button::Ok);  // the file is not as loaded: overwrite it all the same
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->editRosterAction()->trigger();

    ExpectOneCannotCreate(0, PathInFolder("files/players.csv"));
    ExpectUnchanged("files/players.csv", Players);
    EXPECT_TRUE(form->gameSetup()->isVisible());  // no fresh match: the toss stays
    ExpectRosterOfFourPlayers();

    Repair();
    AnswerDialog<RosterEditorDialog>([](RosterEditorDialog& editor) {
        editor.deleteRowButton()->click();
        editor.okButton()->click();
    });
    if (GetParam() == Fault::PathIsAFolder)
        dialogs.AnswerBox(toolkit::Button::Ok);  // the folder is gone, and so is the file loaded
    form->editRosterAction()->trigger();
    EXPECT_EQ(ReadFile("files/players.csv"), "Name,Team,,\r\nB,T1,,\r\nC,T2,,\r\nD,T2,,\r\n");
    EXPECT_FALSE(form->gameSetup()->isVisible());
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), "B");
}

TEST_P(FailedWrite, TheSettingsAtAConfirmedCloseAreLeftAsTheyWereAndTheProgramStillCloses)
{
    programName = QStringLiteral("files/sukoran");
    const std::string settings = "; the umpire's own\r\n[Option]\r\nPlayersList="
        + QFile::encodeName(PathInFolder("players.csv")).toStdString() + "\r\n[Interval]\r\nElevenPoint=45\r\n";
    WriteFile("files/sukoran.ini", settings);
    Start();
    ASSERT_EQ(State().IntervalMidGame, 45);
    State().IntervalMidGame = 30;
    Break("files/sukoran.ini");
    dialogs.AnswerBox(toolkit::Button::Ok);  // the question
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error
    EXPECT_TRUE(form->close());

    EXPECT_FALSE(form->isVisible());
    ExpectOneCannotCreate(0, PathInFolder("files/sukoran.ini"));
    ExpectUnchanged("files/sukoran.ini", settings);
}

TEST_P(FailedWrite, AScoreSheetSaveLeavesTheOldFileAndTheFolderAndWorksOnceTheCauseIsGone)
{
    const std::string older = "an older sheet\r\n";
    WriteFile("files/sheet.txt", older);
    StartMatch();
    Play(std::string(21, 'L'));
    form->gameSetup()->loveAllPlayButton()->click();
    Play(std::string(21, 'R'));  // pair 1 again, from the other end
    ASSERT_EQ(form->court()->callLabel()->text(), Screen(u8"試合終了"));
    const std::string scoreFolder = form->scoreFolder();
    Break("files/sheet.txt");
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("files/sheet.txt"), 0});
    dialogs.AnswerBox(toolkit::Button::Ok);
    const std::size_t from = dialogs.AskedSoFar().size();
    form->saveScoreSheetAction()->trigger();

    ExpectOneCannotCreate(from, PathInFolder("files/sheet.txt"));
    ExpectUnchanged("files/sheet.txt", older);
    EXPECT_EQ(form->scoreFolder(), scoreFolder);
    EXPECT_TRUE(form->saveScoreSheetAction()->isEnabled());

    Repair();
    dialogs.AnswerSave(toolkit::FileChoice{PathInFolder("files/sheet.txt"), 0});
    form->saveScoreSheetAction()->trigger();
    EXPECT_EQ(ReadFile("files/sheet.txt").substr(0, 5), Sjis(u8"期日") + "\t");
    EXPECT_EQ(form->scoreFolder(), QFile::encodeName(PathInFolder("files/")).toStdString());
}

TEST_P(FailedWrite, TheSampleRosterAtTheFirstStartIsReportedAndStartUpGoesOnWithoutARoster)
{
    programName = QStringLiteral("files/sukoran");
    if (GetParam() == Fault::ReadOnlyFolder) {
        // Nor can the configuration folder be made, which would otherwise take the files.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("config")));
        Lock(PathInFolder("config"));
    }
    Break("files/sample.csv");
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();

    ExpectOneCannotCreate(0, PathInFolder("files/sample.csv"));
    ExpectUnchanged("files/sample.csv", "(missing)");
    ExpectNoRoster();

    EnterPlayers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    const bool noJournal = GetParam() == Fault::ReadOnlyFolder;
    if (noJournal)
        dialogs.AnswerBox(toolkit::Button::Ok);  // nor can the folder of match journals be made
    Toss(0, 0);
    if (noJournal) {
        EXPECT_EQ(dialogs.AskedSoFar().back().message.text,
                  Screen(u8"試合の記録を ") + PathInFolder("files/matches")
                      + Screen(u8" に書き込めません。試合はこのまま続けられます。次の操作のときに、もう一度書き込みます。"));
    }
    // Told once; the match goes on.
    form->gameSetup()->loveAllPlayButton()->click();
    Play("L");
    EXPECT_EQ(State().CurrentRally, 1);
    EXPECT_EQ(State().PlayerNames[3], "D");
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedWrite,
                         ::testing::Values(Fault::PathIsAFolder, Fault::FailsHalfWay, Fault::FileSizeLimit,
                                           Fault::ReadOnlyFolder),
                         [](const auto& test) {
                             std::ostringstream name;
                             PrintTo(test.param, &name);
                             return name.str();
                         });

}  // namespace
}  // namespace mainwindowtest
