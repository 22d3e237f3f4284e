#include "match/match_session.h"

#include "engine/courts.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <variant>

namespace match {

namespace {

// The presses an undo takes back, each as a whole.
bool isUndoable(const journal::Press& press)
{
    return std::holds_alternative<journal::Rally>(press) || std::holds_alternative<journal::Incident>(press)
        || std::holds_alternative<journal::Retire>(press) || std::holds_alternative<journal::Walkover>(press)
        || std::holds_alternative<journal::Resume>(press) || std::holds_alternative<journal::Shuttle>(press);
}

// Presses whose meaning came from the step a taken-back press made: where the match played
// again refuses them, they are left out.
bool fallsWithTheStep(const journal::Press& press)
{
    return std::holds_alternative<journal::MatchEnd>(press) || std::holds_alternative<journal::SheetSaved>(press)
        || std::holds_alternative<journal::FirstServer>(press) || std::holds_alternative<journal::FirstReceiver>(press)
        || std::holds_alternative<journal::Resume>(press);
}

struct UndoWalk {
    std::vector<std::size_t> standing;                            // the undoable presses that stand
    std::vector<std::pair<std::size_t, std::size_t>> takenBack;  // a press and the undo that took it back
};

// The history's presses as undos take them back, one at a time, latest first, never across a
// love all.
UndoWalk WalkUndos(const std::vector<journal::Entry>& history)
{
    UndoWalk walk;
    for (std::size_t i = 0; i < history.size(); ++i) {
        const journal::Press& press = history[i].press;
        if (std::holds_alternative<journal::LoveAllPlay>(press)) {
            walk.standing.clear();
        } else if (std::holds_alternative<journal::Undo>(press) && !walk.standing.empty()) {
            walk.takenBack.emplace_back(walk.standing.back(), i);
            walk.standing.pop_back();
        } else if (isUndoable(press)) {
            walk.standing.push_back(i);
        }
    }
    return walk;
}

}  // namespace

int MatchSession::lastUndoable() const
{
    const UndoWalk walk = WalkUndos(history_);
    return walk.standing.empty() ? -1 : static_cast<int>(walk.standing.back());
}

bool MatchSession::hasUndoInGame() const { return lastUndoable() >= 0; }

void MatchSession::takeOver(MatchSession&& rebuilt)
{
    PressSink sink = std::move(sink_);
    const bool replaying = replaying_;
    *this = std::move(rebuilt);
    sink_ = std::move(sink);
    replaying_ = replaying;
}

bool MatchSession::replayWithout(std::size_t index)
{
    // The presses after `index` that a later undo took back go with their undos: they made
    // nothing, and without `index` they may not be playable (a rally after a resume taken back).
    std::vector<bool> takenBack(history_.size());
    for (const auto& [press, undo] : WalkUndos(history_).takenBack) {
        if (press > index)
            takenBack[press] = takenBack[undo] = true;
    }
    MatchSession rebuilt;
    for (std::size_t i = 0; i < history_.size(); ++i) {
        if (i == index || takenBack[i])
            continue;
        const journal::Entry& entry = history_[i];
        if (rebuilt.apply(entry) == Refusal::None)
            continue;
        if (i > index && fallsWithTheStep(entry.press))
            continue;
        return false;
    }
    takeOver(std::move(rebuilt));
    return true;
}

bool MatchSession::undoGameEnd(const engine::LocalDateTime& now)
{
    if (step_ != MatchStep::BetweenGames && step_ != MatchStep::MatchOver)
        return false;
    const int latest = lastUndoable();
    if (latest < 0)
        return false;
    const bool gameEndingRally = std::holds_alternative<journal::Rally>(history_[static_cast<std::size_t>(latest)].press);
    if (!replayWithout(static_cast<std::size_t>(latest)))
        return false;
    // The game is open again: its interval is not due. A press made between games leaves the
    // interval running.
    if (gameEndingRally)
        countdownRunning_ = false;
    if (sink_ && !replaying_)
        sink_(journal::Entry{now, journal::Undo{}});
    return true;
}

int MatchSession::rallyWinner(int rally) const
{
    const auto pair1Score = [this](int record) {
        const engine::RallyRecord& r = state_.RallyLog[static_cast<std::size_t>(record)];
        return engine::IsLeftEnd(r.Position[0]) ? r.LeftScore : r.RightScore;
    };
    // A change of ends turns a record's courts and scores together, so pair 1's score is read
    // from each record at the ends it holds.
    return pair1Score(rally) > pair1Score(rally - 1) ? 1 : 2;
}

// The game's presses that stand, in order: its rallies (an undo took back the latest), its
// incidents, shuttles and resumes, and the interval lengths and match information set
// meanwhile, which count from where they were set.
std::optional<std::vector<MatchSession::GamePress>> MatchSession::gamePresses(std::size_t& gameStart) const
{
    const auto start = std::find_if(history_.rbegin(), history_.rend(), [](const journal::Entry& entry) {
        return std::holds_alternative<journal::LoveAllPlay>(entry.press);
    });
    if (start == history_.rend())
        return std::nullopt;
    gameStart = static_cast<std::size_t>(std::distance(history_.begin(), start.base()) - 1);
    std::vector<GamePress> played;
    // Play is never suspended at a love all, which a suspension holds back.
    bool suspended = false;
    for (auto entry = start.base(); entry != history_.end(); ++entry) {
        const journal::Press& press = entry->press;
        if (std::holds_alternative<journal::Rally>(press)) {
            played.push_back({*entry, 1});
        } else if (const auto* incident = std::get_if<journal::Incident>(&press)) {
            // An F of rally play is also a rally: it counts among them. One made while play
            // was suspended is a mark only.
            const bool fault = incident->kind == journal::IncidentKind::Fault && !suspended;
            played.push_back({*entry, fault ? 1 : 0, fault, true, Suspends(incident->kind) && !suspended});
            suspended = suspended || Suspends(incident->kind);
        } else if (std::holds_alternative<journal::Resume>(press)) {
            suspended = false;
            played.push_back({*entry, 0});
        } else if (std::holds_alternative<journal::Intervals>(press) || std::holds_alternative<journal::MatchInfo>(press)
                   || std::holds_alternative<journal::MatchId>(press) || std::holds_alternative<journal::MatchNumber>(press)
                   || std::holds_alternative<journal::Shuttle>(press)) {
            played.push_back({*entry, 0});
        } else if (std::holds_alternative<journal::Undo>(press)) {
            const auto latest = std::find_if(played.rbegin(), played.rend(), [](const GamePress& p) { return p.pair != 0; });
            if (latest != played.rend())
                played.erase(std::prev(latest.base()));
        }
    }
    std::vector<std::size_t> rallyIndex;
    for (std::size_t i = 0; i < played.size(); ++i) {
        if (played[i].pair != 0)
            rallyIndex.push_back(i);
    }
    if (rallyIndex.size() != static_cast<std::size_t>(state_.CurrentRally))
        return std::nullopt;
    for (std::size_t k = 0; k < rallyIndex.size(); ++k)
        played[rallyIndex[k]].pair = rallyWinner(static_cast<int>(k) + 1);
    return played;
}

CorrectionOutcome MatchSession::replayGame(const std::vector<GamePress>& presses, std::size_t gameStart)
{
    MatchSession rebuilt;
    for (std::size_t i = 0; i < gameStart; ++i) {
        if (rebuilt.apply(history_[i]) != Refusal::None)
            return {Refusal::NotAtThisStep};
    }
    if (rebuilt.apply(history_[gameStart]) != Refusal::None)
        return {Refusal::NotAtThisStep};
    int replayed = 0;
    for (const GamePress& p : presses) {
        if (p.pair == 0 || p.fault) {
            const bool ofTheGame = p.incident;
            if (ofTheGame && rebuilt.step_ != MatchStep::RallyPlay)
                return {Refusal::GameEndsEarly, replayed};
            const Refusal refusal = rebuilt.apply(p.entry);
            // A resume whose suspension was struck has nothing to end.
            if (refusal != Refusal::None && ofTheGame)
                return {Refusal::GameEndsEarly, replayed};
            if (p.fault && refusal == Refusal::None)
                ++replayed;
            continue;
        }
        if (rebuilt.step_ != MatchStep::RallyPlay)
            return {Refusal::GameEndsEarly, replayed};
        // The same pair wins, at whatever end the corrected game has put it.
        const engine::RallyRecord& current = rebuilt.state_.RallyLog[static_cast<std::size_t>(rebuilt.state_.CurrentRally)];
        const bool pair1Left = engine::IsLeftEnd(current.Position[0]);
        const engine::Side side = (p.pair == 1) == pair1Left ? engine::Side::Left : engine::Side::Right;
        if (rebuilt.apply({p.entry.time, journal::Rally{side}}) != Refusal::None)
            return {Refusal::GameEndsEarly, replayed};
        ++replayed;
    }
    takeOver(std::move(rebuilt));
    ralliesPlayed_ = true;
    return {};
}

CorrectionOutcome MatchSession::correct(int rally, bool happened, const engine::LocalDateTime& now)
{
    if (step_ != MatchStep::RallyPlay)
        return {Refusal::NotAtThisStep};
    if (rally < 1 || rally > state_.CurrentRally)
        return {Refusal::NoSuchRally};
    std::size_t gameStart = 0;
    std::optional<std::vector<GamePress>> played = gamePresses(gameStart);
    if (!played)
        return {Refusal::NotAtThisStep};
    int seen = 0;
    auto corrected = played->begin();
    for (; corrected != played->end(); ++corrected) {
        if (corrected->pair != 0 && ++seen == rally)
            break;
    }
    if (happened) {
        // A fault's rally goes to the opponents by the laws; it is mended by striking the F.
        if (corrected->fault)
            return {Refusal::NotAtThisStep};
        corrected->pair = 3 - corrected->pair;
    } else {
        played->erase(corrected);
    }
    const CorrectionOutcome outcome = replayGame(*played, gameStart);
    if (outcome.refusal != Refusal::None)
        return outcome;
    if (sink_ && !replaying_) {
        sink_(journal::Entry{now, journal::Correction{rally, happened}});
        if (step_ == MatchStep::MatchOver)
            sink_(journal::Entry{now, journal::MatchEnd{}});
    }
    return {};
}

CorrectionOutcome MatchSession::strikeIncident(int number, const engine::LocalDateTime& now)
{
    if (step_ != MatchStep::RallyPlay)
        return {Refusal::NotAtThisStep};
    std::size_t gameStart = 0;
    std::optional<std::vector<GamePress>> played = gamePresses(gameStart);
    if (!played)
        return {Refusal::NotAtThisStep};
    int seen = 0;
    auto struck = played->begin();
    for (; struck != played->end(); ++struck) {
        if (struck->incident && ++seen == number)
            break;
    }
    if (number < 1 || struck == played->end())
        return {Refusal::NoSuchIncident};
    const bool suspension = struck->suspends;
    const auto next = played->erase(struck);
    // The resume of a struck suspension goes with it, unless another suspension came between.
    if (suspension) {
        for (auto later = next; later != played->end(); ++later) {
            if (std::holds_alternative<journal::Resume>(later->entry.press)) {
                played->erase(later);
                break;
            }
            const auto* other = std::get_if<journal::Incident>(&later->entry.press);
            if (other && Suspends(other->kind))
                break;
        }
    }
    const CorrectionOutcome outcome = replayGame(*played, gameStart);
    if (outcome.refusal != Refusal::None)
        return outcome;
    if (sink_ && !replaying_) {
        sink_(journal::Entry{now, journal::StrikeIncident{number}});
        if (step_ == MatchStep::MatchOver)
            sink_(journal::Entry{now, journal::MatchEnd{}});
    }
    return {};
}

}  // namespace match
