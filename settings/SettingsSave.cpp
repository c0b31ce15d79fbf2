#include "settings/SettingsSave.h"

#include "platform/core/Runs.h"
#include "settings/SettingsSaveRun.h"
#include "text/TextFunctions.h"

#include <utility>

SettingsSave::SettingsSave() = default;

SettingsSave::~SettingsSave() = default;

BOOL SettingsSave::Start(Runs& runs, std::unique_ptr<SettingsWriteHost> host, const ConnectedDevice& device,
                         const DeviceSettings& working, int pendingPage, int currentPage,
                         SettingsWriter writer, HWND reportTo)
{
    if (m_run)
        return FALSE;
    m_run = runs.Start(std::make_unique<SettingsSaveRun>(device, working, writer, reportTo),
                       RunClaim{true, nullptr}, true);
    if (!m_run)
        return FALSE;
    m_runs = &runs;
    m_host = std::move(host);
    m_working = working;
    m_pendingPage = pendingPage;
    m_currentPage = currentPage;
    m_host->BeginWrite();
    return TRUE;
}

BOOL SettingsSave::Finish(WPARAM report, const ConnectedDevice& device)
{
    if (!m_run)
        return FALSE;
    // The paths below may start the next save of this page (the WELCOME page
    // asks about unsaved changes): this one's state is taken out first.
    SettingsSaveRun* run = std::exchange(m_run, nullptr);
    std::unique_ptr<SettingsWriteHost> host = std::move(m_host);
    const DeviceSettings working = m_working;
    const int pendingPage = m_pendingPage;
    const int currentPage = m_currentPage;
    DeviceSettings record = run->Device().m_deviceSettings;
    host->KeepDeviceRecord(record);
    if (report != SETTINGS_SAVE_TAKEN)
    {
        FailurePath(*host, *run, device, currentPage);
        return FALSE;
    }
    // The run is over: its hold goes back, and the headset is free for the
    // recognition that follows.
    m_runs->Ended(run);
    host->EndBusy();
    // The versions stay those the device reported at recognition.
    record.CopyFrom(working, FALSE);
    host->KeepDeviceRecord(record);
    host->RecognizeAgain(GetSettingsWriteReturnPage(pendingPage, currentPage));
    return TRUE;
}

void SettingsSave::FailurePath(SettingsWriteHost& host, SettingsSaveRun& run, const ConnectedDevice& device,
                               int currentPage)
{
    host.PressPageCancel();
    CString texts[UI_LANG_COUNT];
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        texts[language] = FormatSettingsWriteFailure(currentPage, device.m_deviceStatusWord, language);
    host.ShowFailureStatus(texts);
    m_runs->Ended(&run);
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
