#include "platform/dfu/UsbDfuSession.h"

#include "platform/core/Clock.h"
#include "platform/dfu/DfuControl.h"
#include "platform/dfu/DfuFile.h"
#include "platform/dfu/TerminationDeferral.h"
#include "platform/dfu/UsbDfuBackend.h"
#include "platform/dfu/UsbDfuInterfaces.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace
{
using Result = DFUEngine::Result;

constexpr DWORD POLL_INTERVAL_MS = 100;
// A detached device has 100 polls' time and its detach timeout to show up in
// DFU mode, counting the time of the questions asked meanwhile.
constexpr DWORD DFU_MODE_WAIT_MS = 100 * POLL_INTERVAL_MS;
// A device reset in DFU mode may start a new image: it has 30 s to come back.
constexpr DWORD RESTART_WAIT_MS = 300 * POLL_INTERVAL_MS;
// After a stop, a device on its way into DFU mode is looked for this long to
// be reset back to run mode.
constexpr DWORD RETURN_WAIT_MS = 15 * POLL_INTERVAL_MS;
// Requests that bring a left-over state back to dfuIDLE: a clear or an abort
// after each poll.
constexpr int SETTLING_REQUESTS = 4;
// Stalled DFU_GETSTATUS requests in a row after which a left-over device is
// taken as one that only a reset brings back (dfuMANIFEST-WAIT-RESET may
// stall every request).
constexpr int SETTLING_STALLS = 4;
// The pause after a stalled poll: a device still at its work past the time
// it asked for is asked again soon, then less and less often.
constexpr DWORD STALL_WAIT_MS = 100;
constexpr DWORD LONGEST_STALL_WAIT_MS = 1000;
// Detaches of a device that goes back to normal operation instead of DFU mode.
constexpr int DETACH_ATTEMPTS = 3;
// The most time, counted in the bwPollTimeout values the device asks for and
// the time the polls themselves take, that one block may take to be written
// and manifestation may take. A device that asks for more fails the step and
// is not reset.
constexpr DWORD LONGEST_BLOCK_WAIT_MS = 60000;
constexpr DWORD LONGEST_MANIFESTATION_WAIT_MS = 120000;
constexpr WORD DEFAULT_DETACH_TIMEOUT_MS = 1000;

Result TransferFailure(UsbStatus status)
{
    switch (status)
    {
    case USB_OK:
        return Result();
    case USB_GONE:
        return Result(Result::NO_DEVICE, "The device left the bus during the step");
    case USB_TIMEOUT:
        return Result(Result::NO_ANSWER, "The device stopped answering");
    case USB_NO_ACCESS:
        return Result(Result::NO_ACCESS,
                      "The device is there, but the user may not open it (udev rules missing)");
    case USB_STALL:
    case USB_BUSY:
    case USB_FAILED:
        break;
    }
    return Result(Result::REFUSED, "The device refused the request");
}

bool IsDownloadBusy(BYTE state)
{
    return state == DFU_DNLOAD_SYNC || state == DFU_DNBUSY;
}

bool IsManifesting(BYTE state)
{
    return state == DFU_MANIFEST_SYNC || state == DFU_MANIFEST;
}

// What is left, now, of a wait of milliseconds asked at the tick count askedAt.
DWORD LeftOf(DWORD askedAt, DWORD milliseconds)
{
    const DWORD passed = GetTickCount() - askedAt;
    return passed < milliseconds ? milliseconds - passed : 0;
}

Result TooLongWait()
{
    return Result(Result::NO_ANSWER, "The device asked for a longer wait than allowed");
}

Result Abandoned()
{
    return Result(Result::NO_ANSWER, "The step was abandoned");
}

WORD DetachTimeout(const DfuFunctionalDescriptor& descriptor)
{
    return descriptor.detachTimeout ? descriptor.detachTimeout : DEFAULT_DETACH_TIMEOUT_MS;
}

// How long one detach may take, from its first request to the device in DFU mode.
DWORD DfuModeWait(const DfuFunctionalDescriptor& descriptor)
{
    return DFU_MODE_WAIT_MS + DetachTimeout(descriptor);
}
} // namespace

UsbDfuSession::BusyWait::BusyWait(DWORD bound)
    : m_bound(bound), m_start(GetTickCount()), m_backOff(STALL_WAIT_MS)
{
}

