#pragma once

#include "engine/match_state.h"

#include <string>

namespace engine {

// What judging the current record decided, in the order the window must carry it out.
struct Judgement {
    bool endsChanged = false;       // record `rally` was turned to the other ends: redraw it
                                    // and show "エンドを変えて下さい"
    bool countdownStarted = false;  // an interval countdown began: tick it every second
    std::string message;            // the call once the score is judged (CP932)

    // The game is over: everything below applies only then.
    bool gameOver = false;
    int endedGame = 0;     // the game that ended (GameNo before any advance)
    int lastRally = 0;     // its last record; the totals go two columns after it
    int creditedPair = 0;  // 1 or 2: the pair that won the game's last rally
    bool nextGame = false;     // the match goes on: GameNo has advanced, set up that game
    bool matchOver = false;    // the match is decided: offer to save typed names
    std::string finalMessage;  // the call after the game-end steps (CP932)
};

// Judges record `rally` (always CurrentRally) after a rally or an undo under the match's scoring
// system: the mid-game interval and the change of ends, game and match point, deuce, the end of
// a game and of the match.
Judgement JudgeStatus(MatchState& state, int rally, const LocalDateTime& now);

}  // namespace engine
