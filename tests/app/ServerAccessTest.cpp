/*
 * Checks that the server host follows the time zone: bias -480 with one of three exact key names
 * picks the China host, and any other zone picks the default one. The firmware and software base
 * URLs are built on the chosen host. An origin from the DEVICEMANAGER_SERVER variable or from
 * SetServerOrigin replaces both hosts, and the program's setting wins over the variable. SetUp and
 * TearDown clear the variable, the origin and the forced zone, so no test sees another's setting.
 */
#include "appservices/ServerAccess.h"

#include "platform/core/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
class ServerAccessTest : public testing::Test
{
protected:
    // An origin left in the environment would override every host the tests expect.
    void SetUp() override { unsetenv("DEVICEMANAGER_SERVER"); }
    void TearDown() override
    {
        unsetenv("DEVICEMANAGER_SERVER");
        // An empty origin means no program setting, so later tests fall back to the region's host.
        SetServerOrigin("");
        SetTimeZoneForTesting(nullptr);
    }

    // Forces the zone that GetServerRegion reads, so the tests do not depend on the machine's
    // zone.
    static void SetZone(LONG bias, const char* keyName)
    {
        TimeZoneInfo zone{bias, keyName};
        SetTimeZoneForTesting(&zone);
    }
};
} // namespace

// Both parts must match: "Hong Kong Standard Time" at -540 and "China Standard Time" at -420 both
// fall to Default.
TEST_F(ServerAccessTest, TheTimeZoneChoosesTheRegion)
{
    struct Row
    {
        LONG bias;
        const char* keyName;
        ServerRegion region;
    };
    // clang-format off
    const Row rows[] = {
        {-480, "China Standard Time",            ServerRegion::China},
        {-480, "Hong Kong Standard Time",        ServerRegion::China},
        {-480, "Chinese Time",                   ServerRegion::China},
        {-480, "Singapore Standard Time",        ServerRegion::Default},
        {-480, "china standard time",            ServerRegion::Default}, // the test is case-sensitive
        {-540, "Hong Kong Standard Time",        ServerRegion::Default},
        {-420, "China Standard Time",            ServerRegion::Default},
        {0,    "GMT Standard Time",              ServerRegion::Default},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.bias << " " << row.keyName);
        SetZone(row.bias, row.keyName);
        EXPECT_EQ(GetServerRegion(), row.region);
        // Software URLs add "x64/" to the firmware folder on the same host.
        CString host = row.region == ServerRegion::China ? "https://update-cn.example.com"
                                                         : "https://update.example.com";
        EXPECT_EQ(GetFirmwareBaseUrl(), host + "/veskbluetoothmanager/");
        EXPECT_EQ(GetSoftwareBaseUrl(), host + "/veskbluetoothmanager/x64/");
    }
}

// Changing the zone between two calls changes the URL, so the region is never cached.
TEST_F(ServerAccessTest, TheRegionIsAskedAgainOnEveryCall)
{
    SetZone(-480, "China Standard Time");
    EXPECT_EQ(GetFirmwareBaseUrl(), "https://update-cn.example.com/veskbluetoothmanager/");
    SetZone(-60, "W. Europe Standard Time");
    EXPECT_EQ(GetFirmwareBaseUrl(), "https://update.example.com/veskbluetoothmanager/");
}

TEST_F(ServerAccessTest, AnotherServerCanBeSetForBothRegions)
{
    SetZone(-480, "China Standard Time");
    // The variable's trailing slash is not doubled: ".../" plus the folder gives one slash.
    setenv("DEVICEMANAGER_SERVER", "https://mirror.example.org/", 1);
    EXPECT_EQ(GetFirmwareBaseUrl(), "https://mirror.example.org/veskbluetoothmanager/");

    // The program's own setting wins over the environment.
    SetServerOrigin("http://127.0.0.1:8080");
    EXPECT_EQ(GetFirmwareBaseUrl(), "http://127.0.0.1:8080/veskbluetoothmanager/");
    EXPECT_EQ(GetSoftwareBaseUrl(), "http://127.0.0.1:8080/veskbluetoothmanager/x64/");
    // The origin is returned without a trailing slash, whichever region is asked for.
    EXPECT_EQ(GetServerOrigin(ServerRegion::Default), "http://127.0.0.1:8080");

    // Texts that are not web addresses are not taken.
    SetServerOrigin("");
    // Each text is set both as the variable and as the program's setting. The China host still
    // comes back, so both sources reject it.
    for (const char* bad : {"file:///etc", "127.0.0.1:8080", "ftp://mirror.example.org", " "})
    {
        SCOPED_TRACE(bad);
        setenv("DEVICEMANAGER_SERVER", bad, 1);
        SetServerOrigin(bad);
        EXPECT_EQ(GetFirmwareBaseUrl(), "https://update-cn.example.com/veskbluetoothmanager/");
    }
}
