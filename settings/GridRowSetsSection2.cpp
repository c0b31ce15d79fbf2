/*
 * Contributes no rows: BuildChainSection2 only ever returns false.
 */
#include "model/DeviceSettings.h"
#include "settings/SettingsGridBuilder.h"

bool SettingsGridBuilder::BuildChainSection2()
{
    return false;
}
