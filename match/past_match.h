#pragma once
// A match of the matches folder as the list of past matches shows it: read from its journal's
// bytes, with the match as it stood when it ended or was abandoned, so that its sheet can still
// be saved.

#include "engine/match_state.h"
#include "match/match_session.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace match {

enum class PastStatus : std::uint8_t {
    Finished,    // the match was won, whether or not "次の試合" followed
    Abandoned,   // closed before its end
    Open,        // the presses leave it in the toss, a game or between games
    Unreadable,  // the file does not read, a press is refused, or it holds no toss
};

struct GameScore {
    int pair1 = 0;
    int pair2 = 0;

    friend bool operator==(const GameScore&, const GameScore&) = default;
};

// The two totals of a summary's game text, "21 -  3": pair 1's, then pair 2's.
GameScore ScoreOfSummaryGame(std::string_view text);

// What the list of past matches shows of one journal, and what the start-up asks about an
// unfinished one: small, so that thousands of them can be held at once.
struct PastMatch {
    PastStatus status = PastStatus::Unreadable;
    // The first "love all, play", or the toss for a match that never started.
    engine::LocalDateTime start;
    bool started = false;  // game 1 was begun: there is a sheet to save
    std::array<std::string, 4> players;  // CP932; 0 and 1 are pair 1
    engine::Discipline discipline = engine::Discipline::Doubles;  // singles: players 1 and 3 empty
    int gamesWonPair1 = 0;
    int gamesWonPair2 = 0;
    std::vector<GameScore> games;  // the games ended, in order
    bool saved = false;            // its sheet was saved, before or after it was closed
    // The bytes of the file's whole lines: a press appended goes after them.
    long long wholeBytes = 0;
    // "次の試合" or an abandon closed it: no program has it open any more.
    bool closed = false;
    // Where the match stands before any close (toss, a game, between games, its end), the game
    // (0-based) being played or set up, that game's score (pair 1's first), and the time of
    // the latest press.
    MatchStep step = MatchStep::PlayerEntry;
    int game = 0;
    GameScore score;
    engine::LocalDateTime lastPress;
    // How a finished match ended, and the pair that retired, was disqualified or did not appear.
    Ending ending = Ending::None;
    int endedByPair = 0;

    friend bool operator==(const PastMatch&, const PastMatch&) = default;
};

// A past match with the match as it stood before the press that closed it: the one whose sheet
// is saved.
struct PastRecord {
    PastMatch match;
    MatchSession session;
    // An abandoned match: the time of its abandon, where its sheet ends.
    std::optional<engine::LocalDateTime> abandonedAt;
};

// Reads one journal. After the press that closes the match only "sheet saved" may follow.
PastRecord ReadPastRecord(std::string_view bytes);
// The same without the session, for the list.
PastMatch ReadPastMatch(std::string_view bytes);

// "2-1 (21-15, 18-21, 21-19)": games won by pair 1 and pair 2, then each ended game; an
// abandoned match also the game it was abandoned in, as it stood ("1-0 (21-15, 3-1)").
std::string ResultText(const PastMatch& match);

// How the match ended when not on court or not at all (CP932): "キケン", "失格", "不戦勝" or "中止";
// empty for a match won on court or not yet over.
std::string_view EndingText(const PastMatch& match);

// Where a journal's file name puts it among the others: its toss time and clash number
// ("20261214_090500_2.journal", also when set aside as ".journal.unreadable3"). A name of
// another form gets `valid` false and goes after every dated one.
struct JournalNameKey {
    bool valid = false;
    std::string time;  // "20261214_090500"
    int clash = 1;
};

JournalNameKey KeyOfJournalName(std::string_view name);

// Newest first: the later time, then the higher clash number; undated names last.
bool NewerFirst(const JournalNameKey& a, const JournalNameKey& b);

}  // namespace match
