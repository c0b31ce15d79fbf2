#include "firmware/SettingsArchiveReader.h"

#include "flashing/SettingsArchive.h"
#include "platform/core/CFile.h"

#include <cstring>
#include <ctime>

namespace
{
constexpr int READ_BLOCK_SIZE = 1024;
constexpr int FM_REGION_LAST = 5;

BOOL ReadWholeText(const CString& path, CString& text)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return FALSE;
    std::string bytes;
    try
    {
        char block[READ_BLOCK_SIZE];
        while (UINT got = file.Read(block, READ_BLOCK_SIZE))
            bytes.append(block, got);
    }
    catch (const CFileException&)
    {
        return FALSE;
    }
    text = CString(std::move(bytes));
    return TRUE;
}

// Month, day, year, hour, minute and second at the positions of
// "%m/%d/%Y %H:%M:%S", whatever the separators. FALSE for a text that names
// no valid local time.
BOOL ParseArchiveDate(const CString& value, long long& when)
{
    std::tm local{};
    local.tm_mon = _wtoi(value.Mid(0, 2)) - 1;
    local.tm_mday = _wtoi(value.Mid(3, 2));
    local.tm_year = _wtoi(value.Mid(6, 4)) - 1900;
    local.tm_hour = _wtoi(value.Mid(11, 2));
    local.tm_min = _wtoi(value.Mid(14, 2));
    local.tm_sec = _wtoi(value.Mid(17, 2));
    local.tm_isdst = -1;
    if (local.tm_year < 0 || local.tm_mon < 0 || local.tm_mon > 11 || local.tm_mday < 1 ||
        local.tm_mday > 31 || local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 59)
        return FALSE;
    std::tm asked = local;
    std::time_t result = std::mktime(&local);
    // mktime moves a day that the month lacks (31 April) into the next month.
    if (result == static_cast<std::time_t>(-1) || local.tm_mday != asked.tm_mday ||
        local.tm_mon != asked.tm_mon)
        return FALSE;
    when = result;
    return TRUE;
}

void StoreValue(const SettingsArchiveField& field, const CString& value, DeviceSettings& record)
{
    switch (field.kind)
    {
    case ARCHIVE_MANAGER_VERSION:
        ParseVersionMajorMinor(value, &record.m_managerVersionMajor, &record.m_managerVersionMinor);
        break;
    case ARCHIVE_PRODUCT_ID:
        record.m_productId = static_cast<ProductId>(_wtoi(value));
        break;
    case ARCHIVE_MODEL_NAME:
        record.m_modelName = value;
        break;
    case ARCHIVE_DEVICE_VERSION:
        record.ParseFirmwareVersion(value);
        break;
    case ARCHIVE_RELEASE_TYPE:
        record.m_firmwareVersion.m_releaseType = _wtoi(value);
        break;
    case ARCHIVE_VERSION_NUMBER:
        record.m_firmwareVersion.m_number = _wtoi(value);
        break;
    case ARCHIVE_DATE:
        ParseArchiveDate(value, record.m_archiveTime);
        break;
    case ARCHIVE_LEGACY:
        record.*field.legacy = _wtoi(value);
        break;
    case ARCHIVE_WORD:
        record.m_settings[field.first] = _wtoi(value);
        break;
    case ARCHIVE_SPEED_DIAL:
        break;
    }
}

// A numbered key's two last characters give its number; one outside the
// field's range is skipped so that no line writes past its block.
void StoreNumbered(int fieldIndex, const CString& key, const CString& value, DeviceSettings& record,
                   SettingsArchiveKeys& keys)
{
    const SettingsArchiveField& field = g_settingsArchiveFields[fieldIndex];
    int number = _wtoi(key.Right(2));
    if (number < 1 || number > field.count)
        return;
    keys.Add(fieldIndex, number);
    if (field.kind == ARCHIVE_SPEED_DIAL)
        record.m_speedDialNumbers[number - 1] = value;
    else
        record.m_settings[field.first + number - 1] = _wtoi(value);
}

void ReadLine(const CString& line, DeviceSettings& record, SettingsArchiveKeys& keys)
{
    int equals = line.Find('=');
    if (equals <= 0)
        return;
    CString key = line.Left(equals);
    CString value = line.Mid(equals + 1);
    key.Trim();
    value.Trim();
    for (int i = 0; i < g_settingsArchiveFieldCount; ++i)
    {
        const SettingsArchiveField& field = g_settingsArchiveFields[i];
        if (field.count == 0 && key == field.key)
        {
            keys.Add(i, 1);
            return StoreValue(field, value, record);
        }
        if (field.count > 0 && key.Left(static_cast<int>(strlen(field.key))) == field.key)
            return StoreNumbered(i, key, value, record, keys);
    }
}

void ReadLines(const CString& text, DeviceSettings& record, SettingsArchiveKeys& keys)
{
    int at = 0;
    while (at < text.GetLength())
    {
        int end = text.Find('\n', at);
        if (end == at)
        {
            if (text.GetLength() - at < 2)
                break;
            ++at;
            continue;
        }
        if (end < 0)
            end = text.GetLength();
        ReadLine(text.Mid(at, end - at), record, keys);
        at = end + 1;
    }
}

void ApplyRegionRule(DeviceSettings& record)
{
    int& region = record.m_settings[WORD_FM_REGION];
    if (region < 0 || region > FM_REGION_LAST)
        region = 0;
}

// Archives of firmware older than the first release whose settings a restore
// can write back.
BOOL IsTooOld(const DeviceSettings& record)
{
    switch (record.m_productId)
    {
    case 0x4D35:
        return record.CompareFirmwareVersion(1, 2) < 0;
    case 0x4D30:
    case 0x4D40:
    case 0x5060:
    case 0x5061:
    case 0x5070:
    case 0x5080:
        return record.CompareFirmwareVersion(4, 2) < 0;
    default:
        return FALSE;
    }
}

// The writer writes every key on a line of its own, each ended by a line
// end: a file that lacks one of them, or whose last line has no end, was cut
// short or damaged, and its values cannot be trusted.
BOOL IsComplete(const CString& text, const SettingsArchiveKeys& keys)
{
    return text.GetLength() > 0 && text[text.GetLength() - 1] == '\n' && keys.HasEveryWrittenKey();
}
} // namespace

int ReadSettingsArchive(ProductId productId, DeviceSettings& record, SettingsArchiveKeys& keys,
                        BOOL& archiveRead)
{
    CString path;
    if (!GetSettingsArchivePath(productId, path))
        return 0;
    archiveRead = TRUE;
    CString text;
    if (!ReadWholeText(path, text))
    {
        ApplyRegionRule(record);
        return 0;
    }
    // Nothing of an earlier archive may pass for this one's.
    record = DeviceSettings();
    keys = SettingsArchiveKeys();
    ReadLines(text, record, keys);
    ApplyRegionRule(record);
    if (!IsComplete(text, keys))
        return 0;
    return IsTooOld(record) ? 0 : 1;
}
