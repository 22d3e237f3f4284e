#pragma once
// Plays matches through the engine's operations in the order the main window calls them.

#include "engine/countdown.h"
#include "engine/game_start.h"
#include "engine/judging.h"
#include "engine/match_setup.h"
#include "engine/match_state.h"
#include "engine/rally.h"
#include "engine/calls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace driver {

inline const engine::LocalDateTime Now{2026, 12, 14, 9, 5, 0};

struct TossChoice {
    bool pair1OnLeft = true;
    std::uint8_t server = 0;
    std::uint8_t receiver = 2;
    bool oneGame = false;
    engine::ScoringSystem scoring = engine::ScoringSystem::Points21;
    engine::Discipline discipline = engine::Discipline::Doubles;
};

inline void StartMatch(engine::MatchState& s, const TossChoice& toss)
{
    engine::StartAMatch(s);
    s.OneGameMatch = toss.oneGame;
    engine::Toss(s, {"A", "B", "C", "D"}, toss.scoring, toss.discipline);
    if (!toss.pair1OnLeft)
        engine::ToggleEnds(s);
    engine::ChooseFirstServer(s, toss.server);
    engine::ChooseFirstReceiver(s, toss.receiver);
    ASSERT_TRUE(engine::StartAGame(s));
}

inline engine::MatchState NewMatch(const TossChoice& toss = {}, int eleven = 60, int interGame = 120,
                                   int beforeFinal = 120)
{
    engine::MatchState s;
    s.IntervalMidGame = eleven;
    s.IntervalInterGame = interGame;
    s.IntervalBeforeFinal = beforeFinal;
    StartMatch(s, toss);
    return s;
}

// One rally won at the given end ('L' or 'R'), judged as the window does.
inline engine::Judgement Rally(engine::MatchState& s, char end)
{
    EXPECT_TRUE(end == 'L' ? engine::LeftWins(s) : engine::RightWins(s));
    return engine::JudgeStatus(s, s.CurrentRally, Now);
}

inline engine::Judgement Undo(engine::MatchState& s)
{
    engine::Undo(s);
    return engine::JudgeStatus(s, s.CurrentRally, Now);
}

inline engine::Judgement Play(engine::MatchState& s, std::string_view ends)
{
    engine::Judgement last;
    for (char end : ends)
        last = Rally(s, end);
    return last;
}

inline const engine::RallyRecord& Current(const engine::MatchState& s)
{
    return s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];
}

// Plays until the current record reads left-right, the trailing side scoring first, so a
// deuce game passes through every level score. In a deciding game the side that reaches the
// interval point moves to the other end; a lead seen at one end after it is then built at the
// other.
inline bool TryPlayTo(engine::MatchState& s, int left, int right, bool buildAtOtherEnd,
                      engine::Judgement& last)
{
    for (int guard = 0; guard < 80; ++guard) {
        const auto& r = Current(s);
        if (r.LeftScore == left && r.RightScore == right)
            return true;
        const bool swapped = buildAtOtherEnd && !s.IntervalPointReached;
        const int wantLeft = swapped ? right : left;
        const int wantRight = swapped ? left : right;
        if (r.LeftScore > wantLeft || r.RightScore > wantRight)
            return false;
        const bool leftNeeds = r.LeftScore < wantLeft;
        const bool rightNeeds = r.RightScore < wantRight;
        last = Rally(s, leftNeeds && (!rightNeeds || r.LeftScore <= r.RightScore) ? 'L' : 'R');
    }
    return false;
}

inline engine::Judgement PlayTo(engine::MatchState& s, int left, int right)
{
    const engine::MatchState start = s;
    engine::Judgement last;
    if (TryPlayTo(s, left, right, false, last))
        return last;
    s = start;
    if (TryPlayTo(s, left, right, true, last))
        return last;
    ADD_FAILURE() << "cannot reach " << left << "-" << right;
    return last;
}

// Plays a whole game won to love (21-0, or 15-0) by the side that ends it at the given end.
inline engine::Judgement WinGame(engine::MatchState& s, char end)
{
    const int win = engine::RulesOf(s.Scoring).pointsToWin;
    return end == 'L' ? PlayTo(s, win, 0) : PlayTo(s, 0, win);
}

// Starts the next game with the proposed first server and receiver.
inline void StartProposedGame(engine::MatchState& s)
{
    const engine::GameProposal p = engine::ProposeNextGame(s);
    ASSERT_TRUE(engine::StartAGame(s, {{}, p.servers[static_cast<std::size_t>(p.serverItem)]},
                                   {{}, p.receivers[static_cast<std::size_t>(p.receiverItem)]}));
}

inline std::string Text(const texts::Literal& literal) { return std::string(literal.cp932); }

inline std::string Countdown(const texts::Literal& caption, int seconds)
{
    return Text(caption) + std::to_string(seconds) + Text(texts::Seconds);
}

}  // namespace driver
