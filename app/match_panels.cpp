/*
 * Creates the window's panels, decides which are visible at each step and clicks buttons on the
 * user's behalf. The court and the set-up panel are built together on first request, through
 * court(), setup() or buildMatchPanels; until then, showing a step or clearing the panels passes
 * over them. The client widget is the parent of every panel.
 */
#include "app/match_panels.h"

#include "app/panels/court_view.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/next_match_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/toolkit/combo_box.h"
#include "match/match_session.h"

#include <QCheckBox>
#include <QPushButton>

#include <vector>

MatchPanels::MatchPanels(QWidget* client, const match::MatchSession& session, QObject* parent)
    : QObject(parent), client_(client), session_(session)
{
    // Made in this order, so that each covers the ones before it where they overlap; the court
    // (under them all) and the game set-up (over them all) follow the first paint.
    summary_ = new SummaryView(client);
    sheet_ = new ScoreSheetView(session.sheet(), client);
    entry_ = new PlayerEntryPanel(client);
    next_ = new NextMatchPanel(client);
    setTabOrder();
}

void MatchPanels::buildMatchPanels()
{
    // The court and the set-up are made together, so testing one pointer is enough, and further
    // calls do nothing.
    if (court_)
        return;
    court_ = new CourtView(client_);
    court_->lower();
    setup_ = new GameSetupPanel(client_);
    // Sent once both pointers are set, so a listener may call court() or setup() without building
    // them again.
    emit matchPanelsBuilt();
    // As a new match leaves them; whoever asked for them draws the rest.
    clearMatchPanels();
    // Steps shown before now skipped these two panels, so their visibility is caught up from the
    // session's current step.
    showMatchPanels(PanelsOf(session_.step()));
    setTabOrder();
}

GameSetupPanel* MatchPanels::setup()
{
    buildMatchPanels();
    return setup_;
}

CourtView* MatchPanels::court()
{
    buildMatchPanels();
    return court_;
}

QRect MatchPanels::courtOnScreen() const
{
    // Uses the court's fixed place rather than the widget, so it works before the court is built.
    return {client_->mapToGlobal(CourtView::Place.topLeft()), CourtView::Place.size()};
}

void MatchPanels::showStep(MatchStep step)
{
    const StepPanels shown = PanelsOf(step);
    entry_->setVisible(shown.playerEntry);
    showMatchPanels(shown);
    summary_->setVisible(shown.matchRecord);
    emit stepShown(step);
}

void MatchPanels::clearMatchPanels()
{
    if (!court_)
        return;
    court_->move(court_->x(), 1);
    court_->clearForMatch();
}

void MatchPanels::showMatchPanels(const StepPanels& shown)
{
    if (!court_)
        return;
    setup_->setVisible(shown.gameSetup);
    court_->setVisible(shown.court);
}

namespace {

// isVisible is false for a child of a hidden panel, so buttons of panels not on show are passed
// over.
bool usable(const QPushButton* button) { return button->isVisible() && button->isEnabled(); }

}  // namespace

bool MatchPanels::pressDefaultButton(QWidget* focused)
{
    // A focused button wins; a null or other focus widget falls through to the list, where the
    // first usable button is clicked. Making that list builds the match panels if they do not
    // exist yet.
    if (auto* button = qobject_cast<QPushButton*>(focused); button && usable(button)) {
        button->click();
        return true;
    }
    for (QPushButton* button : {entry_->tossButton(), setup()->loveAllPlayButton(), court()->nextMatchButton()}) {
        if (usable(button)) {
            button->click();
            return true;
        }
    }
    return false;
}

bool MatchPanels::pressAbandonButton()
{
    // The court's button is tried before the set-up's, and at most one is clicked.
    for (QPushButton* button : {court()->abandonButton(), setup()->abandonButton()}) {
        if (usable(button)) {
            button->click();
            return true;
        }
    }
    return false;
}

// Called again once the court and set-up exist, as the first chain could not include them.
void MatchPanels::setTabOrder()
{
    // Across the window: player entry, then the court, then the set-up panel; hidden
    // controls are passed over.
    const PlayerEntryPanel& e = *entry_;
    std::vector<QWidget*> chain = {e.tossButton(), e.teamBox(0),   e.playerBox(0), e.teamBox(1),
                                   e.playerBox(1), e.teamBox(2),   e.playerBox(2), e.teamBox(3),
                                   e.playerBox(3), e.oneGameMatchBox()};
    if (court_) {
        chain.insert(chain.end(), {court_->leftWinsButton(), court_->rightWinsButton(), court_->undoButton(),
                                   court_->nextMatchButton(), court_->abandonButton(), setup_->loveAllPlayButton(),
                                   setup_->serverBox(), setup_->receiverBox(), setup_->swapEndsButton(),
                                   setup_->abandonButton()});
    }
    // Each call links one neighbouring pair: the 10 entry controls need 9 links, and all 20 need
    // 19.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
