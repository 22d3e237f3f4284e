// The team a player is shown with: a typed name's own team box text, else the roster's team
// the toss recorded for the score-sheet file.

#include "match/team_shown.h"
#include "roster/roster_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TeamShown, ATypedNameTakesItsTeamBoxUnlessTheBoxNamesNoTeam)
{
    const std::string all(texts::AllTeams.cp932);
    struct Case {
        const char* why;
        journal::TossPlayer player;  // team box, name, item, the roster's team
        std::string shown;
    };
    const Case cases[] = {
        {"typed name, typed team", {"Tokyo", "Yamada", -1, ""}, "Tokyo"},
        {"typed name, the box's team over the roster's for that name", {"Tokyo", "A", -1, "T1"}, "Tokyo"},
        {"typed name under the all-teams filter", {all, "A", -1, "T1"}, "T1"},
        {"typed name with the team box emptied", {"", "A", -1, "T1"}, "T1"},
        {"typed name, no team anywhere", {all, "Yamada", -1, ""}, ""},
        {"a team that merely starts with the filter's text", {all + "2", "A", -1, "T1"}, all + "2"},
        {"picked name: the roster's team, whatever the box", {"Tokyo", "A", 0, "T1"}, "T1"},
        {"picked under the filter", {all, "A", 3, "T1"}, "T1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(match::TeamShown(c.player), c.shown) << c.why;
}

}  // namespace
