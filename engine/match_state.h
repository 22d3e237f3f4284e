#pragma once
// The whole state of the umpire's match: one instance, owned by the main window for the
// life of the process. Plain data; the operations live beside it in engine/.

#include "engine/discipline.h"
#include "engine/scoring.h"

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// Service courts seen from the umpire's chair: the even court of each end is served from
// when the serving side's score is even.
enum Court : std::uint8_t {
    LF = 0,  // left end, even court (drawn bottom left)
    LB = 1,  // left end, odd court (top left)
    RF = 2,  // right end, even court (top right)
    RB = 3,  // right end, odd court (bottom right)
};

// One state of the current game: scores after rally k, everyone's court and the server of
// rally k + 1.
struct RallyRecord {
    std::array<std::uint8_t, 4> Position{};  // court of each player index
    std::uint8_t ServerPosition = 0;
    std::uint8_t ServerPlayer = 0;
    std::int32_t LeftScore = 0;
    std::int32_t RightScore = 0;

    friend bool operator==(const RallyRecord&, const RallyRecord&) = default;
};

inline constexpr int LogLength = 100;  // a game needs records 0..59 at most (30-29 at 21 points)
using RallyLogArray = std::array<RallyRecord, LogLength>;
using PlayerTable = std::array<std::uint8_t, 4>;

// Players 0 and 1 are pair 1, players 2 and 3 pair 2. In singles a player's "partner" does
// not play: his entries mark the empty service court of his end, so that Position stays a
// permutation of the four courts.
inline constexpr PlayerTable PartnerOf{1, 0, 3, 2};
// Next server after each player when the receiving side wins; each is one cycle through the
// four players alternating between the pairs.
inline constexpr PlayerTable OrderTableA{2, 3, 1, 0};
inline constexpr PlayerTable OrderTableB{3, 2, 0, 1};
// Singles: when the receiver wins, his opponent's serve passes to him.
inline constexpr PlayerTable OpponentOf{2, 3, 0, 1};

struct LocalDateTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
    // Earlier before later: the fields go from the year down.
    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

struct MatchState {
    bool Pair1OnLeft = false;      // pair 1 starts game 1 at the left end
    bool Pair1EvenSecond = false;  // player 1 (not 0) starts game 1 in pair 1's even court
    bool Pair2EvenFirst = false;   // player 2 (not 3) starts game 1 in pair 2's even court

    RallyLogArray RallyLog{};  // the current game
    RallyLogArray StartLog{};  // template; only record 0's courts and server are ever written

    std::array<std::string, 4> PlayerNames;  // CP932, fixed at the toss
    ScoringSystem Scoring = ScoringSystem::Points21;  // fixed at the toss
    engine::Discipline Discipline = engine::Discipline::Doubles;  // fixed at the toss
    std::int32_t CurrentRally = 0;
    bool IntervalPointReached = false;  // a side has reached the interval point in this game
    bool WinningPointsReached = false;  // a side has reached the points to win in this game

    // Milliseconds left of the running countdown. 64 bits wide: an interval length from the
    // settings file may be any 32-bit number of seconds, and seconds x 1000 must not overflow.
    std::int64_t IntervalRemainingMs = 0;
    std::string IntervalCaption;  // CP932, first part of the countdown text

    std::int32_t GameNo = 0;  // 0, 1 or 2
    bool OneGameMatch = false;
    std::int32_t GamesWonPair1 = 0;
    std::int32_t GamesWonPair2 = 0;
    bool LastRallyLeft = false;
    std::uint8_t GameFirstServer = 0;
    std::uint8_t GameFirstReceiver = 0;
    std::int32_t MatchFirstServer = 0;
    std::int32_t MatchFirstReceiver = 0;
    PlayerTable ServiceOrder{};

    // Seconds; 0 or less means no countdown. The mid-game one is the interval at 11 points
    // (8 under 15-point scoring).
    std::int32_t IntervalMidGame = 0;
    std::int32_t IntervalInterGame = 0;
    std::int32_t IntervalBeforeFinal = 0;

    LocalDateTime MatchStartTime;  // first "love all, play" of the match
    LocalDateTime MatchEndTime;    // end of the latest game

    friend bool operator==(const MatchState&, const MatchState&) = default;
};

}  // namespace engine
