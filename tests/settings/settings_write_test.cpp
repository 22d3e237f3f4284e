/*
 * Checks SaveSettings, which takes settings, the bytes already in the file and an optional mask,
 * and returns the new bytes. It edits instead of rewriting: a key that LoadSettings would find is
 * replaced where it stands, a needed key that is absent goes after the last key of its section, an
 * absent section goes at the end, and other lines stay as they are. Paths and intervals are added
 * whenever absent; the other settings get a line only once they differ from their defaults.
 * Several tests save a second time, because a repeated save must change nothing.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Values chosen for their extremes: a CP932 character ending in the byte of a backslash, a
// negative interval and the largest 32-bit number. The fields not set here keep their defaults.
settings::Settings Sample()
{
    settings::Settings values;
    values.playersList = "C:\\\x83\x5c\x83\x74\x83\x67\\new.csv";  // C:\ソフト\new.csv
    values.scoreSaveDirectory = "D:\\scores\\";
    values.elevenPoint = 30;
    values.interGame = -1;
    values.beforeFinal = 2147483647;
    return values;
}

TEST(SettingsWrite, AFileWrittenFromScratchHoldsOptionThenIntervalWithCrLfLines)
{
    // Scoring, discipline, keys and the other optional settings are at their defaults in Sample,
    // so none of them gets a line.
    EXPECT_EQ(settings::SaveSettings(Sample(), ""),
              "[Option]\r\n"
              "PlayersList=C:\\\x83\x5c\x83\x74\x83\x67\\new.csv\r\n"
              "ScoreSaveDirectory=D:\\scores\\\r\n"
              "[Interval]\r\n"
              "ElevenPoint=30\r\n"
              "InterGame=-1\r\n"
              "BeforeFinal=2147483647\r\n");
}

TEST(SettingsWrite, ValuesAreReplacedInPlaceAndEveryOtherLineIsKeptByteForByte)
{
    // A hand-edited file: LF breaks, a CP932 comment, foreign sections and keys, blanks around
    // names, lower-case names, and no break after the last line.
    const std::string existing =
        "; \x83\x58\x83\x52\x83\x89\x83\x93 settings\n"
        "[Window]\n"
        "Left=10\n"
        "\n"
        "[option]\n"
        "playerslist = C:\\old.csv\n"
        "Extra=keep\n"
        "ScoreSaveDirectory=\n"
        "[Interval]\n"
        "  ElevenPoint\t=\t60  \n"
        "InterGame=0x10\n"
        "BeforeFinal=abc\n"
        "odd line without equals\n"
        "[Tail]\n"
        "X=1";
    // A replaced value keeps what stands before it: the blank after "playerslist =" and the tabs
    // around the equals sign survive. The two blanks after 60 are dropped with the old value. The
    // last line still has no break.
    const std::string expected =
        "; \x83\x58\x83\x52\x83\x89\x83\x93 settings\n"
        "[Window]\n"
        "Left=10\n"
        "\n"
        "[option]\n"
        "playerslist = C:\\\x83\x5c\x83\x74\x83\x67\\new.csv\n"
        "Extra=keep\n"
        "ScoreSaveDirectory=D:\\scores\\\n"
        "[Interval]\n"
        "  ElevenPoint\t=\t30\n"
        "InterGame=-1\n"
        "BeforeFinal=2147483647\n"
        "odd line without equals\n"
        "[Tail]\n"
        "X=1";
    EXPECT_EQ(settings::SaveSettings(Sample(), existing), expected);
}

TEST(SettingsWrite, AMissingKeyGoesAfterTheLastKeyOfTheFirstMatchingSection)
{
    const std::string existing =
        "[Option]\r\n"
        "PlayersList=a\r\n"
        "; about the next section\r\n"
        "\r\n"
        "[Interval]\r\n"
        "[Interval]\r\n"
        "InterGame=5\r\n";
    settings::Settings values;
    values.playersList = "b";
    // Both interval sections are searched for keys. InterGame is found in the second and replaced
    // there, while ElevenPoint and BeforeFinal, found in neither, go into the first, which holds
    // no key, straight under its heading. ScoreSaveDirectory lands right after PlayersList, above
    // the comment that belongs to the next section.
    EXPECT_EQ(settings::SaveSettings(values, existing),
              "[Option]\r\n"
              "PlayersList=b\r\n"
              "ScoreSaveDirectory=\r\n"
              "; about the next section\r\n"
              "\r\n"
              "[Interval]\r\n"
              "ElevenPoint=60\r\n"
              "BeforeFinal=120\r\n"
              "[Interval]\r\n"
              "InterGame=120\r\n");
}

TEST(SettingsWrite, MissingSectionsAreAppendedInTheFilesLineBreakStyle)
{
    struct Case {
        const char* what;
        std::string existing;
        std::string appended;
    };
    const std::string lines[] = {"[Option]", "PlayersList=", "ScoreSaveDirectory=", "[Interval]",
                                 "ElevenPoint=60", "InterGame=120", "BeforeFinal=120"};
    // Builds the expected text in one line break style; without a final break it cuts the last one
    // off again, two bytes for CR LF and one otherwise.
    auto joined = [&](const std::string& lineBreak, bool finalBreak) {
        std::string text;
        for (const std::string& line : lines)
            text += line + lineBreak;
        return finalBreak ? text : text.substr(0, text.size() - lineBreak.size());
    };
    // A file that ends without a break first gets one after its last line, and the result ends
    // without one again: "x" becomes "x", CR LF, the seven lines, and no break after
    // BeforeFinal=120.
    const Case cases[] = {
        {"LF with final break", "k=v\n", joined("\n", true)},
        {"CR with final break", "k=v\r", joined("\r", true)},
        {"CR LF with final break", "k=v\r\n", joined("\r\n", true)},
        {"LF without final break", "k=v\nx", "\n" + joined("\n", false)},
        {"no break at all: CR LF, still none at the end", "x", "\r\n" + joined("\r\n", false)},
        {"binary with a NUL", std::string("\0\xff", 2), "\r\n" + joined("\r\n", false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(settings::SaveSettings(settings::Settings{}, c.existing), c.existing + c.appended);
    }
}

TEST(SettingsWrite, OnlyTheKeyThatReadingFindsIsRewritten)
{
    // Each ElevenPoint line has its own number, so the expected text shows which one was touched:
    // 2 is the first inside [Interval]. InterGame and BeforeFinal stand only in the second
    // interval section and are replaced there.
    const std::string existing =
        "ElevenPoint=1\r\n"
        "[Interval]\r\n"
        "ElevenPoint=2\r\n"
        "elevenpoint=3\r\n"
        "[Other]\r\n"
        "ElevenPoint=4\r\n"
        "[INTERVAL]\r\n"
        "ElevenPoint=5\r\n"
        "InterGame=6\r\n"
        "BeforeFinal=7\r\n"
        "[Option]\r\nPlayersList=\r\nScoreSaveDirectory=\r\n";
    settings::Settings values;
    values.elevenPoint = 20;
    values.interGame = 21;
    values.beforeFinal = 22;
    EXPECT_EQ(settings::SaveSettings(values, existing),
              "ElevenPoint=1\r\n"
              "[Interval]\r\n"
              "ElevenPoint=20\r\n"
              "elevenpoint=3\r\n"
              "[Other]\r\n"
              "ElevenPoint=4\r\n"
              "[INTERVAL]\r\n"
              "ElevenPoint=5\r\n"
              "InterGame=21\r\n"
              "BeforeFinal=22\r\n"
              "[Option]\r\nPlayersList=\r\nScoreSaveDirectory=\r\n");
}

TEST(SettingsWrite, WritingBackWhatWasReadLeavesAPlainFileUnchanged)
{
    // The first save adds its sections after the hand-written ones; the second gets values read
    // from that very file and must give the same bytes.
    const std::string file = settings::SaveSettings(Sample(), "; mine\r\n[Extra]\r\nA=1\r\n");
    EXPECT_EQ(settings::SaveSettings(settings::LoadSettings(file), file), file);
}

TEST(SettingsWrite, WrittenValuesReadBackTheSameWhateverTheFileHeld)
{
    // An empty file, an unreadable value with LF breaks, sections without keys, and a heading
    // without its closing bracket, under which PlayersList=x counts for no section.
    const std::string files[] = {
        "",
        "[Option]\nPlayersList=old\n[Interval]\nElevenPoint=abc",
        "[option]\r\n[interval]\r\n",
        "garbage\r\n[Option\r\nPlayersList=x\r\n",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string written = settings::SaveSettings(Sample(), file);
        // Compares the whole Settings, so the settings that got no line must also read back as
        // Sample's defaults.
        EXPECT_EQ(settings::LoadSettings(written), Sample());
        EXPECT_EQ(settings::SaveSettings(Sample(), written), written);
    }
}

TEST(SettingsWrite, BlanksAroundAValueAreNotWrittenSoASecondWriteChangesNothing)
{
    // Reading ignores them; a leading blank written after "=" was skipped by the next write,
    // which put the value's own blank in front again, one more with every save.
    settings::Settings values;
    // Both values are trimmed before writing: the first becomes a.csv, the second, made of blanks,
    // becomes empty.
    values.playersList = " a.csv\t";
    values.scoreSaveDirectory = "\t ";
    const std::string written = settings::SaveSettings(values, "[Option]\r\nPlayersList= old\r\n");
    // The blank before a.csv is the one the file had before "old", kept like other text in front
    // of a value.
    EXPECT_EQ(written,
              "[Option]\r\nPlayersList= a.csv\r\nScoreSaveDirectory=\r\n"
              "[Interval]\r\nElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n");
    EXPECT_EQ(settings::SaveSettings(values, written), written);
    EXPECT_EQ(settings::LoadSettings(written).playersList, "a.csv");
}

TEST(SettingsWrite, AnAddedLineNeverSwallowsTheEmptyLineAfterIt)
{
    // The file's first break is a lone CR; the new line ended by one, right before an LF, read
    // as a single CR LF break, and the empty line after it was gone.
    const std::string existing =
        "[Option]\rPlayersList=a\n\n[Interval]\rElevenPoint=60\rInterGame=120\rBeforeFinal=120\r";
    settings::Settings values;
    values.playersList = "a";
    // Read the middle as CR LF, closing the added line, then LF, the empty line that was there
    // before. The lone CR breaks of the interval section stay.
    EXPECT_EQ(settings::SaveSettings(values, existing),
              "[Option]\rPlayersList=a\nScoreSaveDirectory=\r\n\n"
              "[Interval]\rElevenPoint=60\rInterGame=120\rBeforeFinal=120\r");
}

TEST(SettingsWrite, AValueIsWrittenOnlyUpToALineBreakSoItCannotAddLines)
{
    // The rest of this value would otherwise open an [Interval] section and set ElevenPoint to 1.
    // It is cut at the first CR, so a.csv is written and ElevenPoint stays 60.
    settings::Settings values;
    values.playersList = "a.csv\r\n[Interval]\r\nElevenPoint=1";
    EXPECT_EQ(settings::SaveSettings(values, ""),
              "[Option]\r\nPlayersList=a.csv\r\nScoreSaveDirectory=\r\n"
              "[Interval]\r\nElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n");
}

// Two programs share one settings file: a write must not put back values it never changed.
TEST(SettingsWrite, ValuesLeftOutOfTheMaskKeepWhatTheFileHoldsAsItIsSpelt)
{
    // 0x1E is 30, the number Sample holds too, so a plain 30 in the result would betray a rewrite.
    // The paths and InterGame differ from Sample's and must also stay.
    const std::string existing =
        "[Option]\r\nPlayersList=other.csv\r\nScoreSaveDirectory=D:\\\r\n"
        "[Interval]\r\nElevenPoint=0x1E\r\nInterGame=90\r\nBeforeFinal=120\r\n";
    settings::SettingsMask write{};
    write.playersList = false;
    write.scoreSaveDirectory = false;
    write.elevenPoint = false;
    write.interGame = false;
    write.beforeFinal = true;
    EXPECT_EQ(settings::SaveSettings(Sample(), existing, write),
              "[Option]\r\nPlayersList=other.csv\r\nScoreSaveDirectory=D:\\\r\n"
              "[Interval]\r\nElevenPoint=0x1E\r\nInterGame=90\r\nBeforeFinal=2147483647\r\n");

    // Nothing to write and every key present: the file is left byte for byte.
    write.beforeFinal = false;
    EXPECT_EQ(settings::SaveSettings(Sample(), existing, write), existing);
}

TEST(SettingsWrite, AValueThatReadsAsMissingIsWrittenEvenWhenLeftOutOfTheMask)
{
    // With no key selected, a path or interval is still written where the file gives no readable
    // value, since a reader would otherwise get a default and not the value in use.
    const settings::SettingsMask nothing{false, false, false, false, false, false};
    // The s suffix makes a std::string of full length; a plain literal would end at the NUL in
    // PlayersList. That NUL makes the path read as missing, abc is no number and 99999999999 does
    // not fit in 32 bits, so these are written, along with the absent ScoreSaveDirectory.
    // InterGame=7 reads well and stays, though Sample holds -1.
    EXPECT_EQ(settings::SaveSettings(Sample(), "[Option]\r\nPlayersList=a\0b\r\n[Interval]\r\nElevenPoint=abc\r\n"
                                               "InterGame=7\r\nBeforeFinal=99999999999\r\n"s, nothing),
              "[Option]\r\nPlayersList=C:\\\x83\x5c\x83\x74\x83\x67\\new.csv\r\nScoreSaveDirectory=D:\\scores\\\r\n"
              "[Interval]\r\nElevenPoint=30\r\nInterGame=7\r\nBeforeFinal=2147483647\r\n");
    // An empty file has nothing to keep, so the mask makes no difference.
    EXPECT_EQ(settings::SaveSettings(Sample(), "", nothing), settings::SaveSettings(Sample(), ""));
    // The existing section is completed first, after its InterGame line, and the absent [Option]
    // section follows at the end, the reverse of the order in a new file.
    EXPECT_EQ(settings::SaveSettings(Sample(), "[Interval]\r\nInterGame=7\r\n", nothing),
              "[Interval]\r\nInterGame=7\r\nElevenPoint=30\r\nBeforeFinal=2147483647\r\n"
              "[Option]\r\nPlayersList=C:\\\x83\x5c\x83\x74\x83\x67\\new.csv\r\n"
              "ScoreSaveDirectory=D:\\scores\\\r\n");
}

// 21 is what a missing key reads as: the file gains a Scoring line only to hold 15, so a program
// that never played 15 points writes the file it always wrote.
TEST(SettingsWrite, ScoringIsAddedOnlyToHoldFifteenAndOtherwiseReplacedWhereItIs)
{
    const std::string plain = "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\n[Interval]\r\n"
                              "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n";
    struct Case {
        const char* what;
        int points;
        bool write;
        std::string existing, expected;
    };
    // Scoring=abc reads as 21 already, yet saving 21 replaces it, because the key is there and
    // selected. Left out of the mask, abc is kept, unlike an interval that cannot be read, which
    // is written even then. In the LF row the blanks in "scoring = 15" survive around the new 21.
    const Case cases[] = {
        {"21 into a file without the key", 21, true, plain, plain},
        {"15 into a file without the key: after the option section's last key", 15, true, plain,
         "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\nScoring=15\r\n[Interval]\r\n"
         "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n"},
        {"15 from scratch: with the option section's keys", 15, true, "",
         "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\nScoring=15\r\n[Interval]\r\n"
         "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n"},
        {"21 from scratch: no line", 21, true, "", plain},
        {"21 over 15, in place and as spelt around it", 21, true, "[option]\nscoring = 15\nX=1\n",
         "[option]\nscoring = 21\nX=1\nPlayersList=a\nScoreSaveDirectory=\n[Interval]\n"
         "ElevenPoint=60\nInterGame=120\nBeforeFinal=120\n"},
        {"21 over an odd value that reads as 21", 21, true, "[Option]\r\nScoring=abc\r\n",
         "[Option]\r\nScoring=21\r\nPlayersList=a\r\nScoreSaveDirectory=\r\n[Interval]\r\n"
         "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n"},
        {"left out: an odd value is kept", 15, false, "[Option]\r\nScoring=abc\r\n",
         "[Option]\r\nScoring=abc\r\nPlayersList=a\r\nScoreSaveDirectory=\r\n[Interval]\r\n"
         "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n"},
        {"left out: 15 kept", 21, false, "[Option]\r\nScoring=15\r\n",
         "[Option]\r\nScoring=15\r\nPlayersList=a\r\nScoreSaveDirectory=\r\n[Interval]\r\n"
         "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n"},
        {"left out and missing: still no line", 15, false, plain, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings::Settings values;
        values.playersList = "a";
        values.scoringPoints = c.points;
        settings::SettingsMask mask;
        mask.scoring = c.write;
        const std::string written = settings::SaveSettings(values, c.existing, mask);
        EXPECT_EQ(written, c.expected);
        // Only for rows that write: in a left-out row the file keeps its own value, such as abc,
        // which reads as 21 while points is 15.
        if (c.write) {
            EXPECT_EQ(settings::LoadSettings(written).scoringPoints, c.points);
        }
        // A second save with the same mask must change nothing, for rows that added, replaced or
        // kept a line.
        EXPECT_EQ(settings::SaveSettings(values, written, mask), written);
    }
}

// Doubles is what a missing key reads as: a program that never chose singles writes the file it
// always wrote.
TEST(SettingsWrite, TheDisciplineIsAddedOnlyToHoldSinglesAndOtherwiseReplacedWhereItIs)
{
    const std::string plain = "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\n[Interval]\r\n"
                              "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n";
    struct Case {
        const char* what;
        bool singles;
        // Needed for the row where both optional keys are added at once, which fixes their order:
        // Scoring, then Discipline.
        int points;
        bool write;
        std::string existing, expected;
    };
    // Going back to doubles writes the word into the existing line and does not delete it. An
    // unknown word such as tennis stays while the key is left out of the mask, although it reads
    // as doubles and the value says singles.
    const Case cases[] = {
        {"doubles into a file without the key", false, 21, true, plain, plain},
        {"doubles from scratch: no line", false, 21, true, "", plain},
        {"singles from scratch: the option section's last key", true, 21, true, "",
         "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\nDiscipline=singles\r\n[Interval]\r\n"
         "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n"},
        {"singles at 15 points from scratch: after the scoring system", true, 15, true, "",
         "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\nScoring=15\r\nDiscipline=singles\r\n"
         "[Interval]\r\nElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n"},
        {"doubles over singles, in place", false, 21, true, "[Option]\nDiscipline=singles\nX=1\n",
         "[Option]\nDiscipline=doubles\nX=1\nPlayersList=a\nScoreSaveDirectory=\n[Interval]\n"
         "ElevenPoint=60\nInterGame=120\nBeforeFinal=120\n"},
        {"left out: an odd value is kept", true, 21, false, "[Option]\r\nDiscipline=tennis\r\n",
         "[Option]\r\nDiscipline=tennis\r\nPlayersList=a\r\nScoreSaveDirectory=\r\n[Interval]\r\n"
         "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n"},
        {"left out and missing: still no line", true, 21, false, plain, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings::Settings values;
        values.playersList = "a";
        values.singles = c.singles;
        values.scoringPoints = c.points;
        settings::SettingsMask mask;
        mask.discipline = c.write;
        const std::string written = settings::SaveSettings(values, c.existing, mask);
        EXPECT_EQ(written, c.expected);
        if (c.write) {
            EXPECT_EQ(settings::LoadSettings(written).singles, c.singles);
        }
        EXPECT_EQ(settings::SaveSettings(values, written, mask), written);
    }
}

TEST(SettingsWrite, MatchInformationIsAddedOnlyToHoldATextAndOtherwiseReplacedWhereItIs)
{
    const std::string plain = "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\n[Interval]\r\n"
                              "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n";
    struct Case {
        const char* what;
        std::string court, umpire, serviceJudge;
        bool write;
        std::string existing, expected;
    };
    // A line depends on the value and on the file: an empty ServiceJudge gets none in a new
    // section, but where the key already exists it is kept with nothing after the equals sign, so
    // the old text does not come back on the next read.
    const Case cases[] = {
        {"nothing to hold: no section", "", "", "", true, plain, plain},
        {"texts from scratch: a section of their own, last", "3", "\x8E\x52\x93\x63", "", true, "",
         plain + "[MatchInfo]\r\nCourt=3\r\nUmpire=\x8E\x52\x93\x63\r\n"},
        {"emptied: the keys kept, empty", "", "", "", true,
         plain + "[MatchInfo]\r\nCourt=3\r\nUmpire=B\r\nServiceJudge=C\r\n",
         plain + "[MatchInfo]\r\nCourt=\r\nUmpire=\r\nServiceJudge=\r\n"},
        {"left out: what the file holds stays", "9", "", "", false,
         plain + "[MatchInfo]\r\nCourt=3\r\n", plain + "[MatchInfo]\r\nCourt=3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings::Settings values;
        values.playersList = "a";
        values.court = c.court;
        values.umpire = c.umpire;
        values.serviceJudge = c.serviceJudge;
        settings::SettingsMask mask;
        mask.matchInfo = c.write;
        const std::string written = settings::SaveSettings(values, c.existing, mask);
        EXPECT_EQ(written, c.expected);
        const settings::Settings read = settings::LoadSettings(written);
        // An empty text must read back empty both when its line is there without a value and when
        // there is no line.
        if (c.write) {
            EXPECT_EQ(read.court, c.court);
            EXPECT_EQ(read.umpire, c.umpire);
            EXPECT_EQ(read.serviceJudge, c.serviceJudge);
        }
    }
}

// The 20-second call is off unless the file says 1: a file that never turned it on never gets
// the key, and every other line stays byte for byte.
TEST(SettingsWrite, TheTwentySecondCallIsAddedOnlyOnceOnAndOtherwiseReplacedInPlace)
{
    const std::string plain = "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\n[Interval]\r\n"
                              "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n";
    const std::string on = "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\nTwentySeconds=1\r\n[Interval]\r\n"
                           "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n";
    // The blank after 1 is not part of the value, so this file reads as on; it disappears when the
    // value is replaced.
    const std::string handEdited = "; mine\n[Option]\nTwentySeconds=1 \nPlayersList=a\n";
    struct Case {
        const char* what;
        bool twentySeconds;
        bool write;
        std::string existing, expected;
    };
    const Case cases[] = {
        {"off: no key", false, true, plain, plain},
        {"on: added in its section", true, true, plain, on},
        {"off again: replaced, not removed", false, true, on,
         "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\nTwentySeconds=0\r\n[Interval]\r\n"
         "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n"},
        {"left out: what the file holds stays", false, false, on, on},
        // Its LF lines and comment kept; the paths and intervals it lacks are added as always.
        {"a hand-edited file keeps its lines", false, true, handEdited,
         "; mine\n[Option]\nTwentySeconds=0\nPlayersList=a\nScoreSaveDirectory=\n[Interval]\nElevenPoint=60\n"
         "InterGame=120\nBeforeFinal=120\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from what the file holds, not from defaults, so the call is the only setting a
        // row changes.
        settings::Settings values = settings::LoadSettings(c.existing);
        values.twentySeconds = c.twentySeconds;
        // These flags are cleared, then the one under test is set. The hand-edited file still
        // gains its missing path and intervals, because those are written without being selected
        // when they read as missing.
        settings::SettingsMask mask{false, false, false, false, false, false, false, false, false};
        mask.twentySeconds = c.write;
        const std::string written = settings::SaveSettings(values, c.existing, mask);
        EXPECT_EQ(written, c.expected);
        // A left-out row must read as it did before the save, whatever the value in memory says.
        EXPECT_EQ(settings::LoadSettings(written).twentySeconds, c.write ? c.twentySeconds : settings::LoadSettings(c.existing).twentySeconds);
    }
    EXPECT_FALSE(settings::LoadSettings("[Option]\r\nTwentySeconds=yes\r\n").twentySeconds);
    EXPECT_FALSE(settings::LoadSettings("[View]\r\nTwentySeconds=1\r\n").twentySeconds);
    EXPECT_TRUE(settings::LoadSettings("[Option]\r\nTwentySeconds=1\r\n").twentySeconds);
}

TEST(SettingsWrite, TheScoreboardAndKeysAreAddedOnlyWhenNotTheirDefaultsAndOtherwiseReplaced)
{
    const std::string plain = "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\n[Interval]\r\n"
                              "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n";
    struct Case {
        const char* what;
        bool scoreboard;
        std::string leftWins1;  // the other keys keep their defaults
        std::int32_t bounceGuardMs;
        bool write;
        std::string existing, expected;
    };
    // Each key is compared with its own default: LeftWins1=F5 gets a line while LeftWins2 and
    // LeftWins3 get none. An empty LeftWins1 differs from PgUp, so it is written, or reading would
    // bring PgUp back. Once a line exists, a return to the default rewrites it and does not remove
    // it.
    const Case cases[] = {
        {"defaults: no section", false, "PgUp", 500, true, plain, plain},
        {"open, a key and the guard changed: sections of their own, last", true, "F5", 0, true, plain,
         plain + "[View]\r\nScoreboard=1\r\n[Keys]\r\nLeftWins1=F5\r\nBounceGuard=0\r\n"},
        {"a key emptied is written empty", false, "", 500, true, plain,
         plain + "[Keys]\r\nLeftWins1=\r\n"},
        {"back to the defaults: the keys kept, with their default values", false, "PgUp", 500, true,
         plain + "[View]\r\nScoreboard=1\r\n[Keys]\r\nLeftWins1=F5\r\nBounceGuard=0\r\n",
         plain + "[View]\r\nScoreboard=0\r\n[Keys]\r\nLeftWins1=PgUp\r\nBounceGuard=500\r\n"},
        {"left out: what the file holds stays", true, "F5", 0, false,
         plain + "[Keys]\r\nLeftWins1=F2\r\n", plain + "[Keys]\r\nLeftWins1=F2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings::Settings values;
        values.playersList = "a";
        values.scoreboard = c.scoreboard;
        values.leftWinsKeys[0] = c.leftWins1;
        values.bounceGuardMs = c.bounceGuardMs;
        settings::SettingsMask mask;
        mask.scoreboard = c.write;
        mask.keys = c.write;
        const std::string written = settings::SaveSettings(values, c.existing, mask);
        EXPECT_EQ(written, c.expected);
        if (c.write) {
            const settings::Settings read = settings::LoadSettings(written);
            EXPECT_EQ(read.scoreboard, c.scoreboard);
            // Whole arrays are compared: the right-side and undo keys, which no row changes, and
            // the other two left-side slots must come back as defaults although they have no line.
            EXPECT_EQ(read.leftWinsKeys, values.leftWinsKeys);
            EXPECT_EQ(read.rightWinsKeys, values.rightWinsKeys);
            EXPECT_EQ(read.undoKeys, values.undoKeys);
            EXPECT_EQ(read.bounceGuardMs, c.bounceGuardMs);
        }
        EXPECT_EQ(settings::SaveSettings(values, written, mask), written);
    }
}

// A program that never fixed the names writes the file as before; once fixed, the key follows
// the other view settings and is kept, replaced, when turned off again.
TEST(SettingsWrite, FixedNamesIsAddedOnlyOnceTurnedOnAndOtherwiseReplaced)
{
    const std::string plain = "[Option]\r\nPlayersList=a\r\nScoreSaveDirectory=\r\n[Interval]\r\n"
                              "ElevenPoint=60\r\nInterGame=120\r\nBeforeFinal=120\r\n";
    struct Case {
        const char* what;
        // Set in one row to show the order inside [View]: Scoreboard comes before FixedNames.
        bool scoreboard;
        bool fixedNames;
        bool write;
        std::string existing, expected;
    };
    // Turning it off writes 0 where a line exists and adds nothing where there is none. The
    // left-out row holds 1 in the values and 0 in the file, and the 0 stays.
    const Case cases[] = {
        {"never on: no key", false, false, true, plain, plain},
        {"on: under [View]", false, true, true, plain, plain + "[View]\r\nFixedNames=1\r\n"},
        {"beside the scoreboard", true, true, true, plain, plain + "[View]\r\nScoreboard=1\r\nFixedNames=1\r\n"},
        {"off again: replaced", false, false, true, plain + "[View]\r\nFixedNames=1\r\n",
         plain + "[View]\r\nFixedNames=0\r\n"},
        {"left out: what the file holds stays", false, true, false, plain + "[View]\r\nFixedNames=0\r\n",
         plain + "[View]\r\nFixedNames=0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings::Settings values;
        values.playersList = "a";
        values.scoreboard = c.scoreboard;
        values.fixedNames = c.fixedNames;
        settings::SettingsMask mask;
        mask.fixedNames = c.write;
        const std::string written = settings::SaveSettings(values, c.existing, mask);
        EXPECT_EQ(written, c.expected);
        if (c.write) {
            EXPECT_EQ(settings::LoadSettings(written).fixedNames, c.fixedNames);
        }
        EXPECT_EQ(settings::SaveSettings(values, written, mask), written);
    }
}

}  // namespace

namespace {

// The tournament's network in its own section, last, and only where something is set: a
// program never set up for it writes the file as before.
TEST(SettingsWrite, TheNetworkSectionHoldsOnlyWhatIsSetAndReadsBack)
{
    // One Settings grows through the test and the first saves build on each other's text, so later
    // assertions depend on the earlier steps.
    settings::Settings values = Sample();
    const std::string plain = settings::SaveSettings(values, "");
    // Sample sets nothing for the network, so the section itself must be absent, not just its
    // keys.
    EXPECT_EQ(plain.find("[Network]"), std::string::npos);

    values.networkBroker = "127.0.0.1";
    values.networkTournament = "\x8E\x73\x96\xAF\x91\xE5\x89\xEF";  // 市民大会
    values.networkCourt = "3";
    const std::string some = settings::SaveSettings(values, plain);
    // Three fields are set and three lines appear; the port, still at its default, gets none.
    EXPECT_EQ(some, plain + "[Network]\r\nBroker=127.0.0.1\r\nTournament=\x8E\x73\x96\xAF\x91\xE5\x89\xEF\r\nCourt=3\r\n");
    values.networkPort = 8883;
    values.networkTls = true;
    values.networkUser = "court-3";
    values.networkCaFile = "/home/umpire/ca.crt";
    const std::string all = settings::SaveSettings(values, some);
    EXPECT_EQ(all, plain + "[Network]\r\nBroker=127.0.0.1\r\nTournament=\x8E\x73\x96\xAF\x91\xE5\x89\xEF\r\nCourt=3\r\n"
                           "Port=8883\r\nUser=court-3\r\nTls=1\r\nCaFile=/home/umpire/ca.crt\r\n");
    const settings::Settings read = settings::LoadSettings(all);
    EXPECT_EQ(read, values);
    // Set back, each key is kept and says so rather than vanishing.
    values = read;
    // An empty broker, no TLS and port 1883 are the defaults again, but their lines now exist and
    // are rewritten as Broker=, Tls=0 and Port=1883.
    values.networkBroker.clear();
    values.networkTls = false;
    values.networkPort = 1883;
    // Searching for neighbouring lines together checks the value and also that the line has not
    // moved.
    EXPECT_NE(settings::SaveSettings(values, all).find("Broker=\r\nTournament="), std::string::npos);
    EXPECT_NE(settings::SaveSettings(values, all).find("Port=1883\r\nUser=court-3\r\nTls=0\r\n"), std::string::npos);
}

TEST(SettingsRead, TheNetworksPortAndTlsReadStrictly)
{
    // A port counts from 1 to 65535; 0, 65536 and 80a give 1883, with no clamping and no reading
    // of the leading digits. Tls is on for 1, while "yes" leaves it off.
    const struct {
        const char* file;
        int port;
        bool tls;
    } cases[] = {
        {"", 1883, false},
        {"[Network]\r\nPort=1\r\nTls=1\r\n", 1, true},
        {"[Network]\r\nPort=65535\r\nTls=yes\r\n", 65535, false},
        {"[Network]\r\nPort=0\r\n", 1883, false},
        {"[Network]\r\nPort=65536\r\n", 1883, false},
        {"[Network]\r\nPort=80a\r\n", 1883, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const settings::Settings read = settings::LoadSettings(c.file);
        EXPECT_EQ(read.networkPort, c.port);
        EXPECT_EQ(read.networkTls, c.tls);
    }
}

}  // namespace
