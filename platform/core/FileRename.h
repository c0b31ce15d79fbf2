// Renaming a file without ever replacing one: the check that the new name is
// free and the rename are one step of the file system, so a file that appears
// under the new name meanwhile is left as it is.
#pragma once

#include "platform/core/WinTypes.h"

// TRUE when oldName now has newName. FALSE when newName exists, or the file
// system cannot rename without replacing; nothing changes then.
BOOL RenameWithoutReplacing(const char* oldName, const char* newName);
