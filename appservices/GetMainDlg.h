// How a window below the main window reaches it when it was not given it:
// pages are children of the main window's page area, so the main window is
// the parent of the page's parent. Pages are given their host when made.
#pragma once

#include "platform/ui/CWnd.h"

class MainWindowHost;

// Null when the page does not sit in the main window's page area.
MainWindowHost* GetMainDlg(const CWnd* page);
// The pages' shared WM_SETCURSOR rule: while the main window is busy the
// cursor is the wait cursor and the message counts as handled (TRUE).
BOOL SetPageBusyCursor(const MainWindowHost& main);
