// Writes the settings archive of a device before its firmware is updated.
#pragma once

#include "model/DeviceSettings.h"

// Writes record (the settings read from the device) to the archive of
// productId (the connected product), replacing an older archive, and stores
// the writing time in record.m_archiveTime. 1 when the whole file was
// written; 0 when the path is not available or the file cannot be created or
// written, in which case an older archive is left as it was. Called as
// CDialogFirmwareUpdate::WriteSettingsArchive with the main window's
// m_productId and m_deviceSettings.
int WriteSettingsArchive(ProductId productId, DeviceSettings& record);
