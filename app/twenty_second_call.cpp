/*
 * Ties a checkable menu item to a saved setting and marks the countdown by it. A tick by the user
 * goes to the setting and straight to the file; showSetting goes the other way with the item's
 * signals blocked, so that showing a setting writes nothing.
 */
#include "app/twenty_second_call.h"

#include "app/match_panels.h"
#include "app/panels/court_view.h"
#include "app/screen_texts.h"
#include "app/settings_store.h"
#include "app/toolkit/beep.h"
#include "match/match_session.h"
#include "match/scoreboard.h"
#include "text/cp932.h"

#include <QAction>
#include <QSignalBlocker>

TwentySecondCall::TwentySecondCall(const match::MatchSession& session, MatchPanels& panels, SettingsStore& settings,
                                   QObject* parent)
    : QObject(parent), session_(session), panels_(panels), settings_(settings)
{
    action_ = new QAction(ui::TwentySecondsItem.toString(), this);
    action_->setCheckable(true);
    connect(action_, &QAction::toggled, this, [this](bool on) {
        if (settings_.twentySeconds() == on)
            return;
        settings_.setTwentySeconds(on);
        settings_.writeNow(SettingsStore::intervalsOf(session_.state()));
    });
}

void TwentySecondCall::showSetting()
{
    const QSignalBlocker quiet(action_);
    action_->setChecked(settings_.twentySeconds());
}

void TwentySecondCall::countdownTicked()
{
    if (!settings_.twentySeconds() || !match::TwentySecondsDue(session_))
        return;
    // Whole seconds, rounded down: 20,400 ms left counts as 20.
    if (session_.state().IntervalRemainingMs / 1000 == match::TwentySecondsCall)
        toolkit::Beep();
    // The mark goes on a line of its own after '\r'; if it cannot be encoded, the call is shown
    // without it.
    panels_.court()->showCountdown(session_.call() + '\r' + cp932::encode(ui::TwentySecondsMark.toString()).value_or(std::string()));
}
