#include "app/mending.h"

#include "app/dialogs/correct_rally_dialog.h"
#include "app/match_on_screen.h"
#include "app/match_panels.h"
#include "app/panels/court_view.h"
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
    undoLastRallyAction_->setEnabled(step == MatchStep::RallyPlay || step == MatchStep::BetweenGames
                                     || step == MatchStep::MatchOver);
    offerCorrection();
}

void Mending::offerCorrection()
{
    correctRallyAction_->setEnabled(session_.step() == MatchStep::RallyPlay && session_.state().CurrentRally > 0);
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
        // The game is open again, as it was before its last rally.
        match_.stopCountdown();
        panels_.court()->nextMatchButton()->hide();
        panels_.court()->hideChangeEnds();
        match_.showWholeMatch();
        return;
    default:
        return;
    }
}

void Mending::sheetRallyClicked(int game, int rally)
{
    if (game == session_.state().GameNo && rally >= 1 && rally <= session_.state().CurrentRally)
        correctRally(rally);
}

// "12本目　山田・佐藤 7-5 鈴木・田中（右の得点）": the score as the court showed it, the left
// end first, each pair at the end it played that rally at, and the end that won the rally.
QString Mending::rallyLine(int rally) const
{
    const engine::MatchState& s = session_.state();
    const engine::RallyRecord& record = s.RallyLog[static_cast<std::size_t>(rally)];
    const auto pair = [&s](int which) {
        const std::size_t first = which == 1 ? 0 : 2;
        return ui::PairNames.arg(cp932::toScreen(s.PlayerNames[first]), cp932::toScreen(s.PlayerNames[first + 1]));
    };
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
    if (session_.step() != MatchStep::RallyPlay || rallies < 1)
        return;
    QStringList lines;
    for (int k = 1; k <= rallies; ++k)
        lines << rallyLine(k);
    if (!correctRallyDialog_)
        correctRallyDialog_ = new CorrectRallyDialog(&window_);
    correctRallyDialog_->prepare(lines, rally >= 1 && rally <= rallies ? rally : rallies);
    if (environment_.dialogs->Exec(*correctRallyDialog_) != QDialog::Accepted)
        return;
    const bool otherPair = correctRallyDialog_->otherPairWon();
    const match::CorrectionOutcome outcome =
        session_.correct(correctRallyDialog_->rally(), otherPair, environment_.localNow());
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
