// The chip vendor's DFU procedure. The flashing run lists the DFU devices on
// its thread and reports them; the page binds its engines to them and starts
// the first step. Each engine's session is a run of the window, owned by the
// window's runs. The library reports on the session's thread; the three
// callback overrides only queue a copy of the report under its kind and post
// WM_APP_DFU_CALLBACK, and the user-interface thread handles one queued report
// per message: it updates the job, shows or closes the press-and-hold
// notices, starts the next step or arms the device-back timer.
#include "firmware/CDialogFirmwareUpdate.h"

#include "device/HidDeviceLookup.h"
#include "firmware/FirmwarePageHost.h"
#include "flashing/FlashingFamily.h"
#include "platform/core/CSingleLock.h"
#include "platform/core/Clock.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <cstdlib>
#include <string>

namespace
{
constexpr int TWO_PART_PRODUCT = 0x5310;
constexpr int RESULT_DFU_MODE_TIMEOUT = 28;
constexpr int RESULT_NO_ANSWER = 7;
constexpr int RUN_MODE_MAX_ID = 0x7FFF;

// clang-format off
// Products for which the procedure never shows a press-and-hold notice,
// besides those that restart into DFU mode on a command.
const int g_noNoticeProducts[] = {
    0x5310, 0x3010, 0x4120, 0x6000, 0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450, 0x6430, 0x3020,
};
// clang-format on

bool HasNoNotice(int productId)
{
    if (RestartsIntoDfuMode(productId))
        return true;
    for (int id : g_noNoticeProducts)
    {
        if (id == productId)
            return true;
    }
    return false;
}

// The four hexadecimal digits after key in text, searched from start; -1 when absent.
int HexAfter(const std::string& text, const char* key, size_t start, size_t* end)
{
    size_t at = text.find(key, start);
    if (at == std::string::npos)
        return -1;
    at += std::char_traits<char>::length(key);
    std::string digits = text.substr(at, 4);
    if (digits.size() != 4 || digits.find_first_not_of("0123456789ABCDEF") != std::string::npos)
        return -1;
    *end = at + 4;
    return static_cast<int>(std::strtol(digits.c_str(), nullptr, 16));
}

// A listed device of the maker with a product id of the DFU family.
bool IsAcceptedDfuDevice(const CStringX& name)
{
    std::string path = DFUTransportUSB::PathInternal(name).GetBuffer();
    for (char& c : path)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    size_t vendorEnd = 0;
    int vendorId = HexAfter(path, "VID_", 0, &vendorEnd);
    size_t productEnd = 0;
    int productId = vendorId < 0 ? -1 : HexAfter(path, "PID_", vendorEnd, &productEnd);
    return vendorId == MAKER_USB_VENDOR_ID && productId >= 0 && IsScanAcceptedProductId(productId);
}
} // namespace

// Each engine stops and hands its session back to the window's runs at once:
// no report of it comes from then on, and a download under way goes on to
// its manifestation and reset on the session's thread while the page goes on.
void CDialogFirmwareUpdate::DestroyEngines()
{
    m_dfuStepRunning = FALSE;
    if (m_engineCreated)
    {
        m_engine.Destroy();
        m_engineCreated = FALSE;
    }
    if (m_engine2Created)
    {
        m_engine2.Destroy();
        m_engine2Created = FALSE;
    }
}

BOOL CDialogFirmwareUpdate::EnginesFinishing()
{
    // Both are asked, so that each hands back a session that has returned.
    const bool first = m_engine.IsFinishing();
    const bool second = m_engine2.IsFinishing();
    return first || second;
}

void CDialogFirmwareUpdate::FailDfu(UpdateJob& job, const LanguageText& detail, const char* tag, int count)
{
    const FirmwarePageHost& main = Main();
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        CString failed = GetTextPageFailed(main.Page(), main.Device().m_deviceStatusWord, language);
        job.m_messages.Set(language, JoinFailureAndReason(failed, detail(language), language) +
                                         CString::Formatted(tag, count));
    }
    job.m_failed = 1;
    job.m_done = TRUE;
}

