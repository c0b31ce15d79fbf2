#include "flashing/FlashingRun.h"

#include "device/HidDeviceLookup.h"
#include "device/HidTransport.h"
#include "flashing/FlashingFamily.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "model/ConnectedDevice.h"
#include "model/FirmwareVersion.h"
#include "platform/core/CSingleLock.h"
#include "platform/core/Clock.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/ui/CWnd.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

namespace
{
constexpr BYTE REQUEST_REPORT_ID = 1;
constexpr BYTE COMMAND_VERSION = 1;
constexpr BYTE COMMAND_RESTART = 14;
constexpr int DFU_MODE_STATUS = 0x8000;
// The pause before the DFU devices are listed, and the polls of the products
// that restarted into DFU mode until theirs shows.
constexpr DWORD DFU_DEVICE_START_PAUSE_MS = 3000;
constexpr DWORD DFU_DEVICE_POLL_MS = 1000;
constexpr int DFU_DEVICE_POLLS = 600;
// After command 14 into update mode, the device is looked for again.
constexpr DWORD UPDATE_MODE_RESTART_MS = 3000;
// After command 14 into DFU mode: three waits (10 s), then one more second.
constexpr DWORD DFU_MODE_RESTART_WAITS_MS[] = {3000, 4000, 3000};
constexpr DWORD DFU_MODE_SETTLE_MS = 1000;
// A headset asked back to its run mode at a stop is looked for in DFU mode
// this often, for as long as its restart into DFU mode may take.
constexpr DWORD DFU_MODE_LOOK_MS = 100;
constexpr DWORD DFU_MODE_ARRIVAL_MS = 12000;

HidCommandRequest MakeRequest(BYTE command)
{
    HidCommandRequest request{};
    request[0] = REQUEST_REPORT_ID;
    request[1] = command;
    return request;
}

// The id a device shows once it has restarted into DFU mode: its own id + 1.
int DfuModeStatusWord(int statusWord)
{
    return RestartsIntoDfuMode(statusWord) ? statusWord + 1 : statusWord;
}

// A failure of the start: the texts, then the run's end.
void FailStart(const WorkerDetailText& detail)
{
    ReportFlashFailure(detail);
    EndWorkerFailed();
}
} // namespace

FlashingRun::FlashingRun(UpdateJob& job, const ConnectedDevice& device, const WorkerContext& context,
                         HWND page, Road road)
    : m_job(job), m_device(device), m_found(device), m_context(context), m_road(road)
{
    {
        CSingleLock lock(&job.RunLock(), TRUE);
        m_runNumber = job.RunNumber();
    }
    m_context.device = &m_device;
    m_context.stopRequested = &StopFlag();
    m_context.dfuRoadAsked = &m_dfuRoadAsked;
    m_context.report = [this, page](FlashingReport report, unsigned runNumber)
    {
        NoteFoundDevice();
        PostMessage(page, WM_APP_FLASHING_REPORT, static_cast<WPARAM>(report),
                    static_cast<LPARAM>(runNumber));
    };
}

FlashingRun::~FlashingRun()
{
    Join();
    m_device.CloseHidHandles();
}

ConnectedDevice FlashingRun::FoundDevice() const
{
    std::lock_guard<std::mutex> lock(m_foundLock);
    ConnectedDevice found = m_found;
    found.m_hidHandle = nullptr;
    found.m_hidHandle2 = nullptr;
    return found;
}

ConnectedDevice FlashingRun::HandHandlesBack()
{
    std::lock_guard<std::mutex> lock(m_foundLock);
    ConnectedDevice device = m_found;
    m_found.m_hidHandle = m_device.m_hidHandle = nullptr;
    m_found.m_hidHandle2 = m_device.m_hidHandle2 = nullptr;
    m_handedBack = TRUE;
    return device;
}

void FlashingRun::NoteFoundDevice()
{
    std::lock_guard<std::mutex> lock(m_foundLock);
    m_found = m_device;
}

void FlashingRun::Run()
{
    WorkerRunBinding bound(m_job, m_context, m_runNumber);
    if (m_road == ROAD_DFU_ALONE)
    {
        if (!EndsForStop())
            RunDfuRoadOf(DFU_ROAD_ALONE);
    }
    else
        RunRoadOfFamily();
    // The page lets the run go; the end of a run whose job has moved on is
    // reported too, so that its object does not stay behind.
    if (m_context.report)
        m_context.report(FLASHING_REPORT_RUN_ENDED, m_runNumber);
}

void FlashingRun::RunRoadOfFamily()
{
    if (EndsForStop())
        return;
    const FlashingFamilyRow& family = GetFlashingFamilyRow(m_device.m_productId);
    switch (family.restart)
    {
    case RESTART_INTO_UPDATE_MODE:
        if (!RestartIntoUpdateMode())
            return;
        break;
    case RESTART_INTO_DFU_MODE:
        if (!RestartIntoDfuMode() || EndsForStop())
            return;
        break;
    case RESTART_NONE:
        break;
    }
    if (!family.worker)
        return RunDfuRoadOf(DFU_ROAD_AFTER_DISPATCH);
    family.worker(&m_context);
    // The worker left its road at the archive notice's OK: the DFU road alone follows.
    if (m_context.handedToDfuRoad && !EndsForStop())
        RunDfuRoadOf(DFU_ROAD_ALONE);
}

BOOL FlashingRun::EndsForStop()
{
    if (!StopRequested())
        return FALSE;
    FailStart(GetTextCannotUpdateFirmware);
    return TRUE;
}

BOOL FlashingRun::Wait(DWORD milliseconds)
{
    return SleepUnlessStopped(milliseconds, &StopFlag());
}

