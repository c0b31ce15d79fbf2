// The program's folders. The program folder, the one that holds IMG (the
// configuration, downloads and settings archives) and the worker's temporary
// image files, is the user's data folder for this program: PROGRAM_FOLDER_NAME
// in $XDG_DATA_HOME, by default in ~/.local/share. The executable's own folder
// holds only what is installed with it. Tests point the program folder at a
// temporary folder.
#pragma once

#include "platform/core/CString.h"

constexpr const char* PROGRAM_FOLDER_NAME = "TarvoVelmixDeviceManager";

// Without a trailing separator; empty when the user's data folder is unknown
// (neither an absolute $XDG_DATA_HOME nor a home folder).
CString GetProgramFolder();
// Creates the program folder and its IMG folder where missing, in the place of
// the installer that made them beside a Windows program. Called once at the
// start of the program; FALSE when the folders could not be made.
BOOL PrepareProgramFolder();
// The full path of the program file.
CString GetModuleFileName();
// The folder that holds the program file, without a trailing separator.
CString GetModuleFolder();
// Replaces the program folder (an empty text restores the real one).
void SetProgramFolderForTesting(const CString& folder);

// Joins two path pieces with one '/'.
CString AppendPath(const CString& folder, const CString& name);
