#pragma once

#include <string>
#include <vector>

namespace roster {

// The five lines MakeSampleCsv writes: the heading and players Ａ to Ｄ, Ａ and Ｂ of team １,
// Ｃ and Ｄ of team ２, so that the pre-set pairs are Ａ–Ｂ and Ｃ–Ｄ.
std::vector<std::string> SampleRosterLines();

}  // namespace roster
