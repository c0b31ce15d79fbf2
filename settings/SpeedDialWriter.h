// The writer of the speed-dial page: sends the three speed-dial numbers of the
// working record to the device, one key per number, over the HID command
// protocol, 62-byte reports or the chip vendor's persistent store, as the
// product takes them. CDialogDeviceSettingSpeedDial::WriteSettings runs it
// inside RunSettingsWrite (settings/SettingsWriteBack.h).
#pragma once

#include "settings/SettingsWriteBack.h"

// TRUE when the device took all three numbers (or the product keeps none).
// The first number the device does not take ends the write.
BOOL WriteSpeedDialSettings(ConnectedDevice& device, const DeviceSettings& working);
