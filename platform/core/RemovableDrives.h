// The mounted removable drives (memory cards, USB drives, a camera's card),
// which stand where the system's removable drive letters stood.
#pragma once

#include "platform/core/CString.h"

#include <vector>

// The mount folders of removable drives, sorted by path, each once. A block
// device counts as removable when the system marks it (or the disk it is a
// partition of) removable, or when it hangs off the USB bus.
std::vector<CString> GetRemovableDriveRoots();
// Replaces the list with a fixed one (nullptr restores the system's). The
// caller keeps the list alive while it is installed.
void SetRemovableDriveRootsForTesting(const std::vector<CString>* roots);
