/*
 * Carries out the record menu: incidents, the end of a suspension, shuttle changes, the toss
 * choice and walkovers. A handler asks through a dialog where there is something to choose, passes
 * the answer to the session with the local time, and calls showRecorded() when the whole window
 * has to follow. matchChanged() derives the enabled actions from the session and runs the timer
 * that shows how long a suspension has lasted. Nothing here watches the session, so matchChanged()
 * must be called after changes made elsewhere too.
 */
#include "app/official_record.h"

#include "app/dialogs/incident_dialog.h"
#include "app/dialogs/pick_dialog.h"
#include "app/game_setup_flow.h"
#include "app/match_on_screen.h"
#include "app/match_panels.h"
#include "app/match_texts.h"
#include "app/panels/court_view.h"
#include "app/panels/player_entry_panel.h"
#include "app/screen_texts.h"
#include "app/toolkit/combo_box.h"
#include "app/toolkit/dialogs.h"
#include "app/window_environment.h"
#include "engine/courts.h"
#include "match/match_session.h"
#include "text/cp932.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

#include <array>

namespace {

// The places of the incident dialog: left end far and near, right end far and near.
constexpr std::array<std::uint8_t, 4> CourtPlaces{engine::LB, engine::LF, engine::RF, engine::RB};

QString pairText(const match::MatchSession& session, int pair)
{
    const engine::MatchState& s = session.state();
    return ui::PairWithNames.arg((pair == 1 ? ui::Pair1 : ui::Pair2).toString(),
                                 SideText(s.PlayerNames, s.Discipline, pair));
}

}  // namespace

OfficialRecord::OfficialRecord(match::MatchSession& session, MatchOnScreen& match, MatchPanels& panels,
                               GameSetupFlow& setup, QWidget& window, const WindowEnvironment& environment,
                               QObject* parent)
    : QObject(parent),
      session_(session),
      match_(match),
      panels_(panels),
      setup_(setup),
      window_(window),
      environment_(environment)
{
    // The window owns the menu and the menu its actions; the timer below belongs to this object.
    menu_ = new QMenu(ui::RecordMenu.toString(), &window);
    recordIncidentAction_ = menu_->addAction(ui::RecordIncident.toString());
    recordIncidentAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    resumePlayAction_ = menu_->addAction(ui::ResumePlay.toString());
    resumePlayAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    changeShuttleAction_ = menu_->addAction(ui::ChangeShuttle.toString());
    changeShuttleAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    menu_->addSeparator();
    tossChoiceAction_ = menu_->addAction(ui::RecordTossChoice.toString());
    walkoverAction_ = menu_->addAction(ui::RecordWalkover.toString());
    // The shortcuts work from the window, the menu closed.
    window.addActions(menu_->actions());

    // Not started here: matchChanged() starts it when a suspension is on and stops it afterwards.
    suspensionTimer_ = new QTimer(this);
    suspensionTimer_->setInterval(1000);
    connect(suspensionTimer_, &QTimer::timeout, this, &OfficialRecord::suspensionTick);
    connect(recordIncidentAction_, &QAction::triggered, this, &OfficialRecord::recordIncident);
    connect(resumePlayAction_, &QAction::triggered, this, &OfficialRecord::resumePlay);
    connect(changeShuttleAction_, &QAction::triggered, this, &OfficialRecord::changeShuttle);
    connect(walkoverAction_, &QAction::triggered, this, &OfficialRecord::recordWalkover);
    connect(tossChoiceAction_, &QAction::triggered, this, &OfficialRecord::recordTossChoice);
    // New actions are enabled by default, so they are matched to the session's step at once.
    matchChanged();
}

