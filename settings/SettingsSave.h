// The save of one setting page, in two halves around its run. Start is the
// busy start: the page's writer on a worker (SettingsSaveRun), started through
// the window's runs with copies of the connected device and the working
// record, its claim on the headset and its hold on the window, then the
// page's status text. The run's report (WM_APP_SETTINGS_SAVE) reaches the
// page, which hands it to Finish: the run is ended (its hold given back) and
// either the success path runs (the working record becomes the device record,
// its recorded versions kept, and the device is recognised again) or the
// failure path (the page's CANCEL, the failure texts in every UI language,
// the message box and the WELCOME page).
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

class Runs;
class SettingsSaveRun;

class SettingsSave
{
public:
    SettingsSave();
    // A run still going stays with its owner, which lets it go once its
    // thread has returned.
    ~SettingsSave();
    SettingsSave(const SettingsSave&) = delete;
    SettingsSave& operator=(const SettingsSave&) = delete;

    // Starts the save of working to device as a run of runs, which reports
    // to reportTo. FALSE, with nothing done, while an earlier save of this
    // page still runs or when runs refuses the run (another run works on the
    // headset, the window is ending, no thread could start).
    BOOL Start(Runs& runs, std::unique_ptr<SettingsWriteHost> host, const ConnectedDevice& device,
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
    // run is ended there, before the window is idle again.
    void FailurePath(SettingsWriteHost& host, SettingsSaveRun& run, const ConnectedDevice& device,
                     int currentPage);

    Runs* m_runs = nullptr;
    std::unique_ptr<SettingsWriteHost> m_host;
    // The run going on, kept by m_runs until Finish ends it.
    SettingsSaveRun* m_run = nullptr;
    DeviceSettings m_working;
    int m_pendingPage = 0;
    int m_currentPage = 0;
};
