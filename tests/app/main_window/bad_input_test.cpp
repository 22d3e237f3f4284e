// Roster and settings files that are odd, broken or huge, met where the umpire meets them: the
// roster at a fresh match, the settings at start-up and at a confirmed close.

#include "main_window_harness.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"

#include "tests/support/system_limits.h"

#include <QAction>
#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The largest files read, as the program promises them.
constexpr std::size_t SettingsCap = std::size_t{1} << 20;
constexpr std::size_t RosterCap = std::size_t{64} << 20;

// What no program writes as a roster or settings file: opened plainly, a FIFO waits for a
// writer for ever, /dev/zero never ends, and a huge file fills the memory.
enum class Odd { Fifo, LinkToDevZero, OneByteOverTheCap };

struct OddFileCase {
    const char* what;
    Odd kind;
};

void PrintTo(const OddFileCase& c, std::ostream* os) { *os << c.what; }

const OddFileCase OddFiles[] = {
    {"Fifo", Odd::Fifo},
    {"LinkToDevZero", Odd::LinkToDevZero},
    {"OneByteOverTheCap", Odd::OneByteOverTheCap},
};

// Puts the odd thing at `path`; over the cap, a sparse file that costs nothing to make.
void MakeOdd(Odd kind, const QString& path, std::size_t cap)
{
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Odd::Fifo:
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        break;
    case Odd::LinkToDevZero:
        ASSERT_EQ(::symlink("/dev/zero", name.constData()), 0);
        break;
    case Odd::OneByteOverTheCap: {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(cap) + 1), 0);
        ::close(fd);
        break;
    }
    }
}

// What is at `path`, enough to see that it was left alone.
std::string What(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "nothing";
    if (S_ISFIFO(info.st_mode))
        return "a FIFO";
    if (S_ISLNK(info.st_mode))
        return "a link to " + QFile::symLinkTarget(path).toStdString();
    return "a file of " + std::to_string(info.st_size) + " bytes";
}

void ExpectCannotOpen(const toolkit::testing::Asked& asked, const QString& path)
{
    EXPECT_EQ(asked.kind, toolkit::testing::Asked::Kind::Message);
    EXPECT_EQ(asked.message.icon, toolkit::Icon::Error);
    EXPECT_EQ(asked.message.text, Screen(u8"ファイル ") + path + Screen(u8" は開けません"));
}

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

// Settings files ------------------------------------------------------------------------------

// Lines as the reading rules see them: CR LF, CR and LF each end one.
std::vector<std::string> IniLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(bytes.substr(start, i - start));
        i += bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2U : 1U;
        start = i;
    }
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

// A "key=value" line of one of the five values the program owns.
bool IsOwnedKeyLine(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    const std::string_view key = Trimmed(line.substr(0, equals));
    for (const char* owned : {"PlayersList", "ScoreSaveDirectory", "ElevenPoint", "InterGame", "BeforeFinal"}) {
        if (SameIgnoringCase(key, owned))
            return true;
    }
    return false;
}

// The kinds of line break in `bytes`: "CRLF", "CR", "LF".
std::set<std::string> BreakKinds(std::string_view bytes)
{
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            kinds.insert("CRLF");
            ++i;
        } else if (bytes[i] == '\r') {
            kinds.insert("CR");
        } else if (bytes[i] == '\n') {
            kinds.insert("LF");
        }
    }
    return kinds;
}

// Every original line is still there, in order; a line differs only where one of the five
// values was written in place (the text up to '=' kept), and the only lines added are those
// values and their two sections.
void ExpectOnlyTheFiveValuesChanged(const std::string& original, const std::string& saved)
{
    const std::vector<std::string> before = IniLines(original);
    const std::vector<std::string> after = IniLines(saved);
    std::size_t next = 0;
    int written = 0;
    for (std::size_t j = 0; j < after.size(); ++j) {
        const std::string& line = after[j];
        if (next < before.size() && line == before[next]) {
            ++next;
            continue;
        }
        ++written;
        if (next < before.size() && IsOwnedKeyLine(before[next])) {
            const std::size_t equals = before[next].find('=');
            if (line.compare(0, equals + 1, before[next], 0, equals + 1) == 0) {
                ++next;  // the value replaced in place
                continue;
            }
        }
        const bool added = IsOwnedKeyLine(line) || line == "[Option]" || line == "[Interval]";
        ASSERT_TRUE(added) << "line " << j << " is neither kept nor one of the values: "
                           << line.substr(0, 80);
    }
    EXPECT_EQ(next, before.size()) << "lost from original line " << next << ": "
                                   << (next < before.size() ? before[next].substr(0, 80) : "");
    EXPECT_LE(written, 7);  // five values and at most two section lines
    const std::set<std::string> kinds = BreakKinds(original);
    if (!kinds.empty()) {
        for (const std::string& kind : BreakKinds(saved))
            EXPECT_TRUE(kinds.count(kind) == 1) << "a new kind of line break: " << kind;
    }
}

