#pragma once
// A match pressed on a session as the window presses it, its journal entries kept, on a clock
// that moves only when told.

#include "engine/match_setup.h"
#include "journal/journal_entry.h"
#include "match/match_session.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace matchjsontest {

struct Player {
    std::string name;
    std::string team;
};

class Umpire {
public:
    Umpire()
    {
        session.setPressSink([this](const journal::Entry& entry) { entries.push_back(entry); });
    }

    // The toss of players 0..3 (pair 1: 0 and 1); `server` serves to `receiver` in game 1.
    void Toss(const std::array<Player, 4>& players, bool oneGame = false,
              engine::ScoringSystem scoring = engine::ScoringSystem::Points21, int server = 0, int receiver = 2,
              engine::Discipline discipline = engine::Discipline::Doubles)
    {
        journal::Toss toss;
        toss.scoring = scoring;
        toss.oneGame = oneGame;
        toss.discipline = discipline;
        for (std::size_t p = 0; p < 4; ++p)
            toss.players[p] = {players[p].team, players[p].name, static_cast<int>(p), players[p].team};
        session.setIntervals({60, 120, 90}, clock);
        session.toss(toss, clock);
        session.chooseFirstServer(static_cast<std::uint8_t>(server), clock);
        session.chooseFirstReceiver(static_cast<std::uint8_t>(receiver), clock);
    }

    void LoveAllPlay()
    {
        if (session.step() == match::MatchStep::Toss) {
            session.loveAllPlay(clock);
            return;
        }
        const engine::GameProposal proposal = engine::ProposeNextGame(session.state());
        const auto item = [](int i) { return static_cast<std::size_t>(i); };
        session.loveAllPlay(clock, {{}, proposal.servers[item(proposal.serverItem)]},
                            {{}, proposal.receivers[item(proposal.receiverItem)]});
    }

    // Rallies won by the left ('L') or right ('R') end; 'U' takes the latest back, a game's end
    // included; each press `seconds` after the one before.
    void Play(std::string_view presses, int seconds = 1)
    {
        for (const char c : presses) {
            if (c == 'U') {
                if (!session.undoGameEnd(clock))
                    session.undo(clock);
            } else {
                session.rally(c == 'L' ? engine::Side::Left : engine::Side::Right, clock);
            }
            Later(seconds);
        }
    }

    void Later(int seconds)
    {
        int total = clock.hour * 3600 + clock.minute * 60 + clock.second + seconds;
        clock.hour = total / 3600;
        clock.minute = total / 60 % 60;
        clock.second = total % 60;
    }

    engine::LocalDateTime clock{2026, 12, 14, 9, 5, 0};
    match::MatchSession session;
    std::vector<journal::Entry> entries;
};

inline const std::array<Player, 4> FourPlayers{{{"A", "T1"}, {"B", "T1"}, {"C", "T2"}, {"D", "T2"}}};

}  // namespace matchjsontest
