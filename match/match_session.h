#pragma once
// One match as the umpire's presses make it: the engine's state, the score sheet, the summary,
// the step, and what the court shows beside the score (the call, the ends notice, the
// countdown). Every press the window handles is one call here, which also hands the press to
// the journal; the window then shows the result. Applying a journal's presses to a fresh
// session gives the same match, checked against the rules press by press.

#include "engine/countdown.h"
#include "engine/game_start.h"
#include "engine/judging.h"
#include "engine/match_state.h"
#include "engine/rally.h"
#include "journal/journal_entry.h"
#include "match/match_step.h"
#include "match/incidents.h"
#include "roster/roster_file.h"
#include "sheet/score_sheet.h"
#include "sheet/summary.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace match {

// What a rally or an undo changed.
struct Change {
    bool made = false;     // false: nothing happened (no rally to take back, a full log)
    std::optional<sheet::CellAt> cell;  // the cell of the current record, written again
    engine::Judgement judgement;
    bool endsChangeTakenBack = false;  // an undo of the rally that changed the ends
    std::optional<sheet::CellAt> markCell;  // an incident's mark, written in a column of its own
    bool replayed = false;  // the match was played again from its presses: draw it whole
};

// Why a press from a journal cannot be part of the match.
enum class Refusal : std::uint8_t {
    None,
    NotAtThisStep,  // e.g. a rally after the match's end, a second toss
    WrongPlayer,    // a server or receiver who may not be one there
    NothingToUndo,  // an undo at love all
    EndMismatch,    // an end of match the rallies do not make, or none where they do
    NoSuchRally,    // a correction of a rally the current game does not have
    GameEndsEarly,  // a correction after which the game would end before its last rally
    Suspended,      // a rally or a love all while play is suspended
    NoSuchIncident, // an incident struck that the current game does not have
};

// Whether a correction was made; when the game would end too soon, at which rally.
struct CorrectionOutcome {
    Refusal refusal = Refusal::None;
    int gameEndsAt = 0;
};

class MatchSession {
public:
    // A fresh match, as after startAMatch.
    MatchSession();

    // Called with every press that changes the match, before the window shows it.
    using PressSink = std::function<void(const journal::Entry&)>;
    void setPressSink(PressSink sink) { sink_ = std::move(sink); }

    const engine::MatchState& state() const { return state_; }
    // The window's tests set interval lengths and countdowns directly.
    engine::MatchState& state() { return state_; }
    const sheet::ScoreSheet& sheet() const { return sheet_; }
    const sheet::Summary& summary() const { return summary_; }
    MatchStep step() const { return step_; }
    // The toss's players: box texts, whether picked, and the teams the score-sheet file writes.
    const std::array<journal::TossPlayer, 4>& players() const { return players_; }
    // In the toss: whether the first server, and then the first receiver, have been chosen.
    bool serverChosen() const { return serverChosen_; }
    bool receiverChosen() const { return receiverChosen_; }
    bool sheetSaved() const { return saved_; }
    // The latest press closed a match ("次の試合" or an abandon) and no toss has come since.
    bool matchClosed() const { return closed_; }
    // A rally has been played in the current game, even if all were taken back: "レット"
    // stays usable from the first rally on.
    bool ralliesPlayed() const { return ralliesPlayed_; }
    // The four players with the teams the score-sheet file writes for them, as a roster.
    roster::Roster teams() const;
    // The presses that make the match as it stands, each with its time: when each game began
    // and when its rallies were played.
    const std::vector<journal::Entry>& history() const { return history_; }

    // The call beside the score as it stands (CP932; a running countdown's text included), and
    // whether the players are being told to change ends.
    const std::string& call() const { return call_; }
    bool changeEndsShown() const { return changeEndsShown_; }
    bool countdownRunning() const { return countdownRunning_; }
    // When the running countdown started, by the clock of the press that started it.
    const engine::LocalDateTime& countdownStart() const { return countdownStart_; }