struct SettingsCase {
    const char* what;
    std::string bytes;
    std::int32_t elevenPoint;
    std::int32_t interGame;
    std::int32_t beforeFinal;
    std::string scoreSaveDirectory;  // empty: the program's folder
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.what; }

std::string EveryByte()
{
    std::string bytes;
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>(b);
        bytes += std::string(16, '\0');
    }
    return bytes;
}

std::string ManyLines(std::size_t size)
{
    std::string bytes;
    char line[64];
    for (int i = 0; bytes.size() < size; ++i)
        bytes.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "; note %d\r\n", i)));
    return bytes;
}

std::vector<SettingsCase> SettingsCases()
{
    return {
        {"Empty", "", 60, 120, 120, ""},
        {"EveryByteValue", EveryByte(), 60, 120, 120, ""},
        {"NoSections", "ElevenPoint=5\r\nInterGame=6\r\nBeforeFinal=7\r\nnot a key\r\n", 60, 120, 120, ""},
        {"KeysOutsideSections", "BeforeFinal=5\r\n[Interval]\r\nInterGame=7\r\n", 60, 7, 120, ""},
        // The first section and the first key of a name win; writing goes to them too.
        {"DuplicateSectionsAndKeys",
         "[Interval]\r\nElevenPoint=10\r\nelevenpoint=20\r\n[Option]\r\n[INTERVAL]\r\nInterGame=30\r\n"
         "ELEVENPOINT=40\r\n[interval]\r\nInterGame=50\r\nBeforeFinal=70\r\n",
         10, 30, 70, ""},
        {"CrOnlyBreaks", "[Interval]\rElevenPoint=15\r[Other]\rKey=1\r", 15, 120, 120, ""},
        {"NoFinalBreak", "[Interval]\r\nBeforeFinal=0x1f", 60, 120, 31, ""},
    };
}

struct ValueCase {
    const char* what;
    const char* value;
    std::optional<std::int32_t> read;  // nothing: the default
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.what << " \"" << c.value << '"'; }

const ValueCase ValueCases[] = {
    {"Empty", "", std::nullopt},
    {"HexPrefixOnly", "0x", std::nullopt},
    {"HexWithoutDigits", "0xZZ", std::nullopt},
    {"PastThirtyTwoBits", "99999999999", std::nullopt},
    {"JustPastTheLargest", "2147483648", std::nullopt},
    {"TheLargest", "2147483647", 2147483647},
    {"TheSmallest", "-2147483648", -2147483647 - 1},
    {"Negative", "-5", -5},
    {"BlanksAround", " 42 ", 42},
    {"Hexadecimal", "0X1f", 31},
    {"Letters", "abc", std::nullopt},
    {"NumberThenLetters", "12abc", std::nullopt},
    {"BlankInside", "4 2", std::nullopt},
    {"Fraction", "1.5", std::nullopt},
};

class BadSettings : public MainWindowTest {
protected:
    // Starts from `bytes`, closes with OK and starts again from what was written.
    void StartCloseAndRestart(const std::string& bytes)
    {
        WriteFile("sukoran.ini", bytes);
        Start();
        EXPECT_TRUE(form->playerEntry()->playerBox(0)->isEnabled());
        atClose = {State(), form->rosterPath(), form->scoreFolder(), form->paths().exeDir};
        dialogs.AnswerBox(toolkit::Button::Ok);
        ASSERT_TRUE(form->close());
        ASSERT_EQ(dialogs.AskedSoFar().size(), 1u) << toolkit::testing::Describe(dialogs.AskedSoFar().back());
        saved = ReadFile("sukoran.ini");
        ExpectOnlyTheFiveValuesChanged(bytes, saved);
        Start();
    }

