// The main window's context menu, the diagnostic report and the close command.
#include "app/CUpdaterDlg.h"
#include "app/DiagnosticReport.h"
#include "appservices/FileDialogFolder.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "res/ResourceIds.h"
#include "text/TextFunctions.h"

namespace
{
// A menu asked for from the keyboard opens this far inside the focused
// control, where the eye already is.
constexpr int kKeyboardMenuInset = 4;
} // namespace

void CUpdaterDlg::OnContextMenu(CWnd*, CPoint point)
{
    if (IsBusy() || SubPageListOpen())
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_CONTEXT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const struct
    {
        UINT id;
        CString text;
    } items[] = {
        {ID_MENU_ABOUT, GetTextAboutMenu()},
        {ID_MENU_MANAGER_LANGUAGE, GetTextManagerSoftwareLanguage(UiLanguage())},
        {ID_MENU_DIAGNOSTIC_LOG, GetTextDiagnosticLog()},
        {ID_MENU_CLOSE, GetTextClose()},
    };
    // Each opening loads a fresh copy of the menu resource and gives its four commands the texts
    // of the current UI language, so a language chosen during the run shows at once.
    for (const auto& item : items)
        popup->ModifyMenu(item.id, MF_BYCOMMAND | MF_STRING, item.id, item.text);
    if (point.x == -1 && point.y == -1)
        point = KeyboardMenuPoint();
    // With this window as owner and no return flag, the chosen command reaches the window as
    // WM_COMMAND, to OnAboutMenu, OnManagerLanguage, OnDiagnosticLog or OnCloseMenu.
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

// Walks up from the focused window's parents: focus on one of this window's controls, say at
// screen (200, 150), opens the menu at (204, 154); focus elsewhere, or none, uses this window's
// own corner.
CPoint CUpdaterDlg::KeyboardMenuPoint() const
{
    CWnd* focus = CWnd::GetFocus();
    const CWnd* within = focus;
    while (within && within != this)
        within = within->GetParent();
    CRect area;
    if (within)
        focus->GetWindowRect(&area);
    else
        GetWindowRect(&area);
    return CPoint(area.left + kKeyboardMenuInset, area.top + kKeyboardMenuInset);
}

void CUpdaterDlg::OnDiagnosticLog()
{
    if (IsBusy() || SubPageListOpen())
        return;
    CFileDialog dialog(FALSE, nullptr, GetDiagnosticLogFileName(),
                       OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES,
                       DIAGNOSTIC_LOG_FILTER, this);
    CString folder = GetFileDialogFolder(CurrentPath());
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return;
    // The report is written only after the user accepted the dialog; a cancel leaves the
    // remembered folder unchanged.
    CString path = dialog.GetPathName();
    DiagnosticManagerState state;
    m_statusText.GetWindowText(state.statusText);
    state.deviceRecognized = Device().m_deviceRecognized;
    state.productId = Device().m_productId;
    state.deviceStatusWord = Device().m_deviceStatusWord;
    // A file that cannot be created is not reported; the folder is remembered all the same.
    WriteDiagnosticReport(path, state, Device().m_deviceSettings);
    FolderUsed(GetFolderOfPath(path));
    // Written at once, so the chosen folder survives an end the user did not ask for.
    KeepConfiguration();
}

void CUpdaterDlg::OnCloseMenu()
{
    if (IsBusy() || SubPageListOpen())
        return;
    // The close button's handle as lParam makes the posted command look like the button's own
    // click, handled from the queue after this returns.
    PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(m_closeButton.m_hWnd));
}
