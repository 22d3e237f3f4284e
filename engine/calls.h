/*
 * Holds the fixed texts that judging and the countdown put into their results, both using the
 * CP932 bytes. The countdown joins a caption, the seconds left and Seconds with nothing in
 * between, so 60 seconds after ElevenPointCaption read "11点インターバル", a line break, then "あと60秒".
 */
#pragma once
// The calls judging makes and the countdown's texts, as CP932 bytes beside their UTF-8 form
// (the label shows CR as a line break).

#include "text/literal.h"

#include <array>

namespace texts {

inline constexpr Literal GamePoint{u8"ゲームポイント", "\x83\x51\x81\x5b\x83\x80\x83\x7c\x83\x43\x83\x93\x83\x67"};
inline constexpr Literal MatchPoint{u8"マッチポイント", "\x83\x7d\x83\x62\x83\x60\x83\x7c\x83\x43\x83\x93\x83\x67"};
inline constexpr Literal MatchGamePoint{u8"マッチ・ゲームポイント", "\x83\x7d\x83\x62\x83\x60\x81\x45\x83\x51\x81\x5b\x83\x80\x83\x7c\x83\x43\x83\x93\x83\x67"};
inline constexpr Literal Deuce{u8"ジュース", "\x83\x57\x83\x85\x81\x5b\x83\x58"};
// JudgeStatus recognises the end of a game by comparing its message with these bytes, so no other
// call may have the same text.
inline constexpr Literal GameOver{u8"ゲーム終了", "\x83\x51\x81\x5b\x83\x80\x8f\x49\x97\xb9"};
inline constexpr Literal MatchOver{u8"試合終了", "\x8e\x8e\x8d\x87\x8f\x49\x97\xb9"};
inline constexpr Literal ElevenPointCaption{u8"11点インターバル\rあと", "\x31\x31\x93\x5f\x83\x43\x83\x93\x83\x5e\x81\x5b\x83\x6f\x83\x8b\x0d\x82\xa0\x82\xc6"};
inline constexpr Literal EightPointCaption{u8"8点インターバル\rあと", "\x38\x93\x5f\x83\x43\x83\x93\x83\x5e\x81\x5b\x83\x6f\x83\x8b\x0d\x82\xa0\x82\xc6"};
inline constexpr Literal InterGameCaption{u8"ゲーム間インターバル\rあと", "\x83\x51\x81\x5b\x83\x80\x8a\xd4\x83\x43\x83\x93\x83\x5e\x81\x5b\x83\x6f\x83\x8b\x0d\x82\xa0\x82\xc6"};
inline constexpr Literal BeforeFinalCaption{u8"ファイナル前インターバル\rあと", "\x83\x74\x83\x40\x83\x43\x83\x69\x83\x8b\x91\x4f\x83\x43\x83\x93\x83\x5e\x81\x5b\x83\x6f\x83\x8b\x0d\x82\xa0\x82\xc6"};
inline constexpr Literal Seconds{u8"秒", "\x95\x62"};
inline constexpr Literal IntervalOver{u8"インターバル終了", "\x83\x43\x83\x93\x83\x5e\x81\x5b\x83\x6f\x83\x8b\x8f\x49\x97\xb9"};

// Pointers to the constants above, listed by hand: a new text is missing here until it is added.
inline constexpr std::array CallAll{
    &GamePoint,
    &MatchPoint,
    &MatchGamePoint,
    &Deuce,
    &GameOver,
    &MatchOver,
    &ElevenPointCaption,
    &EightPointCaption,
    &InterGameCaption,
    &BeforeFinalCaption,
    &Seconds,
    &IntervalOver,
};

}  // namespace texts
