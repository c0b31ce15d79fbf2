/*
 * Adapts the save's host callbacks to the main window and to the page that started the save.
 * Status text, the busy redraw, the device record, recognition and the welcome page go to
 * MainWindowHost, while CANCEL and the page redraw go to the page. WriteSettingsFromPage builds a
 * new host for each start and hands its ownership to SettingsSave, and FinishSettingsSaveFromPage
 * passes the run's report on.
 */
#include "settings/MainWindowWriteHost.h"

#include "appservices/CDialogMessageBox.h"
#include "appservices/MainWindowHost.h"

namespace
{
constexpr int ALERT_ICON = 1;
} // namespace

MainWindowWriteHost::MainWindowWriteHost(MainWindowHost& main, CWnd& page, UINT cancelId,
                                         std::function<void()> updatePage)
    : m_main(main), m_page(page), m_cancelId(cancelId), m_updatePage(std::move(updatePage))
{
}

// The main window's controls are redrawn before the page's, and an empty updatePage is skipped.
void MainWindowWriteHost::Redraw()
{
    m_main.UpdateControls();
    if (m_updatePage)
        m_updatePage();
}

void MainWindowWriteHost::BeginWrite()
{
    m_main.ShowStatusText(m_main.SetBusyStatusTexts(), FALSE);
    Redraw();
}

void MainWindowWriteHost::EndBusy()
{
    Redraw();
}

void MainWindowWriteHost::KeepDeviceRecord(const DeviceSettings& record)
{
    m_main.DeviceRecordSaved(record);
}

void MainWindowWriteHost::RecognizeAgain(int returnPage)
{
    m_main.ShowRecognitionPage(FALSE, nullptr, returnPage);
}

void MainWindowWriteHost::PressPageCancel()
{
    // The command is sent as BN_CLICKED so the page runs its usual CANCEL handler; a missing
    // button gives a null control handle.
    CWnd* button = m_page.GetDlgItem(static_cast<int>(m_cancelId));
    m_page.SendMessage(WM_COMMAND, MAKEWPARAM(m_cancelId, BN_CLICKED),
                       reinterpret_cast<LPARAM>(button ? button->GetSafeHwnd() : nullptr));
}

void MainWindowWriteHost::ShowFailureStatus(const CString (&texts)[UI_LANG_COUNT])
{
    // Every language's text is stored first, and the status line then shows whatever GetStatusText
    // returns.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        m_main.SetStatusText(texts[language], language);
    m_main.ShowStatusText(m_main.GetStatusText(), TRUE);
}

void MainWindowWriteHost::ShowFailureBox(const CString& text, const CString& okCaption)
{
    CDialogMessageBox box(&m_main);
    // The size comes from the write-back constants, and DoModal blocks until the box closes.
    SIZE size{SETTINGS_WRITE_FAILURE_BOX_WIDTH, SETTINGS_WRITE_FAILURE_BOX_HEIGHT};
    box.Setup(text, ALERT_ICON, nullptr, okCaption, &size);
    box.DoModal();
}

void MainWindowWriteHost::ShowWelcomePage()
{
    m_main.GoToPage(PAGE_WELCOME);
}

int MainWindowWriteHost::UiLanguage() const
{
    return m_main.UiLanguage();
}

BOOL WriteSettingsFromPage(MainWindowHost& main, CWnd& page, SettingsSave& save, UINT cancelId,
                           std::function<void()> updatePage, const DeviceSettings& working, int pendingPage,
                           SettingsWriter writer)
{
    return save.Start(main.WindowRuns(),
                      std::make_unique<MainWindowWriteHost>(main, page, cancelId, std::move(updatePage)),
                      main.Device(), working, pendingPage, main.Page(), writer, page.GetSafeHwnd());
}

BOOL FinishSettingsSaveFromPage(MainWindowHost& main, SettingsSave& save, WPARAM report)
{
    return save.Finish(report, main.Device());
}
