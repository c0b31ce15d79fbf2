#include "app/CUpdaterApp.h"

#include "app/CUpdaterDlg.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/ProgramExitEnd.h"
#include "res/ProgramResources.h"

#include <memory>

namespace
{
// The desktop entry installed with the program (res/desktop).
const char kDesktopFileName[] = "TarvoVelmixDeviceManager";
} // namespace

CUpdaterApp g_app;

BOOL CUpdaterApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls;
    controls.dwICC = 0xFF;
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    SetRegistryKey("Local AppWizard-Generated Applications");
    SetDesktopFileName(kDesktopFileName);
    RegisterProgramResources();
    CDialogDeviceSelection::SetUpdateCheckEnabled(TRUE);
    // The main window is large (the seven pages are inside it); it lives for the whole run.
    auto dialog = std::make_unique<CUpdaterDlg>();
    m_pMainWnd = dialog.get();
    dialog->DoModal();
    m_pMainWnd = nullptr;
    // A run the window no longer follows (a worker that went on after its
    // page gave up on it, a DFU engine still bound) ends before the window
    // and everything it holds go.
    if (DeviceRunsInProgress() > 0)
        StopDeviceRunsAndWait();
    return FALSE;
}