void CDialogFirmwareUpdate::StartDfuEngines(UpdateJob& job, CStringListX names)
{
    const int productId = Main().Device().m_productId;
    const bool restartFamily = RestartsIntoDfuMode(productId);
    int accepted = 0;
    for (CStringListX::Position position = names.GetHeadPosition(); position;)
    {
        const CStringX& name = names.GetNext(position);
        if (!IsAcceptedDfuDevice(name))
            continue;
        DFUEngine& engine = accepted == 0 ? m_engine : m_engine2;
        engine.CreateUSB(name);
        (accepted == 0 ? m_engineCreated : m_engine2Created) = TRUE;
        engine.SetCallback(this);
        ++accepted;
    }
    if (accepted != (productId == TWO_PART_PRODUCT ? 2 : 1))
        return FailDfu(job, GetTextUsbNotMatch, "(%d)", accepted);

    if (!m_engine.StartReconfigure(false, true, job.m_packagePath))
        return FailDfu(job, GetTextCannotGetDevice, restartFamily ? "[8][1]" : "[8][3]");
    m_dfuStepRunning = TRUE;
    m_dfuPhase = 1;
}

// ---- Reports from the library's thread ----

void CDialogFirmwareUpdate::QueueDfuCallback(DfuReportKind kind, int value, const DFUEngine::Status& status)
{
    {
        CSingleLock lock(&m_queueLock, TRUE);
        m_callbackQueue.push_back(SmartPtr<CCallbackData>(new CCallbackData(kind, value, status)));
    }
    PostMessage(WM_APP_DFU_CALLBACK);
}

void CDialogFirmwareUpdate::OnEngineNotice(int value, const DFUEngine::Status& status)
{
    QueueDfuCallback(DFU_REPORT_NOTICE, value, status);
}

void CDialogFirmwareUpdate::OnEngineStatus(int value, const DFUEngine::Status& status)
{
    // A status report waits only when nothing else does: progress reports may be dropped.
    CSingleLock lock(&m_queueLock, TRUE);
    if (m_callbackQueue.empty())
        QueueDfuCallback(DFU_REPORT_STATUS, value, status);
}

void CDialogFirmwareUpdate::OnEngineResult(int value, const DFUEngine::Status& status)
{
    QueueDfuCallback(DFU_REPORT_RESULT, value, status);
}

// ---- The user-interface thread's side ----

LRESULT CDialogFirmwareUpdate::OnDfuCallback(WPARAM, LPARAM)
{
    SmartPtr<CCallbackData> data;
    {
        CSingleLock lock(&m_queueLock, TRUE);
        if (m_callbackQueue.empty())
            return 0;
        data = m_callbackQueue.front();
        m_callbackQueue.pop_front();
    }
    UpdateJob& job = CurrentJob();
    switch (data->m_kind)
    {
    case DFU_REPORT_NOTICE:
        OnEngineStatus(data->m_value, data->m_status);
        break;
    case DFU_REPORT_STATUS:
        OnDfuActivity(job, data->m_status.m_activity);
        break;
    case DFU_REPORT_RESULT:
        OnDfuStepResult(job, data->m_value, data->m_status);
        break;
    }
    data.Release();
    return 0;
}

void CDialogFirmwareUpdate::OnDfuActivity(UpdateJob& job, int activity)
{
    const FirmwarePageHost& main = Main();
    const bool noNotice = HasNoNotice(main.Device().m_productId);
    switch (activity)
    {
    case DFUEngine::ACTIVITY_WAITING_FOR_DFU_MODE:
        job.m_state = JOB_FLASHING;
        if (main.Device().m_deviceStatusWord >= 1 && main.Device().m_deviceStatusWord <= RUN_MODE_MAX_ID &&
            !job.m_popup)
        {
            if (!noNotice)
                OpenButtonNotice(job, FALSE);
        }
        else
        {
            // A device that was found in DFU mode: the notice comes back every 21st report.
            m_progressAllowed = FALSE;
            ++m_waitNoticeCount;
            if (!noNotice && m_waitNoticeCount > 20)
            {
                m_waitNoticeCount = 0;
                if (!job.m_popup)
                    OpenButtonNotice(job, FALSE);
            }
        }
        job.m_waitTicks = 0;
        job.m_progressTicks = 0;
        break;
    case DFUEngine::ACTIVITY_IN_DFU_MODE:
        if (main.Device().m_productId != TWO_PART_PRODUCT)
            CloseNotice(job);
        break;
    case DFUEngine::ACTIVITY_WAITING_FOR_RESTART:
        m_dfuRestartAt = GetTickCount();
        m_deviceBackAllowed = TRUE;
        job.m_state = JOB_WAITING_FOR_DEVICE;
        m_finishTicks = 0;
        if (!noNotice && !job.m_popup)
            OpenButtonNotice(job, TRUE);
        job.m_waitTicks = 0;
        job.m_progressTicks = 0;
        break;
    case DFUEngine::ACTIVITY_RESTARTING:
        ArmDeviceBackTimer();
        break;
    default:
        break;
    }
}

