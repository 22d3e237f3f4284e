/*
 * Checks how a roster fills the team list and the four player boxes. Lines go through
 * RetrievePlayers into a Roster, except in the last test, which fills the fields by hand; then
 * TeamList gives the teams, PlayerList the names under one team text, and FillPlayerBoxes the
 * boxes with their lists and preset selections. Matching is exact, so case, width and half-typed
 * names make a difference.
 */
#include "roster/pickers.h"
#include "roster/roster_file.h"

#include "roster/roster_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Teams = std::array<std::string, 4>;

const std::string All(texts::AllTeams.cp932);
// Two bytes a character in CP932, so these eight bytes are four characters; the two teams differ
// in the last byte only.
const std::string Team1 = "\x83\x60\x81\x5b\x83\x80\x82\x50";  // チーム１
const std::string Team2 = "\x83\x60\x81\x5b\x83\x80\x82\x51";  // チーム２
const std::string PlayerA = "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b\x82\x60";  // プレーヤーＡ
const std::string PlayerB = "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b\x82\x61";
const std::string PlayerC = "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b\x82\x62";
const std::string PlayerD = "\x83\x76\x83\x8c\x81\x5b\x83\x84\x81\x5b\x82\x63";

// The first line is the roster's heading and gives no player: {"h"} alone leaves no entries.
roster::Roster Roster(const Lines& lines)
{
    roster::Roster state;
    roster::RetrievePlayers(state, lines);
    return state;
}

std::array<std::string, 4> Selected(const std::array<roster::PlayerBoxFill, 4>& boxes)
{
    std::array<std::string, 4> names;
    for (std::size_t p = 0; p < boxes.size(); ++p) {
        // An index of -1 means nothing is preset and leaves "" in its place; at() makes an index
        // beyond the list throw instead of reading past it.
        if (boxes[p].itemIndex >= 0)
            names[p] = boxes[p].items.at(static_cast<std::size_t>(boxes[p].itemIndex));
    }
    return names;
}

TEST(Pickers, TheSampleRosterOffersBothTeamsAndPresetsPairsAbAndCd)
{
    const roster::Roster state = Roster(roster::SampleRosterLines());
    EXPECT_EQ(roster::TeamList(state), (Lines{All, Team1, Team2}));

    const auto boxes = roster::FillPlayerBoxes(state, {All, All, All, All});
    for (const auto& box : boxes)
        EXPECT_EQ(box.items, (Lines{PlayerA, PlayerB, PlayerC, PlayerD}));
    EXPECT_EQ(Selected(boxes), (Teams{PlayerA, PlayerB, PlayerC, PlayerD}));
}

