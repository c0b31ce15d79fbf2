// DEFAULT on the DEVICE SETTING page: the model defaults keep some of the
// device's own words (equalizer, speaker, language and similar choices that a
// reset does not touch) and set a few fixed values, per product.
#pragma once

#include "model/DeviceSettings.h"

// Adjusts defaults in place; device is the main window's device record. The
// words the save does not send to the device's firmware keep the device's
// values. Applying it twice gives the same record as applying it once.
void AdjustDefaultSettings(DeviceSettings& defaults, const DeviceSettings& device, int productId);

// The page's defaults as the page is entered: entered (the working record
// then) with the model's defaults for its product and firmware, EDR the device
// record's way round.
void MakePageDefaults(DeviceSettings& defaults, const DeviceSettings& entered, const DeviceSettings& device,
                      int productId);
// DEFAULT: defaults adjusted to the device record, then copied into working.
void ApplyPageDefaults(DeviceSettings& working, DeviceSettings& defaults, const DeviceSettings& device,
                       int productId);