void CDialogFirmwareUpdate::StartSecondEngine(UpdateJob& job)
{
    if (!m_engine2.StartReconfigure(false, true, job.m_packagePath))
        return FailDfu(job, GetTextCannotGetDevice);
    m_dfuStepRunning = TRUE;
    m_dfuPhase = 2;
    job.m_failed = 0;
    m_waitNoticeCount = 0;
    m_progressAllowed = TRUE;
    job.m_waitTicks = 0;
    job.m_progressTicks = 0;
    job.m_progress = 50;
    job.m_state = JOB_DFU_PREPARING;
}

void CDialogFirmwareUpdate::OnDfuStepResult(UpdateJob& job, int value, const DFUEngine::Status& status)
{
    const int code = status.m_result.GetCode();
    bool retried = false;
    m_dfuStepRunning = FALSE;
    if (status.m_step == DFUEngine::STEP_RECONFIGURE &&
        (code == RESULT_DFU_MODE_TIMEOUT || code == RESULT_NO_ANSWER))
    {
        // What happened to the device, in the user's words.
        CString (*detail)(int) = code == RESULT_DFU_MODE_TIMEOUT ? GetTextDidNotEnterFirmwareManagementMode
                                                                 : GetTextDeviceStoppedAnswering;
        const FirmwarePageHost& main = Main();
        for (int language = 0; language < UI_LANG_COUNT; ++language)
            job.m_messages.Set(language,
                               JoinFailureAndReason(
                                   GetTextPageFailed(main.Page(), main.Device().m_deviceStatusWord, language),
                                   detail(language), language));
        job.m_failed = 1;
        // The step is taken again only on a second device: with none bound
        // there is nothing to retry on.
        if (main.Device().m_productId == TWO_PART_PRODUCT || m_dfuPhase == 2 || !m_engine2Created)
            job.m_done = TRUE;
        else
        {
            StartSecondEngine(job);
            retried = true;
        }
    }
    if (status.m_result)
        return ContinueDfu(status);
    OnEngineStatus(value, status);
    // Any other failed step ends the run: nothing would report it later.
    if (!retried && !job.m_done)
        FailDfu(job, GetTextCannotUpdateFirmware);
}

void CDialogFirmwareUpdate::ContinueDfu(const DFUEngine::Status& status)
{
    UpdateJob& job = CurrentJob();
    m_waitNoticeCount = 0;
    m_progressAllowed = TRUE;
    DFUEngine& engine = m_dfuPhase == 2 ? m_engine2 : m_engine;
    DFUEngine::Result started;
    switch (status.m_step)
    {
    case DFUEngine::STEP_ALREADY_IN_DFU_MODE:
        job.ClosePopup();
        started = engine.StartDownload(job.m_packagePath);
        break;
    case DFUEngine::STEP_RECONFIGURE:
        started = engine.StartDownload(job.m_packagePath);
        break;
    case DFUEngine::STEP_DOWNLOAD:
        started = engine.StartManifest();
        break;
    default:
        if (m_deviceBackAllowed)
            ArmDeviceBackTimer();
        return;
    }
    if (!started)
        return FailDfu(job, GetTextCannotUpdateFirmware);
    m_dfuStepRunning = TRUE;
}
