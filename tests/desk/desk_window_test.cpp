// The desk's window on a real broker, fed by simulated courts (real matches, the messages a
// court's program makes): a desk started late builds the same tiles as one running all along;
// what does not read, on any topic, is ignored; a click opens a court's sheet.

#include "desk_harness.h"

#include "app/panels/score_sheet_grid.h"
#include "app/panels/score_sheet_view.h"
#include "tournament/next_match.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <deque>

namespace desktest {
namespace {

using testsupport::SimulatedCourt;

TEST_F(DeskTest, ADeskStartedAfterTwentyCourtsHavePublishedBuildsTheSameTilesAsOneRunningAllAlong)
{
    Start();
    std::deque<SimulatedCourt> courts;
    for (int c = 1; c <= 20; ++c) {
        courts.emplace_back("t", std::to_string(c), static_cast<std::uint32_t>(c), LocalNow);
        ASSERT_TRUE(Publish({{courts.back().topic("online"), c == 7 ? "0" : "1"}}));
        // Every step: before the toss, the toss, a game, an interval, between games, the end,
        // the next match.
        for (int press = 0; press < c * 7 - 6; ++press)
            ASSERT_TRUE(Publish(courts.back().press()));
    }
    for (const SimulatedCourt& court : courts) {
        const desk::Court* c = desk->board().court(court.name());
        ASSERT_TRUE(DeskHas(court.name(), static_cast<std::int64_t>(court.journal().size())))
            << court.name() << " " << court.journal().size() << " " << (c && c->state ? c->state->journalBytes : -1) << " "
            << (c ? c->journal.size() : 0) << " unreadable " << desk->board().unreadable() << " " << desk->board().lastUnreadableTopic();
    }
    QTemporaryDir laterFolder;
    WriteSettings(laterFolder, "t");
    std::unique_ptr<TestDesk> later = StartDesk(laterFolder);
    ASSERT_TRUE(WaitUntil([&] {
        return later->board().courts().size() == 20
            && later->results()->model()->rowCount() == static_cast<int>(desk->board().results().size())
            && desk->results()->model()->rowCount() == static_cast<int>(desk->board().results().size());
    }));
    for (const SimulatedCourt& court : courts)
        ASSERT_TRUE(DeskHas(court.name(),
                            static_cast<std::int64_t>(court.journal().size()), later.get()));
    // Looked at the same instant, both show the same.
    deskClock = QDateTime::currentDateTime().addSecs(30);
    desk->refreshTimes();
    later->refreshTimes();
    later->resize(desk->size());
    QCoreApplication::processEvents();
    ASSERT_EQ(later->courts()->tiles().size(), 20u);
    for (const auto& [name, tile] : desk->courts()->tiles()) {
        SCOPED_TRACE(name);
        CourtTileWidget* other = later->courts()->tile(name);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->texts(), tile->texts());
        EXPECT_EQ(other->geometry(), tile->geometry());
        EXPECT_EQ(other->grab().toImage(), tile->grab().toImage());
    }
    EXPECT_EQ(desk->courts()->tile("7")->texts().online, Screen(u8"オフライン"));
    EXPECT_EQ(desk->courts()->tile("1")->texts().step, Screen(u8"トス"));
    // The tiles go by court name: 1, 2, ... 10, not 1, 10, 11.
    EXPECT_LT(desk->courts()->tile("2")->y() * 10000 + desk->courts()->tile("2")->x(),
              desk->courts()->tile("10")->y() * 10000 + desk->courts()->tile("10")->x());
    // The same results; the court of a match whose court has moved on is known only to a desk
    // that saw it played.
    const auto& rows = desk->results()->model()->rows();
    ASSERT_GT(rows.size(), 0u);
    ASSERT_EQ(later->results()->model()->rows().size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto cells = later->results()->model()->rows()[r].cells;
        QString& court = cells[static_cast<std::size_t>(desk::ResultColumn::Court)];
        EXPECT_TRUE(court.isEmpty() || court == rows[r].cell(desk::ResultColumn::Court));
        cells[static_cast<std::size_t>(desk::ResultColumn::Court)] = rows[r].cell(desk::ResultColumn::Court);
        EXPECT_EQ(cells, rows[r].cells);
        EXPECT_FALSE(rows[r].cell(desk::ResultColumn::Court).isEmpty());
    }
    // That desk started again keeps them: written beside it, at the latest as it closes.
    const std::vector<desk::ResultRow> seen = rows;
    desk->close();
    desk = StartDesk(folder);
    ASSERT_TRUE(WaitUntil([&] { return desk->results()->model()->rows().size() == seen.size(); }));
    for (std::size_t r = 0; r < seen.size(); ++r)
        EXPECT_EQ(desk->results()->model()->rows()[r].cells, seen[r].cells);
}

TEST_F(DeskTest, GarbageAndOversizeMessagesOnEveryTopicAreIgnored)
{
    Start();
    SimulatedCourt court("t", "1", 1, LocalNow);
    for (int press = 0; press < 30; ++press)
        ASSERT_TRUE(Publish(court.press()));
    ASSERT_TRUE(Publish({{court.topic("online"), "1"}}));
    ASSERT_TRUE(DeskHas("1", static_cast<std::int64_t>(court.journal().size())));
    ASSERT_TRUE(WaitUntil([&] { return desk->board().court("1")->online == desk::Online::Yes; }));
    deskClock = QDateTime::currentDateTime();
    desk->refreshTimes();
    const desk::TileTexts before = desk->courts()->tile("1")->texts();
    const std::string prefix = "sukoran/1/t/";
    const std::string oversize(20 << 20, '{');  // over what the desk takes from the broker at all
    const std::vector<testsupport::CourtMessage> garbage{
        {court.topic("state"), "{\"format\":\"sukoran-court-state\",\"version\":1}"},
        {court.topic("state"), QByteArray(100 * 1024, ' ') + "{}"},
        {court.topic("state"), "\xFF\xFE\x00garbage"},
        {court.topic("journal"), "sukoran-journal 1\nnot a press\nnor this\n"},
        {court.topic("journal"), QByteArray::fromStdString(oversize)},
        {court.topic("online"), "yes"},
        {court.topic("next"), "[1,2,3]"},
        {prefix + "results/x1", "{\"format\":\"sukoran-match\",\"version\":1}"},
        {prefix + "results/x2", QByteArray::fromStdString(oversize)},
        {prefix + "courts/1/extra", "1"},
        {prefix + "courts/99/state", "not json"},
        {prefix + "else", "1"},
    };
    ASSERT_TRUE(Publish(garbage));
    // Something good after them: once it is in, everything before it has been read.
    SimulatedCourt other("t", "2", 2, LocalNow);
    ASSERT_TRUE(Publish(other.press()));
    ASSERT_TRUE(DeskHas("2", static_cast<std::int64_t>(other.journal().size())));
    desk->refreshTimes();
    EXPECT_EQ(desk->courts()->tile("1")->texts(), before);
    EXPECT_EQ(desk->board().court("1")->journal, court.journal());
    EXPECT_EQ(desk->board().courts().size(), 2u);  // garbage made no court 99
    EXPECT_TRUE(desk->board().results().empty());
    // The two oversize ones never reach the desk; the other ten are counted and told.
    EXPECT_EQ(desk->board().unreadable(), 10u);
    EXPECT_EQ(desk->unreadableLabel()->text(), Screen(u8"読めないメッセージを無視しました：10 件"));
    EXPECT_EQ(desk->unreadableLabel()->toolTip(), QStringLiteral("sukoran/1/t/else"));
}

TEST_F(DeskTest, AClickOnATileOpensTheCourtsSheetAsItsUmpireSeesIt)
{
    Start();
    SimulatedCourt court("t", "5", 3, LocalNow);
    for (int press = 0; press < 60; ++press)
        ASSERT_TRUE(Publish(court.press()));
    ASSERT_TRUE(DeskHas("5", static_cast<std::int64_t>(court.journal().size())));
    CourtTileWidget* tile = desk->courts()->tile("5");
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton);
    CourtSheetWindow* sheet = desk->sheetWindow();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), Screen(u8"コート 5 のスコアシート"));
    // The umpire's sheet, cell for cell, drawn by the umpire's own grid.
    EXPECT_EQ(sheet->session().sheet(), court.session().sheet());
    EXPECT_EQ(sheet->session().summary(), court.session().summary());
    EXPECT_TRUE(sheet->sheetView()->isVisible());
    EXPECT_EQ(sheet->headingLabel()->text(), Screen(u8"コート 5　") + tile->texts().step);
    // It follows the journal as the court presses on.
    for (int press = 0; press < 5; ++press)
        ASSERT_TRUE(Publish(court.press()));
    ASSERT_TRUE(DeskHas("5", static_cast<std::int64_t>(court.journal().size())));
    EXPECT_EQ(sheet->session().sheet(), court.session().sheet());
    // Read-only: a click on the grid changes nothing.
    const sheet::ScoreSheet shown = sheet->session().sheet();
    QTest::mouseClick(sheet->sheetView()->grid(), Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_EQ(sheet->session().sheet(), shown);
}

}  // namespace
}  // namespace desktest