TEST(Pickers, TeamListHoldsEachNonEmptyTeamOnceAtItsFirstPlace)
{
    struct Case {
        const char* what;
        Lines roster;
        Lines teams;
    };
    const Case cases[] = {
        {"no entries", {"h"}, {All}},
        {"duplicates listed once, in first-appearance order",
         {"h", "a,Kita,,", "b,Minami,,", "c,Kita,,", "d,Nishi,,", "e,Minami,,"},
         {All, "Kita", "Minami", "Nishi"}},
        {"an empty team is never a team", {"h", "a,,,", "b,Kita,,", "c"}, {All, "Kita"}},
        {"a roster team spelled like the all-teams item is not listed twice",
         {"h", "a," + All + ",,", "b,Kita,,"},
         {All, "Kita"}},
        {"teams differing in case or width are different teams",
         {"h", "a,Kita,,", "b,kita,,", "c,\x82\x6a\x82\x89\x82\x94\x82\x81,,"},
         {All, "Kita", "kita", "\x82\x6a\x82\x89\x82\x94\x82\x81"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(roster::TeamList(Roster(c.roster)), c.teams);
    }
}

TEST(Pickers, PlayerListHoldsTheEntriesOfTheTeamBoxTextInRosterOrder)
{
    // Aoki stands twice in Kita, Doi's team is spelled like the all-teams item, and the last entry
    // has a team but no name; under Kita the list is Aoki, Aoki and an empty name.
    const roster::Roster state =
        Roster({"h", "Aoki,Kita,,", "Baba,,,", "Chiba,Minami,,", "Aoki,Kita,,", "Doi," + All + ",,", ",Kita,,"});
    struct Case {
        std::string teamText;
        Lines names;
    };
    const Case cases[] = {
        {All, {"Aoki", "Baba", "Chiba", "Aoki", "Doi", ""}},
        {"Kita", {"Aoki", "Aoki", ""}},
        {"Minami", {"Chiba"}},
        {"", {"Baba"}},  // a team box emptied by hand offers the players without a team
        {"K", {}},       // a team typed letter by letter matches no team until complete
        {"kita", {}},
        {"Nowhere", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teamText);
        EXPECT_EQ(roster::PlayerList(state, c.teamText), c.names);
    }
}

TEST(Pickers, ATeamWhosePlayersComeLaterListsExactlyThoseInRosterOrder)
{
    const roster::Roster state = Roster(roster::SampleRosterLines());
    EXPECT_EQ(roster::PlayerList(state, Team2), (Lines{PlayerC, PlayerD}));
    // The first character of a team name, as typed, is no team yet.
    EXPECT_TRUE(roster::PlayerList(state, Team2.substr(0, 2)).empty());
}

TEST(Pickers, EachPlayerBoxIsPresetToItsOwnIndexOrLeftEmptyWhenItsListIsTooShort)
{
    struct Case {
        const char* what;
        Lines roster;
        Teams teamTexts;
        std::array<int, 4> itemIndex;
        Teams selected;
    };
    // Box p takes item p of its own list. In the last case box 0 has no list to choose from, box 1
    // takes b from {a, b}, and boxes 2 and 3 look for items 2 and 3 in a list of two, so they stay
    // at -1.
    const Case cases[] = {
        {"three entries leave the fourth player to be typed",
         {"h", "a,X,,", "b,X,,", "c,Y,,"}, {All, All, All, All}, {0, 1, 2, -1}, {"a", "b", "c", ""}},
        {"no entries", {"h"}, {All, All, All, All}, {-1, -1, -1, -1}, {"", "", "", ""}},
        {"per-team lists count from each list's start",
         {"h", "a,X,,", "b,X,,", "c,Y,,", "d,Y,,", "e,Y,,"}, {"Y", "Y", "Y", "X"}, {0, 1, 2, -1},
         {"c", "d", "e", ""}},
        {"a team that matches nothing", {"h", "a,X,,", "b,X,,"}, {"Q", All, All, All}, {-1, 1, -1, -1},
         {"", "b", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto boxes = roster::FillPlayerBoxes(Roster(c.roster), c.teamTexts);
        for (std::size_t p = 0; p < 4; ++p)
            EXPECT_EQ(boxes[p].itemIndex, c.itemIndex[p]) << "player " << p;
        // The index alone could be right over a wrong list, so the names are compared too.
        EXPECT_EQ(Selected(boxes), c.selected);
    }
}

TEST(Pickers, WithoutSecondPlayersTheFirstPlayersOfThePairsPlayEachOther)
{
    struct Case {
        const char* what;
        Lines roster;
        Teams teamTexts;
        Teams selected;
    };
    // Box 2 keeps its own index when the second players are left out: with team Y its list is {b,
    // c, d} and item 2 is d. With two entries in all, item 2 does not exist and the box stays
    // empty.
    const Case cases[] = {
        {"the sample roster: one of each team", roster::SampleRosterLines(), {All, All, All, All},
         {PlayerA, "", PlayerC, ""}},
        {"two entries leave the opponent to be typed", {"h", "a,X,,", "b,X,,"}, {All, All, All, All},
         {"a", "", "", ""}},
        {"per-team lists", {"h", "a,X,,", "b,Y,,", "c,Y,,", "d,Y,,"}, {"X", "X", "Y", "Y"}, {"a", "", "d", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto boxes = roster::FillPlayerBoxes(Roster(c.roster), c.teamTexts, false);
        EXPECT_EQ(Selected(boxes), c.selected);
        for (const std::size_t second : {1U, 3U}) {
            // The unused boxes must offer no names at all, not merely have none selected.
            EXPECT_TRUE(boxes[second].items.empty());
            EXPECT_EQ(boxes[second].itemIndex, -1);
        }
    }
}

TEST(Pickers, DuplicateNamesStaySeparateItems)
{
    const auto boxes =
        roster::FillPlayerBoxes(Roster({"h", "Aoki,X,,", "Aoki,X,,", "Baba,X,,", "Aoki,Y,,"}), {All, All, All, All});
    // Box 1 is preset to the second Aoki, which it could not reach if equal names were merged: the
    // list would then be {Aoki, Baba} and box 1 would hold Baba.
    EXPECT_EQ(boxes[0].items, (Lines{"Aoki", "Aoki", "Baba", "Aoki"}));
    EXPECT_EQ(Selected(boxes), (Teams{"Aoki", "Aoki", "Baba", "Aoki"}));
}

TEST(Pickers, OnlyEntriesBelowRosterCountBelongToAnyTeam)
{
    // Slots past RosterCount may hold leftovers; a hand-made count past the end must not crash.
    roster::Roster state;
    state.names = {"Aoki", "stale"};
    state.teams = {"Kita", "Kita"};
    // With a count of 1, index 1 is outside the roster although its slot names the same team.
    state.count = 1;
    EXPECT_TRUE(roster::BelongsToTeam(state, 0, "Kita"));
    EXPECT_FALSE(roster::BelongsToTeam(state, 1, "Kita"));
    EXPECT_EQ(roster::PlayerList(state, All), Lines{"Aoki"});

    // Five entries are claimed and two are held, so the lists must stop at the stored ones.
    state.count = 5;
    EXPECT_EQ(roster::PlayerList(state, All), (Lines{"Aoki", "stale"}));
    EXPECT_EQ(roster::TeamList(state), (Lines{All, "Kita"}));
}

}  // namespace
