// The recognition's HID road for the single-interface headsets (0x3142,
// 0x3143), whose vendor interface the probe has opened into the device's first
// HID handle: identity, the write-back of a handed settings record, then
// address and settings read back, so that the record shows what the device
// holds after the write.
#pragma once

#include "model/ConnectedDevice.h"

#include <functional>

// On success: result 0, the device record, the variant values, the recognised
// flag, the status word (the product id) and the setting sub-page list are
// set, and the HID handle stays open for the setting pages. When the device
// stops answering on the way: result 2 (nothing recognised), none of those
// fields changes, and the device's HID handles are closed and zeroed.
// Busy flag and screen are the caller's. settingsWritten (may be null)
// receives TRUE when settingsToWrite was written and the device took it.
// showWaitCursor (may be empty) shows the wait cursor (TRUE) while the
// identity is read and ends it (FALSE).
void RecognizeOverHid(ConnectedDevice& device, const DeviceSettings* settingsToWrite, int& result,
                      BOOL* settingsWritten = nullptr, const std::function<void(BOOL)>& showWaitCursor = {});
