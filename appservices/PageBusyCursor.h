// What every page shares of the main window it was given when made.
#pragma once

#include "platform/core/WinTypes.h"

class MainWindowHost;

// The pages' shared WM_SETCURSOR rule: while the main window is busy the
// cursor is the wait cursor and the message counts as handled (TRUE).
BOOL SetPageBusyCursor(const MainWindowHost& main);
