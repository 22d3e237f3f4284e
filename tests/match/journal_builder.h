#pragma once
// Journals made as the window makes them: a session's presses, each encoded as its line.

#include "engine/match_setup.h"
#include "journal/journal_format.h"
#include "match/match_session.h"

#include <string>
#include <string_view>

namespace matchtest {

class JournalBuilder {
public:
    JournalBuilder()
    {
        session_.setPressSink([this](const journal::Entry& entry) { bytes_ += journal::EncodeEntry(entry); });
    }

    // Players "A" to "D" (pair 1 A and B); A serves to C; game 1 begun unless `loveAll` is false.
    JournalBuilder& Begin(bool oneGame = false, bool loveAll = true,
                          engine::Discipline discipline = engine::Discipline::Doubles)
    {
        journal::Toss toss;
        toss.oneGame = oneGame;
        toss.discipline = discipline;
        const char* names[] = {"A", "B", "C", "D"};
        for (std::size_t p = 0; p < 4; ++p)
            toss.players[p] = {"T", names[p], static_cast<int>(p), "T"};
        bytes_ = journal::JournalHeader();
        session_.toss(toss, Tick());
        session_.chooseFirstServer(0, Tick());
        session_.chooseFirstReceiver(2, Tick());
        if (loveAll)
            session_.loveAllPlay(Tick());
        return *this;
    }

    // Singles: "A" (player 0) serves to "C" (player 2); players 1 and 3 are entered but play not.
    JournalBuilder& BeginSingles(bool oneGame = false) { return Begin(oneGame, true, engine::Discipline::Singles); }

    // Rallies won by the left ('L') or right ('R') end; 'U' takes the last one back.
    JournalBuilder& Play(std::string_view rallies)
    {
        for (const char c : rallies) {
            if (c == 'U')
                session_.undo(Tick());
            else
                session_.rally(c == 'L' ? engine::Side::Left : engine::Side::Right, Tick());
        }
        return *this;
    }

    // "ラブオールプレイ" of game 2 or 3 with the server and receiver proposed.
    JournalBuilder& NextGame()
    {
        const engine::GameProposal proposal = engine::ProposeNextGame(session_.state());
        const auto item = [](int i) { return static_cast<std::size_t>(i); };
        session_.loveAllPlay(Tick(), {{}, proposal.servers[item(proposal.serverItem)]},
                             {{}, proposal.receivers[item(proposal.receiverItem)]});
        return *this;
    }

    JournalBuilder& Saved()
    {
        session_.markSaved(Tick());
        return *this;
    }

    // "次の試合" after the end, or an abandon before it.
    JournalBuilder& Close()
    {
        session_.startAMatch(Tick());
        return *this;
    }

    // A press taken as a journal's replay takes it (an incident, a retirement, a walkover...),
    // and its line written.
    JournalBuilder& Take(journal::Press press)
    {
        const journal::Entry entry{Tick(), std::move(press)};
        if (session_.apply(entry) == match::Refusal::None)
            bytes_ += journal::EncodeEntry(entry);
        return *this;
    }

    // A press written as the list of past matches writes it to a closed match's file.
    JournalBuilder& Append(journal::Press press)
    {
        bytes_ += journal::EncodeEntry({Tick(), std::move(press)});
        return *this;
    }

    const std::string& Bytes() const { return bytes_; }
    const match::MatchSession& Session() const { return session_; }

private:
    engine::LocalDateTime Tick()
    {
        ++seconds_;
        return {2026, 12, 14, 9 + seconds_ / 3600, seconds_ / 60 % 60, seconds_ % 60};
    }

    match::MatchSession session_;
    std::string bytes_;
    int seconds_ = 0;
};

}  // namespace matchtest
