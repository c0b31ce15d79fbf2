/*
 * Runs the checks after a flashing run on a worker thread and posts one numbered report to the
 * page's window. The constructor keeps a copy of the device, with its HID handles only when
 * reattach is asked. Run chains the steps, each needing the one before it. After the report the
 * page reads the results, and after a reattach HandDeviceBack passes the device to the window. The
 * destructor stops and joins the run, then closes any handles it still holds.
 */
#include "flashing/DeviceBackRun.h"

#include "appservices/MainWindowHost.h"
#include "device/HeldDfuKeys.h"
#include "flashing/CameraDriveCopy.h"
#include "flashing/DfuRoadChecks.h"
#include "platform/ui/CWnd.h"
#include "text/UiLanguage.h"

#include <atomic>

namespace
{
// Each constructor takes the next number, so a report left over from an earlier run never matches
// a newer run in IsReportOf.
std::atomic<LPARAM> g_lastNumber{0};
} // namespace

DeviceBackRun::DeviceBackRun(const ConnectedDevice& device, const Steps& steps, HWND reportTo)
    : m_device(device), m_steps(steps), m_reportTo(reportTo), m_number(++g_lastNumber)
{
    if (!steps.reattach)
    {
        // Without reattach the copy holds no handles, so the destructor's CloseHidHandles cannot
        // close the caller's handles.
        m_device.m_hidHandle = nullptr;
        m_device.m_hidHandle2 = nullptr;
    }
}

DeviceBackRun::~DeviceBackRun()
{
    RequestStop();
    // Join comes before the close, because the thread may still be reopening handles in
    // CheckDeviceReattached.
    Join();
    m_device.CloseHidHandles();
}

BOOL DeviceBackRun::IsReportOf(WPARAM code, LPARAM number) const
{
    return code == DEVICE_BACK_RUN_ENDED && number == m_number;
}

void DeviceBackRun::TakeCameraFailure(UpdateJob& job) const
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        // Only languages that have a text overwrite job's; the others keep the text job already
        // had.
        const CString text = m_cameraJob.m_messages.Get(language);
        if (!text.IsEmpty())
            job.m_messages.Set(language, text);
    }
    job.m_failed = m_cameraJob.m_failed.load();
}

void DeviceBackRun::HandDeviceBack(MainWindowHost& main)
{
    main.DeviceCheckedAfterRun(m_device, m_steps.reattach);
    if (m_steps.reattach)
    {
        // The window now owns the handles, and emptying them keeps the destructor from closing
        // them.
        m_device.m_hidHandle = nullptr;
        m_device.m_hidHandle2 = nullptr;
    }
}

void DeviceBackRun::Run()
{
    if (!StopRequested())
    {
        // Without reattach this is TRUE, so the later steps can still run.
        m_reattached = !m_steps.reattach || CheckDeviceReattached(m_device, m_steps.dfuPhase);
        if (m_reattached && m_steps.cameraCopy)
            m_cameraCopied =
                MoveSplitFirmwareToCameraDrive(m_cameraJob, m_steps.page, m_device.m_deviceStatusWord);
        // With cameraCopy asked and the copy failed, goesOn is FALSE: no key or version step runs,
        // and m_keyRestored stays FALSE.
        const BOOL goesOn = m_reattached && (!m_steps.cameraCopy || m_cameraCopied);
        if (goesOn && m_steps.heldKey)
            m_keyRestored =
                SettleHeldDfuKeys(m_steps.readVersion ? HELD_KEYS_BEFORE_VERDICT : HELD_KEYS_AFTER_FAILURE);
        // The read needs m_keyRestored, so readVersion without heldKey leaves m_reading at
        // DFU_VERSION_NOT_REACHABLE.
        if (goesOn && m_keyRestored && m_steps.readVersion)
            m_reading = ReadRunningDfuVersion(m_running);
    }
    // A page that is gone by now drops the report.
    PostMessage(m_reportTo, WM_APP_DEVICE_BACK_RUN, DEVICE_BACK_RUN_ENDED, m_number);
}