// The time a wait of polls has taken: the real time since it began, but at
// least the waits asked so far and a millisecond for each poll.
DWORD UsbDfuSession::BusyWait::Spent() const
{
    return std::max(GetTickCount() - m_start, m_asked + m_polls);
}

bool UsbDfuSession::BusyWait::Counts(DWORD wait)
{
    ++m_polls;
    const DWORD spent = Spent();
    if (spent > m_bound || wait > m_bound - spent)
        return false;
    m_asked += wait;
    return true;
}

bool UsbDfuSession::BusyWait::Allows(DWORD pollTimeout)
{
    m_backOff = STALL_WAIT_MS;
    return Counts(pollTimeout);
}

bool UsbDfuSession::BusyWait::AllowsAfterStall(DWORD leftOfAsked, DWORD& pause)
{
    pause = std::max(leftOfAsked, m_backOff);
    m_backOff = std::min(2 * m_backOff, LONGEST_STALL_WAIT_MS);
    return Counts(pause);
}

UsbDfuSession::UsbDfuSession(UsbDfuBackend& backend, const std::string& location)
    : m_backend(backend), m_location(location)
{
}

UsbDfuSession::~UsbDfuSession()
{
    Stop();
    Join();
    // Steps queued for a thread that never started.
    Uncount(m_countedSteps);
}

void UsbDfuSession::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        RequestStop();
        m_wake.notify_all();
    }
    ++m_backend.StopsAsked();
}

void UsbDfuSession::Uncount(int steps)
{
    m_countedSteps -= steps;
    m_backend.RunningSteps() -= steps;
}

void UsbDfuSession::SetCallback(DFUEngine::Callback* callback)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_callback = callback;
}

Result UsbDfuSession::StartReconfigure(bool force, bool, const CStringX& file)
{
    if (!DfuFile::Load(file, nullptr))
        return Result(Result::BAD_FILE, "Not a valid DFU file");
    Job job;
    job.step = Step::Reconfigure;
    job.force = force;
    return Start(std::move(job));
}

Result UsbDfuSession::StartDownload(const CStringX& file)
{
    Job job;
    job.step = Step::Download;
    if (!DfuFile::ReadPayload(file, job.payload))
        return Result(Result::BAD_FILE, "Not a valid DFU file");
    return Start(std::move(job));
}

Result UsbDfuSession::StartManifest()
{
    Job job;
    job.step = Step::Manifest;
    return Start(std::move(job));
}

Result UsbDfuSession::CheckDevice(Job& job)
{
    if (!m_backend.FindDevice(m_location, job.device))
        return Result(Result::NO_DEVICE, "The device is not on the bus");
    if (job.step != Step::Reconfigure && !IsInDfuMode(job.device))
        return Result(Result::NOT_IN_DFU_MODE, "The device is not in DFU mode");
    return Result();
}

Result UsbDfuSession::Start(Job job)
{
    Result result = CheckDevice(job);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stepBusy)
        return Result(Result::BUSY, "Another step is running");
    if (!result)
        return result;
    if (job.step == Step::Manifest && !m_downloadComplete)
        return Result(Result::NOTHING_DOWNLOADED, "Nothing was downloaded");
    m_stepBusy = true;
    ++m_countedSteps;
    ++m_backend.RunningSteps();
    m_jobs.push_back(std::move(job));
    m_wake.notify_all();
    return Result();
}

// The owner's stop and the program's end only set the stop flag: the wait
// for the next step looks at it between wake-ups.
bool UsbDfuSession::NextJob(Job& job)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!StopRequested() && m_jobs.empty())
        m_wake.wait_for(lock, std::chrono::milliseconds(STOP_LOOK_MS));
    if (StopRequested())
        return false;
    job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return true;
}

bool UsbDfuSession::HasDeviceWorkLeft()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stepBusy || m_held != Held::Nothing;
}

void UsbDfuSession::Run()
{
    Job job;
    while (NextJob(job))
    {
        Play(job);
        std::lock_guard<std::mutex> lock(m_mutex);
        // A step abandoned by a stop stays counted until the device is safe.
        if (!StopRequested())
            Uncount(1);
    }
    EndSafely();
    std::lock_guard<std::mutex> lock(m_mutex);
    Uncount(m_countedSteps);
}