void OfficialRecord::matchChanged()
{
    const bool open = session_.recordOpen();
    recordIncidentAction_->setEnabled(open);
    changeShuttleAction_->setEnabled(open);
    resumePlayAction_->setEnabled(session_.suspended());
    walkoverAction_->setEnabled(session_.step() == MatchStep::PlayerEntry);
    tossChoiceAction_->setEnabled(session_.step() == MatchStep::Toss);
    if (!session_.suspended()) {
        suspensionTimer_->stop();
        return;
    }
    // Calling start() on a running timer would begin its second anew, and frequent calls would
    // keep putting off the tick.
    if (!suspensionTimer_->isActive())
        suspensionTimer_->start();
    showSuspension();
}

void OfficialRecord::suspensionTick() { showSuspension(); }

// "中断中　3:25" where the call stands, by the clock since the suspension began.
void OfficialRecord::showSuspension()
{
    // The timer can still tick after a suspension has ended, until matchChanged() stops it.
    if (!session_.suspended())
        return;
    // Reckoned from the clock, not by counting ticks, so a late or lost tick does no harm. 205
    // seconds give 205 / 60 = 3 and 205 % 60 = 25, shown as "3:25"; there are no hours, so 65
    // minutes read "65:00".
    const std::int64_t seconds = match::SecondsBetween(session_.suspensionStart(), environment_.localNow());
    const QString since = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    CourtView& court = *panels_.court();
    // A text without a CP932 form gives an empty call.
    court.showCall(cp932::encode(ui::SuspendedFor.arg(since)).value_or(std::string()));
}

void OfficialRecord::recordIncident()
{
    if (!session_.recordOpen())
        return;
    const engine::MatchState& s = session_.state();
    const engine::RallyRecord record = session_.courtNow();
    std::array<QString, 4> names;
    std::array<int, 4> players{};
    // Turns the record round: it holds the place of each player, while the dialog wants the player
    // at each place. If player 2 stands at LB, the first of CourtPlaces, players[0] becomes 2. The
    // -1 marks a place whose player does not take part, though the name is filled in all the same.
    for (std::size_t place = 0; place < 4; ++place) {
        for (int p = 0; p < 4; ++p) {
            if (record.Position[static_cast<std::size_t>(p)] == CourtPlaces[place]) {
                // In singles nobody stands in the court a player who does not play marks.
                players[place] = engine::Plays(s.Discipline, p) ? p : -1;
                names[place] = cp932::toScreen(s.PlayerNames[static_cast<std::size_t>(p)]);
            }
        }
    }
    // Made on first use as a child of the window, then kept; prepare() fills it for the present
    // court each time.
    if (!incidentDialog_)
        incidentDialog_ = new IncidentDialog(&window_);
    incidentDialog_->prepare(names, players, record.ServerPlayer);
    if (environment_.dialogs->Exec(*incidentDialog_) != QDialog::Accepted)
        return;
    // Read before the change, because a retirement or an incident can move the match to another
    // step and showRecorded() compares the two.
    const MatchStep before = session_.step();
    const int player = incidentDialog_->player();
    const int kind = incidentDialog_->kind();
    // Retirement has its own call in the session and is sorted out before the cast. The dialog's
    // other kinds are cast as they are, so their numbers must agree with journal::IncidentKind.
    const match::Change change =
        kind == IncidentDialog::RetirementKind
            ? session_.retire(player, environment_.localNow())
            : session_.recordIncident(static_cast<journal::IncidentKind>(kind), player, environment_.localNow());
    if (change.made)
        showRecorded(before);
}

void OfficialRecord::resumePlay()
{
    // The session itself tells whether there was a suspension to end. The step is read after the
    // call, so showRecorded() sees no passage into MatchOver.
    if (session_.resumePlay(environment_.localNow()))
        showRecorded(session_.step());
}

void OfficialRecord::changeShuttle()
{
    if (!session_.recordOpen())
        return;
    // Only the actions are brought up to date afterwards; the window is not drawn again.
    session_.changeShuttle(environment_.localNow());
    matchChanged();
}

