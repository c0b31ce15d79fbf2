/*
 * Holds the one current application object and runs it: AfxWinMain prepares the Qt application and
 * the end-of-program signals, then calls InitInstance and returns ExitInstance's value.
 */
#include "platform/ui/CWinApp.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowCore.h"

#include <QGuiApplication>

namespace
{
CWinApp* g_application = nullptr;
} // namespace

CWinApp::CWinApp()
{
    // The object built last becomes the one AfxGetApp returns.
    g_application = this;
}

CWinApp::~CWinApp()
{
    // Only clears the global when it still points here, so destroying an older object keeps a
    // newer one current.
    if (g_application == this)
        g_application = nullptr;
}

BOOL CWinApp::InitInstance()
{
    EnsureUiApplication();
    return TRUE;
}

void CWinApp::SetDesktopFileName(LPCTSTR name)
{
    EnsureUiApplication();
    // A null name is passed to Qt as an empty name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(name ? name : ""));
}

int CWinApp::ExitInstance()
{
    return 0;
}

HCURSOR CWinApp::LoadStandardCursor(UINT id) const
{
    return ::LoadStandardCursor(id);
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return ::LoadIcon(id);
}

// Ignored.
void CWinApp::SetRegistryKey(LPCTSTR) {}

CWinApp* AfxGetApp()
{
    return g_application;
}

int AfxWinMain(CWinApp& application)
{
    EnsureUiApplication();
    InstallProgramEndSignals();
    application.InitInstance();
    // ExitInstance's value becomes the program's exit code; InitInstance's result is not checked.
    return application.ExitInstance();
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*)
{
    // No controls need setting up, so this always reports success.
    return TRUE;
}

void AfxEnableControlContainer() {}
