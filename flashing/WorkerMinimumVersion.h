// The worker of the minimum-version HID family (0x4210). A device that
// answers 16 or 27 to its query (command 3, key 5) takes only firmware of
// version 1.7.5 or newer, read from the package's file name; an older one
// ends the run with a notice before the package is opened. The package's
// model code is trusted only when its header starts with a clean name, its
// images come from the 32-byte entries, and the transfer is the two-interface
// family's.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidMinimumVersionUpdateThreadProc(LPVOID context);

// The firmware version written in a package file name such as
// "x-v1.7.5-fr.img": the name without its trailing '.', 'i', 'm' and 'g'
// characters and without a language suffix after a '-' or '_' in its last
// three characters, from its last 'v' on, as major.minor.third (leading
// digits of each field, 0 when missing). FALSE when that part has no '.'.
BOOL ReadPackageNameVersion(const CString& path, int& major, int& minor, int& third);
