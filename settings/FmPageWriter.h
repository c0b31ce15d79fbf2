// The writer of the FM radio preset page: sends the FM block of the working
// record (region, ten presets, RDS AF, with the current frequency and preset)
// to the device as one key write of the HID command protocol, one 62-byte
// report or one persistent-store key, as the product takes it.
// CDialogDeviceSettingSecond::WriteSettings runs it inside RunSettingsWrite
// (settings/SettingsWriteBack.h).
#pragma once

#include "settings/SettingsWriteBack.h"
#include "settings/SettingsWriteRequests.h"

#include <vector>

// TRUE when the device took the FM block (or the product keeps none on this
// road and the device passed the checks).
BOOL WriteFmPageSettings(ConnectedDevice& device, const DeviceSettings& working);

// What the save sends to the connected device for working once the checks of
// the product's road have passed: the FM record as the product takes it, or
// nothing for a product that keeps no FM block.
std::vector<SettingsRequest> GetFmPageRequests(const ConnectedDevice& device, const DeviceSettings& working);

// TRUE when the save of working would send the device anything other than the
// save of the device record as read from the device: the page's test for
// changes to save.
BOOL FmPageSaveDiffers(const ConnectedDevice& device, const DeviceSettings& working);
