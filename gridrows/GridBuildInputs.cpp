#include "gridrows/GridBuildInputs.h"

#include "appservices/MainWindowHost.h"

GridBuildInputs GridBuildInputsFromMainWindow(const MainWindowHost& main)
{
    GridBuildInputs inputs;
    inputs.productId = main.m_device.m_productId;
    inputs.deviceMode = main.m_device.m_deviceMode;
    inputs.variantA = main.m_device.m_deviceVariantA;
    inputs.variantB = main.m_device.m_deviceVariantB;
    inputs.variantLevel = main.m_device.m_deviceVariantLevel;
    inputs.uiLanguage = main.m_uiLanguage;
    inputs.firmware = main.m_device.m_deviceSettings.m_firmwareVersion;
    inputs.languageSet = main.m_device.m_deviceSettings.m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST];
    return inputs;
}
