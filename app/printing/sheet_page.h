#pragma once
// What the printed score sheet shows, as screen text: the match's header, the pairs, the
// results and the three game blocks of the sheet. A plain value, so that the page is drawn
// the same from the match on the screen and from a past match.

#include "sheet/score_sheet.h"

#include "engine/match_state.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace match {
class MatchSession;
struct RecordedIncident;
}  // namespace match

struct SheetPage {
    QString date;      // empty until the first love all
    QString start;
    QString end;       // empty until a game has ended
    QString duration;  // the match's, start to end
    QString scoring;   // the scoring system, and whether one game is played
    QString discipline;  // "シングルス" in singles; empty in doubles, which the page does not name
    // Match officials; empty when unknown, and the page leaves a line to write on.
    QString court;
    QString umpire;
    QString serviceJudge;
    std::array<QString, 4> names;  // players 0, 1 (pair 1), 2, 3 (pair 2)
    std::array<QString, 4> teams;
    QString gamesWonPair1;
    QString gamesWonPair2;
    struct Game {
        QString pair1Score;  // empty for a game not ended
        QString pair2Score;
        int winner = 0;      // 1 or 2; 0 when not ended
        QString duration;    // love all to its last rally; empty for a game not begun
    };
    std::array<Game, 3> games;
    // The sheet's columns: the designed 64, or more once marks need them.
    int columns = sheet::ColumnCount;
    // Rows 0..3 of each game's block, every column.
    std::array<std::array<std::vector<QString>, 4>, 3> cells;
    // The block's rows the page draws: the four players' in doubles, rows 0 and 2 in singles.
    std::vector<int> rows{0, 1, 2, 3};
    // The official record: the shuttles used ("3個", empty when none were counted), the
    // toss's outcome, how the match ended when not on court ("ペア②のキケン", "中止"), and
    // one line per incident in order.
    QString shuttles;
    QString tossChoice;
    QString ending;
    QStringList incidents;
};

// "W 警告", "キケン": an incident's kind as the page and the correction's list name it.
QString KindName(const match::RecordedIncident& incident);

// The court and officials come from the match's information, blank when none was given. A
// match abandoned at `abandonedAt` ends there, the game in progress shown as it stood.
SheetPage SheetPageOf(const match::MatchSession& session,
                      std::optional<engine::LocalDateTime> abandonedAt = std::nullopt);
