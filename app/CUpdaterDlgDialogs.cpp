// The main window's handlers that open the About box and the manager-language dialog.
#include "app/CAboutDlg.h"
#include "app/CDialogLanguageManager.h"
#include "app/CUpdaterDlg.h"
#include "res/ResourceIds.h"

void CUpdaterDlg::OnBnClickedAbout()
{
    // Ignored while busy or while the sub-page list is open, like the navigation commands.
    if (IsBusy() || SubPageListOpen())
        return;
    CAboutDlg about(this);
    about.DoModal();
}

void CUpdaterDlg::OnAboutMenu()
{
    if (IsBusy() || SubPageListOpen())
        return;
    // Posts a click on the About button instead of opening the box here, so OnBnClickedAbout later
    // runs from the message queue with its own checks.
    PostMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT, BN_CLICKED),
                reinterpret_cast<LPARAM>(m_aboutButton.m_hWnd));
}

void CUpdaterDlg::OnManagerLanguage()
{
    if (IsBusy() || SubPageListOpen())
        return;
    CDialogLanguageManager dialog;
    dialog.m_language = UiLanguage();
    dialog.m_applyToFirmwareLanguage = AppliesToFirmwareLanguage();
    // Cancel leaves the language, tool tips and configuration unchanged.
    if (dialog.DoModal() != IDOK)
        return;
    ApplyLanguageChoice(dialog);
    SetToolTipTexts();
    KeepConfiguration();
}
