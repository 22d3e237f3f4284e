#include "sheet_match.h"

#include "sheet/summary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sheet_test::Level;
using sheet_test::Repeat;
using sheet_test::SheetMatch;

sheet::Summary Expected(std::string won1, std::string game1, std::string game2,
                        std::string game3, std::string won2)
{
    return {std::move(won1), {std::move(game1), std::move(game2), std::move(game3)}, std::move(won2)};
}

TEST(Summary, FollowsEachGameEndOfTheMatch)
{
    // Earlier results stay while later games end; the games won count from the match, whichever
    // end a pair plays at.
    struct Step {
        std::string rallies;  // 'L'/'R' for the end that wins; the pairs change ends each game
        sheet::Summary after;
    };
    const Step steps[] = {
        {Repeat('L', 21), Expected("1", "21 -  0", "", "", "0")},
        {Repeat('L', 9) + Repeat('R', 21), Expected("2", "21 -  0", "21 -  9", "", "0")},
    };
    SheetMatch m;
    EXPECT_EQ(m.summary, sheet::Summary{});
    for (const Step& s : steps) {
        SCOPED_TRACE(s.rallies);
        if (m.judgement.nextGame)
            m.StartNextGame();
        m.Play(s.rallies);
        ASSERT_TRUE(m.judgement.gameOver);
        EXPECT_EQ(m.summary, s.after);
    }
    EXPECT_TRUE(m.judgement.matchOver);
}

TEST(Summary, AThreeGameMatchFillsAllThreeResults)
{
    SheetMatch m;
    m.Play(Repeat('L', 21));  // pair 1
    m.StartNextGame();
    m.Play(Repeat('L', 21));  // pair 2, now at the left
    m.StartNextGame();
    m.Play(Repeat('L', 11) + Repeat('R', 10));  // pair 1, at the right after 11
    ASSERT_TRUE(m.judgement.matchOver);
    EXPECT_EQ(m.summary, Expected("2", "21 -  0", " 0 - 21", "21 -  0", "1"));
}

TEST(Summary, AGameOutsideTheMatchChangesOnlyTheGamesWon)
{
    SheetMatch m;
    m.Play(Repeat('L', 21));
    const sheet::Summary before = Expected("7", "x", "y", "z", "8");
    for (const int game : {-1, 3}) {
        SCOPED_TRACE(game);
        EXPECT_EQ(sheet::AfterGameEnd(before, m.state, m.sheet, game), Expected("1", "x", "y", "z", "0"));
    }
}

}  // namespace
