// The main window's fields that a recognition road reads and writes, bound by
// reference so that the recognition page hands over its main window's members
// in one statement:
//
//   RecognitionFields fields{m->m_productId, m->m_hidHandle, m->m_hidHandle2,
//                            m->m_deviceRecognized, m->m_deviceStatusWord,
//                            m->m_deviceVariantA, m->m_deviceVariantB,
//                            m->m_deviceVariantLevel, m->m_deviceMode,
//                            m->m_subPageCount, m->m_subPageKinds, m->m_subPageIndex,
//                            m->m_deviceSettings};
#pragma once

#include "model/DeviceSettings.h"
#include "model/SettingSubPageKind.h"
#include "platform/core/WinTypes.h"

struct RecognitionFields
{
    int& productId;
    HANDLE& hidHandle;
    HANDLE& hidHandle2;
    BOOL& deviceRecognized;
    int& deviceStatusWord;
    int& deviceVariantA;
    int& deviceVariantB;
    int& deviceVariantLevel;
    int& deviceMode;
    int& subPageCount;
    int (&subPageKinds)[MAX_SETTING_SUBPAGES];
    int& subPageIndex;
    DeviceSettings& deviceSettings;
};

// Closes the main window's HID handles that are open and zeroes both.
void CloseRecognitionHidHandles(RecognitionFields& fields);
