// Roster files that are odd, broken or huge, met where the umpire meets them: at a fresh match
// and at start-up.

#include "main_window_harness.h"
#include "odd_files.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"

#include "tests/support/system_limits.h"

#include <QAction>
#include <QDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_literals;

namespace mainwindowtest {
namespace {

struct RosterCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;  // every entry's name, in file order
    std::vector<std::string> teams;  // the team boxes' list after "すべて"
};

void PrintTo(const RosterCase& c, std::ostream* os) { *os << c.what; }

// 10 MB of players, each in a team of his own: listing the teams must not take the square of
// the roster's length.
RosterCase TenMegabytes()
{
    RosterCase c{"TenMegabytes", Sjis(u8"選手名,チーム名,予備,予備\r\n"), {}, {}};
    char line[64];
    for (int i = 0; c.bytes.size() < 10u * 1024 * 1024; ++i) {
        const int n = std::snprintf(line, sizeof line, "Player %07d,Team %07d,spare,spare\r\n", i, i);
        c.bytes.append(line, static_cast<std::size_t>(n));
        c.names.emplace_back(line, 14);
        c.teams.emplace_back(line + 15, 12);
    }
    return c;
}

std::vector<RosterCase> RosterCases()
{
    return {
        {"ZeroBytes", "", {}, {}},
        {"HeadingOnly", Sjis(u8"選手名,チーム名,予備,予備\r\n"), {}, {}},
        {"HeadingWithoutBreak", "Name,Team", {}, {}},
        {"FirstLineIsAPlayer", "A,T1,,\r\nB,T2,,\r\n", {"B"}, {"T2"}},
        {"CrOnly", "Name,Team\rA,T1,,\rB,T2,,\rC,T1,,\r", {"A", "B", "C"}, {"T1", "T2"}},
        {"LfOnly", "Name,Team\nA,T1,,\nB,T2,,\nC,T1,,\n", {"A", "B", "C"}, {"T1", "T2"}},
        {"MixedBreaks", "Name,Team\r\nA,T1,,\rB,T2,,\nC,T1,,\r\n", {"A", "B", "C"}, {"T1", "T2"}},
        {"NoFinalBreak", "Name,Team\r\nA,T1,,\r\nB,T2,,", {"A", "B"}, {"T1", "T2"}},
        // Empty lines are skipped wherever they are; an empty first line is still the heading.
        {"BlankLines", "Name,Team\r\n\r\nA,T1,,\r\n\r\n\r\nB,T1,,\r\n\r\n\r\n", {"A", "B"}, {"T1"}},
        {"EmptyFirstLine", "\r\nA,T1,,\r\n", {"A"}, {"T1"}},
        // A line of blanks is no empty line: an entry with neither name nor team. Nothing is
        // trimmed, so blanks around commas are a name and a team.
        {"LinesOfBlanks", "Name,Team\r\n \r\n\t\t\r\n"s + Sjis(u8"　") + "\r\n , ,,\r\nA,T1,,\r\n",
         {"", "", "", " ", "A"}, {" ", "T1"}},
        {"NoCommas", "Name\r\nAlpha\r\nBeta\r\n", {"", ""}, {}},
        {"ManyCommas", "Name,Team,a,b,c,d\r\nA,T1,x,y,z,,,,\r\n,,,,,,\r\nB,,T9,\r\nC,T2\r\n",
         {"A", "", "B", "C"}, {"T1"}},
        // No quoting: quotes are characters and every comma separates.
        {"Quotes", "\"Name\",\"Team\"\r\n\"A\",\"T1\",,\r\n\"B,C\",T2,,\r\n'D',\"\",,\r\n",
         {"\"A\"", "\"B", "'D'"}, {"\"T1\"", "C\"", "\"\""}},
        {"InvalidCp932", "Name,Team\r\n\x82,\x80\xa0,,\r\n\xff\xfe,\xfd,,\r\nA\x81,T\x82\r\n",
         {"\x82", "\xff\xfe", "A\x81"}, {"\x80\xa0", "\xfd"}},
        {"NulBytes", "Na\0me,Team\r\nNa\0me,T\0,,\r\n\0,\0\0,,\r\n\0\r\n"s,
         {"Na\0me"s, "\0"s, ""}, {"T\0"s, "\0\0"s}},
    };
}

class RosterAtFreshMatch : public MainWindowTest {
protected:
    void UseRoster(const std::string& bytes)
    {
        WriteFile("roster.csv", bytes);
        WriteFile("sukoran.ini", "[Option]\r\nPlayersList="
                                     + QFile::encodeName(PathInFolder("roster.csv")).toStdString() + "\r\n");
        Start();
    }

