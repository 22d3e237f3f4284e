/*
 * Holds the roster's fixed texts, each spelled twice: as UTF-8 and as the CP932 bytes that roster
 * lines are built from and team texts are compared with. The two spellings of an entry have to
 * change together.
 */
#pragma once
// The roster's own texts: "all teams" among the team choices, the headings and players written
// into new rosters, and the editor's prompts.

#include "text/literal.h"

#include <array>

namespace texts {

// Also a marker: a team text equal to these bytes passes every roster entry, and is saved as an
// empty team.
inline constexpr Literal AllTeams{u8"すべて", "\x82\xb7\x82\xd7\x82\xc4"};
// The ",," that ends each sample player below leaves the two spare columns of this heading empty.
inline constexpr Literal SampleHeading{u8"選手名,チーム名,予備,予備", "\x91\x49\x8e\xe8\x96\xbc\x2c\x83\x60\x81\x5b\x83\x80\x96\xbc\x2c\x97\x5c\x94\xf5\x2c\x97\x5c\x94\xf5"};
inline constexpr Literal NewRosterHeading{u8"氏名,チーム,予備,予備", "\x8e\x81\x96\xbc\x2c\x83\x60\x81\x5b\x83\x80\x2c\x97\x5c\x94\xf5\x2c\x97\x5c\x94\xf5"};
inline constexpr Literal SamplePlayerA{u8"プレーヤーＡ,チーム１,,", "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b\x82\x60\x2c\x83\x60\x81\x5b\x83\x80\x82\x50\x2c\x2c"};
inline constexpr Literal SamplePlayerB{u8"プレーヤーＢ,チーム１,,", "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b\x82\x61\x2c\x83\x60\x81\x5b\x83\x80\x82\x50\x2c\x2c"};
inline constexpr Literal SamplePlayerC{u8"プレーヤーＣ,チーム２,,", "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b\x82\x62\x2c\x83\x60\x81\x5b\x83\x80\x82\x51\x2c\x2c"};
inline constexpr Literal SamplePlayerD{u8"プレーヤーＤ,チーム２,,", "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b\x82\x63\x2c\x83\x60\x81\x5b\x83\x80\x82\x51\x2c\x2c"};
inline constexpr Literal NamePrompt{u8"選手名", "\x91\x49\x8e\xe8\x96\xbc"};
inline constexpr Literal TeamPrompt{u8"チーム名", "\x83\x60\x81\x5b\x83\x80\x96\xbc"};


// The array's size follows from this list, so a new text has to be entered here as well.
inline constexpr std::array RosterAll{
    &AllTeams,
    &SampleHeading,
    &NewRosterHeading,
    &SamplePlayerA,
    &SamplePlayerB,
    &SamplePlayerC,
    &SamplePlayerD,
    &NamePrompt,
    &TeamPrompt,
};

}  // namespace texts