    void ExpectValues(std::int32_t elevenPoint, std::int32_t interGame, std::int32_t beforeFinal,
                      const std::string& scoreSaveDirectory)
    {
        EXPECT_EQ(atClose.state.IntervalElevenPoint, elevenPoint);
        EXPECT_EQ(atClose.state.IntervalInterGame, interGame);
        EXPECT_EQ(atClose.state.IntervalBeforeFinal, beforeFinal);
        EXPECT_TRUE(atClose.ScoreSaveDirectory
                    == (scoreSaveDirectory.empty() ? form->paths().exeDir : scoreSaveDirectory));
        // What was written reads back as what the program held.
        EXPECT_EQ(State().IntervalElevenPoint, elevenPoint);
        EXPECT_EQ(State().IntervalInterGame, interGame);
        EXPECT_EQ(State().IntervalBeforeFinal, beforeFinal);
        EXPECT_TRUE(form->scoreFolder() == atClose.ScoreSaveDirectory);
        EXPECT_EQ(form->rosterPath(), atClose.PlayersListPath);
    }

    // None of these files names an existing roster: the sample becomes current and is stored.
    void Check(const SettingsCase& c)
    {
        StartCloseAndRestart(c.bytes);
        ExpectValues(c.elevenPoint, c.interGame, c.beforeFinal, c.scoreSaveDirectory);
        EXPECT_EQ(atClose.PlayersListPath, QFile::encodeName(PathInFolder("sample.csv")).toStdString());
    }

    // What the program held when it was closed.
    struct Held {
        engine::MatchState state;
        std::string PlayersListPath;
        std::string ScoreSaveDirectory;
        std::string ExeDir;
    };
    Held atClose;
    std::string saved;
};

class BadSettingsFile : public BadSettings, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(BadSettingsFile, StartsWithTheValuesReadAndWritesBackKeepingEveryOtherLine) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Settings, BadSettingsFile, ::testing::ValuesIn(SettingsCases()),
                         [](const auto& test) { return std::string(test.param.what); });

// The large files are built when their test runs, not when the program starts: every test of
// this program is a process of its own. Written back, they must stay within the cap.
TEST_F(BadSettings, NearlyAMegabyteIsReadAndWrittenBackWhole)
{
    Check({"", ManyLines(SettingsCap - 4096) + "[Interval]\r\nElevenPoint=33\r\n", 33, 120, 120, ""});
}

TEST_F(BadSettings, VeryLongLinesAreReadAndWrittenBackWhole)
{
    const std::string scores = "/long" + std::string(100000, 'd') + "/";
    Check({"", "; " + std::string(300000, '#') + "\r\n[Option]\r\nPlayersList=" + std::string(200000, 'p')
                   + "\r\nScoreSaveDirectory=" + scores + "\r\n[Interval]\r\nInterGame="
                   + std::string(150000, ' ') + "45" + std::string(150000, '\t') + "\r\n",
           60, 45, 120, scores});
}

TEST_F(BadSettings, AFileOfExactlyTheCapIsRead)
{
    std::string bytes = "[Interval]\r\nElevenPoint=33\r\n; ";
    bytes += std::string(SettingsCap - bytes.size() - 2, '#') + "\r\n";
    WriteFile("sukoran.ini", bytes);
    ASSERT_EQ(What(PathInFolder("sukoran.ini")), "a file of " + std::to_string(SettingsCap) + " bytes");
    Start();
    EXPECT_TRUE(dialogs.AskedSoFar().empty());
    EXPECT_EQ(State().IntervalElevenPoint, 33);
}

class OddSettingsFile : public BadSettings, public ::testing::WithParamInterface<OddFileCase> {};

TEST_P(OddSettingsFile, IsReportedAtStartUpAndAtCloseGivesTheDefaultsAndIsLeftAlone)
{
    const QString path = PathInFolder("sukoran.ini");
    MakeOdd(GetParam().kind, path, SettingsCap);
    const std::string before = What(path);
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error, while the window is made
    {
        const testsupport::HangGuard guard(20);
        Start();
    }
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    ExpectCannotOpen(dialogs.AskedSoFar()[0], path);
    EXPECT_EQ(State().IntervalElevenPoint, 60);
    EXPECT_EQ(State().IntervalInterGame, 120);
    EXPECT_EQ(State().IntervalBeforeFinal, 120);
    EXPECT_EQ(form->rosterPath(), QFile::encodeName(PathInFolder("sample.csv")).toStdString());
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), Sjis(u8"プレーヤーＡ"));

    State().IntervalElevenPoint = 30;
    dialogs.AnswerBox(toolkit::Button::Ok);  // the question
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error
    {
        const testsupport::HangGuard guard(20);
        EXPECT_TRUE(form->close());
    }
    ASSERT_EQ(dialogs.AskedSoFar().size(), 3u);
    ExpectCannotOpen(dialogs.AskedSoFar()[2], path);
    EXPECT_EQ(What(path), before);
}