void UsbDfuSession::Play(const Job& job)
{
    switch (job.step)
    {
    case Step::Reconfigure:
        Reconfigure(job.device, job.force);
        break;
    case Step::Download:
        Download(job.device, job.payload);
        break;
    case Step::Manifest:
        Manifest(job.device);
        break;
    }
}

void UsbDfuSession::Report(Slot slot, int progress, int step, int activity, const Result& result)
{
    if (StopRequested())
        return;
    const DFUEngine::Status status(step, result, activity);
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    if (!m_callback)
        return;
    switch (slot)
    {
    case Slot::Notice:
        m_callback->OnEngineNotice(progress, status);
        break;
    case Slot::Status:
        m_callback->OnEngineStatus(progress, status);
        break;
    case Slot::Result:
        m_callback->OnEngineResult(progress, status);
        break;
    }
}

void UsbDfuSession::Finish(int progress, int step, const Result& result)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stepBusy = false;
        if (step == DFUEngine::STEP_DOWNLOAD)
            m_downloadComplete = static_cast<bool>(result);
        if (step == DFUEngine::STEP_MANIFEST && result)
            m_downloadComplete = false;
    }
    Report(Slot::Result, progress, step, 0, result);
}

bool UsbDfuSession::Pause(DWORD milliseconds, bool stoppable)
{
    return PauseUntil(GetTickCount(), milliseconds, stoppable);
}

bool UsbDfuSession::PauseUntil(DWORD since, DWORD milliseconds, bool stoppable)
{
    for (DWORD slept = GetTickCount() - since; slept < milliseconds && !(stoppable && StopRequested());
         slept = GetTickCount() - since)
        Sleep(std::min(POLL_INTERVAL_MS, milliseconds - slept));
    return !(stoppable && StopRequested());
}

bool UsbDfuSession::WaitForDevice(bool dfuMode, DWORD bound)
{
    UsbDeviceDescription device;
    return WaitForDeviceIn(bound, device, dfuMode);
}

bool UsbDfuSession::WaitForDeviceIn(DWORD bound, UsbDeviceDescription& device, std::optional<bool> dfuMode)
{
    const DWORD since = GetTickCount();
    while (!StopRequested())
    {
        if (m_backend.FindDevice(m_location, device) && (!dfuMode || IsInDfuMode(device) == *dfuMode) &&
            Answers())
            return true;
        const DWORD left = LeftOf(since, bound);
        if (left == 0)
            break;
        Pause(std::min(POLL_INTERVAL_MS, left));
    }
    return false;
}

bool UsbDfuSession::Answers()
{
    UsbStatus status = USB_FAILED;
    return m_backend.Bus().Open(m_location, status) != nullptr;
}

// A device that stalls DFU_GETSTATUS in run mode (some do in appDETACH) is
// asked DFU_GETSTATE, which both run-time states take.
std::optional<BYTE> UsbDfuSession::AppState(DfuControl& control, DWORD left)
{
    const DWORD since = GetTickCount();
    if (left == 0)
        return std::nullopt;
    DfuStatus status;
    const UsbStatus asked = control.GetStatus(status, std::min<DWORD>(left, DfuControl::REQUEST_TIMEOUT_MS));
    if (asked == USB_OK)
        return status.state;
    const DWORD stillLeft = LeftOf(since, left);
    BYTE state = DFU_ERROR;
    if (asked != USB_STALL || stillLeft == 0 ||
        control.GetState(state, std::min<DWORD>(stillLeft, DfuControl::REQUEST_TIMEOUT_MS)) != USB_OK)
        return std::nullopt;
    return state;
}

std::optional<BYTE> UsbDfuSession::RunTimeState(const UsbDeviceDescription& device, DWORD left, bool* opened)
{
    std::unique_ptr<UsbDeviceHandle> handle;
    BYTE number = 0;
    DfuFunctionalDescriptor descriptor;
    const bool open = left > 0 && OpenDfu(device, DFU_PROTOCOL_RUN_TIME, handle, number, descriptor);
    if (opened)
        *opened = open;
    if (!open)
        return std::nullopt;
    DfuControl control(*handle, number);
    return AppState(control, left);
}

