#include "device/HidRecognition.h"

#include "device/HidIdentity.h"
#include "device/HidSettingsRead.h"
#include "device/HidSettingsWrite.h"
#include "device/RecognitionResult.h"
#include "model/ProductTables.h"

void RecognizeOverHid(ConnectedDevice& device, const DeviceSettings* settingsToWrite, int& result,
                      BOOL* settingsWritten, const std::function<void(BOOL)>& showWaitCursor)
{
    if (settingsWritten)
        *settingsWritten = FALSE;
    DeviceSettings record = device.m_deviceSettings;
    HidDeviceVariants variants;
    if (!IdentifyOverHid(device.m_hidHandle, device.m_productId, record, variants, showWaitCursor))
    {
        device.CloseHidHandles();
        result = RECOGNITION_NOTHING_FOUND;
        return;
    }
    if (settingsToWrite && WriteBackSettings(device.m_hidHandle, *settingsToWrite) && settingsWritten)
        *settingsWritten = TRUE;
    if (!ReadDeviceOverHid(device.m_hidHandle, record))
    {
        device.CloseHidHandles();
        result = RECOGNITION_NOTHING_FOUND;
        return;
    }
    device.m_deviceSettings = record;
    device.m_deviceVariantA = variants.variantA;
    device.m_deviceVariantB = variants.variantB;
    device.m_deviceVariantLevel = variants.variantLevel;
    device.m_deviceMode = variants.mode;
    device.m_deviceRecognized = TRUE;
    device.m_deviceStatusWord = device.m_productId;
    GetSettingSubPages(record.m_productId, record.m_firmwareVersion.m_major, record.m_firmwareVersion.m_minor,
                       &device.m_subPageCount, device.m_subPageKinds, &device.m_subPageIndex,
                       device.m_deviceVariantA);
    result = RECOGNITION_RECOGNIZED;
}
