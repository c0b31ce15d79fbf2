/*
 * Turns a device's settings record into a text archive of key=value lines and writes it to the
 * product's archive path. FormatArchive walks g_settingsArchiveFields in table order and skips
 * fields not marked written. A field with count 0 gives one line through FormatLine; a field with
 * count n gives n numbered lines through FormatNumbered. WriteSettingsArchive stamps the record's
 * archive time, formats the date, writes the whole text to a ".part" file beside the archive and
 * renames it onto the archive path as the last step.
 */
#include "flashing/SettingsArchiveWriter.h"

#include "flashing/SettingsArchive.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/LocalTime.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <ctime>

namespace
{
// A text value from the device or the user stays on its own line.
CString OneLine(CString text)
{
    // Both kinds of line break become spaces so that a value can never begin a line of its own;
    // "A\r\nB" becomes "A  B".
    text.Replace('\r', ' ');
    text.Replace('\n', ' ');
    return text;
}

// Numbers run from 1 to field.count and are written with two digits, so number 3 of a key K is
// "K03=". Speed-dial entries come from m_speedDialNumbers[number - 1]; every other numbered field
// reads consecutive settings words from field.first, so number 3 reads word first + 2.
CString FormatNumbered(const SettingsArchiveField& field, const DeviceSettings& record, int number)
{
    if (field.kind == ARCHIVE_SPEED_DIAL)
        return CString::Formatted("%s%02d=%s\n", field.key, number,
                                  OneLine(record.m_speedDialNumbers[number - 1]));
    return CString::Formatted("%s%02d=%d\n", field.key, number, record.m_settings[field.first + number - 1]);
}

CString FormatLine(const SettingsArchiveField& field, const DeviceSettings& record, const CString& date)
{
    const FirmwareVersion& version = record.m_firmwareVersion;
    switch (field.kind)
    {
    case ARCHIVE_MANAGER_VERSION:
        return CString::Formatted("%s=%d.%d\n", field.key, record.m_managerVersionMajor,
                                  record.m_managerVersionMinor);
    case ARCHIVE_PRODUCT_ID:
        return CString::Formatted("%s=%d\n", field.key, static_cast<int>(record.m_productId));
    case ARCHIVE_MODEL_NAME:
        return CString::Formatted("%s=%s\n", field.key, OneLine(record.m_modelName));
    case ARCHIVE_DEVICE_VERSION:
        return CString::Formatted("%s=%d.%d\n", field.key, version.m_major, version.m_minor);
    case ARCHIVE_RELEASE_TYPE:
        return CString::Formatted("%s=%d\n", field.key, version.m_releaseType);
    case ARCHIVE_VERSION_NUMBER:
        return CString::Formatted("%s=%d\n", field.key, version.m_number);
    case ARCHIVE_DATE:
        return CString::Formatted("%s=%s\n", field.key, date);
    case ARCHIVE_LEGACY:
        // A legacy field reads its value through the member pointer the table gives.
        return CString::Formatted("%s=%d\n", field.key, record.*field.legacy);
    case ARCHIVE_WORD:
        return CString::Formatted("%s=%d\n", field.key, record.m_settings[field.first]);
    case ARCHIVE_SPEED_DIAL:
        // Speed dial is numbered and never reaches here; this and any unlisted kind give empty
        // text, so nothing is appended.
        break;
    }
    return CString();
}

CString FormatArchive(const DeviceSettings& record, const CString& date)
{
    CString text;
    for (int i = 0; i < g_settingsArchiveFieldCount; ++i)
    {
        const SettingsArchiveField& field = g_settingsArchiveFields[i];
        if (!field.written)
            continue;
        // Count 0 gives exactly one unnumbered line; for a positive count only the numbered loop
        // below runs.
        if (field.count == 0)
            text += FormatLine(field, record, date);
        for (int number = 1; number <= field.count; ++number)
            text += FormatNumbered(field, record, number);
    }
    return text;
}

void RemoveQuietly(const CString& path)
{
    try
    {
        CFile::Remove(path);
    }
    catch (const CFileException&)
    {
    }
}
} // namespace

int WriteSettingsArchive(ProductId productId, DeviceSettings& record)
{
    CString path;
    if (!GetSettingsArchivePath(productId, path))
        return 0;
    // Stored after the path check but before the file is opened, so a failed open or write still
    // leaves the new time in the record.
    std::time_t now = std::time(nullptr);
    record.m_archiveTime = now;
    // The date is written in the English pattern whatever the user's language;
    // the reader takes it apart by position.
    CString date = FormatLocalTime(GetTextDateTimeFormat(UI_LANG_ENGLISH), now);
    CString text = FormatArchive(record, date);

    // Written beside the archive first, so a failed write keeps the older archive whole.
    CString partPath = path + ".part";
    CStdioFile file;
    // modeCreate empties any ".part" file left by an earlier attempt.
    if (!file.Open(partPath, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return 0;
    try
    {
        file.WriteString(text);
        file.Close();
        // The archive path is only touched once the text is written and the file closed.
        CFile::Rename(partPath, path);
    }
    catch (const CFileException&)
    {
        // Close before removing the partial file; a failed removal is swallowed so the result
        // stays 0.
        file.Close();
        RemoveQuietly(partPath);
        return 0;
    }
    return 1;
}
