// Every control a panel offers carries its role name as its objectName, so that a tester, an
// accessibility tool or a style sheet finds it by what it is for.

#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/score_sheet_grid.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/toolkit/combo_box.h"
#include "sheet/score_sheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Named = std::vector<std::pair<const QObject*, const char*>>;

// Takes pairs of a control and the name it must carry. The list is built by the caller from the
// panels' getters, so a control is covered when its pair is added there.
void ExpectNames(const Named& controls)
{
    for (const auto& [control, role] : controls) {
        // A missing control ends this function at once, since reading its name would crash. The
        // pairs after it are then not checked, and the message gives the role where it stopped.
        ASSERT_NE(control, nullptr) << role;
        // A wrong name does not stop the loop, so one run reports all of them.
        EXPECT_EQ(control->objectName(), QLatin1String(role));
    }
}

TEST(RoleNames, EveryControlOfThePlayerEntryAndTheGameSetupIsNamedForItsRole)
{
    // The window is the parent of the panels and is declared first, so the panels are destroyed
    // before it and it does not delete objects that live on the stack.
    QWidget window;
    const PlayerEntryPanel entry(&window);
    const GameSetupPanel setup(&window);
    // The getters count from 0 but the names count from 1: `teamBox(0)` is "teamBox1" and
    // `playerBox(3)` is "playerBox4". A new control needs its own pair here, as nothing searches
    // the panels for controls left out.
    ExpectNames({{&entry, "playerEntry"}, {entry.teamBox(0), "teamBox1"}, {entry.playerBox(0), "playerBox1"},
                 {entry.teamBox(1), "teamBox2"}, {entry.playerBox(1), "playerBox2"},
                 {entry.teamBox(2), "teamBox3"}, {entry.playerBox(2), "playerBox3"},
                 {entry.teamBox(3), "teamBox4"}, {entry.playerBox(3), "playerBox4"},
                 {entry.oneGameMatchBox(), "oneGameMatchBox"}, {entry.tossButton(), "tossButton"},
                 {entry.endsLabel(), "endsLabel"}, {entry.promptLabel(), "promptLabel"},
                 {entry.pairPanel(0), "pair1Panel"}, {entry.pairPanel(1), "pair2Panel"},
                 {&setup, "gameSetup"}, {setup.serverBox(), "serverBox"}, {setup.receiverBox(), "receiverBox"},
                 {setup.swapEndsButton(), "swapEndsButton"}, {setup.loveAllPlayButton(), "loveAllPlayButton"},
                 {setup.abandonButton(), "abandonButton"}, {setup.serverCaption(), "serverCaption"},
                 {setup.receiverCaption(), "receiverCaption"}, {setup.brace(), "brace"},
                 {setup.changeServerHint(), "changeServerHint"}, {setup.chooseEndsLabel(), "chooseEndsLabel"}});
}

TEST(RoleNames, EveryControlOfTheCourtTheSummaryAndTheSheetIsNamedForItsRole)
{
    QWidget window;
    const CourtView court(&window);
    const SummaryView summary(&window);
    // An empty sheet is enough, since names are compared and not contents. It is declared before
    // the view built on it and so outlives it.
    const sheet::ScoreSheet sheet;
    const ScoreSheetView sheetView(sheet, &window);
    // The controls of the four court places are named by place, such as "nameLabelLF", not by
    // number. The summary's labels are numbered from 1 like the entry boxes, so `resultLabel(2)`
    // is "resultLabel3". The panels themselves are in the list as well, so each can be found by
    // name before its controls.
    ExpectNames({{&court, "court"}, {court.nameLabel(engine::LF), "nameLabelLF"},
                 {court.nameLabel(engine::LB), "nameLabelLB"}, {court.nameLabel(engine::RF), "nameLabelRF"},
                 {court.nameLabel(engine::RB), "nameLabelRB"}, {court.serveArrow(engine::LF), "serveArrowLF"},
                 {court.serveArrow(engine::LB), "serveArrowLB"}, {court.serveArrow(engine::RF), "serveArrowRF"},
                 {court.serveArrow(engine::RB), "serveArrowRB"}, {court.serveBlock(), "serveBlock"},
                 {court.courtPicture(), "courtPicture"}, {court.leftScore(), "leftScore"},
                 {court.rightScore(), "rightScore"}, {court.callLabel(), "callLabel"},
                 {court.changeEndsNotice(), "changeEndsNotice"}, {court.leftWinsButton(), "leftWinsButton"},
                 {court.rightWinsButton(), "rightWinsButton"}, {court.undoButton(), "undoButton"},
                 {court.abandonButton(), "abandonButton"}, {court.nextMatchButton(), "nextMatchButton"},
                 {&summary, "summary"}, {summary.tablePicture(), "tablePicture"},
                 {summary.nameLabel(0), "nameLabel1"}, {summary.nameLabel(1), "nameLabel2"},
                 {summary.nameLabel(2), "nameLabel3"}, {summary.nameLabel(3), "nameLabel4"},
                 {summary.gamesWonLabel(0), "gamesWonLabel1"}, {summary.gamesWonLabel(1), "gamesWonLabel2"},
                 {summary.resultLabel(0), "resultLabel1"}, {summary.resultLabel(1), "resultLabel2"},
                 {summary.resultLabel(2), "resultLabel3"}, {&sheetView, "scoreSheet"},
                 {sheetView.grid(), "grid"}, {sheetView.scrollBar(), "scrollBar"}});
}

}  // namespace
