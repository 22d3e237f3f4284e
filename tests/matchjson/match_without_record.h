#pragma once
// A three-game match with every kind of press but the official record's (the toss's swaps and
// picks, rallies, lets, a correction, a game's end taken back, interval lengths, the match's
// information, the end and the saved sheet), as the program wrote it before the official
// record: its journal, its score-sheet file and its match file. The expected bytes are kept in
// tests/data/without_record/.

#include "engine/courts.h"
#include "engine/match_setup.h"
#include "journal/journal_format.h"
#include "match/match_session.h"
#include "matchjson/match_json.h"
#include "sheet/score_file.h"

#include <string>

namespace matchjsontest {

struct WrittenMatch {
    std::string journal;
    std::string scoreFile;
    std::string matchFile;
};

inline WrittenMatch MatchWithoutRecord()
{
    match::MatchSession session;
    std::vector<journal::Entry> entries;
    session.setPressSink([&entries](const journal::Entry& entry) { entries.push_back(entry); });
    int seconds = 0;
    const auto now = [&seconds] {
        seconds += 7;
        return engine::LocalDateTime{2026, 12, 14, 9 + seconds / 3600, seconds / 60 % 60, seconds % 60};
    };
    journal::Toss toss;
    const char* names[] = {"\x8e\x52\x93\x63", "B", "C", "D"};  // 山田
    for (std::size_t p = 0; p < 4; ++p)
        toss.players[p] = {"T", names[p], static_cast<int>(p), p < 2 ? "T1" : "T2"};
    session.setIntervals({60, 120, 90}, now());
    session.toss(toss, now());
    session.setOneGameMatch(true, now());
    session.setOneGameMatch(false, now());
    session.swapEnds(now());
    session.chooseFirstServer(1, now());
    session.chooseFirstReceiver(3, now());
    session.setMatchInfo({"3", "U", ""}, now());
    session.loveAllPlay(now());
    const auto play = [&](const std::string& pairs) {
        for (const char c : pairs) {
            if (c == 'u') {
                session.undo(now());
                continue;
            }
            const engine::MatchState& s = session.state();
            const bool pair1Left = engine::IsLeftEnd(s.RallyLog[static_cast<std::size_t>(s.CurrentRally)].Position[0]);
            session.rally((c == '1') == pair1Left ? engine::Side::Left : engine::Side::Right, now());
        }
    };
    const auto next = [&] {
        const engine::GameProposal proposal = engine::ProposeNextGame(session.state());
        const auto item = [](int i) { return static_cast<std::size_t>(i); };
        session.pickNextServer(proposal.servers[item(proposal.serverItem)], now());
        session.loveAllPlay(now(), {{}, proposal.servers[item(proposal.serverItem)]},
                            {{}, proposal.receivers[item(proposal.receiverItem)]});
    };
    play("1212121u2" + std::string(16, '1'));  // 19-4
    session.correct(3, true, now());              // 18-5
    session.setIntervals({45, 100, 80}, now());
    play("111");                                   // 21-5
    session.undoGameEnd(now());
    play("1");
    next();
    play("2222222222122222222222");  // 1-21
    next();
    play("11111111112222222222u2" + std::string(11, '1'));  // 21-10
    session.markSaved(now());
    WrittenMatch written;
    written.journal = journal::JournalHeader();
    for (const journal::Entry& entry : entries)
        written.journal += journal::EncodeEntry(entry);
    written.scoreFile = sheet::ScoreFileBytes(session.state(), session.teams(), session.sheet(), session.summary());
    written.matchFile = matchjson::WriteMatchJson(entries).value_or("(no match file)");
    return written;
}

}  // namespace matchjsontest
