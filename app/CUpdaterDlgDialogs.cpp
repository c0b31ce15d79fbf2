// The main window's handlers that open the About box and the manager-language dialog.
#include "app/CAboutDlg.h"
#include "app/CDialogLanguageManager.h"
#include "app/CUpdaterDlg.h"
#include "res/ResourceIds.h"

void CUpdaterDlg::OnBnClickedAbout()
{
    if (m_busy || m_subPageListOpen)
        return;
    CAboutDlg about(this);
    about.DoModal();
}

void CUpdaterDlg::OnAboutMenu()
{
    if (m_busy || m_subPageListOpen)
        return;
    PostMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT, BN_CLICKED),
                reinterpret_cast<LPARAM>(m_aboutButton.m_hWnd));
}

void CUpdaterDlg::OnManagerLanguage()
{
    if (m_busy || m_subPageListOpen)
        return;
    CDialogLanguageManager dialog;
    dialog.m_language = m_uiLanguage;
    dialog.m_applyToFirmwareLanguage = m_applyToFirmwareLanguage;
    if (dialog.DoModal() != IDOK)
        return;
    ApplyLanguageChoice(dialog);
    SetToolTipTexts();
    KeepConfiguration();
}