// A stalled DFU_GETSTATUS: a device still at its work past the time it asked
// for, or one the request put into dfuERROR (it says so at the next poll).
// The time it asked for has passed (or leftOfAsked is what is left of it), so
// it is asked again after a short back-off, within the wait's bound.
Result UsbDfuSession::WaitAfterStall(BusyWait& wait, DWORD leftOfAsked, bool stoppable)
{
    DWORD pause = 0;
    if (!wait.AllowsAfterStall(leftOfAsked, pause))
        return TooLongWait();
    return Pause(pause, stoppable) ? Result() : Abandoned();
}

Result UsbDfuSession::OpenDfu(const UsbDeviceDescription& device, BYTE protocol,
                              std::unique_ptr<UsbDeviceHandle>& handle, BYTE& number,
                              DfuFunctionalDescriptor& descriptor)
{
    const UsbInterfaceInfo* dfu = FindDfuInterface(device, protocol);
    if (!dfu)
        return Result(Result::REFUSED, "The device has no DFU interface for the step");
    if (!ReadFunctionalDescriptor(device, *dfu, descriptor))
        return Result(Result::REFUSED, "The device does not describe its DFU function");
    if (!(descriptor.attributes & DFU_CAN_DOWNLOAD))
        return Result(Result::REFUSED, "The device does not take firmware downloads");
    number = dfu->number;
    UsbStatus status = USB_FAILED;
    handle = m_backend.Bus().Open(m_location, status);
    if (!handle)
        return TransferFailure(status);
    // No kernel driver serves a DFU interface: none is asked to let go.
    return TransferFailure(handle->ClaimInterface(number, false));
}

// ---- Reconfigure ----

void UsbDfuSession::Reconfigure(const UsbDeviceDescription& found, bool force)
{
    UsbDeviceDescription device = found;
    bool inDfuMode = IsInDfuMode(device);
    const int step = inDfuMode && !force ? DFUEngine::STEP_ALREADY_IN_DFU_MODE : DFUEngine::STEP_RECONFIGURE;
    Report(Slot::Notice, 0, step, DFUEngine::ACTIVITY_WAITING_FOR_DFU_MODE);
    Result result;
    if (inDfuMode && !force)
        result = SettleLeftOver(device, inDfuMode);
    if (result && inDfuMode && force)
        result = ResetIntoDfuMode(device);
    else if (result && !inDfuMode)
        result = EnterDfuMode(device);
    if (!result)
        return Finish(0, step, result);
    m_held = Held::InDfuMode;
    Report(Slot::Status, 100, step, DFUEngine::ACTIVITY_IN_DFU_MODE);
    Finish(100, step, Result());
}

Result UsbDfuSession::ResetIntoDfuMode(const UsbDeviceDescription& device)
{
    const DWORD since = GetTickCount();
    std::unique_ptr<UsbDeviceHandle> handle;
    BYTE number = 0;
    DfuFunctionalDescriptor descriptor;
    Result result = OpenDfu(device, DFU_PROTOCOL_DFU_MODE, handle, number, descriptor);
    if (!result)
        return result;
    if (StopRequested())
        return Abandoned();
    handle->Reset();
    handle.reset();
    m_held = Held::Detaching;
    bool backInAppIdle = false;
    result = AwaitDfuMode(since, DfuModeWait(descriptor), backInAppIdle);
    // Back in run mode with what it had manifested: detached as any device in run mode.
    UsbDeviceDescription now;
    if (result && backInAppIdle)
        return m_backend.FindDevice(m_location, now)
                   ? EnterDfuMode(now)
                   : Result(Result::NO_DEVICE, "The device is not on the bus");
    return result;
}

// A device's detach timeout may run out before its reset (between its answer
// and the reset, or while it answers slowly), and a device that says it
// detaches by itself may not: either is back in appIDLE, in run mode. It is
// detached again, and from then on reset whatever its descriptor says.
Result UsbDfuSession::EnterDfuMode(const UsbDeviceDescription& device)
{
    bool backInAppIdle = false;
    for (int attempt = 0; attempt < DETACH_ATTEMPTS; ++attempt)
    {
        UsbDeviceDescription now = device;
        if (attempt > 0 && !m_backend.FindDevice(m_location, now))
            return Result(Result::NO_DEVICE, "The device is not on the bus");
        Result result = DetachOnce(now, attempt > 0, backInAppIdle);
        if (!result || !backInAppIdle)
            return result;
    }
    return Result(Result::DFU_MODE_TIMEOUT,
                  "The device went back to normal operation each time it was detached");
}

