/*
 * Records which archive keys a read found, as one bit per key number in each field's m_found
 * entry, and answers questions about that record using the field table. Add sets bits and Has
 * tests them. The other members walk every field and key number to check that the record is
 * complete, to list the settings words found, or to copy found values from an archived record into
 * a target. GetWrittenArchiveWords walks the same table without any record and lists the words the
 * writer covers.
 */
#include "flashing/SettingsArchiveKeys.h"

namespace
{
// A key without a number counts as one key, numbered 1.
int KeyCount(const SettingsArchiveField& field)
{
    return field.count > 0 ? field.count : 1;
}

// Number n of a field (1 for a key without a number) keeps this settings
// word, or -1 when the field keeps no word.
int WordOf(const SettingsArchiveField& field, int number)
{
    // For example, keyBasicSettingZANTOCamera (first 10, count 2) has numbers 1 and 2, which keep
    // words 10 and 11.
    if (field.kind != ARCHIVE_WORD)
        return -1;
    return field.first + number - 1;
}

void CopyValue(const SettingsArchiveField& field, int number, const DeviceSettings& from, DeviceSettings& to)
{
    switch (field.kind)
    {
    // Each kind copies only its own members; the device-version key carries major and minor
    // together.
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
        // Speed-dial number n sits at index n - 1.
        to.m_speedDialNumbers[number - 1] = from.m_speedDialNumbers[number - 1];
        break;
    }
}
} // namespace

void SettingsArchiveKeys::Add(int field, int number)
{
    // Field indexes outside the table and numbers outside 1..KeyCount are ignored. Number 10 sets
    // bit 9.
    if (field >= 0 && field < g_settingsArchiveFieldCount && number >= 1 &&
        number <= KeyCount(g_settingsArchiveFields[field]))
        m_found[field] |= 1u << (number - 1);
}

BOOL SettingsArchiveKeys::Has(int field, int number) const
{
    // Number 1 reads bit 0; the callers here pass numbers from 1 to KeyCount.
    return (m_found[field] >> (number - 1)) & 1u;
}

BOOL SettingsArchiveKeys::HasEveryWrittenKey() const
{
    for (int i = 0; i < g_settingsArchiveFieldCount; ++i)
    {
        const SettingsArchiveField& field = g_settingsArchiveFields[i];
        // The loop condition skips fields that are only read, so their absence never fails the
        // check.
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
        for (int number = 1; number <= KeyCount(g_settingsArchiveFields[i]); ++number)
        {
            const int word = WordOf(g_settingsArchiveFields[i], number);
            // Only word fields give a word; other fields return -1 and are skipped.
            if (word >= 0 && Has(i, number))
                words.set(word);
        }
    }
    return words;
}

BOOL SettingsArchiveKeys::HoldsWord(int word) const
{
    // Words out of range give FALSE. The whole set is rebuilt on every call.
    return word >= 0 && word < SETTINGS_WORD_COUNT && HeldWords().test(word);
}

void SettingsArchiveKeys::CopyHeldValues(const DeviceSettings& archived, DeviceSettings& target) const
{
    for (int i = 0; i < g_settingsArchiveFieldCount; ++i)
    {
        for (int number = 1; number <= KeyCount(g_settingsArchiveFields[i]); ++number)
        {
            // Values whose keys were absent stay as they were in target.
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
        // Unlike HeldWords, this ignores what was found and lists every word that a written key
        // covers.
        for (int number = 1; field.written && number <= KeyCount(field); ++number)
        {
            if (WordOf(field, number) >= 0)
                words.set(WordOf(field, number));
        }
    }
    return words;
}
