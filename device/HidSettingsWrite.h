// The write-back of a settings record to a single-interface headset (0x3142,
// 0x3143) after a firmware restore: settings words 0..3 (their low 16 bits)
// go to the main settings block in one word write (command 4, key 4).
#pragma once

#include "model/DeviceSettings.h"
#include "platform/core/WinTypes.h"

// TRUE when the device took the words. The recognition reads the device back
// afterwards whatever the answer, so that it shows what the device holds.
BOOL WriteBackSettings(HANDLE& handle, const DeviceSettings& record);
