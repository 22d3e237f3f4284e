// A match made of presses the bytes choose, each offered to the session as a journal would
// offer it; the first press the rules refuse ends the match there, as it ends a replay.
//
// Each press is a byte, taken modulo 23, and the bytes it needs:
//   0 toss (a byte: bit 0 the 15-point system, bit 1 a one-game match, bit 2 singles), 1 first
//   server (a byte, modulo 4), 2 first receiver (likewise), 3 swap ends, 4 one-game box (a bit),
//   5 love all (for game 1 nothing, else a byte each for server and receiver, modulo 4),
//   6 left wins, 7 right wins, 8 a run of rallies (a byte: up to 63 of them, then one bit per
//   rally from the bytes that follow, 1 for the left), 9 undo, 10 correction (a byte: the
//   rally, modulo 64, plus one; a bit: won by the other pair), 11 match end, 12 sheet saved,
//   13 abandon, 14 next match, 15 interval lengths (three bytes, seconds), and the official
//   record: 16 an incident (a byte: the kind modulo 8; a byte: the player modulo 4), 17 キケン
//   (a byte: the player), 18 walkover (a bit: pair 2), 19 resume, 20 shuttle, 21 the toss's
//   choice (a bit: pair 2; a byte: the option modulo 3), 22 an incident struck (a byte: its
//   number modulo 8, plus one).
//
// Properties: nothing breaks the session (sanitizers); a game being played never stands past
// its points; a correction to the other pair made twice gives back the match it started from;
// an undo right after a press of the official record gives back the match before it; and the
// presses taken, written as a journal and replayed, give the same match.

#include "fuzz/byte_reader.h"
#include "fuzz/check.h"
#include "journal/journal_format.h"
#include "match/journal_replay.h"
#include "match/match_session.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using match::MatchSession;
using match::MatchStep;
using match::Refusal;

bool SameMatch(const MatchSession& a, const MatchSession& b)
{
    return a.step() == b.step() && a.state() == b.state() && a.sheet() == b.sheet() && a.summary() == b.summary()
        && a.call() == b.call() && a.changeEndsShown() == b.changeEndsShown() && a.sheetSaved() == b.sheetSaved();
}

journal::Toss TossOf(std::uint8_t choice)
{
    journal::Toss toss;
    toss.scoring = (choice & 1U) != 0 ? engine::ScoringSystem::Points15 : engine::ScoringSystem::Points21;
    toss.oneGame = (choice & 2U) != 0;
    toss.discipline = (choice & 4U) != 0 ? engine::Discipline::Singles : engine::Discipline::Doubles;
    const char* names[] = {"A1", "A2", "B1", "B2"};
    for (std::size_t p = 0; p < 4; ++p)
        toss.players[p] = {"T", names[p], static_cast<int>(p), "T"};
    return toss;
}

