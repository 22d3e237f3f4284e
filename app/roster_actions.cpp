/*
 * Links the two roster menu actions to RosterFiles, which does the file work, and decides when
 * they may be used. freshMatch, tossReopened and matchUnderway switch the actions as the match
 * moves on. Choosing or editing a roster does not refill the pickers here but emits rosterChanged.
 * offerTypedNames works from the session's players, and freshMatch re-arms its question.
 */
#include "app/roster_actions.h"

#include "app/dialogs/roster_editor_dialog.h"
#include "app/dialogs/save_names_dialog.h"
#include "app/match_panels.h"
#include "app/panels/player_entry_panel.h"
#include "app/roster_files.h"
#include "app/screen_texts.h"
#include "app/settings_store.h"
#include "match/match_session.h"
#include "roster/typed_names.h"

#include <QAction>

RosterActions::RosterActions(const match::MatchSession& session, MatchPanels& panels, SettingsStore& settings,
                             RosterFiles& rosterFiles, toolkit::Dialogs& dialogs, QWidget& window, QObject* parent)
    : QObject(parent),
      session_(session),
      panels_(panels),
      settings_(settings),
      rosterFiles_(rosterFiles),
      dialogs_(dialogs),
      window_(window)
{
    chooseRosterAction_ = new QAction(ui::ChooseRoster.toString(), this);
    editRosterAction_ = new QAction(ui::EditRoster.toString(), this);
    connect(chooseRosterAction_, &QAction::triggered, this, &RosterActions::chooseRoster);
    connect(editRosterAction_, &QAction::triggered, this, &RosterActions::editRoster);
}

void RosterActions::freshMatch()
{
    namesOffered_ = false;
    chooseRosterAction_->setEnabled(true);
    // Off first, because load() may put up a warning before it returns; its result then decides.
    editRosterAction_->setEnabled(false);
    editRosterAction_->setEnabled(rosterFiles_.load());
    panels_.entry()->offerRoster(rosterFiles_.roster());
}

void RosterActions::tossReopened()
{
    chooseRosterAction_->setEnabled(true);
    // Reads the file again, but leaves the pickers and namesOffered_ alone, unlike freshMatch.
    editRosterAction_->setEnabled(rosterFiles_.load());
}

void RosterActions::matchUnderway()
{
    chooseRosterAction_->setEnabled(false);
    editRosterAction_->setEnabled(false);
}

void RosterActions::chooseRoster()
{
    if (!rosterFiles_.choose())
        return;
    settings_.writeNow(SettingsStore::intervalsOf(session_.state()));
    emit rosterChanged();
}

void RosterActions::editRoster()
{
    if (!rosterEditorDialog_)
        rosterEditorDialog_ = new RosterEditorDialog(dialogs_, &window_);
    // After a successful write edit() has emptied the loaded lines, so the roster must be loaded
    // again before it is next used.
    if (rosterFiles_.edit(*rosterEditorDialog_))
        emit rosterChanged();
}

void RosterActions::offerTypedNames()
{
    // As the toss fixed them: a resumed match's boxes may no longer match the roster.
    roster::SetupSlots setup;
    for (std::size_t p = 0; p < 4; ++p) {
        const journal::TossPlayer& player = session_.players()[p];
        setup[p] = {player.teamBox, player.name, player.item,
                    engine::Plays(session_.state().Discipline, static_cast<int>(p))};
    }
    if (!roster::HasTypedName(setup) || namesOffered_)
        return;
    // Set before the question is shown, so declining it also counts as the match's one offer.
    namesOffered_ = true;
    // Kept as a copy, since addTypedNames sets another path when a new roster is saved.
    const std::string rosterBefore = settings_.rosterPath();
    if (!saveNamesDialog_)
        saveNamesDialog_ = new SaveNamesDialog(&window_);
    rosterFiles_.addTypedNames(setup, *saveNamesDialog_);
    if (settings_.rosterPath() != rosterBefore)  // a new roster was made
        settings_.writeNow(SettingsStore::intervalsOf(session_.state()));
}
