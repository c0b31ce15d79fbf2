// What the settings grid builder reads besides the page's working settings:
// the connected product, the device variant values the recognition found, the
// UI language, and the firmware version and language set of the device record.
#pragma once

#include "model/FirmwareVersion.h"

class ConnectedDevice;

struct GridBuildInputs
{
    int productId = 0;
    int deviceMode = 0;
    int variantA = 0;
    int variantB = 0;
    int variantLevel = 0;
    int uiLanguage = 0;
    FirmwareVersion firmware;
    int languageSet = 0;
};

// The inputs as the connected device holds them now, with the UI language.
GridBuildInputs GridBuildInputsOf(const ConnectedDevice& device, int uiLanguage);