void CheckGameInPlay(const MatchSession& session)
{
    if (session.step() != MatchStep::RallyPlay)
        return;
    const engine::MatchState& s = session.state();
    const engine::ScoringRules rules = engine::RulesOf(s.Scoring);
    const engine::RallyRecord& r = s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];
    const int high = std::max(r.LeftScore, r.RightScore);
    const int low = std::min(r.LeftScore, r.RightScore);
    FUZZ_CHECK(high < rules.cap);
    FUZZ_CHECK(high < rules.pointsToWin || high - low < 2);
    FUZZ_CHECK(s.CurrentRally == r.LeftScore + r.RightScore);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader in(data, size);
    MatchSession session;
    std::vector<journal::Entry> taken;
    engine::LocalDateTime time{2026, 12, 14, 9, 0, 0};
    std::vector<journal::Press> presses;

    while (!in.Empty()) {
        presses.clear();
        switch (in.Byte() % 23) {
        case 0: presses.push_back(TossOf(in.Byte())); break;
        case 1: presses.push_back(journal::FirstServer{in.Byte() % 4}); break;
        case 2: presses.push_back(journal::FirstReceiver{in.Byte() % 4}); break;
        case 3: presses.push_back(journal::SwapEnds{}); break;
        case 4: presses.push_back(journal::OneGameMatch{in.Bit()}); break;
        case 5:
            if (session.step() == MatchStep::BetweenGames) {
                const int server = in.Byte() % 4;
                presses.push_back(journal::LoveAllPlay{server, in.Byte() % 4});
            } else {
                presses.push_back(journal::LoveAllPlay{});
            }
            break;
        case 6: presses.push_back(journal::Rally{engine::Side::Left}); break;
        case 7: presses.push_back(journal::Rally{engine::Side::Right}); break;
        case 8:
            for (int n = in.Byte() % 64; n > 0; n -= 8) {
                const std::uint8_t sides = in.Byte();
                for (int bit = 0; bit < std::min(n, 8); ++bit)
                    presses.push_back(journal::Rally{((sides >> bit) & 1U) != 0 ? engine::Side::Left : engine::Side::Right});
            }
            break;
        case 9: presses.push_back(journal::Undo{}); break;
        case 10: {
            const int rally = in.Byte() % 64 + 1;
            presses.push_back(journal::Correction{rally, in.Bit()});
            break;
        }
        case 11: presses.push_back(journal::MatchEnd{}); break;
        case 12: presses.push_back(journal::SheetSaved{}); break;
        case 13: presses.push_back(journal::Abandon{}); break;
        case 14: presses.push_back(journal::NextMatch{}); break;
        case 16: {
            const auto kind = static_cast<journal::IncidentKind>(in.Byte() % 8);
            presses.push_back(journal::Incident{kind, in.Byte() % 4});
            break;
        }
        case 17: presses.push_back(journal::Retire{in.Byte() % 4}); break;
        case 18: presses.push_back(journal::Walkover{in.Bit() ? 2 : 1}); break;
        case 19: presses.push_back(journal::Resume{}); break;
        case 20: presses.push_back(journal::Shuttle{}); break;
        case 21: {
            const int pair = in.Bit() ? 2 : 1;
            presses.push_back(journal::TossChoice{pair, static_cast<journal::TossOption>(in.Byte() % 3)});
            break;
        }
        case 22: presses.push_back(journal::StrikeIncident{in.Byte() % 8 + 1}); break;
        default: {
            const std::int32_t midGame = in.Byte();
            const std::int32_t interGame = in.Byte();
            presses.push_back(journal::Intervals{midGame, interGame, in.Byte()});
            break;
        }
        }
        for (const journal::Press& press : presses) {
            time.second = (time.second + 7) % 60;
            const journal::Entry entry{time, press};
            const MatchSession before = session;
            if (session.apply(entry) != Refusal::None)
                goto replay;  // a journal's replay stops at its first refused press
            taken.push_back(entry);
            CheckGameInPlay(session);

            // An incident, a retirement, a walkover, a resume or a shuttle taken back at once.
            const bool recordPress = std::holds_alternative<journal::Incident>(press)
                || std::holds_alternative<journal::Retire>(press) || std::holds_alternative<journal::Walkover>(press)
                || std::holds_alternative<journal::Resume>(press) || std::holds_alternative<journal::Shuttle>(press);
            if (recordPress) {
                MatchSession undone = session;
                FUZZ_CHECK(undone.apply({time, journal::Undo{}}) == Refusal::None);
                FUZZ_CHECK(SameMatch(undone, before) && undone.incidents() == before.incidents()
                           && undone.shuttles() == before.shuttles() && undone.suspended() == before.suspended());
            }

            // The other pair twice over is the rally as it was (while the game is still on).
            if (const auto* correction = std::get_if<journal::Correction>(&press); correction && correction->happened
                && session.step() == MatchStep::RallyPlay) {
                MatchSession twice = session;
                FUZZ_CHECK(twice.apply(entry) == Refusal::None);
                // Left aside: which end won the last rally, read only at a game's end, which a
                // rally always sets; and the countdown, which an undo leaves running while a game
                // played again runs it only when its own last rally starts it.
                engine::MatchState state = twice.state();
                state.LastRallyLeft = before.state().LastRallyLeft;
                state.IntervalRemainingMs = before.state().IntervalRemainingMs;
                state.IntervalCaption = before.state().IntervalCaption;
                FUZZ_CHECK(state == before.state() && twice.sheet() == before.sheet()
                           && twice.summary() == before.summary() && twice.step() == before.step());
            }
        }
    }
replay:
    std::string bytes = journal::JournalHeader();
    for (const journal::Entry& entry : taken)
        bytes += journal::EncodeEntry(entry);
    MatchSession replayed;
    const match::Replay replay = match::ReplayJournal(bytes, replayed);
    FUZZ_CHECK(replay.problem == journal::ReadProblem::None && replay.refusal == Refusal::None);
    FUZZ_CHECK(replay.entries.size() == taken.size());
    FUZZ_CHECK(SameMatch(replayed, session));
    return 0;
}
