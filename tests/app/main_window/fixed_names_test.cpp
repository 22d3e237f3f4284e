// "表示 → 名前を固定": past about 40 rallies the sheet scrolls and its names column went with
// it; fixed, the names stay at the left while the rallies scroll under them. Off by default,
// remembered under [View] only once turned on.

#include "main_window_harness.h"

#include "app/panels/score_sheet_grid.h"
#include "app/panels/score_sheet_view.h"

#include <QMenu>
#include <QScrollBar>

namespace mainwindowtest {
namespace {

class FixedNames : public MainWindowTest {
protected:
    // A game at 25-25: the sheet has scrolled well past its names.
    void PlayALongGame()
    {
        StartMatch();
        std::string rallies;
        for (int k = 0; k < 25; ++k)
            rallies += "LR";
        Play(rallies);
        ASSERT_EQ(State().CurrentRally, 50);
        ASSERT_GT(form->scoreSheet()->scrollBar()->value(), 0);
    }

    // What the umpire sees in the names column's place at the sheet's left.
    QImage LeftStrip() const
    {
        ScoreSheetView* view = form->scoreSheet();
        const int width = view->grid()->sheetGeometry().ColumnLeft(1);
        return view->grab(QRect(0, 0, width, view->height())).toImage();
    }

    // The same strip with the sheet at its start, where it shows the names itself.
    QImage NamesAtTheStart() const
    {
        ScoreSheetGrid* grid = form->scoreSheet()->grid();
        return grid->grab(QRect(0, 0, grid->sheetGeometry().ColumnLeft(1), grid->height())).toImage();
    }
};

TEST_F(FixedNames, OffByDefaultTheNamesScrollAwayWithTheRallies)
{
    QAction* item = form->fixedNamesAction();
    EXPECT_EQ(item->text(), Screen(u8"名前を固定(&N)"));
    auto* menu = qobject_cast<QMenu*>(item->associatedObjects().front());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), Screen(u8"表示(&V)"));
    EXPECT_EQ(menu->actions().indexOf(item), menu->actions().indexOf(form->scoreboardAction()) + 1);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());

    PlayALongGame();
    EXPECT_NE(LeftStrip(), NamesAtTheStart());
    dialogs.AnswerBox(toolkit::Button::Ok);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(ReadFile("sukoran.ini").find("FixedNames"), std::string::npos);
}

TEST_F(FixedNames, FixedTheNamesStayAtTheLeftWhileTheRalliesScrollAndTheChoiceIsKept)
{
    form->fixedNamesAction()->trigger();
    EXPECT_NE(ReadFile("sukoran.ini").find("[View]\r\nFixedNames=1\r\n"), std::string::npos);
    PlayALongGame();
    EXPECT_EQ(LeftStrip(), NamesAtTheStart());
    // The rallies still scroll: the column next to the names is a later one.
    EXPECT_EQ(form->scoreSheet()->grid()->x(), -form->scoreSheet()->scrollBar()->value());

    // Remembered: after a restart (the match resumed) the names are fixed again.
    dialogs.AnswerBox(toolkit::Button::Ok);
    Start();
    EXPECT_TRUE(form->fixedNamesAction()->isChecked());
    form->scoreSheet()->scrollBar()->setValue(form->scoreSheet()->scrollBar()->maximum());
    EXPECT_EQ(LeftStrip(), NamesAtTheStart());

    form->fixedNamesAction()->trigger();  // off again
    EXPECT_NE(LeftStrip(), NamesAtTheStart());
    EXPECT_NE(ReadFile("sukoran.ini").find("[View]\r\nFixedNames=0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace mainwindowtest
