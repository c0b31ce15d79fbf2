// What the archived settings list is built from: the archived record and the
// few values of the main window and the restore page that choose its rows.
#pragma once

#include "flashing/SettingsArchiveKeys.h"
#include "model/FirmwareVersion.h"

#include <bitset>

class DeviceSettings;

struct ArchivedSettingsInputs
{
    // The record read from the settings archive; every value shown comes from it.
    const DeviceSettings& archivedSettings;
    // The main window's model code (selected or recognised product).
    int productId = 0;
    // The UI language of every caption and value (0..12; others give English).
    int uiLanguage = 0;
    // The connected device's variant as the recognition read it (3 or 4).
    int deviceVariantA = 0;
    // The connected device's firmware version, for the models that test it.
    FirmwareVersion deviceFirmwareVersion;
    // The SettingSubPageKind of the view the restore page shows.
    int subPageKind = 0;
    // The settings words the archive held; rows of other words are left out.
    std::bitset<SETTINGS_WORD_COUNT> archivedWords = GetWrittenArchiveWords();
};
