/*
 * Builds the sample roster by copying the CP932 bytes of the heading and four players, in file
 * order, into strings the caller owns.
 */
#include "roster/sample_roster.h"

#include "roster/roster_texts.h"

namespace roster {

std::vector<std::string> SampleRosterLines()
{
    return {
        std::string(texts::SampleHeading.cp932),
        std::string(texts::SamplePlayerA.cp932),
        std::string(texts::SamplePlayerB.cp932),
        std::string(texts::SamplePlayerC.cp932),
        std::string(texts::SamplePlayerD.cp932),
    };
}

}  // namespace roster
