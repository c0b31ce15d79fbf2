// The application object: one global instance whose InitInstance runs the
// program; main hands it to AfxWinMain.
#pragma once

#include "platform/ui/WinUser.h"

class CWnd;

class CWinApp
{
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    HCURSOR LoadStandardCursor(UINT id) const;
    HICON LoadIcon(UINT id) const;
    // Kept for the start-up sequence's shape; nothing is stored in a registry here.
    void SetRegistryKey(LPCTSTR key);
    // The name of the program's desktop entry, without ".desktop": docks and
    // task bars find the program's icon and name by it.
    void SetDesktopFileName(LPCTSTR name);

    // The window that stands for the program while it runs (set by
    // InitInstance around its main dialog); the end of the session is told to it.
    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
// Runs the application object: InitInstance, then ExitInstance; the exit
// code. While it runs, the signals that end a program reach the main window
// as WM_ENDSESSION (ProgramEnd.h).
int AfxWinMain(CWinApp& application);

// Start-up calls that need nothing on this platform.
struct INITCOMMONCONTROLSEX
{
    DWORD dwSize = sizeof(INITCOMMONCONTROLSEX);
    DWORD dwICC = 0;
};
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls);
void AfxEnableControlContainer();
