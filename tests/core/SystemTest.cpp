#include "platform/core/LocalTime.h"
#include "platform/core/Md5.h"
#include "platform/core/ShellOpen.h"
#include "platform/core/TimeZone.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace
{
CString Hex(const std::array<BYTE, 16>& digest)
{
    CString text;
    for (BYTE b : digest)
        text.AppendFormat("%02x", b);
    return text;
}
} // namespace

TEST(Md5Test, KnownDigests)
{
    EXPECT_EQ(Hex(Md5::Digest("", 0)), "d41d8cd98f00b204e9800998ecf8427e");
    const char* fox = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(Hex(Md5::Digest(fox, std::strlen(fox))), "9e107d9d372bb6826bd81d3542a419d6");

    // The same digest when fed in pieces.
    Md5 md5;
    md5.Update(fox, 10);
    md5.Update(fox + 10, std::strlen(fox) - 10);
    EXPECT_EQ(Hex(md5.Final()), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(TimeZoneTest, KeyNamesForTheRegionRule)
{
    EXPECT_NE(TimeZoneKeyNameForIana("Asia/Shanghai").Find("China"), -1);
    EXPECT_NE(TimeZoneKeyNameForIana("Asia/Urumqi").Find("China"), -1);
    EXPECT_NE(TimeZoneKeyNameForIana("Asia/Hong_Kong").Find("Hong Kong"), -1);
    for (const char* zone : {"Asia/Singapore", "Asia/Taipei", "Europe/Helsinki", "Mars/Olympus"})
    {
        SCOPED_TRACE(zone);
        CString key = TimeZoneKeyNameForIana(zone);
        EXPECT_EQ(key.Find("China"), -1);
        EXPECT_EQ(key.Find("Chinese"), -1);
        EXPECT_EQ(key.Find("Hong Kong"), -1);
    }
}

TEST(TimeZoneTest, TestOverrideAndSystemBias)
{
    TimeZoneInfo fixed{-480, "China Standard Time"};
    SetTimeZoneForTesting(&fixed);
    EXPECT_EQ(GetTimeZoneInformation().bias, -480);
    EXPECT_EQ(GetTimeZoneInformation().keyName, "China Standard Time");
    SetTimeZoneForTesting(nullptr);

    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    TimeZoneInfo real = GetTimeZoneInformation();
    unsetenv("TZ");
    tzset();
    EXPECT_EQ(real.keyName, "China Standard Time");
    EXPECT_EQ(real.bias, -480);
}

TEST(LocalTimeTest, FormatsAGivenMoment)
{
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(FormatLocalTime("%Y%m%d%H%M%S", 86400 + 3661), "19700102010101");
    unsetenv("TZ");
    tzset();
}

TEST(ShellOpenTest, TargetReachesTheOpenerAsOneArgument)
{
    std::vector<std::string> seen;
    SetShellOpenerForTesting(
        [&](const CString& target)
        {
            seen.push_back(target.str());
            return TRUE;
        });
    EXPECT_TRUE(ShellOpen("mailto:help@example.com?subject=a b"));
    EXPECT_TRUE(ShellOpen("https://example.com/x;rm -rf ~"));
    SetShellOpenerForTesting(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "https://example.com/x;rm -rf ~");
    // The real opener refuses a target that would read as an option.
    EXPECT_FALSE(ShellOpen("--help"));
}

// The program blocks the signals of a logout in every thread; what it opens
// must not inherit that, or a logout could not end the browser it started.
TEST(ShellOpenTest, TheOpenedProgramStartsWithNoSignalBlocked)
{
    TempFolder folder;
    // A stand-in for xdg-open that writes down its blocked-signal mask (awk:
    // some shells clear the mask at their start).
    folder.WriteFile(
        "xdg-open",
        std::string("#!/usr/bin/awk -f\nBEGIN { while ((getline line < \"/proc/self/status\") > 0)"
                    " if (line ~ /^SigBlk/) print line > \"") +
            folder.File("mask").GetString() + "\" }\n");
    ASSERT_EQ(chmod(folder.File("xdg-open"), 0755), 0);
    const std::string path = folder.Path().str() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
    ScopedEnvironment searched("PATH", path.c_str());
    sigset_t ending;
    sigemptyset(&ending);
    for (int number : {SIGTERM, SIGHUP, SIGINT})
        sigaddset(&ending, number);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &ending, &before);
    const BOOL opened = ShellOpen("https://example.com/");
    pthread_sigmask(SIG_SETMASK, &before, nullptr);

    EXPECT_TRUE(opened);
    EXPECT_EQ(folder.ReadFile("mask"), "SigBlk:\t0000000000000000\n");
}
