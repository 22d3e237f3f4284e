// The hall board on a desk with a second screen: full screen there, every court's players and
// score following the tiles, and closed by its own window it unticks its item.

#include "desk_harness.h"

#include "desk/hall_board_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace desktest {
namespace {

TEST_F(DeskTest, TheHallBoardOpensFullScreenOnTheSecondScreenAndFollowsTheTiles)
{
    Start();
    testsupport::SimulatedCourt one("t", "1", 1, LocalNow);
    testsupport::SimulatedCourt two("t", "2", 2, LocalNow);
    for (int press = 0; press < 10; ++press)
        ASSERT_TRUE(Publish(one.press()));
    ASSERT_TRUE(Publish(two.press()));
    ASSERT_TRUE(DeskHas("1", static_cast<std::int64_t>(one.journal().size())));
    ASSERT_TRUE(DeskHas("2", static_cast<std::int64_t>(two.journal().size())));
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    desk->hallBoardAction()->setChecked(true);
    HallBoardWindow* board = desk->hallBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(board->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(board->screen()->name(), QStringLiteral("second"));
    EXPECT_NE(board->screen(), desk->screen());
    EXPECT_EQ(board->courts().size(), 2u);
    EXPECT_EQ(board->courts().at("1"), desk->courts()->tile("1")->texts());
    // A press at court 1 reaches the board as it reaches the tile.
    ASSERT_TRUE(Publish(one.press()));
    ASSERT_TRUE(DeskHas("1", static_cast<std::int64_t>(one.journal().size())));
    EXPECT_EQ(board->courts().at("1"), desk->courts()->tile("1")->texts());
    EXPECT_EQ(board->courts().at("1").scores, desk->courts()->tile("1")->texts().scores);
    EXPECT_FALSE(board->courts().at("1").scores[0].isEmpty());
    // Every court has a cell of its own on the screen.
    EXPECT_FALSE(board->cellRect(0).intersects(board->cellRect(1)));
    EXPECT_TRUE(board->rect().contains(board->cellRect(1)));
    // Closed by its window: the item unticks.
    board->close();
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(desk->hallBoardAction()->isChecked());
}

}  // namespace
}  // namespace desktest
