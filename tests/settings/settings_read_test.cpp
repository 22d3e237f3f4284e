/*
 * Feeds settings files as byte strings to LoadSettings and checks the fields it returns. A key
 * counts when it stands in its own section, names match without regard to case, blanks around a
 * value are dropped, and the first occurrence wins even when its value is unusable. What is absent
 * or cannot be read comes back as the default. Several tests are tables of small files, run in one
 * loop.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

TEST(SettingsRead, NoContentReadsAsEmptyPathsAndTheDefaultIntervals)
{
    // The defaults that later cases expect back for a key that is absent or unreadable.
    const settings::Settings values = settings::LoadSettings("");
    EXPECT_EQ(values.playersList, "");
    EXPECT_EQ(values.scoreSaveDirectory, "");
    EXPECT_EQ(values.elevenPoint, 60);
    EXPECT_EQ(values.interGame, 120);
    EXPECT_EQ(values.beforeFinal, 120);
    EXPECT_EQ(values.scoringPoints, 21);
    EXPECT_FALSE(values.scoreboard);
    EXPECT_EQ(values.leftWinsKeys, (std::array<std::string, 3>{"PgUp", "Media Previous", "F7"}));
    EXPECT_EQ(values.rightWinsKeys, (std::array<std::string, 3>{"PgDown", "Media Next", "F8"}));
    EXPECT_EQ(values.undoKeys, (std::array<std::string, 3>{"F9", "", ""}));
    EXPECT_EQ(values.bounceGuardMs, 500);
}

TEST(SettingsRead, EachKeyIsReadFromItsSectionWithCp932BytesKept)
{
    // ソ and 表 end in 0x5C, the byte of a backslash: it must stay part of its character.
    const std::string path = "C:\\\x83\x5c\x83\x74\x83\x67\\\x95\x5c.csv";
    // Nothing is unescaped: the directory ends in a backslash right before its line break and
    // keeps it. 0x10 is read as hexadecimal 16, and a negative number is accepted.
    const settings::Settings values = settings::LoadSettings(
        "[Option]\r\nPlayersList=" + path + "\r\nScoreSaveDirectory=D:\\scores\\\r\n"
        "[Interval]\r\nElevenPoint=30\r\nInterGame=0x10\r\nBeforeFinal=-5\r\n");
    EXPECT_EQ(values.playersList, path);
    EXPECT_EQ(values.scoreSaveDirectory, "D:\\scores\\");
    EXPECT_EQ(values.elevenPoint, 30);
    EXPECT_EQ(values.interGame, 16);
    EXPECT_EQ(values.beforeFinal, -5);
}

TEST(SettingsRead, AnIntervalThatIsNotAWholeNumberIsReadAsItsDefault)
{
    struct Case {
        std::string text;
        std::int32_t elevenPoint;
    };
    // The whole value must be one number that fits in 32 bits. 99999999999 is above 2147483647 and
    // gives the default, not the largest value; "0x" has no digits after its prefix; "4 2" does
    // not read as 4.
    const Case cases[] = {
        {"abc", 60},
        {"0x10", 16},
        {"-5", -5},
        {" 42 ", 42},   // blanks around a value are not part of it
        {"\t42\t", 42},
        {"", 60},
        {"0x", 60},
        {"0xZZ", 60},
        {"99999999999", 60},
        {"4 2", 60},
    };
    for (const Case& c : cases) {
        // PrintToString escapes tabs and line breaks, so the trace shows the blanks that tell the
        // cases apart.
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(settings::LoadSettings("[Interval]\r\nElevenPoint=" + c.text + "\r\n").elevenPoint,
                  c.elevenPoint);
    }
}

TEST(SettingsRead, ScoringIsFifteenOnlyWhenTheOptionSectionSaysExactlySo)
{
    struct Case {
        std::string bytes;
        int points;
    };
    // The value is compared as text, not as a number: 015, +15 and 0xF could all mean fifteen and
    // still give 21, although an interval does accept hexadecimal. A Scoring line whose first
    // occurrence says 21 is not overruled by a later 15.
    const Case cases[] = {
        {"[Option]\r\nScoring=15\r\n", 15},
        {"[Option]\r\nScoring=21\r\n", 21},
        {"[option]\r\n  scoring =\t15 \r\n", 15},  // names without case, blanks around ignored
        {"[Option]\nPlayersList=a\nScoring=15", 15},
        {"", 21},
        {"[Option]\r\nScoring=\r\n", 21},
        {"[Option]\r\nScoring=16\r\n", 21},
        {"[Option]\r\nScoring=015\r\n", 21},
        {"[Option]\r\nScoring=+15\r\n", 21},
        {"[Option]\r\nScoring=0xF\r\n", 21},
        {"[Option]\r\nScoring=15 points\r\n", 21},
        {"[Option]\r\nScoring=\x82\x50\x82\x54\r\n", 21},  // full-width digits
        {"[Interval]\r\nScoring=15\r\n", 21},                // another section's key
        {"Scoring=15\r\n[Option]\r\n", 21},                  // before any section
        {"[Option]\r\nScoring=21\r\nScoring=15\r\n", 21},  // the first wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(settings::LoadSettings(c.bytes).scoringPoints, c.points);
    }
}

TEST(SettingsRead, TheDisciplineIsSinglesOnlyWhenTheOptionSectionSaysExactlySo)
{
    struct Case {
        std::string bytes;
        bool singles;
    };
    // Doubles is the fallback for everything but the exact word. The section and key may vary in
    // case, the value may not, so "Singles" reads as doubles.
    const Case cases[] = {
        {"[Option]\r\nDiscipline=singles\r\n", true},
        {"[option]\r\n discipline = singles\t\r\n", true},
        {"[Option]\r\nScoring=15\r\nDiscipline=singles", true},
        {"", false},
        {"[Option]\r\nDiscipline=doubles\r\n", false},
        {"[Option]\r\nDiscipline=Singles\r\n", false},  // the value is exact
        {"[Option]\r\nDiscipline=\r\n", false},
        {"[Option]\r\nDiscipline=1\r\n", false},
        {"[Interval]\r\nDiscipline=singles\r\n", false},
        {"[Option]\r\nDiscipline=doubles\r\nDiscipline=singles\r\n", false},  // the first wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(settings::LoadSettings(c.bytes).singles, c.singles);
    }
}

TEST(SettingsRead, SectionAndKeyNamesMatchWithoutRegardToCaseOrSurroundingBlanks)
{
    // Blanks inside the brackets and around the equals sign are dropped, but the one within "a
    // b.csv" belongs to the value.
    const settings::Settings values = settings::LoadSettings(
        "  [ oPTION ]  \r\n  playerslist  =  C:\\a b.csv  \r\nSCORESAVEDIRECTORY=d\r\n"
        "[interval]\r\nelevenPOINT=1\r\nintergame=2\r\nBEFOREFINAL=3\r\n");
    EXPECT_EQ(values.playersList, "C:\\a b.csv");
    EXPECT_EQ(values.scoreSaveDirectory, "d");
    EXPECT_EQ(values.elevenPoint, 1);
    EXPECT_EQ(values.interGame, 2);
    EXPECT_EQ(values.beforeFinal, 3);
}

TEST(SettingsRead, AValueIsEverythingAfterTheFirstEqualsSign)
{
    // A semicolon or hash at the start of a line comments it out, but within a value both are
    // plain characters and stay in the path, as do the second equals sign and the quotes.
    const settings::Settings values =
        settings::LoadSettings("[Option]\r\nPlayersList=a=b;c #d\r\nScoreSaveDirectory=\"quoted\"\r\n");
    EXPECT_EQ(values.playersList, "a=b;c #d");
    EXPECT_EQ(values.scoreSaveDirectory, "\"quoted\"");
}

TEST(SettingsRead, OnlyAKeyInsideItsOwnSectionCounts)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::int32_t elevenPoint;
    };
    // "[Other" without its bracket is skipped as an ordinary line, so [Interval] is still open and
    // the key after it counts; the complete [Other] ends the interval section, and the key below
    // it belongs elsewhere.
    const Case cases[] = {
        {"key before any section", "ElevenPoint=1\r\n[Interval]\r\n", 60},
        {"key in another section", "[Interval]\r\n[Other]\r\nElevenPoint=1\r\n", 60},
        {"commented out", "[Interval]\r\n;ElevenPoint=1\r\n#ElevenPoint=2\r\n", 60},
        {"a bracket line without its closing bracket opens no section",
         "[Interval]\r\n[Other\r\nElevenPoint=1\r\n", 1},
        {"LF breaks, no final break", "[Interval]\nElevenPoint=1", 1},
        {"CR breaks", "[Interval]\rElevenPoint=1\r", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(settings::LoadSettings(c.bytes).elevenPoint, c.elevenPoint);
    }
}

TEST(SettingsRead, TheFirstOccurrenceOfADuplicatedKeyOrSectionWins)
{
    // ElevenPoint and InterGame would be 3 and 4 if a later section overrode the first, and
    // ElevenPoint 2 if a later line did.
    const settings::Settings values = settings::LoadSettings(
        "[Interval]\r\nElevenPoint=1\r\nElevenPoint=2\r\nInterGame=abc\r\n"
        "[Interval]\r\nElevenPoint=3\r\nInterGame=4\r\nBeforeFinal=5\r\n");
    EXPECT_EQ(values.elevenPoint, 1);
    // The first InterGame is taken even though it does not read as a number.
    EXPECT_EQ(values.interGame, 120);
    // A key that only the second occurrence holds is still found.
    EXPECT_EQ(values.beforeFinal, 5);
}

TEST(SettingsRead, TheScoreboardAndTheScoringKeysReadFromTheirSections)
{
    struct Case {
        const char* what;
        std::string text;
        bool scoreboard;
        std::array<std::string, 3> leftWins;
        std::array<std::string, 3> undo;
        std::int32_t bounceGuardMs;
    };
    const std::array<std::string, 3> leftDefault{"PgUp", "Media Previous", "F7"};
    const std::array<std::string, 3> undoDefault{"F9", "", ""};
    // A guard outside 0 to 10000 falls back to 500 and is not clamped, so 10001 gives 500 and
    // 10000 stays. An empty LeftWins3 really empties the slot, where leaving the line out would
    // give F7.
    const Case cases[] = {
        {"open", "[View]\r\nScoreboard=1\r\n", true, leftDefault, undoDefault, 500},
        {"anything but 1 is closed", "[View]\r\nScoreboard=yes\r\n", false, leftDefault, undoDefault, 500},
        {"another section's key", "[Keys]\r\nScoreboard=1\r\n", false, leftDefault, undoDefault, 500},
        {"a key replaced, an emptied slot, the rest defaults",
         "[Keys]\r\nLeftWins1=F5\r\nLeftWins3=\r\nUndo2=Ctrl+F9\r\n", false,
         {"F5", "Media Previous", ""}, {"F9", "Ctrl+F9", ""}, 500},
        {"guard off", "[Keys]\r\nBounceGuard=0\r\n", false, leftDefault, undoDefault, 0},
        {"guard at its largest", "[Keys]\r\nBounceGuard=10000\r\n", false, leftDefault, undoDefault, 10000},
        {"a negative guard is the default", "[Keys]\r\nBounceGuard=-1\r\n", false, leftDefault, undoDefault, 500},
        {"an overlong guard is the default", "[Keys]\r\nBounceGuard=10001\r\n", false, leftDefault, undoDefault, 500},
        {"a guard that is no number is the default", "[Keys]\r\nBounceGuard=fast\r\n", false, leftDefault, undoDefault, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const settings::Settings values = settings::LoadSettings(c.text);
        EXPECT_EQ(values.scoreboard, c.scoreboard);
        EXPECT_EQ(values.leftWinsKeys, c.leftWins);
        EXPECT_EQ(values.undoKeys, c.undo);
        EXPECT_EQ(values.bounceGuardMs, c.bounceGuardMs);
    }
}

TEST(SettingsRead, FixedNamesIsOnOnlyForOne)
{
    // Only the exact value 1 under [View] turns it on; the same key under [Keys] is ignored.
    EXPECT_FALSE(settings::LoadSettings("").fixedNames);
    EXPECT_TRUE(settings::LoadSettings("[View]\r\nFixedNames=1\r\n").fixedNames);
    EXPECT_FALSE(settings::LoadSettings("[View]\r\nFixedNames=yes\r\n").fixedNames);
    EXPECT_FALSE(settings::LoadSettings("[Keys]\r\nFixedNames=1\r\n").fixedNames);
}

}  // namespace
