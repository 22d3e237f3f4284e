/*
 * Feeds large or malformed content to the settings reader and writer. The pattern is to load it,
 * save known values into it, and load the result again.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr std::size_t Megabyte = 1024 * 1024;

std::string RandomBytes(std::size_t size)
{
    // The standard fixes the output sequence of mt19937 for a given seed, so other platforms get
    // the same bytes too.
    std::mt19937 generator(20240601);  // fixed: the same bytes on every run
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xFFU);
    return bytes;
}

// Adds whole pieces, so the result can exceed size by less than one piece: "[Other]\r\n" has 9
// bytes, and 5242880 bytes asked for become 5242887. The piece must not be empty, or the loop
// would not end.
std::string Repeated(const std::string& piece, std::size_t size)
{
    std::string bytes;
    bytes.reserve(size + piece.size());
    while (bytes.size() < size)
        bytes += piece;
    return bytes;
}

// The three numbers differ, so a value stored under the wrong key shows up in a comparison.
settings::Settings Chosen()
{
    settings::Settings values;
    values.playersList = "r.csv";
    values.scoreSaveDirectory = "s";
    values.elevenPoint = 1;
    values.interGame = 2;
    values.beforeFinal = 3;
    return values;
}

TEST(SettingsBadInput, ContentWithoutTheKeysReadsAsDefaultsAndIsKeptWhenWritten)
{
    // None of these holds a usable [Option] or [Interval]; reading must end, quickly, with the
    // defaults, and writing must only add to the end.
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"random binary", RandomBytes(256 * 1024)},
        {"NUL bytes", std::string(Megabyte, '\0')},
        {"several megabytes without a break", std::string(5 * Megabyte, 'x')},
        {"several megabytes of breaks", std::string(5 * Megabyte, '\n')},
        {"endless section headers", Repeated("[Other]\r\n", 5 * Megabyte)},
        {"endless keys outside any section", Repeated("ElevenPoint=1\r", 5 * Megabyte)},
        {"endless open brackets", std::string(Megabyte, '[')},
        {"endless equals signs", std::string(Megabyte, '=')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(settings::LoadSettings(c.bytes), settings::Settings{});
        const std::string written = settings::SaveSettings(Chosen(), c.bytes);
        // The old content must be an exact prefix of the new.
        EXPECT_EQ(written.compare(0, c.bytes.size(), c.bytes), 0);
        // The added keys must be found even where the old content stops in the middle of a line.
        EXPECT_EQ(settings::LoadSettings(written), Chosen());
    }
}

TEST(SettingsBadInput, KeysAfterMegabytesOfOtherLinesAreStillFound)
{
    // The last line has no break, so the value also has to end correctly at the end of the
    // content.
    const std::string bytes = Repeated("; filler line\r\n", 5 * Megabyte) + "[Interval]\r\nElevenPoint=7";
    EXPECT_EQ(settings::LoadSettings(bytes).elevenPoint, 7);
}

TEST(SettingsBadInput, AVeryLongValueIsReadAndReplacedWhole)
{
    const std::string longPath(2 * Megabyte, 'p');
    const std::string bytes = "[Option]\r\nPlayersList=" + longPath + "\r\n[Interval]\r\n";
    EXPECT_EQ(settings::LoadSettings(bytes).playersList, longPath);
    // If part of the long path were left behind, the reloaded settings would differ from the
    // chosen ones.
    EXPECT_EQ(settings::LoadSettings(settings::SaveSettings(Chosen(), bytes)), Chosen());
}

}  // namespace
