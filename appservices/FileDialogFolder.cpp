/*
 * Picks the folder a file dialog starts in and cuts a chosen path back to its folder.
 */
#include "appservices/FileDialogFolder.h"

#include "platform/core/ProgramFolder.h"

CString GetFileDialogFolder(const CString& currentPath)
{
    if (!currentPath.IsEmpty())
        return currentPath;
    return AppendPath(GetProgramFolder(), "IMG") + "/";
}

CString GetFolderOfPath(const CString& path)
{
    // "a/b/x.bin" gives "a/b/"; a path without '/' gives Left(0), an empty string.
    return path.Left(path.ReverseFind('/') + 1);
}
