// Small stateless helpers that several firmware workers share: the CRC-16 of
// the 62-byte report protocol, the voice-prompt language numbers the devices
// store in their configuration block, and the length of a firmware file. Any
// thread may call them.
#pragma once

#include <array>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

// CRC-16/XMODEM (polynomial 0x1021, initial value 0, no reflection, no final
// XOR) of length bytes; 0 for a negative length.
WORD Crc16(const BYTE* bytes, int length);
// The CRC continued from crc over length more bytes; 0 for a negative length.
WORD Crc16Update(WORD crc, const BYTE* bytes, int length);

// The device's language number for an English language name (exact, case
// sensitive); 0 (the device's English default) for any other text.
int VoicePromptLanguageFromName(const CString& name);
// The same for the devices with the larger language set.
int VoicePromptLanguageFromNameExtended(const CString& name);
// The index of a two-letter lower-case language code ("fr" 1 ... "fn" 10); 0
// for any other text.
int VoicePromptLanguageFromCode(const CString& code);
// Turns an index of VoicePromptLanguageFromCode into the language number of
// the device family that takes codes; 0 outside 1..10.
int RemapVoicePromptLanguageIndex(int index);

// The file's length in bytes; -1 when it cannot be opened for reading.
LONGLONG GetFileLength(const CString& path);

// MD5 of a whole file read in 1,024-byte blocks; FALSE when it cannot be opened or read.
BOOL DigestFile(const CString& path, std::array<BYTE, 16>& digest);
