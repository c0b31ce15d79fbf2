// The device side of a setting page's save, on a worker: the page's writer
// sends the working record to the device (every request, check and wait of
// its road, as the writer does them) and the run reports to the page with
// WM_APP_SETTINGS_SAVE once the device has answered. The run works on its own
// copy of the connected device (the same HID handles, its own record), which
// the page takes back with the report; the window's thread neither waits for
// the device nor shares what the run writes.
//
// A save is short and bounded by its transport's limits, and a write the user
// asked for is not cut in the middle: the run's one safe point is its end.
#pragma once

#include "model/ConnectedDevice.h"
#include "model/DeviceSettings.h"
#include "platform/core/WorkerRun.h"
#include "platform/ui/ReportMessages.h"
#include "settings/SettingsWriteBack.h"

#include <atomic>

// The save's report to its page, WM_APP_SETTINGS_SAVE: wParam is a SettingsSaveReport, lParam 0.

enum SettingsSaveReport : WPARAM
{
    // The device took every request of the page's road.
    SETTINGS_SAVE_TAKEN = 1,
    // A check or a request failed.
    SETTINGS_SAVE_REFUSED = 2,
};

class SettingsSaveRun : public WorkerRun
{
public:
    SettingsSaveRun(const ConnectedDevice& device, const DeviceSettings& working, SettingsWriter writer,
                    HWND reportTo);
    ~SettingsSaveRun() override;

    // The run's copy of the connected device: after the report, its record
    // holds what the writer kept of the device's own values.
    const ConnectedDevice& Device() const { return m_device; }

    // How many saves are made and have not yet reported (or gone): a test
    // waits for the saves its clicks started.
    static int InProgress();

protected:
    void Run() override;

private:
    void Uncount();

    ConnectedDevice m_device;
    const DeviceSettings m_working;
    const SettingsWriter m_writer;
    const HWND m_reportTo;
    std::atomic<bool> m_counted{true};
};