    // What a fresh match shows from the roster: every team box lists the teams, every player box
    // every name, and the first four entries are pre-set.
    void ExpectPickersFrom(const RosterCase& c)
    {
        EXPECT_EQ(form->roster().count, static_cast<int>(c.names.size()));
        std::vector<std::string> teams{Sjis(u8"すべて")};
        teams.insert(teams.end(), c.teams.begin(), c.teams.end());
        toolkit::ComboBox* const teamBoxes[] = {form->playerEntry()->teamBox(0), form->playerEntry()->teamBox(1), form->playerEntry()->teamBox(2), form->playerEntry()->teamBox(3)};
        toolkit::ComboBox* const players[] = {form->playerEntry()->playerBox(0), form->playerEntry()->playerBox(1), form->playerEntry()->playerBox(2), form->playerEntry()->playerBox(3)};
        for (std::size_t p = 0; p < 4; ++p) {
            EXPECT_TRUE(teamBoxes[p]->Items() == teams) << "team list " << p;
            EXPECT_EQ(teamBoxes[p]->ItemIndex(), 0) << p;
            EXPECT_TRUE(players[p]->Items() == c.names) << "player list " << p;
            const bool preset = p < c.names.size();
            EXPECT_EQ(players[p]->ItemIndex(), preset ? static_cast<int>(p) : -1) << p;
            EXPECT_EQ(players[p]->Text(), preset ? c.names[p] : std::string()) << p;
        }
        EXPECT_TRUE(form->editRosterAction()->isEnabled());
        EXPECT_TRUE(form->playerEntry()->tossButton()->isEnabled());
    }

    // The roster loaded at start-up and again after an abandoned toss. A hang shows as the
    // test program's timeout in ctest; speed is the benchmark's business.
    void LoadTwiceUnchanged(const RosterCase& c)
    {
        UseRoster(c.bytes);
        ExpectPickersFrom(c);
        EXPECT_TRUE(dialogs.AskedSoFar().empty());
        EXPECT_TRUE(ReadFile("roster.csv") == c.bytes);

        // Abandoning during the toss starts a fresh match, which reads the file again.
        form->playerEntry()->tossButton()->click();
        dialogs.AnswerBox(toolkit::Button::Ok);
        if (c.names.size() < 4)  // an empty player box counts as typed: the umpire declines
            AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& question) { question.noButton()->click(); });
        form->gameSetup()->abandonButton()->click();
        EXPECT_TRUE(form->playerEntry()->isVisible());
        ExpectPickersFrom(c);
        EXPECT_TRUE(ReadFile("roster.csv") == c.bytes);
    }
};

class BadRoster : public RosterAtFreshMatch, public ::testing::WithParamInterface<RosterCase> {};

TEST_P(BadRoster, LoadsByTheLineAndFieldRulesAndNeverChangesTheFile) { LoadTwiceUnchanged(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rosters, BadRoster, ::testing::ValuesIn(RosterCases()),
                         [](const auto& test) { return std::string(test.param.what); });

// Built when it runs, not when the program starts: every test of this program is a process.
TEST_F(RosterAtFreshMatch, TenMegabytesOfPlayersEachInATeamOfHisOwnLoadWithoutHanging)
{
    LoadTwiceUnchanged(TenMegabytes());
}

class UnusableRoster : public MainWindowTest {
protected:
    void PointSettingsAt(const char* name)
    {
        WriteFile("sukoran.ini", "[Option]\r\nPlayersList="
                                     + QFile::encodeName(PathInFolder(name)).toStdString() + "\r\n");
    }
};

// At start-up a folder is no roster file: the sample is written beside the program instead.
TEST_F(UnusableRoster, AFolderNamedInTheSettingsGivesTheSampleRosterAtStartUp)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.csv")));
    PointSettingsAt("folder.csv");
    Start();
    EXPECT_TRUE(dialogs.AskedSoFar().empty());
    EXPECT_EQ(form->rosterPath(), QFile::encodeName(PathInFolder("sample.csv")).toStdString());
    EXPECT_EQ(form->roster().count, 4);
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), Sjis(u8"プレーヤーＡ"));
    EXPECT_TRUE(QFileInfo(PathInFolder("folder.csv")).isDir());
    EXPECT_TRUE(QDir(PathInFolder("folder.csv")).isEmpty());
}

