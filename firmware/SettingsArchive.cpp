/*
 * Maps each key an archived settings file may hold to one table row. A row gives the key's kind,
 * the DeviceSettings member or first settings word it fills, how many numbered keys it spans, and
 * whether archives are written with it. SettingsArchiveKeys keeps per row one bit for each
 * numbered key found while reading an archive. The other functions walk the same table to check
 * that an archive is complete, list held or written settings words, and copy held values into a
 * target record. The archive's path combines the program folder with the product's key name.
 */
#include "firmware/SettingsArchive.h"

#include "model/ProductTables.h"
#include "platform/core/ProgramFolder.h"

namespace
{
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
// Keeps the row count within the bound the found-key bits are sized for.
static_assert(std::size(g_settingsArchiveFields) <= SETTINGS_ARCHIVE_MAX_FIELDS, "every field has its bits");

namespace
{
int KeyCount(const SettingsArchiveField& field)
{
    // A count of 0 means one key without a number. keySpeedDial spans numbers 1..SPEED_DIAL_COUNT,
    // while keyAudioBoost has only number 1.
    return field.count > 0 ? field.count : 1;
}

// Number n of a field (1 for a key without a number) keeps this settings
// word, or -1 when the field keeps no word.
int WordOf(const SettingsArchiveField& field, int number)
{
    if (field.kind != ARCHIVE_WORD)
        return -1;
    // keyFMRadioPreset, first 45 with count 10, maps number 1 to word 45 and number 10 to word 54.
    // keyFMRadioRDS then takes 55, and keyBasicSettingKORVI takes words 0..9, so blocks do not
    // overlap.
    return field.first + number - 1;
}

void CopyValue(const SettingsArchiveField& field, int number, const DeviceSettings& from, DeviceSettings& to)
{
    // Copies only what one key carries. The device-version key moves major and minor together,
    // while release type and number come from their own keys.
    switch (field.kind)
    {
    case ARCHIVE_MANAGER_VERSION:
        to.m_managerVersionMajor = from.m_managerVersionMajor;
        to.m_managerVersionMinor = from.m_managerVersionMinor;
        break;
    case ARCHIVE_PRODUCT_ID:
        to.m_productId = from.m_productId;
        break;
    case ARCHIVE_MODEL_NAME:
        to.m_modelName = from.m_modelName;
        break;
    case ARCHIVE_DEVICE_VERSION:
        to.m_firmwareVersion.m_major = from.m_firmwareVersion.m_major;
        to.m_firmwareVersion.m_minor = from.m_firmwareVersion.m_minor;
        break;
    case ARCHIVE_RELEASE_TYPE:
        to.m_firmwareVersion.m_releaseType = from.m_firmwareVersion.m_releaseType;
        break;
    case ARCHIVE_VERSION_NUMBER:
        to.m_firmwareVersion.m_number = from.m_firmwareVersion.m_number;
        break;
    case ARCHIVE_DATE:
        to.m_archiveTime = from.m_archiveTime;
        break;
    case ARCHIVE_LEGACY:
        to.*field.legacy = from.*field.legacy;
        break;
    case ARCHIVE_WORD:
        to.m_settings[WordOf(field, number)] = from.m_settings[WordOf(field, number)];
        break;
    case ARCHIVE_SPEED_DIAL:
        // Speed-dial key number n is stored at index n-1.
        to.m_speedDialNumbers[number - 1] = from.m_speedDialNumbers[number - 1];
        break;
    }
}
} // namespace

void SettingsArchiveKeys::Add(int field, int number)
{
    // An out-of-range row or number, such as speed-dial number SPEED_DIAL_COUNT+1, is ignored and
    // sets no bit.
    if (field >= 0 && field < g_settingsArchiveFieldCount && number >= 1 &&
        number <= KeyCount(g_settingsArchiveFields[field]))
        m_found[field] |= 1u << (number - 1);
}

BOOL SettingsArchiveKeys::Has(int field, int number) const
{
    // Expects a row below the field count and a number within that row's KeyCount; every caller
    // here loops within those bounds.
    return (m_found[field] >> (number - 1)) & 1u;
}

BOOL SettingsArchiveKeys::HasEveryWrittenKey() const
{
    for (int i = 0; i < g_settingsArchiveFieldCount; ++i)
    {
        const SettingsArchiveField& field = g_settingsArchiveFields[i];
        // Rows with written FALSE (the last four) may be missing. An archive with no keys fails at
        // the first row.
        for (int number = 1; field.written && number <= KeyCount(field); ++number)
        {
            if (!Has(i, number))
                return FALSE;
        }
    }
    return TRUE;
}

std::bitset<SETTINGS_WORD_COUNT> SettingsArchiveKeys::HeldWords() const
{
    std::bitset<SETTINGS_WORD_COUNT> words;
    for (int i = 0; i < g_settingsArchiveFieldCount; ++i)
    {
        // Only word rows contribute. Found preset numbers 1 and 3 give words 45 and 47.
        for (int number = 1; number <= KeyCount(g_settingsArchiveFields[i]); ++number)
        {
            const int word = WordOf(g_settingsArchiveFields[i], number);
            if (word >= 0 && Has(i, number))
                words.set(word);
        }
    }
    return words;
}

BOOL SettingsArchiveKeys::HoldsWord(int word) const
{
    // The set is rebuilt on each call. A word outside the range returns FALSE before any set is
    // built.
    return word >= 0 && word < SETTINGS_WORD_COUNT && HeldWords().test(word);
}

void SettingsArchiveKeys::CopyHeldValues(const DeviceSettings& archived, DeviceSettings& target) const
{
    for (int i = 0; i < g_settingsArchiveFieldCount; ++i)
    {
        for (int number = 1; number <= KeyCount(g_settingsArchiveFields[i]); ++number)
        {
            // A key absent from the archive leaves the target's value untouched, so a partial
            // archive restores what it has.
            if (Has(i, number))
                CopyValue(g_settingsArchiveFields[i], number, archived, target);
        }
    }
}

std::bitset<SETTINGS_WORD_COUNT> GetWrittenArchiveWords()
{
    std::bitset<SETTINGS_WORD_COUNT> words;
    for (int i = 0; i < g_settingsArchiveFieldCount; ++i)
    {
        const SettingsArchiveField& field = g_settingsArchiveFields[i];
        // Built from the table alone, whatever an archive holds. Words 23, 24, 30 and 31 are
        // excluded because their rows are not written.
        for (int number = 1; field.written && number <= KeyCount(field); ++number)
        {
            if (WordOf(field, number) >= 0)
                words.set(WordOf(field, number));
        }
    }
    return words;
}

BOOL GetSettingsArchivePath(ProductId productId, CString& path)
{
    CString folder = GetProgramFolder();
    CString keyName;
    GetProductName(keyName, productId, TRUE);
    // The key name becomes the file name, so a slash or backslash in it, or an empty program
    // folder, gives FALSE and leaves path unchanged.
    if (folder.IsEmpty() || keyName.FindOneOf("/\\") >= 0)
        return FALSE;
    path = AppendPath(AppendPath(folder, "IMG"), CString::Formatted("%s.%s", keyName, ARCHIVE_EXTENSION));
    return TRUE;
}
