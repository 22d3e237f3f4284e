/*
 * Plays games rally by rally through SheetMatch and checks the text sheet::GameResultText makes
 * from the resulting sheet. The game is chosen by an index from 0, and the last rally comes from
 * the judgement.
 */
#include "sheet_match.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sheet_test::Level;
using sheet_test::Repeat;
using sheet_test::SheetMatch;

TEST(GameResultText, PadsEachTotalToTwoCharacters)
{
    struct Case {
        std::string rallies;  // pair 1 at the left end
        std::string text;
    };
    const Case cases[] = {
        {Repeat('R', 9) + Repeat('L', 21), "21 -  9"},
        {Repeat('L', 9) + Repeat('R', 21), " 9 - 21"},
        {Level(29) + "L", "30 - 29"},
        {Repeat('L', 21), "21 -  0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SheetMatch m;
        m.Play(c.rallies);
        ASSERT_TRUE(m.judgement.gameOver);
        EXPECT_EQ(sheet::GameResultText(m.sheet, 0, m.judgement.lastRally), c.text);
    }
}

TEST(GameResultText, ReadsTheBlockOfTheGameAsked)
{
    SheetMatch m;
    m.Play(Repeat('L', 21));
    m.StartNextGame();
    // R now scores for pair 1, so its 21 still comes first in the text although the pair has
    // changed ends.
    m.Play(Repeat('L', 9) + Repeat('R', 21));  // pair 1 now at the right end
    ASSERT_TRUE(m.judgement.gameOver);
    EXPECT_EQ(sheet::GameResultText(m.sheet, 1, m.judgement.lastRally), "21 -  9");
}

TEST(GameResultText, IsEmptyForAGameOutsideTheMatch)
{
    SheetMatch m;
    m.Play(Repeat('L', 21));
    EXPECT_EQ(sheet::GameResultText(m.sheet, 3, m.judgement.lastRally), "");
    EXPECT_EQ(sheet::GameResultText(m.sheet, -1, m.judgement.lastRally), "");
}

}  // namespace
