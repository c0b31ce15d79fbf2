// Writing to a file or a folder lands in the system's cache first and reaches
// the disk later. A file that must be on the device before the program goes
// on (a replaced file, a copy on a removable drive that may leave the computer
// next) is synced.
#pragma once

#include "platform/core/CString.h"

#include <functional>

// Puts the content of the file, or the entries of the folder, at path onto
// its device. For a file the cached copy is dropped as well, so that a read
// that follows comes from the device. FALSE when the path cannot be opened or
// the device reports an error.
BOOL SyncToDisk(const CString& path);

// Tests: called with each path SyncToDisk has synced (nullptr: nothing). The
// caller keeps the function alive while it is installed.
void SetDiskSyncObserverForTesting(const std::function<void(const CString& path)>* observer);
