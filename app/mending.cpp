#include "app/mending.h"

#include "app/dialogs/correct_rally_dialog.h"
#include "app/match_on_screen.h"
#include "app/match_texts.h"
#include "app/match_panels.h"
#include "app/printing/sheet_page.h"
#include "app/panels/court_view.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/window_environment.h"
#include "engine/courts.h"
#include "match/match_session.h"
#include "text/cp932.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// "記録　W 警告　山田（7-5）" for each incident of the game, in order.
QStringList IncidentLines(const match::MatchSession& session, const std::vector<match::RecordedIncident>& incidents)
{
    QStringList lines;
    for (const match::RecordedIncident& incident : incidents) {
        lines << ui::IncidentLine.arg(KindName(incident),
                                      cp932::toScreen(session.state().PlayerNames[static_cast<std::size_t>(incident.player)]))
                     .arg(incident.pair1Score)
                     .arg(incident.pair2Score);
    }
    return lines;
}

}  // namespace

Mending::Mending(match::MatchSession& session, MatchOnScreen& match, MatchPanels& panels, QWidget& window,
                 const WindowEnvironment& environment, QObject* parent)
    : QObject(parent),
      session_(session),
      match_(match),
      panels_(panels),
      window_(window),
      environment_(environment)
{
    undoLastRallyAction_ = new QAction(ui::UndoLastRally.toString(), this);
    undoLastRallyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    correctRallyAction_ = new QAction(ui::CorrectRally.toString(), this);
    connect(undoLastRallyAction_, &QAction::triggered, this, &Mending::undoLastRally);
    connect(correctRallyAction_, &QAction::triggered, this, [this] { correctRally(0); });
}

void Mending::stepShown(match::MatchStep step)
{
    // At the toss it takes back an incident or a shuttle recorded there, if any.
    undoLastRallyAction_->setEnabled(step == MatchStep::RallyPlay || step == MatchStep::BetweenGames
                                     || step == MatchStep::MatchOver || step == MatchStep::Toss);
    offerCorrection();
}

void Mending::offerCorrection()
{
    correctRallyAction_->setEnabled(session_.step() == MatchStep::RallyPlay
                                    && (session_.state().CurrentRally > 0 || !session_.gameIncidents().empty()));
}

void Mending::undoLastRally()
{
    switch (session_.step()) {
    case MatchStep::RallyPlay:
        match_.undoRally();
        return;
    case MatchStep::BetweenGames:
    case MatchStep::MatchOver:
        if (!session_.undoGameEnd(environment_.localNow()))
            return;
        // The game is open again, as it was before its last rally; a press made between games
        // taken back leaves its interval running by the clock.
        match_.stopCountdown();
        panels_.court()->nextMatchButton()->hide();
        panels_.court()->hideChangeEnds();
        match_.resumeCountdownByClock();
        match_.showWholeMatch();
        if (session_.step() == MatchStep::Toss) {
            // A walkover taken back: the toss again, nothing of a game shown.
            panels_.summary()->clearForMatch();
            panels_.sheet()->clearForMatch();
            emit tossReopened();
        }
        return;
    case MatchStep::Toss:
        // An incident or a shuttle recorded at the toss.
        match_.undoRally();
        return;
    default:
        return;
    }
}

void Mending::sheetRallyClicked(int game, int rally)
{
    if (game != session_.state().GameNo)
        return;
    // The view counts columns from the love all's; marks before a rally move it right.
    const sheet::ScoreSheet& sheet = session_.sheet();
    if (sheet.HasMarks(game)) {
        const int column = sheet::RallyColumn(rally);
        rally = 0;
        for (int k = 1; k <= session_.state().CurrentRally && rally == 0; ++k)
            rally = sheet.RallyColumnOf(game, k) == column ? k : 0;
    }
    if (rally >= 1 && rally <= session_.state().CurrentRally)
        correctRally(rally);
}

// "12本目　山田・佐藤 7-5 鈴木・田中（右の得点）": the score as the court showed it, the left
// end first, each pair at the end it played that rally at, and the end that won the rally.
QString Mending::rallyLine(int rally) const
{
    const engine::MatchState& s = session_.state();
    const engine::RallyRecord& record = s.RallyLog[static_cast<std::size_t>(rally)];
    const auto pair = [&s](int which) { return SideText(s.PlayerNames, s.Discipline, which); };
    const bool pair1Left = engine::IsLeftEnd(record.Position[0]);
    return ui::RallyLine.toString()
        .arg(rally)
        .arg(pair(pair1Left ? 1 : 2))
        .arg(record.LeftScore)
        .arg(record.RightScore)
        .arg(pair(pair1Left ? 2 : 1),
             ((session_.rallyWinner(rally) == 1) == pair1Left ? ui::RallyWonLeft : ui::RallyWonRight).toString());
}

void Mending::correctRally(int rally)
{
    const int rallies = session_.state().CurrentRally;
    const std::vector<match::RecordedIncident> incidents = session_.gameIncidents();
    if (session_.step() != MatchStep::RallyPlay || (rallies < 1 && incidents.empty()))
        return;
    QStringList lines;
    for (int k = 1; k <= rallies; ++k)
        lines << rallyLine(k);
    if (!correctRallyDialog_)
        correctRallyDialog_ = new CorrectRallyDialog(&window_);
    correctRallyDialog_->prepare(lines, IncidentLines(session_, incidents),
                                 rally >= 1 && rally <= rallies ? rally : std::max(rallies, 1));
    if (environment_.dialogs->Exec(*correctRallyDialog_) != QDialog::Accepted)
        return;
    const bool otherPair = correctRallyDialog_->otherPairWon();
    const int incident = correctRallyDialog_->incident();
    const match::CorrectionOutcome outcome =
        incident > 0 ? session_.strikeIncident(incident, environment_.localNow())
                     : session_.correct(correctRallyDialog_->rally(), otherPair, environment_.localNow());
    if (outcome.refusal == match::Refusal::NotAtThisStep && incident == 0 && otherPair) {
        environment_.dialogs->Warn(ui::FaultRallyNotCorrected.toString());
        return;
    }
    if (outcome.refusal == match::Refusal::GameEndsEarly) {
        const int left = rallies - (otherPair ? 0 : 1) - outcome.gameEndsAt;
        environment_.dialogs->Warn(ui::CorrectionEndsGameEarly.toString().arg(outcome.gameEndsAt).arg(left));
        return;
    }
    if (outcome.refusal != match::Refusal::None)
        return;
    // Everything from the corrected rally on may have changed: the whole window is drawn again.
    match_.stopCountdown();
    panels_.court()->hideChangeEnds();
    match_.resumeCountdownByClock();
    match_.showWholeMatch();
    if (session_.step() == MatchStep::MatchOver)
        emit typedNamesDue();
}
