/*
 * Turns the umpire's entry and picks into calls on the match session, and fills the set-up boxes
 * from what the session then holds. A box item is known by its position, so serverPlayers_ and
 * receiverPlayers_ must be refilled whenever the boxes are; the picks and the choices at the start
 * of a game look players up in them. Before game 1 picks are made through the first-server and
 * first-receiver calls, between games as next-server and next-receiver picks. A resumed match
 * refills the boxes first and then sets the earlier picks over them.
 */
#include "app/game_setup_flow.h"

#include "app/match_panels.h"
#include "app/panels/game_setup_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/roster_files.h"
#include "app/screen_texts.h"
#include "app/settings_store.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/cp932_validator.h"
#include "app/window_environment.h"
#include "engine/match_setup.h"
#include "match/match_session.h"
#include "sheet/score_file.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <string>

GameSetupFlow::GameSetupFlow(match::MatchSession& session, MatchPanels& panels, const SettingsStore& settings,
                             const RosterFiles& rosterFiles, const WindowEnvironment& environment, QObject* parent)
    : QObject(parent),
      session_(session),
      panels_(panels),
      settings_(settings),
      rosterFiles_(rosterFiles),
      environment_(environment)
{
}

void GameSetupFlow::toss()
{
    // The players must be fixed first: prepareGameSetup() reads the discipline and the names out
    // of the session's state, not from the entry panel.
    fixPlayers();
    prepareGameSetup();
    panels_.setup()->placeAt(177);
    panels_.showStep(session_.step());
    panels_.setup()->serverBox()->setFocus();
}

void GameSetupFlow::fixPlayers()
{
    PlayerEntryPanel& entry = *panels_.entry();
    // The entry is closed before its slots are read, so that the toss takes what it holds once
    // editing is over.
    entry.closeEntry();
    journal::Toss toss;
    toss.scoring = settings_.scoring();
    toss.discipline = settings_.discipline();
    toss.oneGame = session_.state().OneGameMatch;
    const roster::SetupSlots entered = entry.setupSlots();
    for (std::size_t p = 0; p < 4; ++p) {
        // Only whether a name was picked matters later; the journal holds item numbers up to
        // 999999.
        const int item = entered[p].playerItemIndex < 0 ? -1 : std::min(entered[p].playerItemIndex, 999999);
        // The team is looked up by the name's text, so a typed name goes through the same lookup
        // as a picked one.
        toss.players[p] = {entered[p].teamText, entered[p].playerText, item,
                           sheet::TeamOf(rosterFiles_.roster(), entered[p].playerText)};
    }
    // The toss goes first: JournalKeeper drops the presses it holds when a toss arrives, so
    // anything recorded ahead of it would be missing from the match's presses.
    session_.toss(toss, environment_.localNow());
    // The court and officials of the last match are offered again (nothing when none were set).
    session_.setMatchInfo(settings_.matchInfo(), environment_.localNow());
    emit playersFixed();
}

void GameSetupFlow::prepareGameSetup()
{
    // Names come out in the order of the player numbers given, which keeps item n of a box and
    // element n of the matching list the same player.
    const auto names = [this](const auto& players) {
        std::vector<std::string> items;
        for (const std::uint8_t p : players)
            items.push_back(session_.state().PlayerNames[p]);
        return items;
    };
    // Games count from 0 here: 0 asks for the first server, 1 and 2 take the engine's proposal,
    // and any other number leaves boxes and lists as they are.
    switch (session_.state().GameNo) {
    case 0:
        serverPlayers_.clear();
        for (std::uint8_t p = 0; p < 4; ++p) {
            if (engine::Plays(session_.state().Discipline, p))
                serverPlayers_.push_back(p);
        }
        // No receivers can be offered until the server is known. The empty list also makes
        // receiverPicked() ignore a pick that arrives too early, instead of matching it to players
        // of an earlier set-up.
        receiverPlayers_ = {};
        panels_.setup()->askFirstServer(names(serverPlayers_), toolkit::BytesOf(ui::ChooseFirstServer),
                                        toolkit::BytesOf(ui::ChooseFirstReceiver));
        break;
    case 1:
    case 2: {
        const engine::GameProposal proposal = engine::ProposeNextGame(session_.state());
        serverPlayers_.assign(proposal.servers.begin(), proposal.servers.end());
        receiverPlayers_.assign(proposal.receivers.begin(), proposal.receivers.end());
        // In singles the winner serves: there is no one else to offer.
        panels_.setup()->proposeLaterGame(names(serverPlayers_), proposal.serverItem, names(receiverPlayers_),
                                          proposal.receiverItem, serverPlayers_.size() > 1);
        break;
    }
    default:
        break;
    }
}

void GameSetupFlow::swapEnds()
{
    // The session swaps first; the panel is then placed from the state that results, so the two
    // cannot disagree about which pair is on the left.
    session_.swapEnds(environment_.localNow());
    panels_.entry()->placePairs(session_.state().Pair1OnLeft);
}