BOOL FlashingRun::RefindRestartedDevice()
{
    ConnectedDevice& device = m_device;
    // A product that restarts into DFU mode is asked in its run mode, as the
    // recognition left it, under its own id.
    BOOL found = FALSE;
    if (RestartsIntoDfuMode(device.m_productId))
    {
        device.CloseHidHandles();
        found = FindDeviceOfProduct(device.m_productId, device.m_hidHandle, device.m_hidHandle2);
    }
    else
        found = FindSingleInterfaceDevice(device.m_hidHandle, device.m_hidHandle2, device.m_productId);
    if (!found)
        return FALSE;
    HidCommandResponse answer{};
    FirmwareVersion read = {1, 0, 0, 0};
    if (HidExchange(device.m_hidHandle, MakeRequest(COMMAND_VERSION), answer))
        read = {answer[3], answer[4], answer[5], answer[6]};
    const FirmwareVersion& recorded = device.m_deviceSettings.m_firmwareVersion;
    return CompareFirmwareVersions(recorded.m_major, recorded.m_minor, recorded.m_releaseType,
                                   recorded.m_number, read.m_major, read.m_minor, read.m_releaseType,
                                   read.m_number, FALSE) == 0;
}

BOOL FlashingRun::RestartIntoUpdateMode()
{
    ConnectedDevice& device = m_device;
    HidCommandResponse answer{};
    HidExchange(device.m_hidHandle, MakeRequest(COMMAND_RESTART), answer);
    device.ResetHidHandles();
    // The device restarts on its own: a stop ends the wait, as before the device work.
    if (!Wait(UPDATE_MODE_RESTART_MS))
        return !EndsForStop();
    if (RefindRestartedDevice())
        return TRUE;
    FailStart(GetTextNotTheRecognizedDevice);
    return FALSE;
}

BOOL FlashingRun::RestartIntoDfuMode()
{
    ConnectedDevice& device = m_device;
    BOOL waited = TRUE;
    if (device.m_deviceStatusWord < DFU_MODE_STATUS)
    {
        if (!RefindRestartedDevice())
        {
            Report(FLASHING_REPORT_RESTART_ENDED);
            FailStart(GetTextNotTheRecognizedDevice);
            return FALSE;
        }
        HidCommandResponse answer{};
        HidExchange(device.m_hidHandle, MakeRequest(COMMAND_RESTART), answer);
        m_restartSentAt = GetTickCount();
        // From here on the headset is on its way into DFU mode, or there.
        device.m_deviceStatusWord = DfuModeStatusWord(device.m_deviceStatusWord);
        for (DWORD wait : DFU_MODE_RESTART_WAITS_MS)
            waited = waited && Wait(wait);
    }
    else
    {
        // Already in DFU mode: nothing to wait for at a stop.
        m_restartSentAt = GetTickCount() - DFU_MODE_ARRIVAL_MS;
        waited = Wait(DFU_MODE_SETTLE_MS);
    }
    waited = waited && Wait(DFU_MODE_SETTLE_MS);
    Report(FLASHING_REPORT_RESTART_ENDED);
    if (waited)
        return TRUE;
    ReturnToRunModeAtStop();
    return FALSE;
}

void FlashingRun::ReturnToRunModeAtStop()
{
    // The restart into DFU mode cannot be called back: once the headset shows
    // up in DFU mode, it is sent back to its run mode with the image it has.
    // It is looked for until its restart should have ended, at least once.
    for (;;)
    {
        BOOL returned = FALSE;
        CStringListX names;
        DFUEngine::GetUSBDeviceNames(names);
        for (CStringListX::Position at = names.GetHeadPosition(); at;)
            returned = DFUEngine::LeaveDfuMode(names.GetNext(at)) || returned;
        if (returned || GetTickCount() - m_restartSentAt >= DFU_MODE_ARRIVAL_MS)
            break;
        Sleep(DFU_MODE_LOOK_MS);
    }
    m_device.m_deviceStatusWord = m_device.m_productId;
    WorkerJob()->m_failed = 1;
    FailStart(GetTextCannotUpdateFirmware);
}

void FlashingRun::RunDfuRoadOf(DfuRoadStart start)
{
    m_dfuDevicesListed = FALSE;
    RunDfuRoad(start, [this] { ListDfuDevices(); });
    if (m_dfuDevicesListed)
        Report(FLASHING_REPORT_DFU_DEVICES_LISTED);
}

void FlashingRun::ListDfuDevices()
{
    const bool restartFamily = RestartsIntoDfuMode(m_device.m_productId);
    int found = Wait(DFU_DEVICE_START_PAUSE_MS) ? DFUEngine::GetUSBDeviceNames(m_dfuDeviceNames) : 0;
    for (int poll = 1; restartFamily && found != 1 && poll < DFU_DEVICE_POLLS && Wait(DFU_DEVICE_POLL_MS);
         ++poll)
        found = DFUEngine::GetUSBDeviceNames(m_dfuDeviceNames);
    // A stop asked meanwhile ends the run here, before any engine touches the
    // device; a headset that restarted into DFU mode goes back to its run mode.
    if (found && !StopRequested())
    {
        m_dfuDevicesListed = TRUE;
        return;
    }
    if (restartFamily && StopRequested())
        return ReturnToRunModeAtStop();
    WorkerJob()->m_failed = 1;
    ReportFlashFailure(GetTextCannotGetDevice, restartFamily ? "[8][0]" : "[8][2]");
    // What the road found (a version key it holds) is there for the page
    // that sees the end.
    NoteFoundDevice();
    WorkerJob()->m_done = TRUE;
}

void FlashingRun::Report(FlashingReport report)
{
    WorkerJobAccess job = WorkerJob();
    if (job.IsCurrent())
        ReportToPage(report);
}