// A device still in appDETACH (an earlier run detached it and ended before
// its reset) takes no second DFU_DETACH (DFU 1.1, A.1.2) and gets its reset
// straight away, even one that says it detaches by itself: it did not. One
// that does not tell its state is detached as usual.
Result UsbDfuSession::DetachOnce(const UsbDeviceDescription& device, bool resetAlways, bool& backInAppIdle)
{
    backInAppIdle = false;
    const DWORD since = GetTickCount();
    std::unique_ptr<UsbDeviceHandle> handle;
    BYTE number = 0;
    DfuFunctionalDescriptor descriptor;
    Result result = OpenDfu(device, DFU_PROTOCOL_RUN_TIME, handle, number, descriptor);
    if (!result)
        return result;
    DfuControl control(*handle, number);
    const DWORD bound = DfuModeWait(descriptor);
    const bool detaching = AppState(control, LeftOf(since, bound)) == std::optional<BYTE>(DFU_APP_DETACH);
    // Nothing is sent to a device in normal operation once the run stops.
    if (StopRequested())
        return Abandoned();
    if (!detaching)
    {
        UsbStatus detached = control.Detach(DetachTimeout(descriptor));
        // A device that is already leaving may not finish the request.
        if (detached != USB_OK && detached != USB_GONE)
            return TransferFailure(detached);
    }
    if (detaching || resetAlways || !(descriptor.attributes & DFU_WILL_DETACH))
        handle->Reset();
    handle.reset();
    m_held = Held::Detaching;
    // A device that detaches by itself may take its whole detach timeout.
    return AwaitDfuMode(since, bound, backInAppIdle);
}

// The time left of the wait is looked at after every poll, whatever the poll
// cost: a device listed in run mode is asked its state within that time only.
Result UsbDfuSession::AwaitDfuMode(DWORD since, DWORD bound, bool& backInAppIdle)
{
    backInAppIdle = false;
    while (!StopRequested())
    {
        UsbDeviceDescription device;
        if (m_backend.FindDevice(m_location, device))
        {
            if (IsInDfuMode(device) && Answers())
            {
                m_held = Held::InDfuMode;
                return Result();
            }
            if (!IsInDfuMode(device) &&
                RunTimeState(device, LeftOf(since, bound)) == std::optional<BYTE>(DFU_APP_IDLE))
            {
                m_held = Held::Nothing;
                backInAppIdle = true;
                return Result();
            }
        }
        const DWORD left = LeftOf(since, bound);
        if (left == 0)
        {
            // It had its time: whatever it does later, the run is not waiting for it.
            m_held = Held::Nothing;
            break;
        }
        Pause(std::min(POLL_INTERVAL_MS, left));
    }
    return Result(Result::DFU_MODE_TIMEOUT, "The device did not enter DFU mode in time");
}

// A device found in DFU mode may have been left there by an earlier run in
// any state. One that can only be reset is reset and waited for: it comes
// back in DFU mode, or in run mode with what it had manifested, and is then
// detached as any device in run mode.
Result UsbDfuSession::SettleLeftOver(UsbDeviceDescription& device, bool& inDfuMode)
{
    std::unique_ptr<UsbDeviceHandle> handle;
    BYTE number = 0;
    DfuFunctionalDescriptor descriptor;
    Result result = OpenDfu(device, DFU_PROTOCOL_DFU_MODE, handle, number, descriptor);
    if (!result)
        return result;
    DfuControl control(*handle, number);
    bool resetNeeded = false;
    result = BringToIdle(control, resetNeeded);
    if (!result || !resetNeeded)
        return result;
    handle->Reset();
    handle.reset();
    if (!WaitForDeviceIn(RESTART_WAIT_MS, device, std::nullopt))
        return Result(Result::DFU_MODE_TIMEOUT, "The device did not come back after its reset");
    inDfuMode = IsInDfuMode(device);
    return Result();
}

// ---- Download ----

Result UsbDfuSession::DeviceError(DfuControl& control, const DfuStatus& status)
{
    if (status.state == DFU_ERROR)
        control.ClearStatus();
    return Result(Result::REFUSED, "The device reported an error");
}

