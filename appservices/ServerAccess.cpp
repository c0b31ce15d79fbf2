#include "appservices/ServerAccess.h"

#include "platform/core/TimeZone.h"

#include <cstdlib>
#include <mutex>

namespace
{
// The regional hosts, in the order of ServerRegion.
// clang-format off
const char* const kRegionOrigins[] = {
    "https://update.example.com",    // every region but China
    "https://update-cn.example.com", // mainland China and Hong Kong
};
// clang-format on

const char kServerVariable[] = "DEVICEMANAGER_SERVER";

std::mutex g_guard;
CString g_origin;

// An origin without its trailing '/'; empty unless it is an http or https address.
CString CleanOrigin(CString origin)
{
    origin.Trim();
    if (origin.Find("http://") != 0 && origin.Find("https://") != 0)
        return CString();
    return origin.TrimRight("/");
}

CString OverrideOrigin()
{
    {
        std::lock_guard<std::mutex> lock(g_guard);
        if (!g_origin.IsEmpty())
            return g_origin;
    }
    const char* variable = std::getenv(kServerVariable);
    return CleanOrigin(variable ? variable : "");
}
} // namespace

ServerRegion GetServerRegion()
{
    TimeZoneInfo zone = GetTimeZoneInformation();
    if (zone.bias != -480)
        return ServerRegion::Default;
    for (const char* part : {"China", "Chinese", "Hong Kong"})
        if (zone.keyName.Find(part) >= 0)
            return ServerRegion::China;
    return ServerRegion::Default;
}

CString GetServerOrigin(ServerRegion region)
{
    CString origin = OverrideOrigin();
    return origin.IsEmpty() ? CString(kRegionOrigins[static_cast<int>(region)]) : origin;
}

void SetServerOrigin(const CString& origin)
{
    CString clean = CleanOrigin(origin);
    std::lock_guard<std::mutex> lock(g_guard);
    g_origin = clean;
}

CString GetFirmwareBaseUrl()
{
    return GetServerOrigin(GetServerRegion()) + "/veskbluetoothmanager/";
}

CString GetSoftwareBaseUrl()
{
    return GetServerOrigin(GetServerRegion()) + "/veskbluetoothmanager/x64/";
}
