// Settings files that are odd, broken or huge, met where the umpire meets them: at start-up and
// at a confirmed close.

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
        // A CR directly followed by LF is stepped over as one break, or "a\r\nb" would give an
        // empty line between "a" and "b". The length is tested before the next byte is looked at,
        // so a CR at the very end is a break by itself.
        i += bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2U : 1U;
        start = i;
    }
    // Text after the last break is a line too, but a final break adds no empty one: "a" and
    // "a\r\n" both give just "a". A break added after an unfinished last line is therefore not a
    // change.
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
    // Only A to Z are folded, by hand, so the result depends on no locale and bytes above 127
    // compare as they are.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

// A "key=value" line of one of the five values the program owns.
bool IsOwnedKeyLine(std::string_view line)
{
    // The first '=' ends the key, so a value may itself contain '='. The section is not looked at:
    // a key of one of these names counts as owned wherever it stands.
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
    // Index of the first original line not yet accounted for. It moves on only when a saved line
    // equals that line or replaces its value, so a dropped line leaves it stuck and the checks
    // below fail.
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
            // The text through '=' must match byte for byte: "elevenpoint=20" may become
            // "elevenpoint=60" but not "ElevenPoint=60". Otherwise the original line stays pending
            // and the saved line has to pass as an added one.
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
    // An original without a break, such as the empty file, sets no style to follow, so the breaks
    // in the saved text are then not checked.
    if (!kinds.empty()) {
        for (const std::string& kind : BreakKinds(saved))
            EXPECT_TRUE(kinds.count(kind) == 1) << "a new kind of line break: " << kind;
    }
}

// One settings file and the values the program must hold after reading it. In the parameter list
// `what` becomes part of the test's name, so it has to be unique there and made of letters, digits
// or underscores.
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
    // Each round holds the 256 byte values in rising order and then 16 NULs, 1088 bytes in all. LF
    // (10) and CR (13) are not neighbours, so the text has lone breaks of both kinds and no CR LF.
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
    // Lines are added until the size is reached, so the result may pass `size` by less than one
    // line. Even with a ten-digit number a line is 19 characters, so the buffer does not cut it.
    for (int i = 0; bytes.size() < size; ++i)
        bytes.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "; note %d\r\n", i)));
    return bytes;
}

