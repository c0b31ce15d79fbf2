// DEFAULT on the DEVICE SETTING page: the model defaults keep some of the
// device's own words (equalizer, speaker, language and similar choices that a
// reset does not touch) and set a few fixed values, per product.
#pragma once

#include "model/DeviceSettings.h"

// Adjusts defaults in place; device is the main window's device record.
// Applying it twice gives the same record as applying it once.
void AdjustDefaultSettings(DeviceSettings& defaults, const DeviceSettings& device, int productId);
