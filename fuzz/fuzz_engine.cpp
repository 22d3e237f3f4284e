// Reads the input as the umpire's presses on the main window and carries them out through the
// engine and the score sheet in the order the window does. Presses the window would refuse
// (a rally between games, a next game during one) are not made. After every step the rally
// log and the sheet must still agree with each other and with the rules.

#include "engine/countdown.h"
#include "engine/game_start.h"
#include "engine/judging.h"
#include "engine/match_setup.h"
#include "engine/match_state.h"
#include "engine/rally.h"
#include "fuzz/byte_reader.h"
#include "fuzz/check.h"
#include "sheet/game_result.h"
#include "sheet/score_file.h"
#include "sheet/score_sheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using engine::RallyRecord;

const engine::LocalDateTime Now{2026, 12, 14, 9, 5, 0};

bool AtLeft(std::uint8_t court) { return court == engine::LF || court == engine::LB; }
bool IsEven(std::uint8_t court) { return court == engine::LF || court == engine::RF; }

const RallyRecord& Record(const engine::MatchState& s, int rally)
{
    return s.RallyLog[static_cast<std::size_t>(rally)];
}

// The score of the pair `player` belongs to.
int PairScore(const RallyRecord& r, int player)
{
    return AtLeft(r.Position[static_cast<std::size_t>(player)]) ? r.LeftScore : r.RightScore;
}

