// The settings archive: a key=value text file in the IMG folder, named after
// the product's key name with the extension "kolvuarch", that keeps the
// device's settings from before a firmware update so that a restore can put
// them back. Written with CR LF line ends; read with LF or CR LF.
//
// g_settingsArchiveFields lists every key once, in the order the writer
// writes them; the keys only the reader knows come last. Exact keys and the
// prefixes of numbered keys never match each other's lines, so the reader may
// test them in this order too.
#pragma once

#include "model/DeviceSettings.h"
#include "platform/core/CString.h"

enum SettingsArchiveFieldKind
{
    ARCHIVE_MANAGER_VERSION, // "major.minor" of the manager that read the device
    ARCHIVE_PRODUCT_ID,      // decimal
    ARCHIVE_MODEL_NAME,      // text
    ARCHIVE_DEVICE_VERSION,  // "major.minor" of the firmware
    ARCHIVE_RELEASE_TYPE,    // the firmware's release type
    ARCHIVE_VERSION_NUMBER,  // the firmware's release-candidate or third number
    ARCHIVE_DATE,            // local time, "%m/%d/%Y %H:%M:%S"
    ARCHIVE_LEGACY,          // one legacy int of the record
    ARCHIVE_WORD,            // settings words
    ARCHIVE_SPEED_DIAL,      // speed-dial number texts
};

struct SettingsArchiveField
{
    const char* key;
    SettingsArchiveFieldKind kind;
    int DeviceSettings::*legacy; // ARCHIVE_LEGACY only
    // ARCHIVE_WORD: the first settings word. A numbered key (count above 0)
    // is written once per number 01..count as key and "%02d", number n
    // holding word first + n - 1 (speed-dial number n - 1).
    int first;
    int count;
    BOOL written; // FALSE: read when present, never written
};

extern const SettingsArchiveField g_settingsArchiveFields[];
extern const int g_settingsArchiveFieldCount;
// The most fields the table may grow to.
constexpr int SETTINGS_ARCHIVE_MAX_FIELDS = 48;
// The archive's path for a product: IMG folder of the program folder, then
// the key name and ".kolvuarch". FALSE when the program folder is unknown or
// the key name is not a plain file name.
BOOL GetSettingsArchivePath(ProductId productId, CString& path);