TEST_F(UnusableRoster, ARosterReplacedByAFolderLeavesTheNextFreshMatchWithoutARoster)
{
    ASSERT_EQ(form->roster().count, 4);
    ASSERT_TRUE(QFile::remove(PathInFolder("players.csv")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("players.csv")));
    form->playerEntry()->tossButton()->click();
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->gameSetup()->abandonButton()->click();
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);  // the question to abandon, nothing more
    ExpectNoRoster();
    EXPECT_TRUE(QDir(PathInFolder("players.csv")).isEmpty());

    EnterPlayers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    Toss(0, 0);
    form->gameSetup()->loveAllPlayButton()->click();
    Play("L");
    EXPECT_EQ(State().CurrentRally, 1);
    EXPECT_EQ(State().PlayerNames[0], "A");
}

TEST_F(UnusableRoster, AnUnreadableRosterIsReportedAtEveryFreshMatchAndNeverWrittenOver)
{
    const testsupport::PermissionsHoldForRoot asAnyUser;
    ASSERT_TRUE(asAnyUser.Hold());
    const std::string bytes = ReadFile("players.csv");
    const QString path = PathInFolder("players.csv");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    const toolkit::Message error = dialogs.AskedSoFar().back().message;
    EXPECT_EQ(error.icon, toolkit::Icon::Error);
    EXPECT_EQ(error.text, Screen(u8"ファイル ") + path + Screen(u8" は開けません"));
    // The path is kept: the file is there, only not readable now.
    EXPECT_EQ(form->rosterPath(), QFile::encodeName(path).toStdString());
    EXPECT_FALSE(form->editRosterAction()->isEnabled());
    EXPECT_EQ(form->roster().count, 0);
    for (toolkit::ComboBox* box : {form->playerEntry()->playerBox(0), form->playerEntry()->playerBox(1), form->playerEntry()->playerBox(2), form->playerEntry()->playerBox(3)}) {
        EXPECT_EQ(box->Text(), "");
        EXPECT_EQ(box->ItemIndex(), -1);
    }

    // The names can still be typed and the match set up. Adding them to a roster that was
    // never read would write the typed names alone over all its players: it is not offered.
    EnterPlayers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    form->playerEntry()->tossButton()->click();
    dialogs.AnswerBox(toolkit::Button::Ok);
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& question) {
        EXPECT_FALSE(question.addToCurrentButton()->isEnabled());
        question.noButton()->click();
    });
    dialogs.AnswerBox(toolkit::Button::Ok);
    form->gameSetup()->abandonButton()->click();  // the fresh match reads the file again
    EXPECT_EQ(dialogs.AskedSoFar().back().message.text, error.text);

    // Readable again: the next fresh match takes it as it is, and adding is offered.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EnterPlayers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    form->playerEntry()->tossButton()->click();
    dialogs.AnswerBox(toolkit::Button::Ok);
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& question) {
        EXPECT_FALSE(question.addToCurrentButton()->isEnabled());  // the match was set up from the unread file
        question.noButton()->click();
    });
    form->gameSetup()->abandonButton()->click();
    EXPECT_EQ(form->roster().count, 4);
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), "A");
    EXPECT_TRUE(form->editRosterAction()->isEnabled());
    EXPECT_EQ(ReadFile("players.csv"), bytes);

    form->playerEntry()->playerBox(0)->setFocus();
    form->playerEntry()->playerBox(0)->lineEdit()->selectAll();
    Type(form->playerEntry()->playerBox(0)->lineEdit(), QStringLiteral("Ann"));
    form->playerEntry()->tossButton()->click();
    dialogs.AnswerBox(toolkit::Button::Ok);
    AnswerDialog<SaveNamesDialog>([](SaveNamesDialog& question) {
        EXPECT_TRUE(question.addToCurrentButton()->isEnabled());
        question.addToCurrentButton()->click();
    });
    form->gameSetup()->abandonButton()->click();
    EXPECT_EQ(ReadFile("players.csv"), bytes + "Ann,,,\r\n");
}

