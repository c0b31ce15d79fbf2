// Texts that devices report as bytes, turned into the program's UTF-8 text.
// Both read at most length bytes and stop at the first zero byte.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

// UTF-8 bytes; a malformed sequence becomes U+FFFD, as the system's UTF-8
// conversion does.
CString DecodeUtf8DeviceText(const BYTE* bytes, int length);
// 8-bit text in the ANSI code page, here Windows-1252; its five unassigned
// bytes become U+FFFD.
CString DecodeAnsiDeviceText(const BYTE* bytes, int length);
