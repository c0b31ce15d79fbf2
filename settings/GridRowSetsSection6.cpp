/*
 * Contributes no rows: BuildChainSection6 only ever returns false.
 */
#include "model/DeviceSettings.h"
#include "settings/SettingsGridBuilder.h"

bool SettingsGridBuilder::BuildChainSection6()
{
    return false;
}
