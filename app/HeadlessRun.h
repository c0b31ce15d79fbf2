// A run without a display: the main window is shown off screen until its first
// page is up, a picture of it is saved, and the program ends.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CDialog.h"

// The modal hook that does this for the main window; it writes the picture to path.
ModalHook SaveMainWindowPictureHook(const CString& path);

// Where the picture goes: the file that the variable DEVICEMANAGER_PICTURE
// names; otherwise main-window.png in programFolder when files can be made
// there (a build folder), or in the current folder (an installed program's
// folder that the user may not write to).
CString HeadlessPicturePath(const CString& programFolder);
