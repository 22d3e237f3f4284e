// The score sheet's scroll bar: the designed steps, with a thumb that does not look like half
// of the sheet.

#include "app/panels/score_sheet_view.h"

#include "sheet/score_sheet.h"
#include "sheet/sheet_geometry.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int OuterWidth = 780;

// What the bar hands its style when it draws and when it is clicked.
QStyleOptionSlider OptionOf(const QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return option;
}

QRect Part(const QScrollBar& bar, QStyle::SubControl part)
{
    const QStyleOptionSlider option = OptionOf(bar);
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

class SheetScrollBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(OuterWidth, 496);
        geometry = sheet::MakeSheetGeometry(sheet::NameRoom(60), 12);
        view.layOut(geometry, OuterWidth, 496);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QScrollBar& Bar() const { return *view.scrollBar(); }

    QWidget window;
    sheet::ScoreSheet sheet;
    ScoreSheetView view{sheet, &window};
    sheet::SheetGeometry geometry;
};

TEST_F(SheetScrollBar, KeepsTheDesignedRangeAndSteps)
{
    const sheet::ScrollBarLayout designed = sheet::MakeScrollBarLayout(geometry.Width(), OuterWidth);
    EXPECT_EQ(Bar().minimum(), 0);
    EXPECT_EQ(Bar().maximum(), designed.maximum);
    EXPECT_EQ(Bar().singleStep(), 16);
    EXPECT_EQ(Bar().pageStep(), designed.maximum);
    EXPECT_EQ(Bar().width(), designed.width);
}

TEST_F(SheetScrollBar, ItsThumbIsTheUsualSmallOneAndTravelsTheWholeTrack)
{
    const QRect groove = Part(Bar(), QStyle::SC_ScrollBarGroove);
    const QRect thumb = Part(Bar(), QStyle::SC_ScrollBarSlider);
    ASSERT_GT(groove.width(), 0);
    EXPECT_GT(thumb.width(), 0);
    // Sized by the page step, the thumb took half the track; the usual one is far smaller.
    EXPECT_LE(4 * thumb.width(), groove.width());
    EXPECT_EQ(thumb.left(), groove.left());

    Bar().setValue(Bar().maximum());
    EXPECT_EQ(Part(Bar(), QStyle::SC_ScrollBarSlider).right(), groove.right());
}

TEST_F(SheetScrollBar, TheTrackJumpsByThePageAndTheThumbDragsToTheEnd)
{
    // Mouse handling must see the thumb where it is drawn, or a click on the track beside it
    // would grab it.
    const QRect groove = Part(Bar(), QStyle::SC_ScrollBarGroove);
    QTest::mouseClick(&Bar(), Qt::LeftButton, {}, QPoint(groove.right() - 2, groove.center().y()));
    EXPECT_EQ(Bar().value(), Bar().maximum());
    QTest::mouseClick(&Bar(), Qt::LeftButton, {}, QPoint(groove.left() + 2, groove.center().y()));
    EXPECT_EQ(Bar().value(), 0);

    const QPoint grip = Part(Bar(), QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&Bar(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(&Bar(), QPoint(grip.x() + groove.width() / 2, grip.y()));
    QTest::mouseMove(&Bar(), QPoint(groove.right() + 40, grip.y()));
    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, QPoint(groove.right() + 40, grip.y()));
    EXPECT_EQ(Bar().value(), Bar().maximum());
}

}  // namespace
