// A match has one writer. Copies of the real program started in one folder, killed with
// SIGKILL as a crash or a pulled plug does: the copy that holds a match's journal is the only one
// that resumes, writes or abandons it, and a match no live copy holds can always be resumed.

#include "driven_program.h"

#include "match/past_match.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string Question = reinterpret_cast<const char*>(u8"前回の試合が終わっていません。再開しますか？");

// The toss, the server and receiver, love all, then rallies of game 1.
std::vector<Press> GameOnePresses()
{
    std::vector<Press> p;
    Add(p, "toss");
    Add(p, "server 0");
    Add(p, "receiver 0");
    Add(p, "love");
    Add(p, "L", 6);
    Add(p, "R", 4);
    return p;
}

QStringList Journals(const DrivenProgram& program)
{
    return QDir(program.Path("matches")).entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
}

std::string Journal(const DrivenProgram& program, const QString& name)
{
    return ReadAll(QDir(program.Path("matches")).filePath(name));
}

// Every journal of the folder: none was ever abandoned, and each still reads as an open match.
void ExpectEveryMatchOpen(const DrivenProgram& program)
{
    for (const QString& name : Journals(program)) {
        SCOPED_TRACE(name.toStdString());
        const std::string bytes = Journal(program, name);
        EXPECT_EQ(bytes.find(" abandon\n"), std::string::npos) << bytes;
        EXPECT_EQ(match::ReadPastMatch(bytes).status, match::PastStatus::Open) << bytes;
    }
}

bool AskedToResume(const DrivenProgram& program)
{
    const std::vector<std::string> boxes = program.Boxes();
    return boxes.size() == 1 && boxes.front().starts_with(Question);
}

TEST(OneWriter, OfTwoCopiesStartedOnAnUnfinishedMatchOnlyOneTakesItAndItsCrashFreesIt)
{
    const std::vector<Press> presses = GameOnePresses();
    DrivenProgram first;
    ASSERT_TRUE(first.Start(0));
    ASSERT_TRUE(first.Make(presses, 0, 8, DrivenProgram::Then::Halt)) << first.Output();
    first.Kill();

    DrivenProgram holder(DrivenProgram::SameFolderAs{first});
    ASSERT_TRUE(holder.Start(8)) << holder.Output();
    EXPECT_TRUE(AskedToResume(holder)) << holder.Output();
    DrivenProgram other(DrivenProgram::SameFolderAs{first});
    ASSERT_TRUE(other.Start(8)) << other.Output();
    // Held by the first: not offered to the second, which starts a fresh match of its own.
    EXPECT_TRUE(other.Boxes().empty()) << other.Output();
    ASSERT_TRUE(other.Make(presses, 0, 2)) << other.Output();
    EXPECT_EQ(Journals(first).size(), 2);

    ASSERT_TRUE(holder.Make(presses, 8, 10)) << holder.Output();
    const QString held = Journals(first).front();
    const std::string before = Journal(first, held);
    holder.Kill();
    // The holder gone, the match can be resumed again and played on from where it was.
    DrivenProgram next(DrivenProgram::SameFolderAs{first});
    ASSERT_TRUE(next.Start(10)) << next.Output();
    EXPECT_TRUE(AskedToResume(next)) << next.Output();
    EXPECT_NE(next.Boxes().front().find("6-0"), std::string::npos) << next.Boxes().front();
    ASSERT_TRUE(next.Make(presses, 10, 14)) << next.Output();
    EXPECT_TRUE(Journal(first, held).starts_with(before));
}

// The second copy is never asked about the match the first plays, and nothing it does reaches
// that match's journal.
TEST(OneWriter, ASecondCopyStartedWhileTheFirstPlaysLeavesItsJournalAlone)
{
    std::vector<Press> presses = GameOnePresses();
    Add(presses, "L", 15);  // 21-4
    DrivenProgram playing;
    ASSERT_TRUE(playing.Start(0));
    ASSERT_TRUE(playing.Make(presses, 0, 10)) << playing.Output();
    for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
        SCOPED_TRACE(answer == Answer::Ok ? "answered OK" : "answered Cancel");
        DrivenProgram second(DrivenProgram::SameFolderAs{playing});
        ASSERT_TRUE(second.Start(10, answer)) << second.Output();
        EXPECT_TRUE(second.Boxes().empty()) << second.Output();
        second.Kill();
    }
    ASSERT_TRUE(playing.Make(presses, 10, static_cast<int>(presses.size()))) << playing.Output();
    ASSERT_EQ(Journals(playing).size(), 1);
    const std::string journal = Journal(playing, Journals(playing).front());
    // The first copy's presses, one line each after the header, and nothing else.
    match::MatchSession replayed;
    const match::Replay replay = match::ReplayJournal(journal, replayed);
    EXPECT_EQ(replay.refusal, match::Refusal::None) << journal;
    EXPECT_EQ(replay.entries.size(), presses.size() + 1) << journal;  // and the intervals in force
    EXPECT_EQ(replayed.step(), match::MatchStep::BetweenGames) << journal;
}

// Both programs die with a match each: both matches are offered, latest first, and Cancel
// leaves both unfinished; two copies then resume one each.
TEST(OneWriter, TwoCopiesKilledWithAMatchEachLeaveBothResumable)
{
    const std::vector<Press> presses = GameOnePresses();
    DrivenProgram a;
    DrivenProgram b(DrivenProgram::SameFolderAs{a});
    ASSERT_TRUE(a.Start(0));
    ASSERT_TRUE(b.Start(0));
    ASSERT_TRUE(a.Make(presses, 0, 12)) << a.Output();
    ASSERT_TRUE(b.Make(presses, 0, 6)) << b.Output();
    a.Kill();
    b.Kill();
    ASSERT_EQ(Journals(a).size(), 2);

    DrivenProgram putOff(DrivenProgram::SameFolderAs{a});
    ASSERT_TRUE(putOff.Start(12, Answer::Cancel)) << putOff.Output();
    const std::vector<std::string> asked = putOff.Boxes();
    ASSERT_EQ(asked.size(), 2u) << putOff.Output();
    // The one pressed last first: a's, at 6-2 in game 1; then b's, at 2-0.
    EXPECT_TRUE(asked[0].starts_with(Question) && asked[0].find("6-2") != std::string::npos) << asked[0];
    EXPECT_TRUE(asked[1].starts_with(Question) && asked[1].find("2-0") != std::string::npos) << asked[1];
    putOff.Kill();
    ExpectEveryMatchOpen(a);

    DrivenProgram takesA(DrivenProgram::SameFolderAs{a});
    ASSERT_TRUE(takesA.Start(12)) << takesA.Output();
    ASSERT_TRUE(AskedToResume(takesA)) << takesA.Output();
    EXPECT_NE(takesA.Boxes().front().find("6-2"), std::string::npos);
    DrivenProgram takesB(DrivenProgram::SameFolderAs{a});
    ASSERT_TRUE(takesB.Start(6)) << takesB.Output();
    ASSERT_TRUE(AskedToResume(takesB)) << takesB.Output();
    EXPECT_NE(takesB.Boxes().front().find("2-0"), std::string::npos);
    ASSERT_TRUE(takesA.Make(presses, 12, 14)) << takesA.Output();
    ASSERT_TRUE(takesB.Make(presses, 6, 14)) << takesB.Output();
    ExpectEveryMatchOpen(a);
}

}  // namespace
