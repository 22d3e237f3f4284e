/*
 * Builds the sentence about an unfinished match that the close question shows. MatchInProgressText
 * decides from the session's step whether a match is under way, and only then has standingText put
 * the score into words. Both only read the session.
 */
#include "app/close_question.h"

#include "app/match_step.h"
#include "app/match_texts.h"
#include "app/screen_texts.h"
#include "engine/courts.h"
#include "match/match_session.h"
#include "match/past_match.h"
#include "text/cp932.h"

#include <QStringList>

namespace {

// "ゲーム 1-0（21-15）、第2ゲーム 12-10", pair 1's points first throughout.
QString standingText(const match::MatchSession& session)
{
    const engine::MatchState& s = session.state();
    const int game = s.GameNo + 1;
    // At the toss the answer needs nothing but the game's number, so the rally log is not touched.
    // GameNo counts from 0: GameNo 0 reads as game 1.
    if (session.step() == MatchStep::Toss)
        return ui::CloseBeforeGame.toString().arg(game);
    QStringList ended;
    for (const std::string& played : session.summary().games) {
        // A game without a summary is an empty string and has no score to read.
        if (played.empty())
            continue;
        const match::GameScore score = match::ScoreOfSummaryGame(played);
        ended << QStringLiteral("%1-%2").arg(score.pair1).arg(score.pair2);
    }
    QString now;
    if (session.step() == MatchStep::BetweenGames) {
        now = ui::CloseBeforeGame.toString().arg(game);
    } else {
        const engine::RallyRecord& record = s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];
        // The record keeps points by court end, not by pair, so the end pair 1 stands at picks its
        // score. With pair 1 at the right end, LeftScore 10 and RightScore 12 read 12-10.
        const bool pair1Left = engine::IsLeftEnd(record.Position[0]);
        now = ui::CloseInGame.toString()
                  .arg(game)
                  .arg(pair1Left ? record.LeftScore : record.RightScore)
                  .arg(pair1Left ? record.RightScore : record.LeftScore);
    }
    if (ended.isEmpty())
        return now;
    return ui::CloseGamesWon.toString()
               .arg(s.GamesWonPair1).arg(s.GamesWonPair2).arg(ended.join(QStringLiteral(", "))) + now;
}

}  // namespace

QString MatchInProgressText(const match::MatchSession& session, bool resumable)
{
    const MatchStep step = session.step();
    const bool inProgress = step == MatchStep::Toss || step == MatchStep::RallyPlay || step == MatchStep::BetweenGames;
    if (!inProgress)
        return {};
    const engine::MatchState& s = session.state();
    QString text =
        ui::CloseMatchInProgress.toString().arg(PlayersText(s.PlayerNames, s.Discipline), standingText(session));
    if (resumable)
        text += QLatin1Char('\n') + ui::CloseResumesLater.toString();
    return text;
}
