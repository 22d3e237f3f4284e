/*
 * Turns the score of one record into a call and, when the game is over, moves the match on.
 * JudgeStatus first handles the mid-game interval, then picks the call from the score, and goes on
 * to the game-end steps only if that call is GameOver. Two latches in MatchState,
 * IntervalPointReached and WinningPointsReached, carry the phase of the game from one call to the
 * next; StartAGame clears them.
 */
#include "engine/judging.h"

#include "engine/countdown.h"
#include "engine/courts.h"
#include "engine/game_start.h"
#include "engine/calls.h"

#include <cstdlib>

namespace engine {

namespace {

bool isMatchDeciding(const MatchState& s) { return s.OneGameMatch || s.GameNo == 2; }

// The call when a side needs one point for the game.
const texts::Literal& pointCall(const MatchState& s, bool sideHasAGame)
{
    return isMatchDeciding(s) || (s.GameNo == 1 && sideHasAGame) ? texts::MatchPoint
                                                                  : texts::GamePoint;
}

// The call at the last tie before the cap (29-all, or 20-all under 15-point scoring).
const texts::Literal& callAtLastTie(const MatchState& s)
{
    // At this tie the next point ends the game for either side. In game 2 that is match point for
    // the pair with a game and game point for the other, hence the combined call.
    if (isMatchDeciding(s))
        return texts::MatchPoint;
    return s.GameNo == 1 ? texts::MatchGamePoint : texts::GamePoint;
}

}  // namespace

Judgement JudgeStatus(MatchState& s, int rally, const LocalDateTime& now)
{
    Judgement j;
    const RallyRecord& record = s.RallyLog[static_cast<std::size_t>(rally)];
    std::string message;

    // In game 2 the pair that won game 1 stands at the end opposite to its game-1 end.
    bool leftHasAGame = false;
    bool rightHasAGame = false;
    if (s.GameNo == 1) {
        // If pair 1 started at the left and won game 1, this is true != true, so false: pair 1 is
        // now at the right.
        leftHasAGame = (s.GamesWonPair1 == 1) != s.Pair1OnLeft;
        rightHasAGame = !leftHasAGame;
    }

    const ScoringRules& rules = RulesOf(s.Scoring);
    if (!s.IntervalPointReached
        && (record.LeftScore == rules.intervalPoint || record.RightScore == rules.intervalPoint)) {
        // Latched even when no countdown starts, so the interval and the change of ends happen
        // once although the score stays at the interval point over several rallies.
        s.IntervalPointReached = true;
        if (StartCountdown(s, s.IntervalMidGame, *rules.intervalCaption)) {
            j.countdownStarted = true;
            message = CountdownText(s);
        }
        if (s.GameNo == 2 || (s.GameNo == 0 && s.OneGameMatch)) {
            ChangeEnds(s, rally);
            j.endsChanged = true;
        }
    }

    // Read only after ChangeEnds, which swaps the scores inside the log entry that `record` refers
    // to.
    const int L = record.LeftScore;
    const int R = record.RightScore;
    const int win = rules.pointsToWin;
    const int tie = rules.tiePoint;
    if (s.IntervalPointReached && !s.WinningPointsReached) {
        if (L == tie && R < tie)
            message = pointCall(s, leftHasAGame).cp932;
        if (L < tie && R == tie)
            message = pointCall(s, rightHasAGame).cp932;
        if (L == tie && R == tie)
            message = texts::Deuce.cp932;
        if (L == win) {
            s.WinningPointsReached = true;
            message = R < tie ? texts::GameOver.cp932 : pointCall(s, leftHasAGame).cp932;
        }
        if (R == win) {
            s.WinningPointsReached = true;
            message = L < tie ? texts::GameOver.cp932 : pointCall(s, rightHasAGame).cp932;
        }
    }
    // Also runs in the call that has just set the latch. Later tests override earlier ones: with a
    // cap of 30, 30-29 first gets a point call from the one-point lead, then GameOver from the
    // cap.
    if (s.WinningPointsReached) {
        if (L == R)
            message = L == rules.cap - 1 ? callAtLastTie(s).cp932 : texts::Deuce.cp932;
        if (L - R == 1)
            message = pointCall(s, leftHasAGame).cp932;
        if (R - L == 1)
            message = pointCall(s, rightHasAGame).cp932;
        if (std::abs(L - R) >= 2 || L >= rules.cap || R >= rules.cap)
            message = texts::GameOver.cp932;
    }
    j.message = message;
    if (message != texts::GameOver.cp932)
        return j;

    s.MatchEndTime = now;
    j.gameOver = true;
    j.endedGame = s.GameNo;
    j.lastRally = rally;
    // The next server always belongs to the side that won the rally.
    j.creditedPair = record.ServerPlayer < 2 ? 1 : 2;
    if (j.creditedPair == 1)
        ++s.GamesWonPair1;
    else
        ++s.GamesWonPair2;

    if (s.GameNo == 0 && !s.OneGameMatch) {
        if (StartCountdown(s, s.IntervalInterGame, texts::InterGameCaption)) {
            j.countdownStarted = true;
            message = CountdownText(s);
        }
        s.GameNo = 1;
        j.nextGame = true;
    }
    // Does not follow on from the block above in the same call, because after game 1 the wins are
    // 1-0. Equal wins here mean 1-1 after game 2.
    if (s.GameNo == 1 && s.GamesWonPair1 == s.GamesWonPair2) {
        if (StartCountdown(s, s.IntervalBeforeFinal, texts::BeforeFinalCaption)) {
            j.countdownStarted = true;
            message = CountdownText(s);
        }
        s.GameNo = 2;
        j.nextGame = true;
    }
    if (s.GamesWonPair1 >= 2 || s.GamesWonPair2 >= 2 || (s.GameNo == 0 && s.OneGameMatch)) {
        message = texts::MatchOver.cp932;
        j.matchOver = true;
    }
    j.finalMessage = message;
    return j;
}

}  // namespace engine
