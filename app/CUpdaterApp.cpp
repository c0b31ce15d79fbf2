#include "app/CUpdaterApp.h"

#include "app/CUpdaterDlg.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/ProgramExitEnd.h"
#include "res/ProgramResources.h"

#include <cstdlib>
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
    // A run still working when the end's wait ran out will not reach a safe
    // point: the process ends without destroying what it may still use.
    if (dialog->RunsGivenUp())
        std::_Exit(0);
    // A run no owner keeps (a DFU engine still bound, a worker a page went
    // on without) ends before the window and everything it holds go; the
    // window's own runs end in its destructor.
    if (DeviceRunsInProgress() > 0)
        StopDeviceRunsAndWait();
    return FALSE;
}
