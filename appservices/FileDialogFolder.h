// Where the program's file dialogs open and what they remember: the last
// folder used (the main window's m_currentPath, kept in the configuration
// file) or, before any choice, the IMG folder beside the program.
#pragma once

#include "platform/core/CString.h"

// The start folder of a file dialog: currentPath when it is not empty,
// otherwise the IMG folder beside the program followed by '/'.
CString GetFileDialogFolder(const CString& currentPath);

// The folder of a chosen path with its trailing '/': the path cut after its
// last '/'. Empty when the path holds no '/'.
CString GetFolderOfPath(const CString& path);