    // A fresh match: the sheet emptied, no games won, pair 1 at the left, three games. A match
    // still open is closed first: abandoned, or left after its end ("次の試合").
    void startAMatch(const engine::LocalDateTime& now);
    void setOneGameMatch(bool oneGame, const engine::LocalDateTime& now);
    // The toss fixes the players and the scoring system; the ends and first players follow.
    void toss(const journal::Toss& toss, const engine::LocalDateTime& now);
    void swapEnds(const engine::LocalDateTime& now);
    void chooseFirstServer(std::uint8_t player, const engine::LocalDateTime& now);
    void chooseFirstReceiver(std::uint8_t player, const engine::LocalDateTime& now);
    void setIntervals(const journal::Intervals& lengths, const engine::LocalDateTime& now);
    // Between games: the next game's server or receiver picked in the set-up's list, kept so
    // that a resumed window shows the pick again. -1: none picked, the proposal stands.
    void pickNextServer(std::uint8_t player, const engine::LocalDateTime& now);
    void pickNextReceiver(std::uint8_t player, const engine::LocalDateTime& now);
    int nextServer() const { return nextServer_; }
    // The court and the officials of the match, for its printed sheet; empty until set.
    const journal::MatchInfo& matchInfo() const { return matchInfo_; }
    void setMatchInfo(const journal::MatchInfo& info, const engine::LocalDateTime& now);
    int nextReceiver() const { return nextReceiver_; }
    // The match's id on the tournament's network; empty until set. Set once, from the toss on.
    const std::string& matchId() const { return matchId_; }
    void setMatchId(const std::string& id, const engine::LocalDateTime& now);
    // The match's number in the tournament's order of play (CP932); empty unless set, once.
    const std::string& matchNumber() const { return matchNumber_; }
    void setMatchNumber(const std::string& number, const engine::LocalDateTime& now);

    // "ラブオールプレイ": game 1 from the toss, games 2 and 3 from the chosen server and receiver.
    // Returns false when the game cannot be set up (nothing is then shown of it).
    bool loveAllPlay(const engine::LocalDateTime& now, engine::Choice server = {},
                     engine::Choice receiver = {});

    Change rally(engine::Side side, const engine::LocalDateTime& now);
    // The latest press of the game that stands taken back, whatever it was: a rally as
    // "レット" has always done, an incident, a resume or a shuttle by playing the game again
    // without it. Nothing to take back before the game's love all.
    Change undo(const engine::LocalDateTime& now);
    // Between games or at the match's end: the latest press that stands is taken back (the
    // rally that ended the game, an incident or the ending) and the match reopens exactly as
    // it was before it, its countdown stopped. Returns false when there is none.
    bool undoGameEnd(const engine::LocalDateTime& now);
    // Rally `rally` (1..) of the game being played put right: won by the other pair
    // (`happened`), or it did not happen. The game is played again from its love all with the
    // corrected rallies, each won by the same pair as before whatever end it is at now; the
    // courts, the sheet, the calls and the ends notice follow. Refused, changing nothing, when
    // the game would end before its last rally.
    CorrectionOutcome correct(int rally, bool happened, const engine::LocalDateTime& now);
    // The pair (1 or 2) that won record `rally` (1..CurrentRally) of the current game.
    int rallyWinner(int rally) const;

    // ---- The official record
    // Whether an incident, a shuttle or an ending may be recorded now: from the toss to the
    // match's end.
    bool recordOpen() const;
    // An incident of player 0..3. F in rally play is also the rally of his opponents; D ends
    // the match; I and S suspend play. The change is the rally's or the ending's, if any.
    Change recordIncident(journal::IncidentKind kind, int player, const engine::LocalDateTime& now);
    // キケン: player 0..3's pair retires and the other pair wins at once.
    Change retire(int player, const engine::LocalDateTime& now);
    // Right after the toss has fixed the players: the pair (1 or 2) that did not appear. The
    // match ends at once, without the toss's choices or a rally. Returns false, changing
    // nothing, elsewhere.
    bool walkover(int absentPair, const engine::LocalDateTime& now);
    // Play resumed after I or S. Returns false when play was not suspended.
    bool resumePlay(const engine::LocalDateTime& now);
    void changeShuttle(const engine::LocalDateTime& now);
    // In the toss: who won it and what they chose.
    void chooseAtToss(const journal::TossChoice& choice, const engine::LocalDateTime& now);
    // Incident `number` (1.. among the game's incidents made after its love all) struck: the
    // game is played again from its love all without it, under the correction's rule.
    CorrectionOutcome strikeIncident(int number, const engine::LocalDateTime& now);

