/*
 * Serves a save's requests by forwarding them to the main window and to one setting page, holding
 * both by reference plus the page's cancel id and update callback.
 */
#include "settings/SettingPageWriteHost.h"

#include "app/CDialogMessageBox.h"
#include "app/CUpdaterDlg.h"

SettingPageWriteHost::SettingPageWriteHost(CUpdaterDlg& main, CWnd& page, UINT cancelId,
                                           std::function<void()> updatePage)
    : m_main(main), m_page(page), m_cancelId(cancelId), m_updatePage(std::move(updatePage))
{
}

void SettingPageWriteHost::BeginWrite()
{
    // The busy status is shown and the flag raised before the main window refreshes its controls,
    // and the page refreshes last, so both see the busy state.
    m_main.ShowStatusText(m_main.SetBusyStatusTexts(), FALSE);
    m_main.m_busy = TRUE;
    m_main.UpdateControls();
    m_updatePage();
}

void SettingPageWriteHost::EndBusy()
{
    m_main.m_busy = FALSE;
    m_main.UpdateControls();
    m_updatePage();
}

void SettingPageWriteHost::RecognizeAgain(int returnPage)
{
    m_main.ShowRecognitionPage(FALSE, nullptr, returnPage);
}

void SettingPageWriteHost::PressPageCancel()
{
    CWnd* cancel = m_page.GetDlgItem(static_cast<int>(m_cancelId));
    // Sends the cancel button's click as a WM_COMMAND, so the page's own cancel handler runs; a
    // missing button still sends, with a null handle.
    m_page.SendMessage(WM_COMMAND, MAKEWPARAM(m_cancelId, BN_CLICKED),
                       reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
}

void SettingPageWriteHost::ShowFailureStatus(const CString (&texts)[UI_LANG_COUNT])
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        m_main.SetStatusText(texts[language], language);
    m_main.ShowStatusText(m_main.GetStatusText(), TRUE);
}

void SettingPageWriteHost::ShowFailureBox(const CString& text, const CString& okCaption)
{
    SIZE size{SETTINGS_WRITE_FAILURE_BOX_WIDTH, SETTINGS_WRITE_FAILURE_BOX_HEIGHT};
    CDialogMessageBox box(&m_main);
    box.Setup(text, 1, nullptr, okCaption, &size);
    box.DoModal();
}

void SettingPageWriteHost::ShowWelcomePage()
{
    m_main.ShowWelcomePage();
}

int SettingPageWriteHost::UiLanguage() const
{
    return m_main.m_uiLanguage;
}
