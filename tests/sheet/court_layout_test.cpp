#include "sheet/court_layout.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(CourtLayout, PlacesTheServeBlockAndTheNamesWhereTheCourtViewHasThem)
{
    // The court picture stands at 227, 15 of its panel; these are the designed places.
    struct Case {
        engine::Court court;
        sheet::Point serveBlock;
        sheet::Rect name;
    };
    const Case cases[] = {
        {engine::LF, {227 + 19, 15 + 71}, {227 + 19, 15 + 98, 89, 40}},
        {engine::LB, {227 + 19, 15 + 2}, {227 + 19, 15 + 2, 89, 40}},
        {engine::RF, {227 + 200, 15 + 2}, {227 + 200, 15 + 2, 89, 40}},
        {engine::RB, {227 + 200, 15 + 71}, {227 + 200, 15 + 98, 89, 40}},
    };
    EXPECT_EQ(sheet::CourtOrigin, (sheet::Point{227, 15}));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.court));
        EXPECT_EQ(sheet::ServeBlockInPanel(c.court), c.serveBlock);
        EXPECT_EQ(sheet::NameInPanel(c.court), c.name);
    }
}

TEST(CourtLayout, TheServeBlockCoversItsServiceCourtAndTheNameLiesAlongItsOuterSideLine)
{
    // The block is the service court drawn over (89 x 67 between the lines of the 308 x 140
    // picture); a name inside the court never covers the centre line or the net.
    for (std::size_t c = 0; c < sheet::CourtLayout.size(); ++c) {
        SCOPED_TRACE(c);
        const sheet::ServiceCourtLayout& layout = sheet::CourtLayout[c];
        EXPECT_EQ(layout.serveBlock, (sheet::Point{layout.court.left, layout.court.top}));
        EXPECT_EQ((sheet::Point{layout.court.width, layout.court.height}), (sheet::Point{89, 67}));
        EXPECT_EQ(layout.name.left, layout.court.left);
        EXPECT_EQ(layout.name.width, layout.court.width);
        const bool top = layout.court.top == 2;
        EXPECT_EQ(top ? layout.name.top : layout.name.top + layout.name.height,
                  top ? layout.court.top : layout.court.top + layout.court.height);
    }
}

}  // namespace
