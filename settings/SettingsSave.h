// The save of one setting page, in two halves around its run. Start is the
// busy start: the page's status text, the main window busy, then the page's
// writer on a worker (SettingsSaveRun) with copies of the connected device and
// the working record. The run's report (WM_APP_SETTINGS_SAVE) reaches the page,
// which hands it to Finish: either the success path (the working record
// becomes the device record, its recorded versions kept, and the device is
// recognised again) or the failure path (the page's CANCEL, the failure texts
// in every UI language, the message box and the WELCOME page).
//
// The save holds no window: what it asks of the main window and the page goes
// through its SettingsWriteHost (settings/MainWindowWriteHost.h serves a page
// in the main window).
#pragma once

#include "model/ConnectedDevice.h"
#include "model/DeviceSettings.h"
#include "platform/ui/WinUser.h"
#include "settings/SettingsWriteBack.h"

#include <memory>

class SettingsSaveRun;

class SettingsSave
{
public:
    SettingsSave();
    // Waits for a run still going: a save is bounded by its transport's limits.
    ~SettingsSave();
    SettingsSave(const SettingsSave&) = delete;
    SettingsSave& operator=(const SettingsSave&) = delete;

    // Starts the save of working to device; the run reports to reportTo. A
    // run that cannot start reports the save refused. FALSE, with nothing
    // done, while an earlier save of this page still runs.
    BOOL Start(std::unique_ptr<SettingsWriteHost> host, const ConnectedDevice& device,
               const DeviceSettings& working, int pendingPage, int currentPage, SettingsWriter writer,
               HWND reportTo);
    // The run's report (a SettingsSaveReport): the host keeps the record as
    // the run left it as the record of device (the connected device, as the
    // host holds it), then the success or the failure path runs. TRUE
    // when the device took the record; FALSE after the failure path and for a
    // report that belongs to no save of this page.
    BOOL Finish(WPARAM report, const ConnectedDevice& device);
    // TRUE from Start until its report is handled.
    BOOL IsRunning() const { return m_run != nullptr; }

private:
    void FailurePath(SettingsWriteHost& host, const ConnectedDevice& device, int currentPage);

    std::unique_ptr<SettingsWriteHost> m_host;
    std::unique_ptr<SettingsSaveRun> m_run;
    DeviceSettings m_working;
    int m_pendingPage = 0;
    int m_currentPage = 0;
};
