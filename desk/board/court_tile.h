#pragma once
// What a court's tile shows, as screen text, from what the board knows of the court and the
// desk's clock: the court, online or not, the players with their teams, the score, the games,
// the server, the call, the step, the time since the last press and the match's length, and
// whether the court wants the desk's eye (no press for longer than the set time, or gone
// offline in a match). The hall board shows the same texts, larger.

#include "desk/board/tournament_board.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <string_view>

namespace desk {

struct TileTexts {
    QString court;    // "コート 1"
    QString number;   // the order of play's match number the court took, "試合 12"; else empty
    QString online;   // "オンライン" / "オフライン"
    bool isOnline = false;
    std::array<QString, 2> names;  // each pair's players, "A・B"; empty before the toss
    std::array<QString, 2> teams;  // each pair's team, or both teams when they differ
    std::array<QString, 2> scores;  // the game in play; empty outside a game
    QString gamesWon;  // "1-0" from the toss on
    QString games;     // the games ended, "21-15 18-21"
    int serving = -1;  // 0 or 1: the pair that serves; -1 none
    QString server;    // "サーバー：A"
    QString call;      // the court's call; empty while a countdown runs, which the step shows
    QString step;      // 試合前, トス, 第2ゲーム, インターバル残り45秒, 中断, 試合終了（2-1）,
                       // 試合終了（ペア②のキケン）
    QString sinceLastPress;  // "最終入力 3分前"
    QString length;          // "試合時間 25分"
    QString next;            // the desk's offer: "次：12 A・B 対 C・D"
    bool stale = false;            // no press for longer than the set time, in a match
    bool offlineInMatch = false;   // offline with a match begun and not over
    bool matchOver = false;

    friend bool operator==(const TileTexts&, const TileTexts&) = default;
};

// `staleMinutes`: a match whose last press is older is marked.
TileTexts TileTextsOf(const Court& court, const QDateTime& now, int staleMinutes);

// A pair's players as one line: "A・B" (one name in singles).
QString PairText(const std::string& first, const std::string& second);
// A pair's team: one team, or both when they differ ("T1・T2").
QString TeamText(const std::string& first, const std::string& second);
// A match ended otherwise than on court, as the printed sheet names it ("ペア②のキケン",
// "ペア①の失格", "ペア②の不戦勝": the walkover's winner); empty for a match played out.
// `endedBy` is the pair that retired, was disqualified or did not appear.
QString EndingText(match::Ending ending, int endedBy);

}  // namespace desk