// At this step the names and the discipline are taken from the entry panel, not the session, which
// is why the pairs are not named through pairText().
void OfficialRecord::recordWalkover()
{
    if (session_.step() != MatchStep::PlayerEntry)
        return;
    PlayerEntryPanel& entry = *panels_.entry();
    // As the entry offers it: the boxes the walkover's names come from.
    const engine::Discipline discipline = entry.discipline();
    const std::array<std::string, 4> entered = entry.playerNames();
    // Stops at the first empty box that the discipline needs, before any question is put. Boxes of
    // players who do not take part may stay empty.
    for (int p = 0; p < 4; ++p) {
        if (engine::Plays(discipline, p) && entered[static_cast<std::size_t>(p)].empty()) {
            environment_.dialogs->Warn((discipline == engine::Discipline::Singles ? ui::WalkoverNeedsTwoNames
                                                                                  : ui::WalkoverNeedsNames)
                                           .toString());
            return;
        }
    }
    const QStringList pairs{ui::PairWithNames.arg(ui::Pair1.toString(), SideText(entered, discipline, 1)),
                            ui::PairWithNames.arg(ui::Pair2.toString(), SideText(entered, discipline, 2))};
    if (!pickDialog_)
        pickDialog_ = new PickDialog(&window_);
    // The last value is the row picked beforehand, counted from 0: here the second pair.
    pickDialog_->prepare(ui::WalkoverCaption.toString(), {{ui::WalkoverWhichPair.toString(), pairs, 1}});
    if (environment_.dialogs->Exec(*pickDialog_) != QDialog::Accepted || pickDialog_->picked(0) < 0)
        return;
    // Done only once the dialog is accepted, so Cancel leaves the entry as it was, and before
    // walkover(), which needs the players settled. Rows count from 0 and pairs from 1, hence the +
    // 1.
    setup_.fixPlayers();
    if (!session_.walkover(pickDialog_->picked(0) + 1, environment_.localNow()))
        return;
    // The step is the one tested at the top, so a walkover that ends the match is seen as a
    // passage into MatchOver.
    showRecorded(MatchStep::PlayerEntry);
}

void OfficialRecord::recordTossChoice()
{
    if (session_.step() != MatchStep::Toss)
        return;
    // A reference into the session: it is read for the rows picked beforehand, before
    // chooseAtToss() replaces the choice.
    const std::optional<journal::TossChoice>& held = session_.tossChoice();
    if (!pickDialog_)
        pickDialog_ = new PickDialog(&window_);
    // A choice already made is shown again: winner pair 2 picks row 1. The three options must
    // stand in the order of journal::TossOption, because the row number is cast to it below and
    // the held option back to a row here.
    pickDialog_->prepare(ui::TossChoiceCaption.toString(),
                         {{ui::TossWinner.toString(), {pairText(session_, 1), pairText(session_, 2)},
                           held ? held->winnerPair - 1 : 0},
                          {ui::TossChose.toString(),
                           {ui::TossServe.toString(), ui::TossReceive.toString(), ui::TossEnd.toString()},
                           held ? static_cast<int>(held->option) : 0}});
    if (environment_.dialogs->Exec(*pickDialog_) != QDialog::Accepted || pickDialog_->picked(0) < 0
        || pickDialog_->picked(1) < 0)
        return;
    session_.chooseAtToss({pickDialog_->picked(0) + 1, static_cast<journal::TossOption>(pickDialog_->picked(1))},
                          environment_.localNow());
}

void OfficialRecord::showRecorded(MatchStep before)
{
    // A rally an F gave may have started an interval: its countdown goes on by the clock.
    match_.stopCountdown();
    match_.showWholeMatch();
    // Comes after the redraw: during a suspension it writes the elapsed time into the call, which
    // a later redraw could replace.
    matchChanged();
    // Emitted only on the passage into MatchOver, so something recorded after the match has ended
    // does not bring up the names again.
    if (before != MatchStep::MatchOver && session_.step() == MatchStep::MatchOver)
        emit typedNamesDue();
}
