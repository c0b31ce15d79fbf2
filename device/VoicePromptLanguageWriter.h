// Setting the device's voice-prompt language in its configuration block: the
// block is read (command 3, key 4), the language number's low five bits go
// into bits 0-4 of block byte 9, and the block is written back (command 4).
// Both run on the calling thread with an open vendor interface handle.
#pragma once

#include "platform/core/WinTypes.h"

// Accepts block format versions 2 and 4 and above; a version-2 block is
// written back as version 4 with bit 5 of byte 9 set. TRUE when written.
BOOL SetVoicePromptLanguage(HANDLE& handle, int language);
// Accepts block format versions 5 and above. TRUE when written.
BOOL SetVoicePromptLanguageV5(HANDLE& handle, int language);
