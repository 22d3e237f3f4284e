/*
 * Builds the menu actions for a match's options and keeps the settings, the menu ticks and the
 * player entry panel in agreement. A scoring or discipline choice goes into the settings and is
 * written out, then the ticks and the panel are redrawn from the settings rather than from the
 * click. Intervals and match information come from dialogs and go into the session as well. The
 * scoring and discipline menus are open during player entry only, which stepShown must be told
 * about at each change of step.
 */
#include "app/match_options.h"

#include "app/dialogs/intervals_dialog.h"
#include "app/dialogs/match_info_dialog.h"
#include "app/match_panels.h"
#include "app/match_step.h"
#include "app/panels/player_entry_panel.h"
#include "app/screen_texts.h"
#include "app/settings_store.h"
#include "app/toolkit/dialogs.h"
#include "app/window_environment.h"
#include "match/match_session.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

MatchOptions::MatchOptions(match::MatchSession& session, MatchPanels& panels, SettingsStore& settings,
                           QWidget& window, const WindowEnvironment& environment, QObject* parent)
    : QObject(parent),
      session_(session),
      panels_(panels),
      settings_(settings),
      window_(window),
      environment_(environment)
{
    setIntervalsAction_ = new QAction(ui::SetIntervals.toString(), this);
    editMatchInfoAction_ = new QAction(ui::EditMatchInfo.toString(), this);
    // A QMenu takes a widget as its parent, so the menus belong to the window while the actions
    // and groups belong to this object.
    scoringMenu_ = new QMenu(ui::ScoringMenu.toString(), &window);
    auto* scoringGroup = new QActionGroup(this);
    // One item of the group stays ticked: ticking another unticks it, and clicking the ticked one
    // leaves it as it is.
    scoringGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    scoring21Action_ = scoringMenu_->addAction(ui::Scoring21Item.toString());
    scoring15Action_ = scoringMenu_->addAction(ui::Scoring15Item.toString());
    for (QAction* item : {scoring21Action_, scoring15Action_}) {
        item->setCheckable(true);
        scoringGroup->addAction(item);
    }
    disciplineMenu_ = new QMenu(ui::DisciplineMenu.toString(), &window);
    auto* disciplineGroup = new QActionGroup(this);
    disciplineGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    doublesAction_ = disciplineMenu_->addAction(ui::DoublesItem.toString());
    singlesAction_ = disciplineMenu_->addAction(ui::SinglesItem.toString());
    for (QAction* item : {doublesAction_, singlesAction_}) {
        item->setCheckable(true);
        disciplineGroup->addAction(item);
    }

    connect(setIntervalsAction_, &QAction::triggered, this, &MatchOptions::setIntervals);
    connect(editMatchInfoAction_, &QAction::triggered, this, &MatchOptions::editMatchInfo);
    // `triggered` comes from a user's choice and not from setChecked, so showScoring and
    // showDiscipline can move the ticks without calling back into the choose methods.
    connect(scoring21Action_, &QAction::triggered, this, [this] { chooseScoring(engine::ScoringSystem::Points21); });
    connect(scoring15Action_, &QAction::triggered, this, [this] { chooseScoring(engine::ScoringSystem::Points15); });
    connect(doublesAction_, &QAction::triggered, this, [this] { chooseDiscipline(engine::Discipline::Doubles); });
    connect(singlesAction_, &QAction::triggered, this, [this] { chooseDiscipline(engine::Discipline::Singles); });
}

void MatchOptions::stepShown(match::MatchStep step)
{
    const bool entering = step == MatchStep::PlayerEntry;
    scoringMenu_->menuAction()->setEnabled(entering);
    // The items are disabled along with their submenu, because the accessors hand them out on
    // their own.
    scoring21Action_->setEnabled(entering);
    scoring15Action_->setEnabled(entering);
    disciplineMenu_->menuAction()->setEnabled(entering);
    doublesAction_->setEnabled(entering);
    singlesAction_->setEnabled(entering);
    // The ticks are read again at each step, since a resumed match can have put its own scoring
    // and discipline into the settings.
    showScoring();
    showDiscipline();
}

void MatchOptions::showScoring()
{
    const engine::ScoringSystem scoring = settings_.scoring();
    scoring21Action_->setChecked(scoring == engine::ScoringSystem::Points21);
    scoring15Action_->setChecked(scoring == engine::ScoringSystem::Points15);
    panels_.entry()->showScoring(scoring);
}

void MatchOptions::showDiscipline()
{
    const engine::Discipline discipline = settings_.discipline();
    doublesAction_->setChecked(discipline == engine::Discipline::Doubles);
    singlesAction_->setChecked(discipline == engine::Discipline::Singles);
    panels_.entry()->showDiscipline(discipline);
}

void MatchOptions::chooseDiscipline(engine::Discipline discipline)
{
    // This method is public, so it checks the step itself instead of relying on the disabled menu.
    // Choosing what is already set writes no file.
    if (session_.step() == MatchStep::PlayerEntry && discipline != settings_.discipline()) {
        settings_.setDiscipline(discipline);
        writeSettingsNow();
    }
    // Runs even when the choice was refused, because the click has already moved the tick. With
    // doubles in the settings and singles picked after the toss, this ticks doubles again.
    showDiscipline();
}

void MatchOptions::chooseScoring(engine::ScoringSystem scoring)
{
    if (session_.step() == MatchStep::PlayerEntry && scoring != settings_.scoring()) {
        settings_.setScoring(scoring);
        writeSettingsNow();
    }
    showScoring();
}

void MatchOptions::setIntervals()
{
    if (!intervalsDialog_)
        intervalsDialog_ = new IntervalsDialog(&window_);
    const engine::MatchState& s = session_.state();
    // Filled from the session at each opening, so values left by a cancelled edit do not come
    // back.
    intervalsDialog_->prepare(s.IntervalMidGame, s.IntervalInterGame, s.IntervalBeforeFinal);
    if (environment_.dialogs->Exec(*intervalsDialog_) != QDialog::Accepted)
        return;
    const IntervalsDialog::Intervals values = intervalsDialog_->values();
    session_.setIntervals({values.elevenPoint, values.interGame, values.beforeFinal}, environment_.localNow());
    // Has to follow setIntervals: writeSettingsNow takes the lengths from the session's state, and
    // would otherwise write the old ones.
    writeSettingsNow();
}

void MatchOptions::editMatchInfo()
{
    if (!matchInfoDialog_)
        matchInfoDialog_ = new MatchInfoDialog(&window_);
    // During player entry the settings hold what the coming match will use; from the toss on, the
    // match has its own information, which may differ after a resume.
    const journal::MatchInfo& shown =
        session_.step() == MatchStep::PlayerEntry ? settings_.matchInfo() : session_.matchInfo();
    matchInfoDialog_->prepare({shown.court, shown.umpire, shown.serviceJudge});
    if (environment_.dialogs->Exec(*matchInfoDialog_) != QDialog::Accepted)
        return;
    MatchInfoDialog::Texts texts = matchInfoDialog_->texts();
    const journal::MatchInfo info{std::move(texts.court), std::move(texts.umpire), std::move(texts.serviceJudge)};
    // The session gets the change for the current match and the settings keep it for the next one,
    // so both must be told.
    session_.setMatchInfo(info, environment_.localNow());
    settings_.setMatchInfo(info);
    writeSettingsNow();
}

// The interval lengths are passed in from the session, so a write after any other option stores
// the current match's lengths too.
void MatchOptions::writeSettingsNow() { settings_.writeNow(SettingsStore::intervalsOf(session_.state())); }
