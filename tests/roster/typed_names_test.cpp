/*
 * Checks which roster lines come from players whose names were typed instead of picked from the
 * list. A setup has four slots, and a slot counts as typed when its index is -1 and somebody plays
 * in it. The typed slots become lines of name and team, either under a new heading or after the
 * lines of an existing roster, and the last test reads the result back.
 */
#include "roster/typed_names.h"

#include "roster/roster_file.h"

#include "roster/roster_texts.h"

#include "fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using roster::SetupSlot;
using roster::SetupSlots;

const std::string All(texts::AllTeams.cp932);

SetupSlot Picked(std::string team, std::string name, int index)
{
    return {std::move(team), std::move(name), index};
}

SetupSlot Typed(std::string team, std::string name)
{
    return {std::move(team), std::move(name), -1};
}

// The starting point for several tests, which copy it and replace the slots they type into.
const SetupSlots AllPicked{Picked(All, "Aoki", 0), Picked(All, "Baba", 1), Picked("Kita", "Chiba", 0),
                           Picked("Kita", "Doi", 3)};

TEST(TypedNames, WhenAllFourArePickedThereIsNothingToSave)
{
    EXPECT_FALSE(roster::HasTypedName(AllPicked));
    Lines lines{"h"};
    roster::AddNameSubProc(lines, AllPicked);
    EXPECT_EQ(lines, Lines{"h"});
}

TEST(TypedNames, EachTypedPlayerGivesOneLineWithTheTeamAsTyped)
{
    struct Case {
        const char* what;
        SetupSlot slot;
        std::string line;
    };
    const Case cases[] = {
        {"team from the list", Typed("Kita", "Eto"), "Eto,Kita,,"},
        {"all teams saves no team", Typed(All, "Eto"), "Eto,,,"},
        {"team typed by hand", Typed("Kit", "Eto"), "Eto,Kit,,"},
        {"team box emptied", Typed("", "Eto"), "Eto,,,"},
        {"empty player box", Typed("Kita", ""), ",Kita,,"},
        {"a typed name equal to a roster name is still typed", Typed(All, "Aoki"), "Aoki,,,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetupSlots setup = AllPicked;
        // One typed slot among three picked ones, so exactly one line may follow the heading.
        setup[2] = c.slot;
        EXPECT_TRUE(roster::HasTypedName(setup));
        // The all-teams item is a choice of list and not a team, so it is saved as an empty field.
        EXPECT_EQ(roster::NewRosterLines(setup), (Lines{std::string(texts::NewRosterHeading.cp932), c.line}));
    }
}

TEST(TypedNames, TypedPlayersAreSavedInPlayerIndexOrder)
{
    const SetupSlots setup{Picked(All, "Aoki", 0), Typed("Kita", "Eto"), Picked(All, "Baba", 2),
                           Typed(All, "Fuji")};
    EXPECT_EQ(roster::LinesToAdd({"h", "Aoki,,,", "Baba,,,"}, setup),
              (Lines{"h", "Aoki,,,", "Baba,,,", "Eto,Kita,,", "Fuji,,,"}));
}

TEST(TypedNames, SlotsNobodyPlaysInAreNeverTyped)
{
    // Singles: the pairs' second slots are empty, which would otherwise count as typed names.
    SetupSlot absent = Typed("", "");
    // Only this flag tells an absent slot from an emptied player box: both have an empty name and
    // index -1.
    absent.plays = false;
    SetupSlots setup{Picked(All, "Aoki", 0), absent, Picked(All, "Baba", 1), absent};
    EXPECT_FALSE(roster::HasTypedName(setup));
    setup[2] = Typed(All, "Eto");
    EXPECT_TRUE(roster::HasTypedName(setup));
    EXPECT_EQ(roster::LinesToAdd({"h"}, setup), (Lines{"h", "Eto,,,"}));
}

TEST(TypedNames, AddingToAFileWithoutAFinalBreakStartsTheTypedPlayersOnTheirOwnLines)
{
    const std::string file = roster_test::ReadFixture("no_final_break.csv");
    SetupSlots setup = AllPicked;
    setup[3] = Typed("Minami", "Eto");
    const std::string written = roster::JoinLines(roster::LinesToAdd(roster::SplitLines(file), setup));
    // The old last line first gets its CR LF; without it the new entry would run on from that
    // line.
    EXPECT_EQ(written, file + "\r\nEto,Minami,,\r\n");
}

TEST(TypedNames, AddingToAnEmptyFileMakesTheFirstTypedPlayerTheHeading)
{
    SetupSlots setup = AllPicked;
    setup[0] = Typed(All, "Eto");
    setup[1] = Typed(All, "Fuji");
    const Lines lines = roster::LinesToAdd(roster::SplitLines(roster_test::ReadFixture("empty.csv")), setup);
    EXPECT_EQ(lines, (Lines{"Eto,,,", "Fuji,,,"}));

    roster::Roster reloaded;
    roster::RetrievePlayers(reloaded, lines);
    // Eto's line sits where the heading belongs, so reading skips it and only Fuji is left; the
    // assertion guards the access to names[0].
    ASSERT_EQ(reloaded.count, 1);
    EXPECT_EQ(reloaded.names[0], "Fuji");
}

}  // namespace
