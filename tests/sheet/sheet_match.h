#pragma once
// Plays a match through the engine and writes the sheet at the moments the main window does:
// the rally cell after every rally, undo and end change, the marks at each game's start, the
// totals and the summary at each game's end.

#include "engine/game_start.h"
#include "engine/judging.h"
#include "engine/match_setup.h"
#include "engine/rally.h"
#include "sheet/game_result.h"
#include "sheet/score_file.h"
#include "sheet/score_sheet.h"
#include "sheet/sheet_geometry.h"
#include "sheet/summary.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sheet_test {

struct Toss {
    std::array<std::string, 4> names{"A", "B", "C", "D"};
    std::uint8_t server = 0;
    std::uint8_t receiver = 2;
    bool oneGameMatch = false;
    engine::LocalDateTime loveAll{2024, 3, 5, 9, 7, 30};  // game 1's "ラブオールプレイ"
    engine::ScoringSystem scoring = engine::ScoringSystem::Points21;
    engine::Discipline discipline = engine::Discipline::Doubles;
};

class SheetMatch {
public:
    engine::MatchState state;
    roster::Roster roster;  // the roster the players were picked from
    sheet::ScoreSheet sheet;
    sheet::Summary summary;
    engine::LocalDateTime clock;  // the time JudgeStatus takes at a game's end
    int scroll = 0;
    int scrollMaximum =
        sheet::MakeScrollBarLayout(sheet::MakeSheetGeometry(60, 12).Width(), 780).maximum;
    engine::Judgement judgement;  // of the latest rally or undo
    sheet::GameTotals totals;     // of the latest game end

    explicit SheetMatch(const Toss& toss = {})
    {
        engine::StartAMatch(state);
        sheet.Clear();
        state.OneGameMatch = toss.oneGameMatch;
        engine::Toss(state, toss.names, toss.scoring, toss.discipline);
        engine::ChooseFirstServer(state, toss.server);
        engine::ChooseFirstReceiver(state, toss.receiver);
        state.MatchStartTime = toss.loveAll;
        clock = toss.loveAll;
        engine::StartAGame(state);
        sheet.LayOutFirstGame(state);
        scroll = 0;
        ShowStatus(0);
    }

    // 'L' or 'R' for the end that wins each rally, '-' for an undo.
    void Play(std::string_view rallies)
    {
        for (const char c : rallies) {
            if (c == 'L')
                Left();
            else if (c == 'R')
                Right();
            else if (c == '-')
                Undo();
            else
                ADD_FAILURE() << "unknown rally " << c;
        }
    }

    void Left()
    {
        ASSERT_TRUE(engine::LeftWins(state));
        ShowStatus(state.CurrentRally);
        Judge();
    }

    void Right()
    {
        ASSERT_TRUE(engine::RightWins(state));
        ShowStatus(state.CurrentRally);
        Judge();
    }

    void Undo()
    {
        if (state.CurrentRally < 1)
            return;
        sheet.ClearRallyColumn(state.GameNo, state.CurrentRally);
        engine::Undo(state);
        ShowStatus(state.CurrentRally);
        Judge();
    }

    // The window's ShowStatus, sheet part.
    void ShowStatus(int rally)
    {
        sheet.WriteRallyCell(state, rally);
        scroll = sheet::ScrollAfterRally(scroll, scrollMaximum,
                                         state.RallyLog[static_cast<std::size_t>(rally)]);
    }

    void Judge()
    {
        const int rally = state.CurrentRally;
        judgement = engine::JudgeStatus(state, rally, clock);
        if (judgement.endsChanged)
            ShowStatus(rally);
        if (!judgement.gameOver)
            return;
        totals = sheet.WriteGameTotals(judgement.endedGame, judgement.lastRally);
        // Only the winner's walk can stop at the last rally's column.
        EXPECT_EQ(totals.winner, judgement.creditedPair);
        summary = sheet::AfterGameEnd(summary, state, sheet, judgement.endedGame);
    }

    // "ラブオールプレイ" for game 2 or 3 with the proposed server and receiver.
    void StartNextGame()
    {
        ASSERT_TRUE(judgement.nextGame);
        const engine::GameProposal p = engine::ProposeNextGame(state);
        const int server = p.servers[static_cast<std::size_t>(p.serverItem)];
        const int receiver = p.receivers[static_cast<std::size_t>(p.receiverItem)];
        ASSERT_TRUE(engine::StartAGame(state, {{}, server}, {{}, receiver}));
        sheet.MarkLaterGame(state);
        scroll = 0;
        ShowStatus(0);
    }
};

inline std::string Repeat(char rally, int count)
{
    return std::string(static_cast<std::size_t>(count), rally);
}

// Alternating rallies from 0-0 to n-all, left first.
inline std::string Level(int n)
{
    std::string rallies;
    for (int i = 0; i < n; ++i)
        rallies += "LR";
    return rallies;
}

// Game 1's worked example: player 0 serves to player 2, pair 1 wins 21-3 in 24 rallies.
inline const std::string WorkedExample = "LRRLLRL" + Repeat('L', 17);

}  // namespace sheet_test
