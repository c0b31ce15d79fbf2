// The start of flashing, a member of the update page also when the restore
// page starts it: the run's job and the worker context, the family's road (a
// worker thread, a restart first, or the chip vendor's DFU road), and the
// checks of the flashing engine that the page's timers call.
#include "firmware/CDialogFirmwareUpdate.h"

#include "device/HidDeviceLookup.h"
#include "device/HidTransport.h"
#include "firmware/FirmwarePageHost.h"
#include "flashing/DfuRoadChecks.h"
#include "flashing/FlashingFamily.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "flashing/WorkerReadyPoll.h"
#include "model/FirmwareVersion.h"
#include "platform/core/CSingleLock.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

namespace
{
constexpr BYTE REQUEST_REPORT_ID = 1;
constexpr BYTE COMMAND_VERSION = 1;
constexpr BYTE COMMAND_RESTART = 14;
constexpr int DFU_MODE_STATUS = 0x8000;

HidCommandRequest MakeRequest(BYTE command)
{
    HidCommandRequest request{};
    request[0] = REQUEST_REPORT_ID;
    request[1] = command;
    return request;
}

// The id a device of the 0x6020 family shows once it has restarted into DFU mode.
int DfuModeStatusWord(int statusWord)
{
    switch (statusWord)
    {
    case 0x6020:
    case 0x6022:
    case 0x6024:
        return statusWord + 1;
    default:
        return statusWord;
    }
}

// A failure of the start: the texts, then the run's end.
void FailStart(const WorkerDetailText& detail)
{
    ReportFlashFailure(detail);
    EndWorkerFailed();
}
} // namespace

void CDialogFirmwareUpdate::PrepareWorkerContext()
{
    FirmwarePageHost& main = Main();
    WorkerContext& context = main.m_workerContext;
    context.page = main.m_page;
    context.firmwareLanguage = main.m_firmwareLanguage;
    context.voicePromptLanguageCount = m_voicePromptLanguageCombo.GetCount();
    context.device = &main.m_device;
    context.workerWaitsForOk = &main.m_workerWaitsForOk;
    // These run on the worker thread: the fields are atomic and SetTimer may be called from any thread.
    context.transferStarting = [this]
    {
        m_waitNoticeCount = 0;
        m_progressAllowed = TRUE;
    };
    context.failureEnded = [this] { m_offerAccepted = FALSE; };
    context.armDeviceBackTimer = DeviceBackRequester();
    // The serial-controller worker puts its percent into this page's job also
    // on a restore, and its loader-finished flag into both pages' jobs.
    context.updatePageJob = &m_job;
    context.restorePageJob = m_restoreJob;
    context.processLogWritten = [this](const CString& log)
    {
        CSingleLock lock(&m_processLogLock, TRUE);
        m_processLog = log;
    };
    g_updateJob = &CurrentJob();
    g_workerContext = &context;
}

void CDialogFirmwareUpdate::BeginFlashing()
{
    // A restore run starts here, not through StartRun: its wait at 98 percent starts afresh too.
    m_finishTicks = 0;
    PrepareWorkerContext();
    StartFlashingRun();
    FlashingFamily family = GetFlashingFamily(Main().m_device.m_productId);
    switch (family)
    {
    case FAMILY_READY_POLL_HID:
        RestartIntoUpdateMode();
        return;
    case FAMILY_DFU_AFTER_RESTART:
        RestartIntoDfuMode();
        return;
    case FAMILY_DFU_ROAD:
        RunDfuRoad(DFU_ROAD_AFTER_DISPATCH, [this] { StartDfuEngines(); });
        return;
    default:
        break;
    }
    AFX_THREADPROC worker = GetWorkerThreadProc(family);
    if (!worker)
    {
        // The family's worker is not part of this build.
        FailStart(GetTextCannotUpdateFirmware);
        return;
    }
    StartWorkerThread(worker, this);
}

