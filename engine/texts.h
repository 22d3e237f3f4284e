/*
 * Holds each fixed text twice, as UTF-8 and as the CP932 bytes of the same characters, so both
 * halves of a Literal must be edited together. The constants are inline, which gives each one
 * address in the whole program; the scoring rules and the list at the end refer to them by
 * pointer.
 */
#pragma once
// The match's and the score sheet's own texts (the roster's are in roster/roster_texts.h).

#include "text/literal.h"

#include <array>

namespace texts {

// Judging calls and countdowns (CR is a line break on the screen)
inline constexpr Literal GamePoint{u8"ゲームポイント", "\x83\x51\x81\x5b\x83\x80\x83\x7c\x83\x43\x83\x93\x83\x67"};
inline constexpr Literal MatchPoint{u8"マッチポイント", "\x83\x7d\x83\x62\x83\x60\x83\x7c\x83\x43\x83\x93\x83\x67"};
inline constexpr Literal MatchGamePoint{u8"マッチ・ゲームポイント", "\x83\x7d\x83\x62\x83\x60\x81\x45\x83\x51\x81\x5b\x83\x80\x83\x7c\x83\x43\x83\x93\x83\x67"};
// The second byte of a CP932 pair can be an ASCII code: the long vowel mark here ends in 0x5b,
// which is also "[".
inline constexpr Literal Deuce{u8"ジュース", "\x83\x57\x83\x85\x81\x5b\x83\x58"};
inline constexpr Literal GameOver{u8"ゲーム終了", "\x83\x51\x81\x5b\x83\x80\x8f\x49\x97\xb9"};
inline constexpr Literal MatchOver{u8"試合終了", "\x8e\x8e\x8d\x87\x8f\x49\x97\xb9"};
// Rules21 points here for its interval at 11; the number in the text is not derived from
// intervalPoint.
inline constexpr Literal ElevenPointCaption{u8"11点インターバル\rあと", "\x31\x31\x93\x5f\x83\x43\x83\x93\x83\x5e\x81\x5b\x83\x6f\x83\x8b\x0d\x82\xa0\x82\xc6"};
inline constexpr Literal InterGameCaption{u8"ゲーム間インターバル\rあと", "\x83\x51\x81\x5b\x83\x80\x8a\xd4\x83\x43\x83\x93\x83\x5e\x81\x5b\x83\x6f\x83\x8b\x0d\x82\xa0\x82\xc6"};
inline constexpr Literal BeforeFinalCaption{u8"ファイナル前インターバル\rあと", "\x83\x74\x83\x40\x83\x43\x83\x69\x83\x8b\x91\x4f\x83\x43\x83\x93\x83\x5e\x81\x5b\x83\x6f\x83\x8b\x0d\x82\xa0\x82\xc6"};
inline constexpr Literal Seconds{u8"秒", "\x95\x62"};
inline constexpr Literal IntervalOver{u8"インターバル終了", "\x83\x43\x83\x93\x83\x5e\x81\x5b\x83\x6f\x83\x8b\x8f\x49\x97\xb9"};

// Score sheet file
inline constexpr Literal Date{u8"期日", "\x8a\xfa\x93\xfa"};
inline constexpr Literal StartTime{u8"開始時刻", "\x8a\x4a\x8e\x6e\x8e\x9e\x8d\x8f"};
inline constexpr Literal EndTime{u8"終了時刻", "\x8f\x49\x97\xb9\x8e\x9e\x8d\x8f"};
// The full-width space U+3000, two bytes in CP932, not the ASCII blank it resembles in an editor.
inline constexpr Literal IdeographicSpace{u8"　", "\x81\x40"};
inline constexpr Literal Year{u8"年", "\x94\x4e"};
inline constexpr Literal Month{u8"月", "\x8c\x8e"};
inline constexpr Literal Day{u8"日", "\x93\xfa"};

// The array's size is deduced, so a new text needs no count here, but one left out still compiles
// and is merely absent from the list.
inline constexpr std::array All{
    &GamePoint,
    &MatchPoint,
    &MatchGamePoint,
    &Deuce,
    &GameOver,
    &MatchOver,
    &ElevenPointCaption,
    &InterGameCaption,
    &BeforeFinalCaption,
    &Seconds,
    &IntervalOver,
    &Date,
    &StartTime,
    &EndTime,
    &IdeographicSpace,
    &Year,
    &Month,
    &Day,
};

} // namespace texts