namespace desktest {
namespace {

// 4 to 40 courts fit a 1280 x 800 screen, tiles no smaller than readable; more scroll.
TEST_F(DeskTest, FourToFortyCourtsFitA1280By800ScreenAndMoreScroll)
{
    Start();
    desk->resize(1280, 800);
    std::deque<SimulatedCourt> courts;
    for (int count = 1; count <= 48; ++count) {
        courts.emplace_back("t", std::to_string(count), static_cast<std::uint32_t>(count), LocalNow);
        ASSERT_TRUE(Publish(courts.back().press()));
        ASSERT_TRUE(DeskHas(courts.back().name(), static_cast<std::int64_t>(courts.back().journal().size())));
        QCoreApplication::processEvents();
        const QWidget* viewport = desk->courts()->viewport();
        const QWidget* grid = desk->courts()->widget();
        int lowest = 0;
        for (const auto& [name, tile] : desk->courts()->tiles()) {
            EXPECT_GE(tile->width(), CourtsView::LeastTile.width()) << count;
            EXPECT_GE(tile->height(), CourtsView::LeastTile.height()) << count;
            EXPECT_LE(tile->geometry().right(), viewport->width()) << count;
            lowest = std::max(lowest, tile->geometry().bottom());
        }
        if (count >= 4 && count <= 40) {
            EXPECT_LT(lowest, viewport->height()) << count << " courts";
            EXPECT_LE(grid->height(), viewport->height()) << count << " courts";
        }
        if (count > 40) {
            EXPECT_GT(grid->height(), viewport->height()) << count << " courts";
        }
    }
}

}  // namespace
}  // namespace desktest
