/*
 * Contributes no rows: BuildChainSection4 only ever returns false.
 */
#include "model/DeviceSettings.h"
#include "settings/SettingsGridBuilder.h"

bool SettingsGridBuilder::BuildChainSection4()
{
    return false;
}
