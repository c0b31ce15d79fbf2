/*
 * Answers the local zone's bias and a Windows-style key name. GetTimeZoneInformation returns the
 * test override when one is set under g_guard. Otherwise it takes the bias from localtime_r and
 * maps the system's IANA name through kZoneKeys. The IANA name comes from TZ first, then the first
 * line of /etc/timezone, then the part after zoneinfo/ in the /etc/localtime link. Names the table
 * lacks pass through unchanged.
 */
#include "platform/core/TimeZone.h"

#include "platform/core/CStdioFile.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <unistd.h>

namespace
{
std::mutex g_guard;
// Set and cleared by SetTimeZoneForTesting. While it is set, GetTimeZoneInformation returns this
// copy and reads nothing from the system.
std::optional<TimeZoneInfo> g_override;

struct ZoneKey
{
    const char* iana;
    const char* key;
};

// clang-format off
const ZoneKey kZoneKeys[] = {
    // Mainland China
    {"Asia/Shanghai",     "China Standard Time"},
    {"Asia/Chongqing",    "China Standard Time"},
    {"Asia/Chungking",    "China Standard Time"},
    {"Asia/Harbin",       "China Standard Time"},
    {"Asia/Urumqi",       "China Standard Time"},
    {"PRC",               "China Standard Time"},
    {"Asia/Macau",        "China Standard Time"},
    {"Asia/Macao",        "China Standard Time"},
    // Hong Kong
    {"Asia/Hong_Kong",    "Hong Kong Standard Time"},
    {"Hongkong",          "Hong Kong Standard Time"},
    // Other zones at UTC+8
    {"Asia/Singapore",    "Singapore Standard Time"},
    {"Singapore",         "Singapore Standard Time"},
    {"Asia/Kuala_Lumpur", "Singapore Standard Time"},
    {"Asia/Manila",       "Singapore Standard Time"},
    {"Asia/Taipei",       "Taipei Standard Time"},
    {"Australia/Perth",   "W. Australia Standard Time"},
    {"Asia/Irkutsk",      "North Asia East Standard Time"},
    {"Asia/Ulaanbaatar",  "Ulaanbaatar Standard Time"},
    {"Etc/UTC",           "UTC"},
    {"UTC",               "UTC"},
    {"Europe/London",     "GMT Standard Time"},
    {"Europe/Berlin",     "W. Europe Standard Time"},
    {"Europe/Paris",      "Romance Standard Time"},
    {"Europe/Helsinki",   "FLE Standard Time"},
    {"Asia/Tokyo",        "Tokyo Standard Time"},
    {"Asia/Seoul",        "Korea Standard Time"},
    {"America/New_York",  "Eastern Standard Time"},
    {"America/Chicago",   "Central Standard Time"},
    {"America/Denver",    "Mountain Standard Time"},
    {"America/Los_Angeles", "Pacific Standard Time"},
};
// clang-format on

CString ZoneFromLocaltimeLink()
{
    char target[PATH_MAX];
    // readlink writes no terminating zero, so the CString below is built from exactly n bytes.
    ssize_t n = readlink("/etc/localtime", target, sizeof target - 1);
    if (n <= 0)
        return CString();
    CString path(target, static_cast<int>(n));
    int at = path.Find("zoneinfo/");
    // 9 is the length of "zoneinfo/": a link to /usr/share/zoneinfo/Europe/Berlin gives
    // Europe/Berlin, and a link without that part gives an empty name.
    return at < 0 ? CString() : path.Mid(at + 9);
}
} // namespace

CString TimeZoneKeyNameForIana(const CString& ianaZone)
{
    // The first exact match wins. Several IANA aliases share one key.
    for (const ZoneKey& zone : kZoneKeys)
        if (ianaZone == zone.iana)
            return zone.key;
    return ianaZone;
}

CString SystemIanaZone()
{
    if (const char* tz = std::getenv("TZ"); tz && *tz)
        return CString(tz[0] == ':' ? tz + 1 : tz);
    CStdioFile file;
    CString line;
    // Only the first line counts, after trimming. A missing file or a blank line falls through to
    // the link.
    if (file.Open("/etc/timezone", CFile::modeRead) && file.ReadString(line) && !line.Trim().IsEmpty())
        return line;
    return ZoneFromLocaltimeLink();
}

TimeZoneInfo GetTimeZoneInformation()
{
    {
        std::lock_guard<std::mutex> lock(g_guard);
        if (g_override)
            return *g_override;
    }
    TimeZoneInfo info;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so UTC+8 (28800 s) gives a bias of -480.
    info.bias = static_cast<LONG>(-local.tm_gmtoff / 60);
    info.keyName = TimeZoneKeyNameForIana(SystemIanaZone());
    return info;
}

void SetTimeZoneForTesting(const TimeZoneInfo* zone)
{
    std::lock_guard<std::mutex> lock(g_guard);
    if (zone)
        g_override = *zone;
    else
        g_override.reset();
}
