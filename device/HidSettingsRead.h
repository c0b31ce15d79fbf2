// The settings of a single-interface headset (0x3142, 0x3143) read over its
// vendor HID interface into the device record: the main settings block and
// the FM and smartphone switches, the FM radio block and the three speed-dial
// numbers. A request the device refuses gives that read's default. A device
// that stops answering ends the read with FALSE and leaves the record as it was.
#pragma once

#include "model/DeviceSettings.h"
#include "platform/core/WinTypes.h"

// The main settings block (command 3, key 4) into words 0 up to its word
// count (refused: words 0 and 1 get 0x1D21 and 0x183); key 9 for the FM Radio
// (word 39) and Smartphone Connection (word 40) switches; the legacy on/off
// settings and words 18..24 and 30..38 cleared, as these products have none.
BOOL ReadSettingsOverHid(HANDLE& handle, DeviceSettings& record);

// The FM block (key 0x15) into words 41..55 (refused: marker 0x56E9 and
// zeros); speed-dial numbers 1..3 from keys 0x5A..0x5C (each refused one empty).
BOOL ReadFmAndSpeedDialOverHid(HANDLE& handle, DeviceSettings& record);

// The address stage, then the two above, in this order. FALSE when the device
// stopped answering; the record is then left as it was.
BOOL ReadDeviceOverHid(HANDLE& handle, DeviceSettings& record);
