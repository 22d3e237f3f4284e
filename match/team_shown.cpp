/*
 * Picks one of a player's two team texts by the sign of item, comparing raw CP932 bytes.
 */
#include "match/team_shown.h"

#include "roster/roster_texts.h"

namespace match {

std::string TeamShown(const journal::TossPlayer& player)
{
    const bool typed = player.item < 0;
    if (typed && !player.teamBox.empty() && player.teamBox != texts::AllTeams.cp932)
        return player.teamBox;
    return player.fileTeam;
}

}  // namespace match
