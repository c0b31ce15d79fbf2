#include "settings/SettingsSave.h"

#include "platform/ui/CWnd.h"
#include "settings/SettingsSaveRun.h"
#include "text/TextFunctions.h"

SettingsSave::SettingsSave() = default;

SettingsSave::~SettingsSave() = default;

BOOL SettingsSave::Start(std::unique_ptr<SettingsWriteHost> host, const ConnectedDevice& device,
                         const DeviceSettings& working, int pendingPage, int currentPage,
                         SettingsWriter writer, HWND reportTo)
{
    if (m_run)
        return FALSE;
    m_host = std::move(host);
    m_working = working;
    m_pendingPage = pendingPage;
    m_currentPage = currentPage;
    m_host->BeginWrite();
    m_run = std::make_unique<SettingsSaveRun>(device, working, writer, reportTo);
    // Nothing was written: the page hears of it as of any refused save.
    if (!m_run->Start())
        PostMessage(reportTo, WM_APP_SETTINGS_SAVE, SETTINGS_SAVE_REFUSED, 0);
    return TRUE;
}

BOOL SettingsSave::Finish(WPARAM report, const ConnectedDevice& device)
{
    if (!m_run)
        return FALSE;
    // The paths below may start the next save of this page (the WELCOME page
    // asks about unsaved changes): this one's state is taken out first.
    std::unique_ptr<SettingsSaveRun> run = std::move(m_run);
    std::unique_ptr<SettingsWriteHost> host = std::move(m_host);
    const DeviceSettings working = m_working;
    const int pendingPage = m_pendingPage;
    const int currentPage = m_currentPage;
    // The report is the run's last step; its thread is ending.
    run->Join();
    DeviceSettings record = run->Device().m_deviceSettings;
    host->KeepDeviceRecord(record);
    if (report != SETTINGS_SAVE_TAKEN)
    {
        FailurePath(*host, device, currentPage);
        return FALSE;
    }
    host->EndBusy();
    // The versions stay those the device reported at recognition.
    record.CopyFrom(working, FALSE);
    host->KeepDeviceRecord(record);
    host->RecognizeAgain(GetSettingsWriteReturnPage(pendingPage, currentPage));
    return TRUE;
}

void SettingsSave::FailurePath(SettingsWriteHost& host, const ConnectedDevice& device, int currentPage)
{
    host.PressPageCancel();
    CString texts[UI_LANG_COUNT];
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        texts[language] = FormatSettingsWriteFailure(currentPage, device.m_deviceStatusWord, language);
    host.ShowFailureStatus(texts);
    host.EndBusy();
    const int language = host.UiLanguage();
    host.ShowFailureBox(GetTextRecognizedDeviceNotConnected(language), GetTextOk(language));
    host.ShowWelcomePage();
    // The WELCOME page put its ready text in the status line: the failure stays
    // there, unless the user saved the page again from the WELCOME page's
    // question, whose save now shows its own status.
    if (!IsRunning())
        host.ShowFailureStatus(texts);
}