// Brings the device to dfuIDLE as the DFU 1.1 state table allows, asking its
// state first: dfuERROR is cleared; a block still being written and a
// manifestation are polled no earlier than they ask until they end; a
// download left idle (or an upload) is aborted. A stalled poll is repeated
// no earlier than the time asked last. A device waiting for its reset, one
// that does not answer and one that stalls every poll can only be reset:
// resetNeeded says so.
Result UsbDfuSession::BringToIdle(DfuControl& control, bool& resetNeeded)
{
    resetNeeded = false;
    BusyWait wait(LONGEST_MANIFESTATION_WAIT_MS);
    DWORD asked = 0;
    DWORD askedAt = GetTickCount(); // the last wait of a download may still run
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        asked = m_lastPollTimeout;
    }
    int stalls = 0;
    for (int requests = 0; requests < SETTLING_REQUESTS;)
    {
        DfuStatus status;
        UsbStatus transfer = control.GetStatus(status);
        if (transfer == USB_TIMEOUT || (transfer == USB_STALL && ++stalls > SETTLING_STALLS))
        {
            resetNeeded = true;
            return Result();
        }
        if (transfer == USB_STALL)
        {
            Result waited = WaitAfterStall(wait, LeftOf(askedAt, asked));
            if (!waited)
                return waited;
            continue;
        }
        if (transfer != USB_OK)
            return TransferFailure(transfer);
        stalls = 0;
        switch (status.state)
        {
        case DFU_IDLE:
            return Result();
        case DFU_MANIFEST_WAIT_RESET:
            resetNeeded = true;
            return Result();
        case DFU_DNLOAD_SYNC:
        case DFU_DNBUSY:
        case DFU_MANIFEST_SYNC:
        case DFU_MANIFEST:
            asked = status.pollTimeout;
            askedAt = GetTickCount();
            if (!wait.Allows(asked))
                return TooLongWait();
            if (!Pause(asked))
                return Abandoned();
            continue;
        case DFU_ERROR:
            transfer = control.ClearStatus();
            break;
        case DFU_DNLOAD_IDLE:
        case DFU_UPLOAD_IDLE:
            transfer = control.Abort();
            break;
        default:
            return Result(Result::REFUSED, "The device is not in a DFU state");
        }
        if (transfer != USB_OK && transfer != USB_STALL)
            return TransferFailure(transfer);
        ++requests;
    }
    return Result(Result::REFUSED, "The device is not ready for a download");
}

Result UsbDfuSession::PrepareForDownload(DfuControl& control)
{
    bool resetNeeded = false;
    Result result = BringToIdle(control, resetNeeded);
    if (result && resetNeeded)
        return Result(Result::REFUSED, "The device waits for a reset");
    return result;
}

Result UsbDfuSession::AwaitDownloadIdle(DfuControl& control, DWORD& lastPollTimeout)
{
    BusyWait wait(LONGEST_BLOCK_WAIT_MS);
    for (;;)
    {
        DfuStatus status;
        UsbStatus transfer = control.GetStatus(status);
        if (transfer == USB_STALL)
        {
            Result waited = WaitAfterStall(wait, 0, false);
            if (!waited)
                return waited;
            continue;
        }
        if (transfer != USB_OK)
            return TransferFailure(transfer);
        if (status.status != 0 || status.state == DFU_ERROR)
            return DeviceError(control, status);
        if (status.state == DFU_DNLOAD_IDLE)
            return Result();
        if (!IsDownloadBusy(status.state))
            return Result(Result::REFUSED, "The device left the download");
        lastPollTimeout = status.pollTimeout;
        if (!wait.Allows(status.pollTimeout))
            return TooLongWait();
        Pause(status.pollTimeout, false);
    }
}

