// The writer of the first DEVICE SETTING page: sends the working record's
// settings words and legacy settings to the device over the HID command
// protocol, 62-byte reports or the chip vendor's persistent store, as the
// product takes them. CDialogDeviceSetting::WriteSettings runs it inside
// RunSettingsWrite (settings/SettingsWriteBack.h).
#pragma once

#include "settings/SettingsWriteBack.h"
#include "settings/SettingsWriteRequests.h"

#include <vector>

// TRUE when the device took every request of the product's group (or the
// product has nothing to write). For products that keep the last unit of the
// key-63 block only on the device, the device record's copy of it (the high
// half of settings word 29) and settings word 25 take the working values once
// the device took the block.
BOOL WriteMainPageSettings(ConnectedDevice& device, const DeviceSettings& working);

// What the save sends to the connected device for working, request by request
// in the order sent, once the checks of the product's road have passed. The
// words come from working except the key-63 block's first seven units (the
// device record's), and the DFU road's keys are only those whose value
// differs from the device record's.
std::vector<SettingsRequest> GetMainPageRequests(const ConnectedDevice& device,
                                                 const DeviceSettings& working);

// TRUE when the save of working would send the device anything other than the
// save of the device record as read from the device: the page's test for
// changes to save.
BOOL MainPageSaveDiffers(const ConnectedDevice& device, const DeviceSettings& working);

// The settings words that the save does not send to the device record's
// firmware though newer firmware of the product takes them (gridrows/
// WithheldSettings.h): the headset keeps its own values of them whatever the
// page holds. Ascending.
std::vector<int> GetSettingsWordsNotWritten(int productId, const DeviceSettings& device);
