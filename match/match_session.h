#pragma once
// One match as the umpire's presses make it: the engine's state, the score sheet, the summary,
// the step, and what the court shows beside the score (the call, the ends notice, the
// countdown). Every press the window handles is one call here; the window then shows the
// result. Replaying the same presses gives the same match, which is what resuming and
// correcting rely on.

#include "engine/countdown.h"
#include "engine/game_start.h"
#include "engine/judging.h"
#include "engine/match_state.h"
#include "engine/rally.h"
#include "match/match_step.h"
#include "sheet/score_sheet.h"
#include "sheet/summary.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace match {

// What a rally or an undo changed.
struct Change {
    bool made = false;     // false: nothing happened (no rally to take back, a full log)
    int removedRally = 0;  // an undo: the rally whose column was emptied
    std::optional<sheet::CellAt> cell;  // the cell of the current record, written again
    engine::Judgement judgement;
};

class MatchSession {
public:
    const engine::MatchState& state() const { return state_; }
    // The window's tests set interval lengths and countdowns directly.
    engine::MatchState& state() { return state_; }
    const sheet::ScoreSheet& sheet() const { return sheet_; }
    const sheet::Summary& summary() const { return summary_; }
    MatchStep step() const { return step_; }

    // The call beside the score as it stands (CP932; a running countdown's text included), and
    // whether the players are being told to change ends.
    const std::string& call() const { return call_; }
    bool changeEndsShown() const { return changeEndsShown_; }
    bool countdownRunning() const { return countdownRunning_; }

    // A fresh match: the sheet emptied, no games won, pair 1 at the left, three games.
    void startAMatch();
    void setOneGameMatch(bool oneGame);
    // The toss fixes the names and the scoring system; the ends and first players follow.
    void toss(const std::array<std::string, 4>& names, engine::ScoringSystem scoring);
    void swapEnds();
    void chooseFirstServer(std::uint8_t player);
    void chooseFirstReceiver(std::uint8_t player);

    // "ラブオールプレイ": game 1 from the toss, games 2 and 3 from the chosen server and receiver.
    // Returns false when the game cannot be set up (nothing is then shown of it).
    bool loveAllPlay(const engine::LocalDateTime& now, engine::Choice server = {},
                     engine::Choice receiver = {});

    Change rally(engine::Side side, const engine::LocalDateTime& now);
    Change undo(const engine::LocalDateTime& now);
    // One second of the running countdown.
    engine::Tick tick();

private:
    Change judge(Change change, const engine::LocalDateTime& now);

    engine::MatchState state_;
    sheet::ScoreSheet sheet_;
    sheet::Summary summary_;
    MatchStep step_ = MatchStep::PlayerEntry;
    std::string call_;
    bool changeEndsShown_ = false;
    bool countdownRunning_ = false;
};

}  // namespace match
