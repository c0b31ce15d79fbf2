/*
 * Defines the table of archive keys and builds the archive's file path. Each entry's kind says
 * which part of DeviceSettings it stands for. Word entries give their first settings word and a
 * count of numbered keys: keyBasicSettingKORVI, with first 0 and count 10, covers words 0 to 9,
 * and keyFMRadioPreset, with first 45 and count 10, covers words 45 to 54, just below
 * keyFMRadioRDS at 55. The entries with written FALSE sit at the end of the table.
 */
#include "flashing/SettingsArchive.h"

#include "model/ProductTables.h"
#include "platform/core/ProgramFolder.h"

namespace
{
// Written without a leading dot; the path format adds the dot.
constexpr const char* ARCHIVE_EXTENSION = "kolvuarch";
} // namespace

// clang-format off
const SettingsArchiveField g_settingsArchiveFields[] = {
    // Identity and versions
    {"keyManagerVersion",             ARCHIVE_MANAGER_VERSION, nullptr, 0, 0, TRUE},
    {"keyDeviceRecognized",           ARCHIVE_PRODUCT_ID,      nullptr, 0, 0, TRUE},
    {"keyDeviceName",                 ARCHIVE_MODEL_NAME,      nullptr, 0, 0, TRUE},
    {"keyDeviceVersion",              ARCHIVE_DEVICE_VERSION,  nullptr, 0, 0, TRUE},
    {"keyDeviceSecondaryVersionType", ARCHIVE_RELEASE_TYPE,    nullptr, 0, 0, TRUE},
    {"keyDeviceSecondaryVersion",     ARCHIVE_VERSION_NUMBER,  nullptr, 0, 0, TRUE},
    {"keyDateArchived",               ARCHIVE_DATE,            nullptr, 0, 0, TRUE},
    // Legacy on/off settings of older models
    {"keyIntercomVOX",     ARCHIVE_LEGACY, &DeviceSettings::m_voxIntercom,        0, 0, TRUE},
    {"keyHandsfreeVOX",    ARCHIVE_LEGACY, &DeviceSettings::m_voxPhone,           0, 0, TRUE},
    {"keyEDR",             ARCHIVE_LEGACY, &DeviceSettings::m_edrOff,             0, 0, TRUE},
    {"keyVoicePrompt",     ARCHIVE_LEGACY, &DeviceSettings::m_voicePrompt,        0, 0, TRUE},
    {"keyPLC",             ARCHIVE_LEGACY, &DeviceSettings::m_plc,                0, 0, TRUE},
    {"keyBitpoolRate",     ARCHIVE_LEGACY, &DeviceSettings::m_highQualityA2dp,    0, 0, TRUE},
    {"keyMicrophoneBoost", ARCHIVE_LEGACY, &DeviceSettings::m_micBoost,           0, 0, TRUE},
    {"keySidetone",        ARCHIVE_LEGACY, &DeviceSettings::m_sidetone,           0, 0, TRUE},
    {"keyZarerozo",        ARCHIVE_LEGACY, &DeviceSettings::m_zarerozoOff,        0, 0, TRUE},
    {"keyAutoGainControl", ARCHIVE_LEGACY, &DeviceSettings::m_autoGainControlOff, 0, 0, TRUE},
    // Settings words in numbered blocks
    {"keyBasicSettingKORVI",                   ARCHIVE_WORD, nullptr, 0,  10, TRUE},
    {"keyBasicSettingPELLOVOXSensitivity",     ARCHIVE_WORD, nullptr, 14, 2,  TRUE},
    {"keyBasicSettingRUNDASmartVolumeControl", ARCHIVE_WORD, nullptr, 16, 2,  TRUE},
    {"keyBasicSettingZANTOCamera",             ARCHIVE_WORD, nullptr, 10, 2,  TRUE},
    {"keyRadioTransmitGain",   ARCHIVE_LEGACY, &DeviceSettings::m_radioTransmitGain,   0, 0, TRUE},
    {"keyAudioChannelTimeout", ARCHIVE_LEGACY, &DeviceSettings::m_audioChannelTimeout, 0, 0, TRUE},
    // Single settings words
    {"keyAudioBoost",         ARCHIVE_WORD, nullptr, 18, 0, TRUE},
    {"keyAutoStartRecording", ARCHIVE_WORD, nullptr, 19, 0, TRUE},
    {"keyHDIntercom",         ARCHIVE_WORD, nullptr, 20, 0, TRUE},
    {"keyFMStationGuide",     ARCHIVE_WORD, nullptr, 21, 0, TRUE},
    {"keyHDVoice",            ARCHIVE_WORD, nullptr, 22, 0, TRUE},
    // FM radio block
    {"keyFMRadioRegion",           ARCHIVE_WORD, nullptr, 41, 0,  TRUE},
    {"keyFMRadioMagicCode",        ARCHIVE_WORD, nullptr, 42, 0,  TRUE},
    {"keyFMRadioCurrentFrequency", ARCHIVE_WORD, nullptr, 43, 0,  TRUE},
    {"keyFMRadioCurrentPreset",    ARCHIVE_WORD, nullptr, 44, 0,  TRUE},
    {"keyFMRadioPreset",           ARCHIVE_WORD, nullptr, 45, 10, TRUE},
    {"keyFMRadioRDS",              ARCHIVE_WORD, nullptr, 55, 0,  TRUE},
    // Speed dial
    {"keySpeedDial", ARCHIVE_SPEED_DIAL, nullptr, 0, SPEED_DIAL_COUNT, TRUE},
    // Keys of other builds' archives, read but not written
    {"keyAudioSourcePriority", ARCHIVE_WORD, nullptr, 23, 0, FALSE},
    {"keyVaroduv",             ARCHIVE_WORD, nullptr, 24, 0, FALSE},
    {"keySmartNaviSystem",     ARCHIVE_WORD, nullptr, 30, 0, FALSE},
    {"keyAutoOnOff",           ARCHIVE_WORD, nullptr, 31, 0, FALSE},
};
// clang-format on

const int g_settingsArchiveFieldCount = static_cast<int>(std::size(g_settingsArchiveFields));
// The build stops if the table holds more entries than SETTINGS_ARCHIVE_MAX_FIELDS.
static_assert(std::size(g_settingsArchiveFields) <= SETTINGS_ARCHIVE_MAX_FIELDS, "every field has its bits");

// For program folder F and key name K, the result is IMG under F, then the file name K.kolvuarch,
// each part joined by AppendPath.
BOOL GetSettingsArchivePath(ProductId productId, CString& path)
{
    CString folder = GetProgramFolder();
    CString keyName;
    GetProductName(keyName, productId, TRUE);
    // A key name holding a slash or backslash would add folder levels under IMG, so it is refused.
    // When the function returns FALSE, path keeps its old value.
    if (folder.IsEmpty() || keyName.FindOneOf("/\\") >= 0)
        return FALSE;
    path = AppendPath(AppendPath(folder, "IMG"), CString::Formatted("%s.%s", keyName, ARCHIVE_EXTENSION));
    return TRUE;
}
