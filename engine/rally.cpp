/*
 * Steps the current game one rally forward or back through RallyLog and CurrentRally. Each new
 * record is derived from the one before it, so undo only blanks the newest record and lowers the
 * index. ServiceOrder must be set before the first rally, because a lost serve is passed on
 * through it.
 */
#include "engine/rally.h"

#include "engine/courts.h"

namespace engine {

namespace {

bool servesFrom(Side side, std::uint8_t court) { return IsLeftEnd(court) == (side == Side::Left); }

bool recordRally(MatchState& s, Side winner)
{
    // The new record goes one past CurrentRally, so 98 is the last index accepted and 99 the last
    // slot filled.
    if (s.CurrentRally < 0 || s.CurrentRally >= LogLength - 1)
        return false;
    s.LastRallyLeft = winner == Side::Left;
    const RallyRecord previous = s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];
    ++s.CurrentRally;
    RallyRecord& next = s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];

    next.Position = previous.Position;
    next.LeftScore = previous.LeftScore + (winner == Side::Left ? 1 : 0);
    next.RightScore = previous.RightScore + (winner == Side::Right ? 1 : 0);

    const std::uint8_t server = previous.ServerPlayer;
    // Serving from LF at 4 and winning makes 5: the server moves to LB and his partner takes LF.
    if (servesFrom(winner, previous.ServerPosition)) {
        // The serving side won: same server, from the other court of his end.
        const std::uint8_t court = PartnerCourt(previous.ServerPosition);
        next.ServerPosition = court;
        next.ServerPlayer = server;
        next.Position[server] = court;
        next.Position[PartnerOf[server]] = previous.ServerPosition;
    } else {
        // The receiving side won: the serve passes, nobody moves.
        next.ServerPlayer = s.ServiceOrder[server];
        // Needs the courts copied above, as the new server serves from where he already stands.
        next.ServerPosition = next.Position[next.ServerPlayer];
    }
    // In singles the receiver moves too: both stand where the server's new score puts them.
    if (s.Discipline == Discipline::Singles)
        PlaceSinglesPlayers(next);
    return true;
}

}  // namespace

bool LeftWins(MatchState& state) { return recordRally(state, Side::Left); }

bool RightWins(MatchState& state) { return recordRally(state, Side::Right); }

int Undo(MatchState& state)
{
    const int n = state.CurrentRally;
    if (n < 1 || n >= LogLength)
        return 0;
    const auto index = static_cast<std::size_t>(n);
    // The index is at least 1 here, so the template record is a blank one.
    state.RallyLog[index] = state.StartLog[index];
    state.CurrentRally = n - 1;

    const RallyRecord& now = state.RallyLog[index - 1];
    const ScoringRules& rules = RulesOf(state.Scoring);
    // Both sides must be below the mark: undoing 11-6 to 11-5 keeps the interval flag, to 10-6
    // clears it.
    if (now.LeftScore < rules.pointsToWin && now.RightScore < rules.pointsToWin)
        state.WinningPointsReached = false;
    if (now.LeftScore < rules.intervalPoint && now.RightScore < rules.intervalPoint)
        state.IntervalPointReached = false;
    return n;
}

bool SideWins(MatchState& state, Side side) { return recordRally(state, side); }

}  // namespace engine
