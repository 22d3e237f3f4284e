/*
 * Plays matches on a court without a user and returns the messages each step gives rise to. press
 * looks at the session's current step and performs the next action; the session's press sink
 * meanwhile adds entries to journal_, and messages then builds the state, journal and result from
 * both. Seed, clock and any preset rallies or players decide the course of play.
 */
#include "tests/support/simulated_court.h"

#include "engine/match_setup.h"
#include "journal/journal_format.h"
#include "matchjson/match_json.h"
#include "network/tournament_topics.h"
#include "tournament/court_state.h"

namespace testsupport {

// The multiplication spreads neighbouring seeds apart, and the same seed repeats the same rallies.
// Seed 0 gives 1.
SimulatedCourt::SimulatedCourt(std::string tournament, std::string court, std::uint32_t seed, Clock clock)
    : tournament_(std::move(tournament)), court_(std::move(court)), random_(seed * 2654435761u + 1), clock_(std::move(clock))
{
    session_.setPressSink([this](const journal::Entry& entry) {
        // A toss starts the journal afresh and drops what was recorded before it. Any other entry
        // that meets an empty journal also gets the header first, so entries never stand without
        // one.
        if (std::holds_alternative<journal::Toss>(entry.press) || journal_.empty())
            journal_ = journal::JournalHeader();
        journal_ += journal::EncodeEntry(entry);
    });
}

std::string SimulatedCourt::topic(const char* leaf) const
{
    const std::string_view name(leaf);
    // Any name other than these three means the Next topic.
    const network::CourtLeaf which = name == "state" ? network::CourtLeaf::State
        : name == "journal"                          ? network::CourtLeaf::Journal
        : name == "online"                           ? network::CourtLeaf::Online
                                                     : network::CourtLeaf::Next;
    return network::CourtTopic(tournament_, court_, which);
}

std::string SimulatedCourt::resultTopic() const { return network::ResultTopic(tournament_, session_.matchId()); }

std::vector<CourtMessage> SimulatedCourt::press()
{
    // Read once, so all calls of one press carry the same time.
    const engine::LocalDateTime now = clock_();
    ++presses_;
    switch (session_.step()) {
    case match::MatchStep::PlayerEntry: {
        journal::Toss toss;
        const std::string prefix = court_ + "-" + std::to_string(matchesPlayed_ + 1);
        const char* const letters[] = {"A", "B", "C", "D"};
        // Players 0 and 1 form T1, 2 and 3 form T2, since p / 2 + 1 gives 1, 1, 2, 2. On court "5"
        // the first match has "5-1A" to "5-1D", unless players_ supplies names and teams.
        for (std::size_t p = 0; p < 4; ++p) {
            toss.players[p] = {"T" + std::to_string(p / 2 + 1), prefix + letters[p], -1, "T" + std::to_string(p / 2 + 1)};
            if (players_)
                toss.players[p] = {(*players_)[p].second, (*players_)[p].first, -1, (*players_)[p].second};
        }
        session_.setIntervals({60, 120, 120}, now);
        session_.toss(toss, now);
        session_.setMatchId(court_ + "-" + std::to_string(matchesPlayed_ + 1) + "-" + std::to_string(random_ % 100000), now);
        if (!matchNumber_.empty())
            session_.setMatchNumber(matchNumber_, now);
        journalShown_ = true;
        break;
    }
    // Takes three presses: the server, the receiver from the other pair, then the start of play.
    case match::MatchStep::Toss:
        if (!session_.serverChosen())
            session_.chooseFirstServer(0, now);
        else if (!session_.receiverChosen())
            session_.chooseFirstReceiver(2, now);
        else
            session_.loveAllPlay(now);
        break;
    case match::MatchStep::BetweenGames: {
        // Accepts the proposed server and receiver as they stand.
        const engine::GameProposal proposal = engine::ProposeNextGame(session_.state());
        session_.loveAllPlay(now, {{}, proposal.servers[static_cast<std::size_t>(proposal.serverItem)]},
                             {{}, proposal.receivers[static_cast<std::size_t>(proposal.receiverItem)]});
        break;
    }
    case match::MatchStep::RallyPlay:
        // Advances even when preset rallies are used. Otherwise the upper bits decide, as the low
        // bits of such a generator repeat quickly: remainders 0, 1 and 2 of 5 give the left end
        // three rallies in five.
        random_ = random_ * 1103515245u + 12345u;
        // The preset rallies repeat from the start when used up: "LLR" gives L, L, R, L and so on.
        // Any character but 'L' is a win for the right.
        if (!rallies_.empty())
            session_.rally(rallies_[rally_++ % rallies_.size()] == 'L' ? engine::Side::Left : engine::Side::Right, now);
        else
            session_.rally((random_ >> 16) % 5 < 3 ? engine::Side::Left : engine::Side::Right, now);
        break;
    case match::MatchStep::MatchOver:
        ++matchesPlayed_;
        session_.startAMatch(now);
        // Cleared after startAMatch, so nothing recorded by that call is carried into the next
        // match.
        journal_.clear();
        break;
    }
    return messages();
}

// Like resumePlay and retire, counts as a press and returns a full set of messages, but leaves the
// choice of action to the test.
std::vector<CourtMessage> SimulatedCourt::incident(journal::IncidentKind kind, int player)
{
    ++presses_;
    session_.recordIncident(kind, player, clock_());
    return messages();
}

std::vector<CourtMessage> SimulatedCourt::resumePlay()
{
    ++presses_;
    session_.resumePlay(clock_());
    return messages();
}

std::vector<CourtMessage> SimulatedCourt::retire(int player)
{
    ++presses_;
    session_.retire(player, clock_());
    return messages();
}

std::vector<CourtMessage> SimulatedCourt::messages()
{
    std::vector<CourtMessage> out;
    tournament::CourtState state = tournament::CourtStateOf(session_);
    state.matchId = session_.matchId();
    // The length of the same journal that goes out in this batch.
    state.journalBytes = static_cast<std::int64_t>(journal_.size());
    out.push_back({topic("state"), tournament::WriteCourtState(state)});
    if (session_.step() != match::MatchStep::PlayerEntry) {
        out.push_back({topic("journal"), QByteArray::fromStdString(journal_)});
    } else if (journalShown_) {
        // Before the toss an empty journal is sent just once, to replace the last match's;
        // journalShown_ is set again at the next toss.
        out.push_back({topic("journal"), {}});
        journalShown_ = false;
    }
    if (session_.step() == match::MatchStep::MatchOver) {
        // The result is built from the journal text itself, and goes out on every call while the
        // match is over. If no file can be made from the entries, none is sent.
        const std::vector<journal::Entry> entries = journal::ReadJournal(journal_).entries;
        if (const auto file = matchjson::WriteMatchJson(entries))
            out.push_back({resultTopic(), QByteArray::fromStdString(*file)});
    }
    return out;
}

std::vector<CourtMessage> SimulatedCourt::playToTheEnd()
{
    std::vector<CourtMessage> all;
    // Presses at least once, so a call after a finished match starts the next one and plays it
    // through.
    do {
        for (CourtMessage& m : press())
            all.push_back(std::move(m));
    } while (session_.step() != match::MatchStep::MatchOver);
    return all;
}

}  // namespace testsupport
