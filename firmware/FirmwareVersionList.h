// The readers of the server's firmware lists, each with its own rules: the
// "Firmware" list (the newest firmware of each model, per voice-prompt
// language), read by the update page, and the "Revisions" list (every
// firmware version of each model), read by the restore page for the backup of
// the archived version. Both fill the page's UpdateJob: the server version and
// file, and one revision (file, English language name) per offered language.
//
// A line whose file is not a plain file name (ServerVersionList::IsPlainFileName)
// is passed over as if it named another model: the file becomes the name of a
// local file and the tail of a download address.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class DeviceSettings;
class UpdateJob;

// Reads a downloaded "Firmware" list (zero-terminated) for the model keyName.
// fourPart: the model numbers its versions a.b.c.d (product 0x3020). The job
// receives the server version, its file and the revisions in list order (a
// language is listed once); firmwareLanguage (English name) preselects its
// revision. Returns the index of the selected revision, -1 when there is none.
int ReadFirmwareList(const char* body, const CString& keyName, BOOL fourPart, const CString& firmwareLanguage,
                     UpdateJob& job);

// Reads a downloaded "Revisions" list for the model keyName and the archived
// record's firmware version: either one run of language lines of that version
// or its first three-field line. Sets the job's m_backupAvailable to 1 when a
// backup was found (the caller clears it first). Returns the index of the
// selected revision, -1 when there is none.
int ReadRevisionsList(const char* body, const CString& keyName, BOOL fourPart, const DeviceSettings& archived,
                      const CString& firmwareLanguage, UpdateJob& job);
