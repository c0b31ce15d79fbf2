#include "device/HidRecognition.h"

#include "device/HidIdentity.h"
#include "device/HidSettingsRead.h"
#include "device/HidSettingsWrite.h"
#include "device/RecognitionResult.h"
#include "model/ProductTables.h"

void RecognizeOverHid(RecognitionFields& fields, const DeviceSettings* settingsToWrite, int& result,
                      BOOL* settingsWritten, CWnd* page)
{
    if (settingsWritten)
        *settingsWritten = FALSE;
    DeviceSettings record = fields.deviceSettings;
    HidDeviceVariants variants;
    if (!IdentifyOverHid(fields.hidHandle, fields.productId, record, variants, page))
    {
        CloseRecognitionHidHandles(fields);
        result = RECOGNITION_NOTHING_FOUND;
        return;
    }
    if (settingsToWrite && WriteBackSettings(fields.hidHandle, *settingsToWrite) && settingsWritten)
        *settingsWritten = TRUE;
    if (!ReadDeviceOverHid(fields.hidHandle, record))
    {
        CloseRecognitionHidHandles(fields);
        result = RECOGNITION_NOTHING_FOUND;
        return;
    }
    fields.deviceSettings = record;
    fields.deviceVariantA = variants.variantA;
    fields.deviceVariantB = variants.variantB;
    fields.deviceVariantLevel = variants.variantLevel;
    fields.deviceMode = variants.mode;
    fields.deviceRecognized = TRUE;
    fields.deviceStatusWord = fields.productId;
    GetSettingSubPages(record.m_productId, record.m_firmwareVersion.m_major, record.m_firmwareVersion.m_minor,
                       &fields.subPageCount, fields.subPageKinds, &fields.subPageIndex,
                       fields.deviceVariantA);
    result = RECOGNITION_RECOGNIZED;
}