void UsbDfuSession::Download(const UsbDeviceDescription& device, const std::string& payload)
{
    const int step = DFUEngine::STEP_DOWNLOAD;
    std::unique_ptr<UsbDeviceHandle> handle;
    BYTE number = 0;
    DfuFunctionalDescriptor descriptor;
    Result result = OpenDfu(device, DFU_PROTOCOL_DFU_MODE, handle, number, descriptor);
    if (result && descriptor.transferSize == 0)
        result = Result(Result::REFUSED, "The device does not say how large a block may be");
    if (!result)
        return Finish(0, step, result);
    DfuControl control(*handle, number);
    result = PrepareForDownload(control);
    // Nothing of the new image is sent once the run stops: the session's end
    // brings the device back to run mode with the image it has.
    if (result && StopRequested())
        result = Abandoned();
    if (!result)
        return Finish(0, step, result);

    // From the first block on, the image is sent to its end, manifested and
    // the device reset, whatever stops meanwhile (see EndSafely).
    m_held = Held::Nothing;
    if (!m_deferral)
        m_deferral = std::make_unique<TerminationDeferral>();
    const auto* bytes = reinterpret_cast<const BYTE*>(payload.data());
    WORD block = 0;
    DWORD lastPollTimeout = 0;
    int progress = 0;
    for (size_t sent = 0; sent < payload.size(); ++block)
    {
        const WORD length =
            static_cast<WORD>(std::min<size_t>(descriptor.transferSize, payload.size() - sent));
        UsbStatus transfer = control.Download(block, bytes + sent, length);
        if (transfer == USB_STALL)
        {
            DfuStatus status;
            if (control.GetStatus(status) == USB_OK)
                DeviceError(control, status);
        }
        result = transfer == USB_OK ? AwaitDownloadIdle(control, lastPollTimeout) : TransferFailure(transfer);
        if (!result && block == 0 && transfer == USB_STALL)
        {
            // The first block refused leaves the flash as it was: the device
            // goes back to the image it holds, and is waited for, rather than
            // left in DFU mode for a download that will not come.
            handle.reset();
            ReturnToRunMode(device);
            UsbDeviceDescription back;
            WaitForDeviceIn(RESTART_WAIT_MS, back, std::nullopt);
        }
        if (!result)
        {
            // The device is left as the failure left it.
            m_deferral.reset();
            return Finish(progress, step, result);
        }
        sent += length;
        const int now = static_cast<int>(sent * 100 / payload.size());
        if (now != progress || sent == payload.size())
            Report(Slot::Status, now, step, DFUEngine::ACTIVITY_TRANSFERRING);
        progress = now;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nextBlock = block;
        m_lastPollTimeout = lastPollTimeout;
    }
    m_held = Held::Downloaded;
    Finish(100, step, Result());
}

// ---- Manifest ----

// A manifestation-tolerant device answers throughout and comes back to
// dfuIDLE. Any other device may stop answering once it writes its image
// (dfuMANIFEST-WAIT-RESET): it is reset only after the last wait it asked for
// has passed. A stop does not cut these waits short: a device left in
// manifestation would wait for a reset that never comes.
Result UsbDfuSession::AwaitManifestation(DfuControl& control, const DfuFunctionalDescriptor& descriptor,
                                         DWORD pollTimeout, bool& left)
{
    const bool tolerant = descriptor.attributes & DFU_MANIFESTATION_TOLERANT;
    DWORD askedAt = GetTickCount(); // the zero-length block: the wait asked last still runs
    BusyWait wait(LONGEST_MANIFESTATION_WAIT_MS);
    for (;;)
    {
        DfuStatus status;
        UsbStatus transfer = control.GetStatus(status);
        left = transfer == USB_GONE;
        if (transfer == USB_STALL && tolerant)
        {
            Result waited = WaitAfterStall(wait, LeftOf(askedAt, pollTimeout), false);
            if (!waited)
                return waited;
            continue;
        }
        if (transfer != USB_OK && tolerant)
            return TransferFailure(transfer);
        if (left)
            return Result();
        if (transfer != USB_OK)
        {
            PauseUntil(askedAt, pollTimeout, false);
            return Result();
        }
        if (status.status != 0 || status.state == DFU_ERROR)
            return DeviceError(control, status);
        if (status.state == DFU_IDLE || (!tolerant && status.state == DFU_MANIFEST_WAIT_RESET))
            return Result();
        if (!IsManifesting(status.state))
            return Result(Result::REFUSED, "The device did not go through manifestation");
        askedAt = GetTickCount();
        pollTimeout = status.pollTimeout;
        if (!wait.Allows(pollTimeout))
            return TooLongWait();
        Pause(pollTimeout, false);
    }
}

void UsbDfuSession::Manifest(const UsbDeviceDescription& device)
{
    const int step = DFUEngine::STEP_MANIFEST;
    Report(Slot::Notice, 0, step, DFUEngine::ACTIVITY_WAITING_FOR_RESTART);
    const Result result = ManifestAndReset(device);
    if (!result)
        return Finish(0, step, result);
    Report(Slot::Status, 50, step, DFUEngine::ACTIVITY_RESTARTING);
    if (!WaitForDevice(false, RESTART_WAIT_MS))
        return Finish(50, step, Result(Result::NO_ANSWER, "The device did not come back after its restart"));
    Finish(100, step, Result());
}