// At close alone: a settings file that was read at start-up and was replaced since.
TEST_P(OddSettingsFile, ThatAppearedSinceStartUpIsReportedAtCloseAndLeftAlone)
{
    const QString path = PathInFolder("sukoran.ini");
    MakeOdd(GetParam().kind, path, SettingsCap);
    const std::string before = What(path);
    dialogs.AnswerBox(toolkit::Button::Ok);  // the question
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error
    {
        const testsupport::HangGuard guard(20);
        EXPECT_TRUE(form->close());
    }
    ASSERT_EQ(dialogs.AskedSoFar().size(), 2u);
    ExpectCannotOpen(dialogs.AskedSoFar()[1], path);
    EXPECT_EQ(What(path), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddSettingsFile, ::testing::ValuesIn(OddFiles),
                         [](const auto& test) { return std::string(test.param.what); });

class BadIntegerValue : public BadSettings, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(BadIntegerValue, IsReadAsAWhole32BitNumberOrGivesTheDefault)
{
    const ValueCase& c = GetParam();
    const std::string value = c.value;
    const std::string bytes = "; kept\r\n[Interval]\r\nElevenPoint=" + value + "\r\nInterGame=" + value
        + "\r\nBeforeFinal=" + value + "\r\n[Other]\r\nElevenPoint=1\r\n";
    StartCloseAndRestart(bytes);
    ExpectValues(c.read.value_or(60), c.read.value_or(120), c.read.value_or(120), "");
}

INSTANTIATE_TEST_SUITE_P(Settings, BadIntegerValue, ::testing::ValuesIn(ValueCases),
                         [](const auto& test) { return std::string(test.param.what); });

// No file system holds a path with a NUL byte; read up to the NUL, these would name a real
// roster and a real folder.
TEST_F(BadSettings, PathsWithANulByteCountAsMissing)
{
    const std::string players = QFile::encodeName(PathInFolder("players.csv")).toStdString();
    const std::string scores = QFile::encodeName(PathInFolder("config")).toStdString();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("config")));
    StartCloseAndRestart("[Option]\r\nPlayersList=" + players + "\0.old\r\nScoreSaveDirectory="s + scores
                         + "\0/\r\n"s);
    EXPECT_EQ(atClose.PlayersListPath, QFile::encodeName(PathInFolder("sample.csv")).toStdString());
    EXPECT_EQ(atClose.ScoreSaveDirectory, atClose.ExeDir);
    EXPECT_EQ(saved.find('\0'), std::string::npos);
}

TEST_F(BadSettings, AnUnreadableSettingsFileIsReportedGivesTheDefaultsAndIsNotWrittenOverAtClose)
{
    const testsupport::PermissionsHoldForRoot asAnyUser;
    ASSERT_TRUE(asAnyUser.Hold());
    const std::string bytes = ReadFile("sukoran.ini") + "[Interval]\r\nElevenPoint=45\r\n[Other]\r\nKey=kept\r\n";
    WriteFile("sukoran.ini", bytes);
    const QString path = PathInFolder("sukoran.ini");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error at start-up
    Start();
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    ExpectCannotOpen(dialogs.AskedSoFar()[0], path);
    EXPECT_EQ(State().IntervalElevenPoint, 60);

    dialogs.AnswerBox(toolkit::Button::Ok);  // the question
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error
    EXPECT_TRUE(form->close());
    ASSERT_EQ(dialogs.AskedSoFar().size(), 3u);
    const toolkit::Message& error = dialogs.AskedSoFar().back().message;
    EXPECT_EQ(error.icon, toolkit::Icon::Error);
    EXPECT_EQ(error.text, Screen(u8"ファイル ") + path + Screen(u8" は開けません"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadFile("sukoran.ini"), bytes);
}

}  // namespace
}  // namespace mainwindowtest