// Whether a cell holds the number, without building a string for it (checked at every step).
bool Holds(const std::string& cell, int number)
{
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return cell == std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

// A score as the summary shows it: two characters, a leading blank for one digit.
std::string Padded(int score)
{
    std::string text = std::to_string(score);
    if (text.size() < 2)
        text.insert(0, 1, ' ');
    return text;
}

// Interval lengths a settings file may hold, the edges of 32 bits included.
std::int32_t IntervalFrom(std::uint8_t b)
{
    constexpr std::array<std::int32_t, 8> lengths{
        0, 1, 2, 60, 120, -1, std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min()};
    return lengths[b % lengths.size()];
}

enum class Key { Left, Right, Let, Tick, NewMatch };

// Readable letters for hand-written seeds; any other byte is a rally, a let or a tick.
Key KeyFrom(std::uint8_t b)
{
    switch (b) {
    case 'L': return Key::Left;
    case 'R': return Key::Right;
    case 'U': return Key::Let;
    case 'T': return Key::Tick;
    case 'N': return Key::NewMatch;
    default: break;
    }
    constexpr std::array<Key, 8> keys{Key::Left,  Key::Left,  Key::Left, Key::Right,
                                      Key::Right, Key::Right, Key::Let,  Key::Tick};
    return keys[b % keys.size()];
}

enum class Phase { NoMatch, Playing, BetweenGames, MatchOver };

class Window {
public:
    explicit Window(fuzz::ByteReader& input) : in_(input) {}

    void Press(Key key)
    {
        if (key == Key::Tick) {
            Tick();  // the countdown ticks in any step while it runs
        } else if (phase_ == Phase::NoMatch || phase_ == Phase::MatchOver) {
            NewMatch();
        } else if (key == Key::NewMatch) {
            NewMatch();  // "試合中止", answered yes
        } else if (phase_ == Phase::BetweenGames) {
            StartNextGame();
        } else if (key == Key::Let) {
            Let();
        } else {
            Rally(key == Key::Left);
        }
        if (started_) {
            CheckLog();
            CheckPairsWriteOnce(game_);
        }
    }

    // The whole sheet: at every game's start and end, before a new match clears it, and at the
    // end of the input. In between, each step checks its own game's block, cell by cell in the
    // columns the step may write.
    void CheckSheet() const
    {
        if (!started_)
            return;
        using sheet::BlockTop;
        using sheet::ColumnCount;
        // Separator rows and the rows below the last block never hold text.
        for (const int row : {4, 9, 14, 15, 16, 17}) {
            for (int column = 0; column < ColumnCount; ++column)
                FUZZ_CHECK(Empty(column, row));
        }
        for (int game = 0; game < 3; ++game) {
            const int top = BlockTop(game);
            CheckPairsWriteOnce(game);
            if (game < game_) {
                // A finished game's block is never written again.
                for (int column = 0; column < ColumnCount; ++column) {
                    for (int row = top; row < top + 4; ++row)
                        FUZZ_CHECK(sheet_.Cell(column, row) == finished_.Cell(column, row));
                }
            } else if (game > game_) {
                for (int column = 0; column < ColumnCount; ++column) {
                    for (int row = top; row < top + 4; ++row)
                        FUZZ_CHECK(Empty(column, row));
                }
            }
        }
        CheckCurrentBlock();
    }

private:
    // StartAMatch, the toss and the set-up panel up to "ラブオールプレイ".
    void NewMatch()
    {
        CheckSheet();
        sheet_.Clear();
        engine::StartAMatch(s_);
        timerRunning_ = false;
        s_.IntervalMidGame = IntervalFrom(in_.Byte());
        s_.IntervalInterGame = IntervalFrom(in_.Byte());
        s_.IntervalBeforeFinal = IntervalFrom(in_.Byte());
        // One byte: bit 0 a one-game match, bit 1 15-point scoring, bit 2 singles (both fixed at
        // the toss below).
        const std::uint8_t kind = in_.Byte();
        s_.OneGameMatch = (kind & 1U) != 0;
        const auto scoring = (kind & 2U) != 0 ? engine::ScoringSystem::Points15 : engine::ScoringSystem::Points21;
        const auto discipline = (kind & 4U) != 0 ? engine::Discipline::Singles : engine::Discipline::Doubles;
        std::array<std::string, 4> names;
        for (std::string& name : names)
            name = in_.Text(4);  // equal and empty names included
        engine::Toss(s_, names, scoring, discipline);
        FUZZ_CHECK(s_.Discipline == discipline);
        for (int toggles = in_.Byte() % 3; toggles > 0; --toggles)
            engine::ToggleEnds(s_);
        // The server may be picked again; the receiver must then be picked anew.
        std::uint8_t server = 0;
        std::uint8_t receiver = 0;
        for (int picks = 1 + in_.Byte() % 2; picks > 0; --picks) {
            // In singles only players 0 and 2 are offered.
            const std::uint8_t pick = in_.Byte();
            server = static_cast<std::uint8_t>(Singles() ? pick % 2 * 2 : pick % 4);
            engine::ChooseFirstServer(s_, server);
            const engine::PlayerChoices receivers = engine::ReceiverCandidates(discipline, server);
            receiver = receivers[in_.Byte() % receivers.size()];
            engine::ChooseFirstReceiver(s_, receiver);
        }
        s_.MatchStartTime = Now;
        FUZZ_CHECK(engine::StartAGame(s_));
        FUZZ_CHECK(Record(s_, 0).ServerPlayer == server);
        sheet_.LayOutFirstGame(s_);
        ShowStatus(0);

        phase_ = Phase::Playing;
        started_ = true;
        game_ = 0;
        gamesPlayed_ = 0;
        firstServer_ = server;
        firstReceiver_ = receiver;
        lastStartPicked_ = true;
        CheckSheet();
    }

    // One set-up box of game 2 or 3: the proposed item, the other item, or typed text that
    // may name any player, or none.
    engine::Choice Box(const engine::PlayerChoices& players, int proposed, std::string& text)
    {
        const int mode = in_.Byte() % 4;
        if (mode < 3) {
            const int item = mode < 2 || players.size() < 2 ? proposed : 1 - proposed;
            const std::uint8_t player = players[static_cast<std::size_t>(item)];
            text = s_.PlayerNames[player];
            return {text, player};
        }
        const int typed = in_.Byte() % 5;
        text = typed < 4 ? s_.PlayerNames[static_cast<std::size_t>(typed)] : in_.Text(4);
        lastStartPicked_ = false;
        return {text, -1};
    }

    void StartNextGame()
    {
        timerRunning_ = false;
        const engine::GameProposal p = engine::ProposeNextGame(s_);
        // After picked first players the winners of the last game are proposed to serve.
        if (lastStartPicked_)
            FUZZ_CHECK(p.servingPair == lastWinner_);
        lastStartPicked_ = true;
        const engine::Choice server = Box(p.servers, p.serverItem, serverText_);
        const engine::Choice receiver = Box(p.receivers, p.receiverItem, receiverText_);
        FUZZ_CHECK(engine::StartAGame(s_, server, receiver));
        const RallyRecord& start = Record(s_, 0);
        FUZZ_CHECK(start.ServerPlayer == s_.GameFirstServer);
        FUZZ_CHECK(s_.GameFirstServer / 2 != s_.GameFirstReceiver / 2);
        FUZZ_CHECK(engine::Plays(s_.Discipline, s_.GameFirstServer) && engine::Plays(s_.Discipline, s_.GameFirstReceiver));
        // In singles the winner of the last game serves, with nothing to choose.
        if (Singles())
            FUZZ_CHECK(p.servers.size() == 1 && p.receivers.size() == 1 && s_.GameFirstServer / 2 + 1 == lastWinner_);
        if (server.player >= 0 && receiver.player >= 0) {
            FUZZ_CHECK(s_.GameFirstServer == server.player);
            FUZZ_CHECK(s_.GameFirstReceiver == receiver.player);
        }
        sheet_.MarkLaterGame(s_);
        ShowStatus(0);
        phase_ = Phase::Playing;
        game_ = s_.GameNo;
        firstServer_ = s_.GameFirstServer;
        firstReceiver_ = s_.GameFirstReceiver;
        CheckSheet();
    }

    void Rally(bool left)
    {
        timerRunning_ = false;
        FUZZ_CHECK(left ? engine::LeftWins(s_) : engine::RightWins(s_));
        FUZZ_CHECK(s_.LastRallyLeft == left);
        ShowStatus(s_.CurrentRally);
        Judge(s_.CurrentRally);
        CheckRallyColumn(s_.CurrentRally);
    }

    // Undo leaves a running countdown alone.
    void Let()
    {
        const int before = s_.CurrentRally;
        const int removed = engine::Undo(s_);
        if (removed == 0) {
            FUZZ_CHECK(before == 0);
            return;
        }
        FUZZ_CHECK(removed == before && s_.CurrentRally == before - 1);
        sheet_.ClearRallyColumn(s_.GameNo, removed);
        ShowStatus(s_.CurrentRally);
        FUZZ_CHECK(!Judge(s_.CurrentRally).gameOver);
        CheckRallyColumn(s_.CurrentRally);
        CheckRallyColumn(removed);
    }

    void Tick()
    {
        if (!timerRunning_)
            return;
        const std::int64_t before = s_.IntervalRemainingMs;
        const engine::Tick tick = engine::TickCountdown(s_);
        FUZZ_CHECK(s_.IntervalRemainingMs == before - 1000);
        FUZZ_CHECK(tick.stop == (s_.IntervalRemainingMs <= 0));
        FUZZ_CHECK(!tick.caption.empty());
        if (tick.stop)
            timerRunning_ = false;
    }

    void ShowStatus(int rally) { sheet_.WriteRallyCell(s_, rally); }

    engine::Judgement Judge(int rally)
    {
        const engine::Judgement j = engine::JudgeStatus(s_, rally, Now);
        if (j.countdownStarted)
            timerRunning_ = true;
        if (j.endsChanged)
            ShowStatus(rally);
        if (j.gameOver)
            GameEnded(j);
        return j;
    }

    void GameEnded(const engine::Judgement& j)
    {
        FUZZ_CHECK(j.endedGame == game_);
        FUZZ_CHECK(j.lastRally == s_.CurrentRally);
        const RallyRecord& last = Record(s_, j.lastRally);
        const int pair1 = PairScore(last, 0);
        const int pair2 = PairScore(last, 2);
        const int high = std::max(pair1, pair2);
        const int low = std::min(pair1, pair2);
        const engine::ScoringRules& rules = engine::RulesOf(s_.Scoring);
        FUZZ_CHECK(high >= rules.pointsToWin && (high - low >= 2 || high == rules.cap));
        FUZZ_CHECK(high <= rules.cap && (high == rules.pointsToWin || high - low == 2 || high == rules.cap));
        // The pair at the end that won the last rally, and the one with more points.
        FUZZ_CHECK(j.creditedPair == (AtLeft(last.Position[0]) == s_.LastRallyLeft ? 1 : 2));
        FUZZ_CHECK(j.creditedPair == (pair1 > pair2 ? 1 : 2));

        const sheet::GameTotals totals = sheet_.WriteGameTotals(j.endedGame, j.lastRally);
        FUZZ_CHECK(totals.winner == j.creditedPair);
        FUZZ_CHECK(sheet::GameResultText(sheet_, j.endedGame, s_.CurrentRally)
                   == Padded(pair1) + " - " + Padded(pair2));
        finished_ = sheet_;
        lastWinner_ = j.creditedPair;
        ++gamesPlayed_;
        FUZZ_CHECK(s_.GamesWonPair1 + s_.GamesWonPair2 == gamesPlayed_);
        FUZZ_CHECK(j.nextGame != j.matchOver);

        if (j.nextGame) {
            FUZZ_CHECK(s_.GameNo == j.endedGame + 1);
            phase_ = Phase::BetweenGames;
            CheckSheet();
            return;
        }
        const int won = std::max(s_.GamesWonPair1, s_.GamesWonPair2);
        const int lost = std::min(s_.GamesWonPair1, s_.GamesWonPair2);
        FUZZ_CHECK(won == (s_.OneGameMatch ? 1 : 2) && lost < won);
        FUZZ_CHECK((s_.GamesWonPair1 > s_.GamesWonPair2 ? 1 : 2) == j.creditedPair);
        phase_ = Phase::MatchOver;
        CheckSheet();
        CheckScoreFile();
    }

    // 28 lines, each ended by CR LF, whatever the sheet holds (names without LF).
    void CheckScoreFile() const
    {
        for (const std::string& name : s_.PlayerNames) {
            if (name.find('\n') != std::string::npos)
                return;
        }
        sheet::Summary summary;
        summary.games[0] = sheet::GameResultText(sheet_, 0, s_.CurrentRally);
        const std::string bytes = sheet::ScoreFileBytes(s_, roster::Roster{}, sheet_, summary);
        std::size_t lines = 0;
        for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
            ++lines;
        FUZZ_CHECK(lines == 28);
        FUZZ_CHECK(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n");
    }

    // Records 0..CurrentRally describe a real court; later records are untouched.
    void CheckLog() const
    {
        FUZZ_CHECK(s_.CurrentRally >= 0 && s_.CurrentRally <= 2 * engine::RulesOf(s_.Scoring).cap - 1);
        FUZZ_CHECK(s_.GameNo >= 0 && s_.GameNo <= 2);
        for (int k = 0; k <= s_.CurrentRally; ++k) {
            const RallyRecord& r = Record(s_, k);
            std::array<std::uint8_t, 4> courts = r.Position;
            std::sort(courts.begin(), courts.end());
            FUZZ_CHECK((courts == std::array<std::uint8_t, 4>{0, 1, 2, 3}));
            FUZZ_CHECK(AtLeft(r.Position[0]) == AtLeft(r.Position[1]));
            FUZZ_CHECK(AtLeft(r.Position[2]) == AtLeft(r.Position[3]));
            FUZZ_CHECK(r.ServerPlayer < 4 && r.Position[r.ServerPlayer] == r.ServerPosition);
            const int serversScore = AtLeft(r.ServerPosition) ? r.LeftScore : r.RightScore;
            FUZZ_CHECK(IsEven(r.ServerPosition) == (serversScore % 2 == 0));
            FUZZ_CHECK(r.LeftScore >= 0 && r.RightScore >= 0 && r.LeftScore + r.RightScore == k);
            if (Singles())
                CheckSinglesCourts(r, k == 0 ? nullptr : &Record(s_, k - 1));
        }
        for (std::size_t k = static_cast<std::size_t>(s_.CurrentRally) + 1; k < s_.RallyLog.size(); ++k)
            FUZZ_CHECK(s_.RallyLog[k] == RallyRecord{});
    }

    bool Singles() const { return s_.Discipline == engine::Discipline::Singles; }

    // Singles: the rally's winner serves; the receiver stands diagonally opposite, in the court
    // of the same kind; the players who do not play mark the empty courts.
    static void CheckSinglesCourts(const RallyRecord& r, const RallyRecord* before)
    {
        FUZZ_CHECK(r.ServerPlayer == 0 || r.ServerPlayer == 2);
        const std::uint8_t receiver = r.Position[2U - r.ServerPlayer];
        FUZZ_CHECK(IsEven(receiver) == IsEven(r.ServerPosition) && AtLeft(receiver) != AtLeft(r.ServerPosition));
        FUZZ_CHECK(IsEven(r.Position[1]) != IsEven(r.Position[0]) && IsEven(r.Position[3]) != IsEven(r.Position[2]));
        if (before != nullptr)
            FUZZ_CHECK(AtLeft(r.ServerPosition) == (r.LeftScore > before->LeftScore));
    }

    bool Empty(int column, int row) const { return sheet_.Cell(column, row).empty(); }

    // In every column after the marks, each pair has one filled cell at most.
    void CheckPairsWriteOnce(int game) const
    {
        const int top = sheet::BlockTop(game);
        for (int column = 2; column < sheet::ColumnCount; ++column) {
            FUZZ_CHECK(Empty(column, top) || Empty(column, top + 1));
            FUZZ_CHECK(Empty(column, top + 2) || Empty(column, top + 3));
        }
    }

    // Column k of the game in play: the first server's and receiver's "0" for k = 0, record k's
    // cell, or nothing past the current record.
    void CheckRallyColumn(int k) const
    {
        const int top = sheet::BlockTop(game_);
        const int column = sheet::RallyColumn(k);
        for (int p = 0; p < 4; ++p) {
            const std::string& cell = sheet_.Cell(column, top + p);
            if (k == 0)
                FUZZ_CHECK(cell == (p == firstServer_ || p == firstReceiver_ ? "0" : ""));
            else if (k > s_.CurrentRally)
                FUZZ_CHECK(cell.empty());
            else
                FUZZ_CHECK(p == Record(s_, k).ServerPlayer ? Holds(cell, PairScore(Record(s_, k), p)) : cell.empty());
        }
    }

    // The block of the game in play (or just ended) read cell by cell against the log.
    void CheckCurrentBlock() const
    {
        const int top = sheet::BlockTop(game_);
        const int current = s_.CurrentRally;
        for (int p = 0; p < 4; ++p) {
            const int row = top + p;
            FUZZ_CHECK(sheet_.Cell(0, row) == s_.PlayerNames[static_cast<std::size_t>(p)]);
            const char* const mark = p == firstServer_ ? "S" : p == firstReceiver_ ? "R" : "";
            FUZZ_CHECK(sheet_.Cell(1, row) == mark);
        }
        // Each rally's cell: the score of the pair that won it, in the row of its next server.
        for (int k = 0; k <= current; ++k)
            CheckRallyColumn(k);
        const bool ended = phase_ != Phase::Playing;
        for (int column = sheet::RallyColumn(current) + 1; column < sheet::ColumnCount; ++column) {
            const bool totals = ended && column == sheet::TotalsColumn(current);
            for (int p = 0; p < 4; p += 2) {
                if (!totals) {
                    FUZZ_CHECK(Empty(column, top + p) && Empty(column, top + p + 1));
                    continue;
                }
                // Each pair's final score, in one of its two rows.
                const std::string& upper = sheet_.Cell(column, top + p);
                const std::string& lower = sheet_.Cell(column, top + p + 1);
                FUZZ_CHECK(upper.empty() || lower.empty());
                FUZZ_CHECK(Holds(upper.empty() ? lower : upper, PairScore(Record(s_, current), p)));
            }
        }
    }

    fuzz::ByteReader& in_;
    engine::MatchState s_;
    sheet::ScoreSheet sheet_;
    sheet::ScoreSheet finished_;  // the sheet as it was at the latest game end
    Phase phase_ = Phase::NoMatch;
    bool started_ = false;
    bool timerRunning_ = false;
    int game_ = 0;  // the game in play, or the one just ended
    int gamesPlayed_ = 0;
    int firstServer_ = 0;
    int firstReceiver_ = 0;
    int lastWinner_ = 0;
    bool lastStartPicked_ = true;  // the game in play began with both players picked from the boxes
    std::string serverText_;
    std::string receiverText_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader input(data, size);
    Window window(input);
    while (!input.Empty())
        window.Press(KeyFrom(input.Byte()));
    window.CheckSheet();
    return 0;
}
