// A match whose program is killed (SIGKILL) after any one of its presses, started again and
// resumed, saves the same score sheet byte for byte as the match played straight through: every
// press reaches the journal before the window shows it, and the journal replays to that window.

#include "driven_program.h"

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

// The same with the official record: a card, an F that scores, an injury with its resume, a
// shuttle and a retirement that ends the match; killed after any press, the resumed program
// brings them all back, a running suspension included, and saves the same sheet.
std::vector<Press> RecordPresses()
{
    std::vector<Press> p;
    Add(p, "toss");
    Add(p, "server 0");
    Add(p, "receiver 0");
    Add(p, "shuttle");
    Add(p, "love");
    Add(p, "incident 0 2");  // W for the right end's far player
    Add(p, "L", 3);
    Add(p, "incident 1 3");  // F for the right end's near player: the left scores
    Add(p, "R", 2);
    Add(p, "incident 4 0");  // I: play suspended
    Add(p, "resume");
    Add(p, "L", 2);
    Add(p, "incident 8 1");  // キケン for the left end's near player
    Add(p, "save");
    return p;
}

TEST(MatchKilledAfterAnyPress, ResumesTheOfficialRecordAndSavesTheSameSheet)
{
    const std::vector<Press> presses = RecordPresses();
    const int count = static_cast<int>(presses.size());
    const int matchOver = count - 1;  // the retirement
    const std::string straight = PlayedStraightThrough(presses);
    ASSERT_NE(straight.find("\x83\x4c\x83\x50\x83\x93"), std::string::npos) << straight;  // "キケン"
    ASSERT_NE(straight.find("\tW\t"), std::string::npos) << straight;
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
            EXPECT_EQ(program.Boxes(), std::vector<std::string>{}) << press;
            EXPECT_TRUE(SameSheet(program.SheetOfTheJournal(), straight)) << press;
            continue;
        }
        const std::vector<std::string> boxes = program.Boxes();
        ASSERT_EQ(boxes.size(), 1u) << press << "\n" << program.Output();
        EXPECT_TRUE(boxes[0].starts_with(ResumeQuestion)) << press;
        if (!program.Make(presses, k, count)) {
            ADD_FAILURE() << press << ": not finished after the resume\n" << program.Output();
            continue;
        }
        EXPECT_TRUE(SameSheet(ReadAll(program.SheetPath()), straight)) << press;
    }
}

}  // namespace
