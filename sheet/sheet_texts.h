#pragma once
// The score-sheet file's own texts, as CP932 bytes beside their UTF-8 form.

#include "text/literal.h"

#include <array>

namespace texts {

inline constexpr Literal Date{u8"期日", "\x8a\xfa\x93\xfa"};
inline constexpr Literal StartTime{u8"開始時刻", "\x8a\x4a\x8e\x6e\x8e\x9e\x8d\x8f"};
inline constexpr Literal EndTime{u8"終了時刻", "\x8f\x49\x97\xb9\x8e\x9e\x8d\x8f"};
inline constexpr Literal IdeographicSpace{u8"　", "\x81\x40"};
inline constexpr Literal Year{u8"年", "\x94\x4e"};
inline constexpr Literal Month{u8"月", "\x8c\x8e"};
inline constexpr Literal Day{u8"日", "\x93\xfa"};

inline constexpr std::array SheetAll{
    &Date,
    &StartTime,
    &EndTime,
    &IdeographicSpace,
    &Year,
    &Month,
    &Day,
};

}  // namespace texts
