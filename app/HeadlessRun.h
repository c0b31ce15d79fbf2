// A run without a display: the main window is shown off screen until its first
// page is up, a picture of it is saved, and the program ends.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CDialog.h"

// The modal hook that does this for the main window; it writes the picture to path.
ModalHook SaveMainWindowPictureHook(const CString& path);
