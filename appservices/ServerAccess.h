// The maker's server: which of its two regional hosts to use, and the two
// base addresses every list and file address starts with.
#pragma once

#include "platform/core/CString.h"

enum class ServerRegion
{
    Default,
    China,
};

// The region of the local time zone: China when the bias is exactly -480
// minutes (UTC+8) and the zone's key name contains "China", "Chinese" or
// "Hong Kong"; the default region otherwise. Asked afresh on every call.
ServerRegion GetServerRegion();

// "scheme://host[:port]" of the region's server, without a trailing '/'. A
// server set with SetServerOrigin, else one named by the environment variable
// DEVICEMANAGER_SERVER (an http:// or https:// address), stands for both regions.
CString GetServerOrigin(ServerRegion region);

// Points every download at another server (a mirror, a test server). An
// empty text, or one that is not an http:// or https:// address, goes back to
// the environment variable or the regional hosts.
void SetServerOrigin(const CString& origin);

// The firmware folder: the "Firmware" and "Revisions" lists, firmware files
// and the manager's installer. Ends with '/'.
CString GetFirmwareBaseUrl();
// The software folder: only the "Software" list. Ends with '/'.
CString GetSoftwareBaseUrl();