std::vector<SettingsCase> SettingsCases()
{
    // The defaults are 60, 120 and 120. Keys ahead of any section header are ignored, and sections
    // of one name are read together whatever their letter case: in the duplicate case InterGame is
    // 30 from [INTERVAL], not 50 from the later [interval], while BeforeFinal, found only in that
    // last section, gives 70.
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

// Blanks around a number, a minus sign and a 0x prefix in either case are accepted; text left over
// after the number, or a value outside 32 bits, gives the default and not a partial or clipped
// number. The smallest value is spelt -2147483647 - 1 because 2147483648 alone does not fit a
// 32-bit int.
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

// The round trip these tests share: write a settings file, start, note what the program read,
// close, compare the file with the original and start once more from it. The parameterised
// fixtures add only their parameter.
class BadSettings : public MainWindowTest {
protected:
    // Starts from `bytes`, closes with OK and starts again from what was written.
    void StartCloseAndRestart(const std::string& bytes)
    {
        WriteFile("sukoran.ini", bytes);
        Start();
        EXPECT_TRUE(form->playerEntry()->playerBox(0)->isEnabled());
        // Copied before the close, because after the second Start below the form and State()
        // describe the new run.
        atClose = {State(), form->rosterPath(), form->scoreFolder(), form->paths().exeDir};
        // Queued ahead, since the question is answered inside close(). Only one box may have come
        // up by then, which also shows that neither start-up nor saving reported an error.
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
        // The file's ElevenPoint, InterGame and BeforeFinal are held as IntervalMidGame,
        // IntervalInterGame and IntervalBeforeFinal. atClose is the first run and State() the run
        // started from the saved file; both must meet the expectation.
        EXPECT_EQ(atClose.state.IntervalMidGame, elevenPoint);
        EXPECT_EQ(atClose.state.IntervalInterGame, interGame);
        EXPECT_EQ(atClose.state.IntervalBeforeFinal, beforeFinal);
        // Compared with == inside EXPECT_TRUE, so a failure does not print the paths, which pass
        // 100,000 characters in the long-line test.
        EXPECT_TRUE(atClose.ScoreSaveDirectory
                    == (scoreSaveDirectory.empty() ? form->paths().exeDir : scoreSaveDirectory));
        // What was written reads back as what the program held.
        EXPECT_EQ(State().IntervalMidGame, elevenPoint);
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
    // The 4096 bytes left free take the 28 bytes of the [Interval] lines, the overshoot of
    // ManyLines and whatever values and section line the close adds.
    Check({"", ManyLines(SettingsCap - 4096) + "[Interval]\r\nElevenPoint=33\r\n", 33, 120, 120, ""});
}

TEST_F(BadSettings, VeryLongLinesAreReadAndWrittenBackWhole)
{
    // The long runs add up to 900,000 bytes. The overlong score folder is expected back unchanged,
    // the overlong roster path gives way to the sample, and InterGame is 45 once its blanks and
    // tabs are trimmed.
    const std::string scores = "/long" + std::string(100000, 'd') + "/";
    Check({"", "; " + std::string(300000, '#') + "\r\n[Option]\r\nPlayersList=" + std::string(200000, 'p')
                   + "\r\nScoreSaveDirectory=" + scores + "\r\n[Interval]\r\nInterGame="
                   + std::string(150000, ' ') + "45" + std::string(150000, '\t') + "\r\n",
           60, 45, 120, scores});
}

TEST_F(BadSettings, AFileOfExactlyTheCapIsRead)
{
    std::string bytes = "[Interval]\r\nElevenPoint=33\r\n; ";
    // The comment line is padded so that the text so far, the '#' run and the 2 bytes of the last
    // break add up to exactly SettingsCap.
    bytes += std::string(SettingsCap - bytes.size() - 2, '#') + "\r\n";
    WriteFile("sukoran.ini", bytes);
    ASSERT_EQ(What(PathInFolder("sukoran.ini")), "a file of " + std::to_string(SettingsCap) + " bytes");
    Start();
    EXPECT_TRUE(dialogs.AskedSoFar().empty());
    EXPECT_EQ(State().IntervalMidGame, 33);
}

class OddSettingsFile : public BadSettings, public ::testing::WithParamInterface<OddFileCase> {};

// A file over the size the reader takes is told as such; what is no regular file cannot be
// opened.
void ExpectSettingsNotRead(const toolkit::testing::Asked& asked, const QString& path, Odd kind)
{
    if (kind != Odd::OneByteOverTheCap) {
        ExpectCannotOpen(asked, path);
        return;
    }
    EXPECT_EQ(asked.kind, toolkit::testing::Asked::Kind::Message);
    EXPECT_EQ(asked.message.icon, toolkit::Icon::Warning);
    EXPECT_EQ(asked.message.text, Screen(u8"ファイル ") + path + Screen(u8" は 1 MB を超えているため読み込めません。"));
}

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
    ExpectSettingsNotRead(dialogs.AskedSoFar()[0], path, GetParam().kind);
    EXPECT_EQ(State().IntervalMidGame, 60);
    EXPECT_EQ(State().IntervalInterGame, 120);
    EXPECT_EQ(State().IntervalBeforeFinal, 120);
    EXPECT_EQ(form->rosterPath(), QFile::encodeName(PathInFolder("sample.csv")).toStdString());
    EXPECT_EQ(form->playerEntry()->playerBox(0)->Text(), Sjis(u8"プレーヤーＡ"));

    State().IntervalMidGame = 30;
    dialogs.AnswerBox(toolkit::Button::Ok);  // the question
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error
    {
        const testsupport::HangGuard guard(20);
        EXPECT_TRUE(form->close());
    }
    ASSERT_EQ(dialogs.AskedSoFar().size(), 3u);
    ExpectSettingsNotRead(dialogs.AskedSoFar()[2], path, GetParam().kind);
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
    ExpectSettingsNotRead(dialogs.AskedSoFar()[1], path, GetParam().kind);
    EXPECT_EQ(What(path), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddSettingsFile, ::testing::ValuesIn(OddFiles),
                         [](const auto& test) { return std::string(test.param.what); });

class BadIntegerValue : public BadSettings, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(BadIntegerValue, IsReadAsAWhole32BitNumberOrGivesTheDefault)
{
    const ValueCase& c = GetParam();
    const std::string value = c.value;
    // One text goes to three keys, so one case checks three defaults: "12abc" must give 60, 120
    // and 120. ElevenPoint=1 under [Other] must be neither read nor changed.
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
    // The s suffix makes these literals std::strings of their full length; as plain C strings they
    // would be empty, and the NUL and the text after it would be lost.
    StartCloseAndRestart("[Option]\r\nPlayersList=" + players + "\0.old\r\nScoreSaveDirectory="s + scores
                         + "\0/\r\n"s);
    EXPECT_EQ(atClose.PlayersListPath, QFile::encodeName(PathInFolder("sample.csv")).toStdString());
    EXPECT_EQ(atClose.ScoreSaveDirectory, atClose.ExeDir);
    EXPECT_EQ(saved.find('\0'), std::string::npos);
}

TEST_F(BadSettings, AnUnreadableSettingsFileIsReportedGivesTheDefaultsAndIsNotWrittenOverAtClose)
{
    // Root may read a file whatever its permission bits say, so this has to take hold before the
    // file is made unreadable.
    const testsupport::PermissionsHoldForRoot asAnyUser;
    ASSERT_TRUE(asAnyUser.Hold());
    const std::string bytes = ReadFile("sukoran.ini") + "[Interval]\r\nElevenPoint=45\r\n[Other]\r\nKey=kept\r\n";
    WriteFile("sukoran.ini", bytes);
    const QString path = PathInFolder("sukoran.ini");
    // The owner may still write, so the system would not stop an overwrite: the file survives only
    // if the program itself holds back after failing to read it.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error at start-up
    Start();
    ASSERT_EQ(dialogs.AskedSoFar().size(), 1u);
    ExpectCannotOpen(dialogs.AskedSoFar()[0], path);
    EXPECT_EQ(State().IntervalMidGame, 60);

    dialogs.AnswerBox(toolkit::Button::Ok);  // the question
    dialogs.AnswerBox(toolkit::Button::Ok);  // the error
    EXPECT_TRUE(form->close());
    ASSERT_EQ(dialogs.AskedSoFar().size(), 3u);
    const toolkit::Message& error = dialogs.AskedSoFar().back().message;
    EXPECT_EQ(error.icon, toolkit::Icon::Error);
    EXPECT_EQ(error.text, Screen(u8"ファイル ") + path + Screen(u8" は開けません"));
    // Reading is allowed again first, since ReadFile is bound by the same permissions.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadFile("sukoran.ini"), bytes);
}

}  // namespace
}  // namespace mainwindowtest
