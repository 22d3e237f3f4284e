#pragma once
// How the program names a match in its lists and questions: the players, pair 1 first, and
// where an unfinished match stands.

#include "match/past_match.h"

#include <QString>

#include <array>
#include <string>

// One side of the match, pair 1 or 2: "A・B", or in singles "A".
QString SideText(const std::array<std::string, 4>& players, engine::Discipline discipline, int pair);
// "A・B　対　C・D", or in singles "A 対 B".
QString PlayersText(const std::array<std::string, 4>& players,
                    engine::Discipline discipline = engine::Discipline::Doubles);
// "2026/12/14"
QString DateText(int year, int month, int day);
// "09:05"
QString ClockText(int hour, int minute);
// "第2ゲーム 11-8（ゲーム 1-0）", "第2ゲームの前（ゲーム 1-0）" or "トスの途中": scores pair 1's first.
QString WhereText(const match::PastMatch& match);
