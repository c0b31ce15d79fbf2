// The folder that holds the program file; the IMG folder lies beside the
// program, in this folder. Tests point it at a temporary folder.
#pragma once

#include "platform/core/CString.h"

// Without a trailing separator.
CString GetProgramFolder();
// The full path of the program file.
CString GetModuleFileName();
// Replaces the program folder (an empty text restores the real one).
void SetProgramFolderForTesting(const CString& folder);

// Joins two path pieces with one '/'.
CString AppendPath(const CString& folder, const CString& name);
