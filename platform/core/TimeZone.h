// The local time zone as the server-region rule needs it: the bias in minutes
// (UTC minus local time, so UTC+8 is -480) and a Windows-style zone key name.
#pragma once

#include "platform/core/CString.h"

struct TimeZoneInfo
{
    LONG bias = 0;
    CString keyName;
};

// The zone in effect now; a test may install a fixed answer.
TimeZoneInfo GetTimeZoneInformation();
void SetTimeZoneForTesting(const TimeZoneInfo* zone);

// The key name for an IANA zone ("Asia/Shanghai" gives "China Standard Time");
// zones without a known key give the IANA name itself.
CString TimeZoneKeyNameForIana(const CString& ianaZone);
// The IANA name of the system's zone (TZ, /etc/timezone or /etc/localtime).
CString SystemIanaZone();
