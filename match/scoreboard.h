#pragma once
// What the scoreboard shows players and spectators, drawn from the match as it stands: each
// end's pair as the umpire sees it, the server, the scores, the games, the call and the
// interval countdown.

#include "match/match_session.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace match {

// A card shown beside a player's name until the game ends: W yellow, F red, D black.
enum class Card : std::uint8_t { None, Yellow, Red, Black };

struct BoardEnd {
    // CP932: the end's two players, the far court's first (the one drawn at the top of the
    // umpire's court); in singles the end's one player first, the second empty.
    std::array<std::string, 2> names;
    std::array<std::string, 2> teams;  // CP932: each name's team, empty for none
    int server = -1;  // 0 or 1: which of the two serves next; -1: none of them
    std::array<Card, 2> cards{};  // beside each of the two names: the highest of the game
    int score = 0;
    int gamesWon = 0;
    std::vector<int> gamePoints;  // this pair's points in each game that has ended

    friend bool operator==(const BoardEnd&, const BoardEnd&) = default;
};

struct Scoreboard {
    bool beforeMatch = true;  // no game has begun: the players, and no score
    BoardEnd left;
    BoardEnd right;
    std::string call;  // CP932: the call beside the score, a running countdown's text aside
    // A running countdown: its caption (CP932, "11点インターバル") and its whole seconds left;
    // -1 when none runs.
    std::string countdownCaption;
    int countdownSeconds = -1;
    bool changeEnds = false;
    bool suspended = false;     // play is suspended (an injury, a suspension)
    bool twentySeconds = false; // the countdown is at 20 seconds or less, and that is called

    friend bool operator==(const Scoreboard&, const Scoreboard&) = default;
};

// The board of the match: before its first game from the toss's players at their ends.
Scoreboard ScoreboardOf(const MatchSession& session);

// The seconds left of an interval at which the umpire calls "20秒".
inline constexpr int TwentySecondsCall = 20;
// Whether an interval is counted down with the call made and time still left: from 20 seconds
// to the last, not at its end.
bool TwentySecondsDue(const MatchSession& session);

// Before the toss: the players as entered (pair 1 is players 0 and 1), at the ends the entry
// places them; their teams once the toss has fixed them.
Scoreboard ScoreboardBeforeToss(const std::array<std::string, 4>& names, bool pair1OnLeft,
                                const std::array<std::string, 4>& teams = {});

}  // namespace match
