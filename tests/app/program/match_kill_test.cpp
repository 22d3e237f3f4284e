// A match whose program is killed (SIGKILL) after any one of its presses, started again and
// resumed, saves the same score sheet byte for byte as the match played straight through: every
// press reaches the journal before the window shows it, and the journal replays to that window.

#include "match/journal_replay.h"
#include "sheet/score_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace {

const std::string ResumeQuestion = reinterpret_cast<const char*>(u8"前回の試合が終わっていません。再開しますか？");

std::string ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return file.readAll().toStdString();
}

// One press of the match; a later game's server or receiver picked other than proposed is
// marked, to show that the picks reach the sheet.
struct Press {
    std::string what;
    bool pick = false;
};

void Add(std::vector<Press>& presses, const char* what, int times = 1)
{
    for (int i = 0; i < times; ++i)
        presses.push_back({what});
}

void AddPick(std::vector<Press>& presses, const char* what) { presses.push_back({what, true}); }

// Three games, 2-1: a toss that swaps the ends, intervals at 11, a "レット" in each game, a later
// game's server and receiver picked other than proposed, the change of ends at 11 in game 3;
// the sheet saved last.
std::vector<Press> MatchPresses()
{
    std::vector<Press> p;
    Add(p, "toss");
    Add(p, "swap");
    Add(p, "server 1");
    Add(p, "receiver 0");
    Add(p, "love");
    Add(p, "L", 11);
    Add(p, "R");
    Add(p, "U");
    Add(p, "L", 10);
    AddPick(p, "server 1");
    AddPick(p, "receiver 1");
    Add(p, "love");
    Add(p, "L", 11);
    Add(p, "R", 3);
    Add(p, "U");
    Add(p, "L", 10);
    Add(p, "love");
    Add(p, "L", 11);
    Add(p, "L");
    Add(p, "U");
    Add(p, "R", 10);
    Add(p, "save");
    return p;
}

// Equal bytes; otherwise the first line that differs, both ways.
::testing::AssertionResult SameSheet(const std::string& got, const std::string& wanted)
{
    if (got == wanted)
        return ::testing::AssertionSuccess();
    std::size_t line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < std::min(got.size(), wanted.size()) && got[i] == wanted[i]; ++i) {
        if (got[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    const auto lineAt = [start](const std::string& text) {
        const std::size_t end = text.find('\n', start);
        return start > text.size() ? std::string() : text.substr(start, end == std::string::npos ? end : end - start);
    };
    return ::testing::AssertionFailure() << "the sheets differ from line " << line << ":\n  got    "
                                         << ::testing::PrintToString(lineAt(got)) << "\n  wanted "
                                         << ::testing::PrintToString(lineAt(wanted));
}

// The driven program keeps its files beside itself, so each run has a folder and a copy of its
// own, as the umpire's computer would.
class DrivenProgram {
public:
    DrivenProgram()
    {
        EXPECT_TRUE(folder_.isValid());
        EXPECT_TRUE(QFile::copy(QStringLiteral(SUKORAN_DRIVEN), Path("sukoran")));
    }

    ~DrivenProgram() { Kill(); }

    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QString SheetPath() const { return Path("match.txt"); }

    // Started after `pressesMade` presses of the match; true once it is ready for presses.
    bool Start(int pressesMade)
    {
        output_.clear();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        // Qt's offscreen platform talks on stderr; kept beside the run, told on a failure.
        process_.setStandardErrorFile(Path("stderr.txt"), QIODevice::Append);
        process_.start(Path("sukoran"), {SheetPath(), QString::number(pressesMade)});
        return process_.waitForStarted(10000) && WaitFor("ready\n");
    }

    // Makes presses `from`+1 .. `to` (1-based) of `presses`; true once the last is done. Before
    // a kill, the program does nothing more once it has shown the last.
    enum class Then { GoOn, Halt };
    bool Make(const std::vector<Press>& presses, int from, int to, Then then = Then::GoOn)
    {
        std::string lines;
        for (int n = from + 1; n <= to; ++n) {
            lines += std::to_string(n) + (n == to && then == Then::Halt ? "! " : " ")
                + presses[static_cast<std::size_t>(n - 1)].what + "\n";
        }
        process_.write(lines.data(), static_cast<qint64>(lines.size()));
        return WaitFor("done " + std::to_string(to) + "\n");
    }

    // The texts (UTF-8) of the message boxes shown since the start.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const QByteArray& line : output_.split('\n')) {
            if (line.startsWith("box "))
                texts.push_back(line.mid(4).toStdString());
        }
        return texts;
    }
    // What it printed since the start, and everything it said on stderr.
    std::string Output() const { return output_.toStdString() + "stderr:\n" + ReadAll(Path("stderr.txt")); }

    void Kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(10000);
    }

    // The journal of the latest match, replayed and written as the program saves it.
    std::string SheetOfTheJournal() const
    {
        const QDir matches(Path("matches"));
        const QStringList names = matches.entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
        if (names.isEmpty())
            return "(no journal)";
        match::MatchSession session;
        const match::Replay replay = match::ReplayJournal(ReadAll(matches.filePath(names.last())), session);
        if (replay.problem != journal::ReadProblem::None || replay.refusal != match::Refusal::None)
            return "(journal refused at line " + std::to_string(replay.line) + ")";
        return sheet::ScoreFileBytes(session.state(), session.teams(), session.sheet(), session.summary());
    }