void CDialogFirmwareUpdate::BeginDfuFlashing()
{
    PrepareWorkerContext();
    ::BeginDfuFlashing(CurrentJob(), Main().m_workerContext, [this] { StartDfuEngines(); });
}

BOOL CDialogFirmwareUpdate::RefindRestartedDevice()
{
    FirmwarePageHost& main = Main();
    // A product that restarts into DFU mode is asked in its run mode, as the
    // recognition left it, under its own id.
    BOOL found = FALSE;
    if (GetFlashingFamily(main.m_device.m_productId) == FAMILY_DFU_AFTER_RESTART)
    {
        main.m_device.CloseHidHandles();
        found = FindDeviceOfProduct(main.m_device.m_productId, main.m_device.m_hidHandle,
                                    main.m_device.m_hidHandle2);
    }
    else
        found = FindSingleInterfaceDevice(main.m_device.m_hidHandle, main.m_device.m_hidHandle2,
                                          main.m_device.m_productId);
    if (!found)
        return FALSE;
    HidCommandResponse answer{};
    FirmwareVersion read = {1, 0, 0, 0};
    if (HidExchange(main.m_device.m_hidHandle, MakeRequest(COMMAND_VERSION), answer))
        read = {answer[3], answer[4], answer[5], answer[6]};
    const FirmwareVersion& recorded = main.m_device.m_deviceSettings.m_firmwareVersion;
    return CompareFirmwareVersions(recorded.m_major, recorded.m_minor, recorded.m_releaseType,
                                   recorded.m_number, read.m_major, read.m_minor, read.m_releaseType,
                                   read.m_number, FALSE) == 0;
}

void CDialogFirmwareUpdate::RestartIntoUpdateMode()
{
    FirmwarePageHost& main = Main();
    HidCommandResponse answer{};
    HidExchange(main.m_device.m_hidHandle, MakeRequest(COMMAND_RESTART), answer);
    main.m_device.ResetHidHandles();
    Sleep(3000);
    if (!RefindRestartedDevice())
    {
        FailStart(GetTextNotTheRecognizedDevice);
        return;
    }
    StartWorkerThread(HidReadyPollUpdateThreadProc, this);
}

void CDialogFirmwareUpdate::RestartIntoDfuMode()
{
    FirmwarePageHost& main = Main();
    BeginWaitCursor();
    if (main.m_device.m_deviceStatusWord < DFU_MODE_STATUS)
    {
        if (!RefindRestartedDevice())
        {
            EndWaitCursor();
            FailStart(GetTextNotTheRecognizedDevice);
            return;
        }
        HidCommandResponse answer{};
        HidExchange(main.m_device.m_hidHandle, MakeRequest(COMMAND_RESTART), answer);
        Sleep(3000);
        Sleep(4000);
        Sleep(3000);
        main.m_device.m_deviceStatusWord = DfuModeStatusWord(main.m_device.m_deviceStatusWord);
    }
    else
        Sleep(1000);
    Sleep(1000);
    EndWaitCursor();
    RunDfuRoad(DFU_ROAD_AFTER_DISPATCH, [this] { StartDfuEngines(); });
}

BOOL CDialogFirmwareUpdate::CheckDeviceReattached()
{
    FirmwarePageHost& main = Main();
    return ::CheckDeviceReattached(main.m_device, m_dfuPhase);
}

BOOL CDialogFirmwareUpdate::HasNewerFirmware()
{
    FirmwarePageHost& main = Main();
    return ::HasNewerFirmware(main.m_device.m_productId, main.m_device.m_deviceSettings, OfferedVersion());
}

void CDialogFirmwareUpdate::ReportUpdateStalled()
{
    // The run's job and context were set when it started; its worker still reads them.
    ::ReportUpdateStalled();
    // The worker is not told and goes on: nothing it writes from now on reaches the job.
    CurrentJob().EndRun();
}
