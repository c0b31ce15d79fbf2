#include "gridrows/GridBuildInputs.h"

#include "appservices/MainWindowHost.h"

GridBuildInputs GridBuildInputsFromMainWindow(const MainWindowHost& main)
{
    GridBuildInputs inputs;
    inputs.productId = main.m_productId;
    inputs.deviceMode = main.m_deviceMode;
    inputs.variantA = main.m_deviceVariantA;
    inputs.variantB = main.m_deviceVariantB;
    inputs.variantLevel = main.m_deviceVariantLevel;
    inputs.uiLanguage = main.m_uiLanguage;
    inputs.firmware = main.m_deviceSettings.m_firmwareVersion;
    inputs.languageSet = main.m_deviceSettings.m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST];
    return inputs;
}
