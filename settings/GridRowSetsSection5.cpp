/*
 * Contributes no rows: BuildChainSection5 only ever returns false.
 */
#include "model/DeviceSettings.h"
#include "settings/SettingsGridBuilder.h"

bool SettingsGridBuilder::BuildChainSection5()
{
    return false;
}