class OddRosterFile : public UnusableRoster, public ::testing::WithParamInterface<OddFileCase> {
protected:
    // A fresh match after an abandoned toss, which reads the roster again. The names were
    // picked from it: there are none to add.
    void FreshMatch()
    {
        form->playerEntry()->tossButton()->click();
        dialogs.AnswerBox(toolkit::Button::Ok);  // abandon
        form->gameSetup()->abandonButton()->click();
    }
};

TEST_P(OddRosterFile, IsReportedAtAFreshMatchAndAtStartUpLeavesThePickersEmptyAndIsLeftAlone)
{
    const QString path = PathInFolder("players.csv");
    MakeOdd(GetParam().kind, path, RosterCap);
    const std::string before = What(path);
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error
    {
        const testsupport::HangGuard guard(20);
        FreshMatch();
    }
    ASSERT_EQ(dialogs.AskedSoFar().size(), 2u);  // the question to abandon, the error
    ExpectCannotOpen(dialogs.AskedSoFar()[1], path);
    ExpectEmptyPickers(QFile::encodeName(path).toStdString());

    // Named in the settings at start-up: no sample roster in its place, the same report.
    dialogs.AnswerBox(toolkit::Button::Ok);
    {
        const testsupport::HangGuard guard(20);
        Start();
    }
    ASSERT_EQ(dialogs.AskedSoFar().size(), 3u);
    ExpectCannotOpen(dialogs.AskedSoFar()[2], path);
    ExpectEmptyPickers(QFile::encodeName(path).toStdString());
    EXPECT_FALSE(QFileInfo::exists(PathInFolder("sample.csv")));
    EXPECT_EQ(What(path), before);

    // The names can still be typed and the match played.
    EnterPlayers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    Toss(0, 0);
    form->gameSetup()->loveAllPlayButton()->click();
    Play("L");
    EXPECT_EQ(State().CurrentRally, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddRosterFile, ::testing::ValuesIn(OddFiles),
                         [](const auto& test) { return std::string(test.param.what); });

// The sample roster is made only where nothing is: a FIFO there is not the program's to replace.
TEST_F(UnusableRoster, AFifoWhereTheSampleRosterGoesIsReportedAtTheFirstStartAndKept)
{
    form.reset();
    ASSERT_TRUE(QFile::remove(PathInFolder("sukoran.ini")));
    const QString sample = PathInFolder("sample.csv");
    MakeOdd(Odd::Fifo, sample, RosterCap);
    dialogs.AnswerBox(toolkit::Button::Ok);
    {
        const testsupport::HangGuard guard(20);
        Start();
    }
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    ExpectCannotOpen(dialogs.AskedSoFar()[0], sample);
    EXPECT_EQ(form->rosterPath(), QFile::encodeName(sample).toStdString());
    EXPECT_EQ(form->roster().count, 0);
    EXPECT_FALSE(form->editRosterAction()->isEnabled());
    EXPECT_EQ(What(sample), "a FIFO");
}

TEST_F(UnusableRoster, ARosterOfExactlyTheCapIsRead)
{
    const std::string player = "\r\nA,T1,,\r\n";
    WriteFile("players.csv", "Name" + std::string(RosterCap - 4 - player.size(), ' ') + player);
    ASSERT_EQ(What(PathInFolder("players.csv")), "a file of " + std::to_string(RosterCap) + " bytes");
    Start();
    EXPECT_TRUE(dialogs.AskedSoFar().empty());
    EXPECT_EQ(form->roster().count, 1);
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), "A");
    EXPECT_TRUE(form->editRosterAction()->isEnabled());
}

}  // namespace
}  // namespace mainwindowtest