// Only a pick: the box's position names the player, so equal names (two empty boxes, say)
// still give the player the umpire picked. Between games it is kept for a resume; the game
// starts from what the boxes hold at "ラブオールプレイ".
void GameSetupFlow::serverPicked()
{
    const int item = panels_.setup()->serverBox()->ItemIndex();
    // An item of -1, nothing picked, fails the first test, so the cast to an unsigned type never
    // sees a negative number.
    if (item < 0 || static_cast<std::size_t>(item) >= serverPlayers_.size())
        return;
    const std::uint8_t server = serverPlayers_[static_cast<std::size_t>(item)];
    if (session_.step() == MatchStep::BetweenGames) {
        session_.pickNextServer(server, environment_.localNow());
        return;
    }
    if (session_.state().GameNo != 0)
        return;
    session_.chooseFirstServer(server, environment_.localNow());
    // The receivers depend on the server, so another pick of server builds their list and box
    // anew.
    offerReceivers(server);
}

void GameSetupFlow::offerReceivers(std::uint8_t server)
{
    const auto candidates = engine::ReceiverCandidates(session_.state().Discipline, server);
    receiverPlayers_.assign(candidates.begin(), candidates.end());
    std::vector<std::string> items;
    for (const std::uint8_t p : receiverPlayers_)
        items.push_back(session_.state().PlayerNames[p]);
    // One candidate means there is nothing to ask; with more, the umpire picks and
    // receiverPicked() records it.
    if (items.size() != 1) {
        panels_.setup()->askFirstReceiver(std::move(items));
        return;
    }
    // Singles: the server's opponent receives; his pick is made with the server's.
    panels_.setup()->showFirstReceiver(items.front());
    // showResumedToss() comes through here too, when the receiver may already be chosen; the test
    // keeps him from being chosen a second time.
    if (!session_.receiverChosen())
        session_.chooseFirstReceiver(receiverPlayers_.front(), environment_.localNow());
}

void GameSetupFlow::receiverPicked()
{
    const int item = panels_.setup()->receiverBox()->ItemIndex();
    if (item < 0 || static_cast<std::size_t>(item) >= receiverPlayers_.size())
        return;
    if (session_.step() == MatchStep::BetweenGames) {
        session_.pickNextReceiver(receiverPlayers_[static_cast<std::size_t>(item)], environment_.localNow());
        return;
    }
    if (session_.state().GameNo != 0)
        return;
    panels_.setup()->enableLoveAllPlay();
    session_.chooseFirstReceiver(receiverPlayers_[static_cast<std::size_t>(item)], environment_.localNow());
}

void GameSetupFlow::oneGameMatchToggled()
{
    session_.setOneGameMatch(panels_.entry()->oneGameMatchBox()->isChecked(), environment_.localNow());
}

void GameSetupFlow::setUpNextGame()
{
    prepareGameSetup();
    panels_.setup()->placeAt(132);
    panels_.showStep(session_.step());
    panels_.setup()->loveAllPlayButton()->setFocus();
}

namespace {

// Pairs the box's text with the player its item stands for, or -1 when no item is selected or the
// item lies outside the list. With players {2, 0}, item 1 gives player 0 and item -1 gives player
// -1; the text is passed on in both cases.
engine::Choice choiceOf(const toolkit::ComboBox* box, const std::vector<std::uint8_t>& players)
{
    const int item = box->ItemIndex();
    const int player =
        item >= 0 && static_cast<std::size_t>(item) < players.size() ? players[static_cast<std::size_t>(item)] : -1;
    return engine::Choice{box->Text(), player};
}

}  // namespace

engine::Choice GameSetupFlow::serverChoice() { return choiceOf(panels_.setup()->serverBox(), serverPlayers_); }

engine::Choice GameSetupFlow::receiverChoice() { return choiceOf(panels_.setup()->receiverBox(), receiverPlayers_); }

void GameSetupFlow::showResumedToss()
{
    const engine::MatchState& s = session_.state();
    // Fills the server list, which the search below needs to turn a player number into a box
    // position.
    prepareGameSetup();
    if (session_.serverChosen()) {
        const auto at = std::find(serverPlayers_.begin(), serverPlayers_.end(), s.MatchFirstServer);
        panels_.setup()->serverBox()->SetItemIndex(static_cast<int>(at - serverPlayers_.begin()));
        // Called directly to fill the receiver list from the recorded server; the receiver's
        // position is searched for in that list next.
        offerReceivers(static_cast<std::uint8_t>(s.MatchFirstServer));
    }
    if (session_.receiverChosen()) {
        const std::uint8_t receiver = static_cast<std::uint8_t>(s.MatchFirstReceiver);
        for (std::size_t item = 0; item < receiverPlayers_.size(); ++item) {
            if (receiverPlayers_[item] == receiver)
                panels_.setup()->receiverBox()->SetItemIndex(static_cast<int>(item));
        }
        panels_.setup()->enableLoveAllPlay();
    }
    panels_.setup()->placeAt(177);
    panels_.showStep(session_.step());
}

// Expects prepareGameSetup() to have filled the boxes with the proposal. A negative player, or one
// not in the list, leaves the proposed item standing. With players {2, 0}, a pick of player 0
// selects item 1.
void GameSetupFlow::showResumedPicks()
{
    const auto pickAgain = [](toolkit::ComboBox* box, const std::vector<std::uint8_t>& players, int player) {
        const auto at = std::find(players.begin(), players.end(), player);
        if (player >= 0 && at != players.end())
            box->SetItemIndex(static_cast<int>(at - players.begin()));
    };
    pickAgain(panels_.setup()->serverBox(), serverPlayers_, session_.nextServer());
    pickAgain(panels_.setup()->receiverBox(), receiverPlayers_, session_.nextReceiver());
}
