#pragma once
// The program driven by presses on its standard input (tests/app/program/driven_main.cpp), run
// as a real process that a test can kill between any two presses.

#include "match/journal_replay.h"
#include "sheet/score_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

inline std::string ReadAll(const QString& path)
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

inline void Add(std::vector<Press>& presses, const char* what, int times = 1)
{
    for (int i = 0; i < times; ++i)
        presses.push_back({what});
}

inline void AddPick(std::vector<Press>& presses, const char* what) { presses.push_back({what, true}); }

// The folder the program keeps its files in, with a copy of the program beside them.
struct ProgramFolder {
    ProgramFolder()
    {
        EXPECT_TRUE(dir.isValid());
        EXPECT_TRUE(QFile::copy(QStringLiteral(SUKORAN_DRIVEN), Path("sukoran")));
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

enum class Answer { Ok, Cancel };

// The driven program keeps its files beside itself, so each run has a folder and a copy of its
// own, as the umpire's computer would.
class DrivenProgram {
public:
    DrivenProgram() : folder_(std::make_shared<ProgramFolder>()) {}
    // A second copy of the same program in the same folder, as when the icon is started twice.
    struct SameFolderAs {
        const DrivenProgram& program;
    };
    explicit DrivenProgram(SameFolderAs other) : folder_(other.program.folder_) {}
    DrivenProgram(const DrivenProgram&) = delete;
    DrivenProgram& operator=(const DrivenProgram&) = delete;

    ~DrivenProgram() { Kill(); }

    QString Path(const char* name) const { return folder_->Path(name); }
    QString Folder() const { return folder_->dir.path(); }
    QString SheetPath() const { return Path("match.txt"); }

    // Started after `pressesMade` presses of the match; true once it is ready for presses.
    // `answer`: how every question is answered.
    bool Start(int pressesMade, Answer answer = Answer::Ok)
    {
        output_.clear();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (answer == Answer::Cancel)
            environment.insert(QStringLiteral("SUKORAN_DRIVEN_ANSWER"), QStringLiteral("cancel"));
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

    bool Running() const { return process_.state() != QProcess::NotRunning; }

    // Takes what the program printed within `ms`, without pressing anything.
    void ReadOutput(int ms)
    {
        process_.waitForReadyRead(ms);
        output_ += process_.readAllStandardOutput();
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

    std::shared_ptr<ProgramFolder> folder_;
    QProcess process_;
    QByteArray output_;
};

