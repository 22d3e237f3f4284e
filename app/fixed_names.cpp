/*
 * Restores and keeps the choice of fixed sheet names. setUp() brings the stored choice to the
 * action and the sheet, and only then connects the action, so fix() runs for later toggles alone.
 */
#include "app/fixed_names.h"

#include "app/match_panels.h"
#include "app/panels/score_sheet_view.h"
#include "app/screen_texts.h"
#include "app/settings_store.h"
#include "match/match_session.h"

#include <QAction>
#include <QSignalBlocker>

FixedNames::FixedNames(const match::MatchSession& session, MatchPanels& panels, SettingsStore& settings,
                       QObject* parent)
    : QObject(parent), session_(session), panels_(panels), settings_(settings)
{
    fixedNamesAction_ = new QAction(ui::FixedNamesItem.toString(), this);
    fixedNamesAction_->setCheckable(true);
}

void FixedNames::setUp()
{
    {
        const QSignalBlocker quiet(fixedNamesAction_);
        fixedNamesAction_->setChecked(settings_.fixedNames());
    }
    panels_.sheet()->fixNames(settings_.fixedNames());
    connect(fixedNamesAction_, &QAction::toggled, this, &FixedNames::fix);
}

void FixedNames::fix(bool fixed)
{
    panels_.sheet()->fixNames(fixed);
    // The sheet has been told already; an unchanged setting needs no write.
    if (settings_.fixedNames() == fixed)
        return;
    settings_.setFixedNames(fixed);
    // The intervals live in the match state, so the write takes them from there.
    settings_.writeNow(SettingsStore::intervalsOf(session_.state()));
}
