// The main window's members that a recognition road writes, as plain values.
#pragma once

#include "device/RecognitionFields.h"

// Holds every value a recognition road writes into the main window as a plain member starting at
// zero, null or FALSE, so a test can hand them to a road and inspect them afterwards.
struct MainWindowFields
{
    int productId = 0;
    HANDLE hidHandle = nullptr;
    HANDLE hidHandle2 = nullptr;
    BOOL deviceRecognized = FALSE;
    int deviceStatusWord = 0;
    int deviceVariantA = 0;
    int deviceVariantB = 0;
    int deviceVariantLevel = 0;
    int deviceMode = 0;
    int subPageCount = 0;
    int subPageKinds[MAX_SETTING_SUBPAGES] = {};
    int subPageIndex = 0;
    DeviceSettings deviceSettings;

    // Passes the members to RecognitionFields in the order that type takes them, sub-page kinds as
    // the array itself.
    RecognitionFields Fields()
    {
        return {productId,      hidHandle,      hidHandle2,         deviceRecognized, deviceStatusWord,
                deviceVariantA, deviceVariantB, deviceVariantLevel, deviceMode,       subPageCount,
                subPageKinds,   subPageIndex,   deviceSettings};
    }
};
