// A match without the official record is written byte for byte as before it: its journal, its
// score-sheet file and its match file equal the files the program wrote then, kept in
// tests/data/without_record/.

#include "data_dir.h"
#include "match_without_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace matchjsontest {
namespace {

std::string Kept(const std::string& name)
{
    std::ifstream file(DataDir() + "/without_record/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(WithoutRecord, AMatchWithoutIncidentsWritesTheBytesItWroteBeforeTheRecord)
{
    const WrittenMatch written = MatchWithoutRecord();
    EXPECT_EQ(written.journal, Kept("three_games.journal"));
    EXPECT_EQ(written.scoreFile, Kept("three_games.txt"));
    EXPECT_EQ(written.matchFile, Kept("three_games.json"));
}

}  // namespace
}  // namespace matchjsontest
