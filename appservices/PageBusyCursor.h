// The busy cursor the main window, its pages and its message boxes share.
#pragma once

#include "platform/core/WinTypes.h"

class MainWindowHost;

// The shared WM_SETCURSOR rule: while the main window is busy the cursor is
// the wait cursor and the message counts as handled (TRUE).
BOOL SetPageBusyCursor(const MainWindowHost& main);