// From the zero-length block to the reset nothing is cut short by a stop, and
// the process does not end: a SIGTERM (a logout) waits until the device has
// its reset.
Result UsbDfuSession::ManifestAndReset(const UsbDeviceDescription& device)
{
    m_held = Held::Nothing;
    if (!m_deferral)
        m_deferral = std::make_unique<TerminationDeferral>();
    std::unique_ptr<UsbDeviceHandle> handle;
    BYTE number = 0;
    DfuFunctionalDescriptor descriptor;
    Result result = OpenDfu(device, DFU_PROTOCOL_DFU_MODE, handle, number, descriptor);
    WORD block = 0;
    DWORD pollTimeout = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        block = m_nextBlock;
        pollTimeout = m_lastPollTimeout;
    }
    bool left = false;
    if (result)
    {
        DfuControl control(*handle, number);
        UsbStatus transfer = control.Download(block, nullptr, 0);
        result = transfer == USB_OK ? AwaitManifestation(control, descriptor, pollTimeout, left)
                                    : TransferFailure(transfer);
        if (result && !left)
            handle->Reset();
    }
    m_deferral.reset();
    return result;
}

// ---- The session's end ----

// Once the run is stopped and its step has ended: a download that is complete
// is manifested and the device reset; a device this session detached, with
// nothing of the new image sent, goes back to run mode with the image it has.
// A device left by an earlier run in another state is left for the next
// start, which recovers it.
void UsbDfuSession::EndSafely()
{
    UsbDeviceDescription device;
    const bool found = m_backend.FindDevice(m_location, device);
    switch (m_held)
    {
    case Held::Downloaded:
        if (found && IsInDfuMode(device))
            ManifestAndReset(device);
        break;
    case Held::Detaching:
        if (CatchDetachingDevice(device))
            ReturnToRunMode(device);
        break;
    case Held::InDfuMode:
        if (found && IsInDfuMode(device))
            ReturnToRunMode(device);
        break;
    case Held::Nothing:
        break;
    }
    m_held = Held::Nothing;
    m_deferral.reset();
}

// A device on its way into DFU mode is looked for there a short while; one
// that opens in run mode in any state but appDETACH is not on its way (back
// in appIDLE, or not answering) and needs nothing.
bool UsbDfuSession::CatchDetachingDevice(UsbDeviceDescription& device)
{
    const DWORD since = GetTickCount();
    for (;;)
    {
        if (m_backend.FindDevice(m_location, device))
        {
            if (IsInDfuMode(device))
                return true;
            bool opened = false;
            const std::optional<BYTE> state = RunTimeState(device, LeftOf(since, RETURN_WAIT_MS), &opened);
            if (opened && state != std::optional<BYTE>(DFU_APP_DETACH))
                return false;
        }
        const DWORD left = LeftOf(since, RETURN_WAIT_MS);
        if (left == 0)
            return false;
        Pause(std::min(POLL_INTERVAL_MS, left), false);
    }
}

// DFU 1.1: DFU_CLRSTATUS leaves dfuERROR, DFU_ABORT an idle download or
// upload, and a USB reset in dfuIDLE starts the image in the device's flash
// (the one it had while no block was sent). A device at work is not reset.
void UsbDfuSession::ReturnToRunMode(const UsbDeviceDescription& device)
{
    std::unique_ptr<UsbDeviceHandle> handle;
    BYTE number = 0;
    DfuFunctionalDescriptor descriptor;
    if (!OpenDfu(device, DFU_PROTOCOL_DFU_MODE, handle, number, descriptor))
        return;
    DfuControl control(*handle, number);
    DfuStatus status;
    if (control.GetStatus(status) != USB_OK)
        return;
    UsbStatus cleared = USB_OK;
    switch (status.state)
    {
    case DFU_IDLE:
        break;
    case DFU_ERROR:
        cleared = control.ClearStatus();
        break;
    case DFU_DNLOAD_IDLE:
    case DFU_UPLOAD_IDLE:
        cleared = control.Abort();
        break;
    default:
        return;
    }
    if (cleared == USB_OK)
        handle->Reset();
}
