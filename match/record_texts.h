#pragma once
// The official record's texts the logic writes (the sheet's marks, the endings' calls), as
// CP932 bytes beside their UTF-8 form.

#include "text/literal.h"

#include <array>

namespace texts {

inline constexpr Literal Retirement{u8"キケン", "\x83\x4c\x83\x50\x83\x93"};
inline constexpr Literal Disqualified{u8"失格", "\x8e\xb8\x8a\x69"};
inline constexpr Literal WalkoverWin{u8"不戦勝", "\x95\x73\x90\xed\x8f\x9f"};
inline constexpr Literal Abandoned{u8"中止", "\x92\x86\x8e\x7e"};

inline constexpr std::array RecordAll{
    &Retirement,
    &Disqualified,
    &WalkoverWin,
    &Abandoned,
};

}  // namespace texts
