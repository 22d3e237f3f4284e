#pragma once
// A match umpired by a script, its journal kept as the window keeps it, for the official
// record's tests. The script's words, separated by blanks:
//   1, 2      the pair wins a rally (at whatever end it stands); "1x20" twenty of them
//   W0 .. O3  an incident of that kind for player 0..3; K2 キケン of player 2
//   G         resume play; H a shuttle change; U undo (also between games); N love all of the
//             next game with the proposed server and receiver

#include "engine/courts.h"
#include "engine/match_setup.h"
#include "journal/journal_format.h"
#include "match/journal_replay.h"
#include "match/match_session.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace matchtest {

class RecordUmpire {
public:
    explicit RecordUmpire(bool loveAll = true, engine::ScoringSystem scoring = engine::ScoringSystem::Points21,
                          bool oneGame = false)
    {
        session.setPressSink([this](const journal::Entry& entry) { journal += journal::EncodeEntry(entry); });
        journal::Toss toss;
        toss.scoring = scoring;
        toss.oneGame = oneGame;
        const char* names[] = {"A", "B", "C", "D"};
        for (std::size_t p = 0; p < 4; ++p)
            toss.players[p] = {"T", names[p], static_cast<int>(p), "T"};
        session.toss(toss, Tick());
        if (!loveAll)
            return;
        session.chooseFirstServer(0, Tick());
        session.chooseFirstReceiver(2, Tick());
        session.loveAllPlay(Tick());
    }

    // A copy keeps its own journal: the session's sink is bound anew.
    RecordUmpire(const RecordUmpire& other) : session(other.session), journal(other.journal), seconds(other.seconds)
    {
        session.setPressSink([this](const journal::Entry& entry) { journal += journal::EncodeEntry(entry); });
    }
    RecordUmpire& operator=(const RecordUmpire&) = delete;

    // Carries out the script; a word the session refuses fails the test.
    RecordUmpire& Do(std::string_view script)
    {
        std::istringstream words{std::string(script)};
        std::string word;
        while (words >> word)
            Word(word);
        return *this;
    }

    engine::Side SideOf(int pair) const
    {
        const engine::MatchState& s = session.state();
        const bool pair1Left = engine::IsLeftEnd(s.RallyLog[static_cast<std::size_t>(s.CurrentRally)].Position[0]);
        return (pair == 1) == pair1Left ? engine::Side::Left : engine::Side::Right;
    }

    // Pair 1's and pair 2's score in the game being played.
    std::pair<int, int> Score() const
    {
        const engine::MatchState& s = session.state();
        const engine::RallyRecord& r = s.RallyLog[static_cast<std::size_t>(s.CurrentRally)];
        return engine::IsLeftEnd(r.Position[0]) ? std::pair{r.LeftScore, r.RightScore}
                                                : std::pair{r.RightScore, r.LeftScore};
    }

    // The journal replayed on a fresh session.
    match::MatchSession Replayed() const
    {
        match::MatchSession replayed;
        const match::Replay replay = match::ReplayJournal(journal::JournalHeader() + journal, replayed);
        EXPECT_EQ(replay.problem, journal::ReadProblem::None);
        EXPECT_EQ(replay.refusal, match::Refusal::None) << "line " << replay.line;
        return replayed;
    }

    engine::LocalDateTime Tick()
    {
        ++seconds;
        return {2026, 12, 14, 9 + seconds / 3600, seconds / 60 % 60, seconds % 60};
    }

    match::MatchSession session;
    std::string journal;  // the lines after the header
    int seconds = 0;

private:
    void Word(const std::string& word)
    {
        SCOPED_TRACE(word);
        const char c = word[0];
        if (c == '1' || c == '2') {
            const int times = word.size() > 2 && word[1] == 'x' ? std::stoi(word.substr(2)) : 1;
            for (int i = 0; i < times; ++i)
                ASSERT_TRUE(session.rally(SideOf(c - '0'), Tick()).made);
            return;
        }
        if (c == 'G') {
            ASSERT_TRUE(session.resumePlay(Tick()));
            return;
        }
        if (c == 'H') {
            const int before = session.shuttles();
            session.changeShuttle(Tick());
            ASSERT_EQ(session.shuttles(), before + 1);
            return;
        }
        if (c == 'U') {
            const bool between = session.step() == match::MatchStep::BetweenGames
                || session.step() == match::MatchStep::MatchOver;
            ASSERT_TRUE(between ? session.undoGameEnd(Tick()) : session.undo(Tick()).made);
            return;
        }
        if (c == 'N') {
            const engine::GameProposal proposal = engine::ProposeNextGame(session.state());
            const auto item = [](int i) { return static_cast<std::size_t>(i); };
            ASSERT_TRUE(session.loveAllPlay(Tick(), {{}, proposal.servers[item(proposal.serverItem)]},
                                            {{}, proposal.receivers[item(proposal.receiverItem)]}));
            return;
        }
        ASSERT_EQ(word.size(), 2u);
        const int player = word[1] - '0';
        if (c == 'K') {
            ASSERT_TRUE(session.retire(player, Tick()).made);
            return;
        }
        const std::string_view kinds = "WFDRISCO";
        const std::size_t kind = kinds.find(c);
        ASSERT_NE(kind, std::string_view::npos);
        ASSERT_TRUE(session.recordIncident(static_cast<journal::IncidentKind>(kind), player, Tick()).made);
    }
};

// Two sessions that are the same match: state, sheet, summary, step and the record.
inline void ExpectSameMatch(const match::MatchSession& actual, const match::MatchSession& expected)
{
    EXPECT_EQ(actual.step(), expected.step());
    EXPECT_TRUE(actual.state() == expected.state());
    EXPECT_TRUE(actual.sheet() == expected.sheet());
    EXPECT_EQ(actual.summary(), expected.summary());
    EXPECT_EQ(actual.incidents(), expected.incidents());
    EXPECT_EQ(actual.shuttles(), expected.shuttles());
    EXPECT_EQ(actual.suspended(), expected.suspended());
    EXPECT_EQ(actual.ending(), expected.ending());
    EXPECT_EQ(actual.winnerPair(), expected.winnerPair());
    EXPECT_EQ(actual.call(), expected.call());
}

}  // namespace matchtest
