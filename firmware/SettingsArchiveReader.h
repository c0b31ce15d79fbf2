// Reads the settings archive back for the restore page.
#pragma once

#include "flashing/SettingsArchiveKeys.h"
#include "model/DeviceSettings.h"

// Reads the archive of productId (the connected product) into record and
// notes in keys which keys it found. Once the file is open, record and keys
// start afresh, so a field whose key the file lacks holds no value of an
// earlier read; when the file cannot be opened both keep what they held.
// Sets archiveRead to TRUE once the archive's path is known. Returns 1 when
// the record holds the archive and it may be restored; 0 when there is no
// path, the file cannot be opened or read, the file lacks a key the writer
// always writes or ends inside a line (cut short), or the archived firmware
// is too old for its model (the record is filled all the same). Unknown
// keys, lines without a key and numbered keys outside their range are
// skipped; an FM region outside 0..5 becomes 0; a date that names no valid
// local time leaves m_archiveTime at 0. Called as
// CDialogFirmwareRestore::ReadSettingsArchive with the main window's
// m_productId and the page's m_archivedSettings, m_archivedKeys and m_archiveRead.
int ReadSettingsArchive(ProductId productId, DeviceSettings& record, SettingsArchiveKeys& keys,
                        BOOL& archiveRead);