private:
    // Reads the output until `line` has come, a press is refused or the program ends.
    bool WaitFor(const std::string& line)
    {
        const QByteArray wanted = QByteArray::fromStdString(line);
        QElapsedTimer waited;
        waited.start();
        while (!output_.contains(wanted)) {
            if (output_.contains("refused") || waited.hasExpired(30000))
                return false;
            if (!process_.waitForReadyRead(1000) && process_.state() == QProcess::NotRunning)
                return false;
            output_ += process_.readAllStandardOutput();
        }
        return true;
    }

    QTemporaryDir folder_;
    QProcess process_;
    QByteArray output_;
};

// The presses made one after another on one program, which asks nothing; the sheet it saves.
std::string PlayedStraightThrough(const std::vector<Press>& presses)
{
    DrivenProgram program;
    const int count = static_cast<int>(presses.size());
    if (!program.Start(0) || !program.Make(presses, 0, count)) {
        ADD_FAILURE() << "the match not made\n" << program.Output();
        return "(not played)";
    }
    EXPECT_EQ(program.Boxes(), std::vector<std::string>{});
    const std::string sheet = ReadAll(program.SheetPath());
    EXPECT_TRUE(SameSheet(program.SheetOfTheJournal(), sheet));
    return sheet;
}

TEST(MatchKilledAfterAnyPress, ResumesAndSavesTheSheetOfTheMatchPlayedStraightThrough)
{
    const std::vector<Press> presses = MatchPresses();
    const int count = static_cast<int>(presses.size());
    const int saved = count;
    const int matchOver = count - 1;  // the last rally

    const std::string straight = PlayedStraightThrough(presses);
    ASSERT_TRUE(straight.starts_with("\x8A\xFA\x93\xFA\t2026")) << straight;  // "期日"
    // The later game's picks change the sheet: a resumed match that lost them would show.
    std::vector<Press> proposed;
    std::copy_if(presses.begin(), presses.end(), std::back_inserter(proposed),
                 [](const Press& press) { return !press.pick; });
    ASSERT_NE(PlayedStraightThrough(proposed), straight);

    for (int k = 1; k <= count; ++k) {
        const std::string press = "killed after press " + std::to_string(k) + " ("
            + presses[static_cast<std::size_t>(k - 1)].what + ")";
        DrivenProgram program;
        if (!program.Start(0) || !program.Make(presses, 0, k, DrivenProgram::Then::Halt)) {
            ADD_FAILURE() << press << ": not made\n" << program.Output();
            continue;
        }
        program.Kill();
        if (!program.Start(k)) {
            ADD_FAILURE() << press << ": no start after the kill\n" << program.Output();
            continue;
        }
        if (k >= matchOver) {
            // A finished match is not offered again; its journal and its saved sheet stay.
            EXPECT_EQ(program.Boxes(), std::vector<std::string>{}) << press;
            EXPECT_TRUE(SameSheet(program.SheetOfTheJournal(), straight)) << press;
            if (k == saved) {
                EXPECT_TRUE(SameSheet(ReadAll(program.SheetPath()), straight)) << press;
            }
            continue;
        }
        const std::vector<std::string> boxes = program.Boxes();
        EXPECT_EQ(boxes.size(), 1u) << press;
        EXPECT_TRUE(!boxes.empty() && boxes.front().starts_with(ResumeQuestion + "\\n\\n")) << press;
        if (!program.Make(presses, k, count)) {
            ADD_FAILURE() << press << ": the rest of the match not made\n" << program.Output();
            continue;
        }
        EXPECT_TRUE(SameSheet(ReadAll(program.SheetPath()), straight)) << press;
    }
}

}  // namespace
