// The device work of the firmware pages' waits after a run, on a thread of its
// own so that the window goes on answering: whether the device is back in run
// mode, the camera firmware copied onto the camera's card, the keys the road
// cleared settled (HeldDfuKeys) and the firmware the device runs read back. The page
// starts one run per check with a copy of the connected device, and reads the
// outcome once the run has reported (WM_APP_DEVICE_BACK_RUN); the page does
// not touch the device meanwhile. A stop request is honoured before the first
// step only: each step is short, and a copy onto the card is finished.
#pragma once

#include "flashing/DfuDeviceLoop.h"
#include "flashing/UpdateJob.h"
#include "model/ConnectedDevice.h"
#include "model/FirmwareVersion.h"
#include "platform/core/WorkerRun.h"
#include "platform/ui/ReportMessages.h"

// The run's report, WM_APP_DEVICE_BACK_RUN: wParam DEVICE_BACK_RUN_ENDED, lParam the run's Number().

enum DeviceBackReport : WPARAM
{
    DEVICE_BACK_RUN_ENDED = 1,
};

class MainWindowHost;

class DeviceBackRun : public WorkerRun
{
public:
    // The steps, in this order; a step runs only when the one before it succeeded.
    struct Steps
    {
        BOOL reattach = FALSE;    // the device back in run mode (CheckDeviceReattached), reopened
        BOOL cameraCopy = FALSE;  // the camera firmware onto the camera's card
        BOOL heldKey = FALSE;     // the keys the road cleared settled (SettleHeldDfuKeys): before
                                  // the run's verdict with readVersion, after its failure without
        BOOL readVersion = FALSE; // the firmware version the device runs (ReadRunningDfuVersion)
        int dfuPhase = 0;         // for the reattach check
        int page = 0;             // for the camera copy's failure texts
    };

    // With reattach the run owns the device's HID handles (the caller empties
    // its own) until HandDeviceBack; otherwise its copy has none.
    DeviceBackRun(const ConnectedDevice& device, const Steps& steps, HWND reportTo);
    // Waits for the run; closes the handles the run opened and did not hand back.
    ~DeviceBackRun() override;

    LPARAM Number() const { return m_number; }
    BOOL IsReportOf(WPARAM code, LPARAM number) const;

    // After the report. Reattached is TRUE when no reattach was asked.
    BOOL Reattached() const { return m_reattached; }
    BOOL CameraCopied() const { return m_cameraCopied; }
    // The copy's failure: its texts and failed flag into job.
    void TakeCameraFailure(UpdateJob& job) const;
    BOOL KeyRestored() const { return m_keyRestored; }
    DfuVersionReading Reading() const { return m_reading; }
    const FirmwareVersion& Running() const { return m_running; }
    // What the run changed of the device goes to the window after a reattach
    // check: its handles, product id and record.
    void HandDeviceBack(MainWindowHost& main);

protected:
    void Run() override;

private:
    ConnectedDevice m_device;
    const Steps m_steps;
    const HWND m_reportTo;
    const LPARAM m_number;
    UpdateJob m_cameraJob;
    BOOL m_reattached = FALSE;
    BOOL m_cameraCopied = FALSE;
    BOOL m_keyRestored = FALSE;
    DfuVersionReading m_reading = DFU_VERSION_NOT_REACHABLE;
    FirmwareVersion m_running;
};
