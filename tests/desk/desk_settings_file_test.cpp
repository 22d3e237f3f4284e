// The desk's settings file: the court program's [Network] keys without Court, and what the desk
// remembers in [Desk]; written in place, only once something changed.

#include "desk/board/desk_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(DeskSettings, ReadsTheNetworkAsTheCourtsDoAndTheDesksOwnValues)
{
    const desk::DeskSettings read = desk::LoadDeskSettings(
        "[Network]\r\nBroker=192.0.2.1\r\nPort=8883\r\nTournament=t\r\nCourt=3\r\nUser=desk\r\nTls=1\r\n"
        "CaFile=/c/ca.crt\r\n[Desk]\r\nStaleMinutes=12\r\nOrderOfPlay=/d/\x8E\x8E\x8D\x87.csv\r\n");
    EXPECT_EQ(read.broker, "192.0.2.1");
    EXPECT_EQ(read.port, 8883);
    EXPECT_EQ(read.tournament, "t");
    EXPECT_EQ(read.user, "desk");
    EXPECT_TRUE(read.tls);
    EXPECT_EQ(read.caFile, "/c/ca.crt");
    EXPECT_EQ(read.staleMinutes, 12);
    // The path comes back byte for byte as it stood in the file, with no conversion to Unicode on
    // the way.
    EXPECT_EQ(read.orderOfPlay, "/d/\x8E\x8E\x8D\x87.csv");
    // Out of range, or no number: the default.
    for (const char* stale : {"0", "121", "x", "-5"})
        EXPECT_EQ(desk::LoadDeskSettings(std::string("[Desk]\nStaleMinutes=") + stale).staleMinutes, 5) << stale;
    // Input with no section or key in it is no error: it reads as a default-constructed
    // DeskSettings.
    EXPECT_EQ(desk::LoadDeskSettings("\xFF\x00garbage"), desk::DeskSettings{});
}

TEST(DeskSettings, AWriteChangesOnlyWhatItSetsAndNeverWritesACourt)
{
    const std::string existing = "; prepared by the tournament\r\n[Network]\r\nBroker=old\r\nCourt=9\r\n[Other]\r\nx=1\r\n";
    desk::DeskSettings values = desk::LoadDeskSettings(existing);
    // Nothing asked: nothing written.
    EXPECT_EQ(desk::SaveDeskSettings(values, existing, {}), existing);
    // All three flags are set, but the values still equal what the file gave, so its text is
    // returned untouched. It has no Port, and the default one is not added.
    EXPECT_EQ(desk::SaveDeskSettings(values, existing, {true, true, true}), existing);
    values.broker = "127.0.0.1";
    values.port = 1884;
    values.tournament = "t";
    values.staleMinutes = 8;
    values.orderOfPlay = "/o.csv";
    // Only the first flag is set, so the changed stale time and order of play stay out and no
    // [Desk] appears. Broker is replaced on its own line, the missing Port and Tournament go to
    // the end of [Network], ahead of [Other], and the Court=9 already there stays.
    EXPECT_EQ(desk::SaveDeskSettings(values, existing, {true, false, false}),
              "; prepared by the tournament\r\n[Network]\r\nBroker=127.0.0.1\r\nCourt=9\r\nPort=1884\r\n"
              "Tournament=t\r\n[Other]\r\nx=1\r\n");
    // From empty text the sections are created, and the user, TLS and CA file, never set here, get
    // no lines.
    const std::string all = desk::SaveDeskSettings(values, "", {true, true, true});
    EXPECT_EQ(all, "[Network]\r\nBroker=127.0.0.1\r\nPort=1884\r\nTournament=t\r\n[Desk]\r\nStaleMinutes=8\r\n"
                   "OrderOfPlay=/o.csv\r\n");
    EXPECT_EQ(desk::LoadDeskSettings(all), values);
}

}  // namespace
