/*
 * Contributes no rows: BuildChainSection3 only ever returns false.
 */
#include "model/DeviceSettings.h"
#include "settings/SettingsGridBuilder.h"

bool SettingsGridBuilder::BuildChainSection3()
{
    return false;
}
