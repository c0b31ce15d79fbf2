// The writer of the FM radio preset page: sends the FM block of the working
// record (region, ten presets, RDS AF, with the current frequency and preset)
// to the device as one key write of the HID command protocol, one 62-byte
// report or one persistent-store key, as the product takes it.
// CDialogDeviceSettingSecond::WriteSettings runs it inside RunSettingsWrite
// (settings/SettingsWriteBack.h).
#pragma once

#include "settings/SettingsWriteBack.h"

// TRUE when the device took the FM block (or the product keeps none on this
// road and the device passed the checks).
BOOL WriteFmPageSettings(ConnectedDevice& device, const DeviceSettings& working);
