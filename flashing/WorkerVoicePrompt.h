// The worker of the voice-prompt HID family (0x3110 ... 0x3800, 23 models).
// The headset brings up its module on command 80; the module takes its image
// (with CRC checks when new enough), is activated, restarts and is opened
// once more. The headset then takes its main images over the command
// requests and is activated, settles, and is opened again under its own
// product id; there it is given the voice-prompt language named by the
// package file's language code and, for some models, the language chosen in
// the manager.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

constexpr DWORD VOICE_MODULE_OPEN_PAUSE_MS = 3000;
constexpr int VOICE_OPEN_ATTEMPTS = 100;
constexpr DWORD VOICE_ACTIVATE_PAUSE_MS = 1000; // before and after command 82
constexpr DWORD VOICE_MODULE_RESTART_MS = 10000;
constexpr DWORD VOICE_SETTLE_MS = 65000;

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidVoicePromptUpdateThreadProc(LPVOID context);

// The index of the package entry that goes to the module (2, or 1 for the
// models with a single main image).
int GetVoicePromptModuleImage(int productId);
// The language code in a package file name such as "x-v3.1-fr.img": the part
// after the last '-' (or else '_') when the name, without its trailing '.',
// 'i', 'm' and 'g' characters, has one in its last three characters; empty
// otherwise.
CString ReadPackageNameLanguageCode(const CString& path);
