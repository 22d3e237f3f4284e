// The main window's menu and the keyboard's path through the panels' controls.

#include "app/Unit1.h"

#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/screen_texts.h"
#include "app/toolkit/combo_box.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

void TForm1::createMenu()
{
    F1 = menuBar()->addMenu(ui::FileMenu.toString());
    MenuSave = F1->addAction(ui::SaveSheet.toString());
    F1->addSeparator();
    MenuX1 = F1->addAction(ui::Exit.toString());

    O1 = menuBar()->addMenu(ui::OptionMenu.toString());
    MenuS1 = O1->addAction(ui::ChooseRoster.toString());
    MenuE1 = O1->addAction(ui::EditRoster.toString());
    O1->addSeparator();
    MenuT1 = O1->addAction(ui::SetIntervals.toString());

    Help1 = menuBar()->addMenu(ui::HelpMenu.toString());
    MemuContents1 = Help1->addAction(ui::Contents.toString());
}

void TForm1::setTabOrder()
{
    // Across the window: player entry, then the court, then the set-up panel; hidden
    // controls are passed over.
    const PlayerEntryPanel& e = *entry_;
    QWidget* const chain[] = {e.tossButton(),  e.teamBox(0),   e.playerBox(0),
                              e.teamBox(1),    e.playerBox(1), e.teamBox(2),
                              e.playerBox(2),  e.teamBox(3),   e.playerBox(3),
                              e.oneGameMatchBox(),             court_->leftWinsButton(),
                              court_->rightWinsButton(),       court_->undoButton(),
                              court_->nextMatchButton(),       court_->abandonButton(),
                              setup_->loveAllPlayButton(),     setup_->serverBox(),
                              setup_->receiverBox(),           setup_->swapEndsButton(),
                              setup_->abandonButton()};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
