/*
 * Copies the device's product id, mode, variant values, firmware version and language-list entry
 * of its extra version values into a GridBuildInputs, with the caller's UI language.
 */
#include "gridrows/GridBuildInputs.h"

#include "model/ConnectedDevice.h"

GridBuildInputs GridBuildInputsOf(const ConnectedDevice& device, int uiLanguage)
{
    GridBuildInputs inputs;
    inputs.productId = device.m_productId;
    inputs.deviceMode = device.m_deviceMode;
    inputs.variantA = device.m_deviceVariantA;
    inputs.variantB = device.m_deviceVariantB;
    inputs.variantLevel = device.m_deviceVariantLevel;
    inputs.uiLanguage = uiLanguage;
    inputs.firmware = device.m_deviceSettings.m_firmwareVersion;
    inputs.languageSet = device.m_deviceSettings.m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST];
    return inputs;
}