    const std::vector<RecordedIncident>& incidents() const { return incidents_; }
    // The incidents made in the current game after its love all, in order.
    std::vector<RecordedIncident> gameIncidents() const;
    int shuttles() const { return shuttles_; }
    bool suspended() const { return suspended_; }
    // When the running suspension began.
    const engine::LocalDateTime& suspensionStart() const { return suspensionStart_; }
    const std::optional<journal::TossChoice>& tossChoice() const { return tossChoice_; }
    Ending ending() const { return ending_; }
    // The pair that won the match (1 or 2), once it is over; 0 before.
    int winnerPair() const { return winnerPair_; }
    // The pair that retired, was disqualified or did not appear; 0 for a match won on court.
    int endedByPair() const { return endedByPair_; }
    // Whether the current game has a press an undo can take back.
    bool hasUndoInGame() const;
    // Where the players stand now: the latest record, or at the toss where the ends chosen
    // place them (the first server, once chosen, in his even court).
    engine::RallyRecord courtNow() const;

    void markSaved(const engine::LocalDateTime& now);
    // One second of the running countdown.
    engine::Tick tick();
    // A resumed countdown has run for `elapsedSeconds` since it started.
    void resumeCountdown(std::int64_t elapsedSeconds);

    // One press of a journal, checked against the match as it stands and carried out as the
    // window would have; nothing is passed to the sink.
    Refusal apply(const journal::Entry& entry);

private:
    Change judge(Change change, const engine::LocalDateTime& now);
    void record(const engine::LocalDateTime& now, journal::Press press);
    void reset();
    // A rally won by `side`, not yet handed to the journal.
    Change playRally(engine::Side side, const engine::LocalDateTime& now);
    // A mark of the official record on the sheet and in the list.
    std::optional<sheet::CellAt> mark(journal::IncidentKind kind, bool retirement, int player,
                                      const engine::LocalDateTime& now);
    // The match ends by D or キケン: the game in progress closed as it stands.
    Change endMatchEarly(Ending ending, int losingPair, const engine::LocalDateTime& now);
    void closeSuspension(const engine::LocalDateTime& now);
    // The history's index of the latest press that stands and an undo may take back, not
    // before the current game's love all (between games: the press that ended the game or
    // one made since); -1 when there is none.
    int lastUndoable() const;
    // The match played again from its presses with history entry `index` left out. Presses
    // after it whose meaning it made (the end, the saved sheet, a pick of the next game, a
    // resume) are dropped where they no longer apply. Returns false, changing nothing, when
    // the presses do not replay.
    bool replayWithout(std::size_t index);
    // The session `rebuilt` takes this one's place, keeping the sink.
    void takeOver(MatchSession&& rebuilt);

    // A press of the game being played that stands, as a correction replays it.
    struct GamePress {
        journal::Entry entry;
        int pair = 0;          // a rally's winner, 1 or 2; 0 for the other presses
        bool fault = false;    // an F of rally play: the rally of the faulted player's opponents
        bool incident = false; // an incident, counted for a strike
        bool suspends = false; // an I or S that stopped play (not one made while it was stopped)
    };
    // The current game's presses that stand, from its love all on; nothing when the history
    // does not hold the game. `gameStart` is the index of the game's love all.
    std::optional<std::vector<GamePress>> gamePresses(std::size_t& gameStart) const;
    // The game played again from its love all with `presses`: refused when a rally or an
    // incident would come after the game's end.
    CorrectionOutcome replayGame(const std::vector<GamePress>& presses, std::size_t gameStart);

    engine::MatchState state_;
    sheet::ScoreSheet sheet_;
    sheet::Summary summary_;
    MatchStep step_ = MatchStep::PlayerEntry;
    std::array<journal::TossPlayer, 4> players_{};
    bool serverChosen_ = false;
    bool receiverChosen_ = false;
    bool saved_ = false;
    bool closed_ = false;
    bool ralliesPlayed_ = false;
    int nextServer_ = -1;
    journal::MatchInfo matchInfo_;
    int nextReceiver_ = -1;
    std::string matchId_;
    std::string matchNumber_;
    std::string call_;
    bool changeEndsShown_ = false;
    bool countdownRunning_ = false;
    engine::LocalDateTime countdownStart_;
    PressSink sink_;
    bool replaying_ = false;
    // The presses that make the match as it stands: a rally taken back after its game ended
    // is not among them, nor is the undo that took it back.
    std::vector<journal::Entry> history_;
    std::vector<RecordedIncident> incidents_;
    int shuttles_ = 0;
    bool suspended_ = false;
    engine::LocalDateTime suspensionStart_;
    std::optional<journal::TossChoice> tossChoice_;
    Ending ending_ = Ending::None;
    int winnerPair_ = 0;
    int endedByPair_ = 0;
};

}  // namespace match
