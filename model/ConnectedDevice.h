// The connected device as the manager knows it: the product the recognition
// found, its open HID interfaces, its variant values and mode, the setting
// sub-pages it offers and the settings record read from it. The main window
// holds one; the recognition, the settings writers, the grid builder and the
// flashing workers work on it by reference.
#pragma once

#include "model/DeviceSettings.h"
#include "model/SettingSubPageKind.h"
#include "platform/core/WinTypes.h"

class ConnectedDevice
{
public:
    // Defaults are those of the state reset at start-up: no device.
    int m_productId = 0;
    HANDLE m_hidHandle = nullptr;  // the first vendor HID interface
    HANDLE m_hidHandle2 = nullptr; // the second one, on two-interface products
    BOOL m_deviceRecognized = FALSE;
    int m_deviceStatusWord = 0;
    int m_deviceVariantA = 0;
    int m_deviceVariantB = 0;
    int m_deviceVariantLevel = 0;
    int m_deviceMode = 0;
    // The hardware variant code the recognition asked (products whose picture
    // depends on it), -1 when not asked; a device stays the same while it
    // stays recognised, so the code is asked once per recognised device.
    int m_variantCode = -1;
    int m_subPageCount = 0;
    int m_subPageKinds[MAX_SETTING_SUBPAGES] = {0, 0, 0};
    int m_subPageIndex = 0;
    DeviceSettings m_deviceSettings;

    // Closes the HID handles that are open and empties both.
    void CloseHidHandles();
    // The same as CloseHidHandles, for the callers that reset the device state.
    void ResetHidHandles();
    // Index in m_subPageKinds of setting page 5, 6 or 7 (a WizardPage); -1
    // when the list lacks it or page is no setting page.
    int FindSubPageIndex(int page) const;
};
