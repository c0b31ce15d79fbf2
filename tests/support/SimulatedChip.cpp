#include "tests/support/SimulatedChip.h"

#include "platform/dfu/DfuFile.h"
#include "platform/dfu/LittleEndianWords.h"

#include <algorithm>
#include <chrono>

namespace
{
using Result = DFUEngine::Result;
using Status = DFUEngine::Status;
using Event = SimulatedChip::Event;

constexpr auto WAIT_LIMIT = std::chrono::seconds(5);
constexpr WORD KEY_USB_VENDOR = 0x02BE;
constexpr WORD KEY_USB_RUN_PRODUCT = 0x02BF;
constexpr WORD KEY_USB_DFU_PRODUCT = 0x02CB;

WORD DfuModeId(WORD runId)
{
    return static_cast<WORD>(runId | 0x8000);
}

Event Report(Event::Kind kind, int progress, int step, int activity, const Result& result = Result())
{
    Event event;
    event.kind = kind;
    event.progress = progress;
    event.status = Status(step, result, activity);
    return event;
}

Event BusChange(Event::Kind kind)
{
    Event event;
    event.kind = kind;
    return event;
}

Result FailureOf(int code)
{
    switch (code)
    {
    case Result::NO_ANSWER:
        return Result(code, "The device stopped answering");
    case Result::DFU_MODE_TIMEOUT:
        return Result(code, "The device did not enter DFU mode in time");
    default:
        return Result(code, "The step failed");
    }
}

bool IsReport(Event::Kind kind)
{
    return kind != Event::LeaveBus && kind != Event::ReturnBus;
}
} // namespace

SimulatedChip::SimulatedChip(const CStringX& name, WORD vendorId, WORD productId)
    : m_name(name), m_vendorId(vendorId), m_inDfuMode(productId != 0xFFFF && (productId & 0x8000) != 0)
{
    m_runProductId = m_inDfuMode ? static_cast<WORD>(productId & 0x7FFF) : productId;
    m_dfuProductId = DfuModeId(m_runProductId);
}

CStringX SimulatedChip::Path() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fixedPath.GetLength() > 0)
        return m_fixedPath;
    const WORD productId = m_inDfuMode ? m_dfuProductId : m_runProductId;
    return CStringX(
        CString::Formatted("usb#vid_%04x&pid_%04x#%s", m_vendorId, productId, m_name.GetBuffer()));
}

bool SimulatedChip::IsOnBus() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_onBus;
}

bool SimulatedChip::InDfuMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_inDfuMode;
}

WORD SimulatedChip::VendorId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vendorId;
}

WORD SimulatedChip::UsbProductId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_onBus)
        return 0;
    return m_inDfuMode ? m_dfuProductId : m_runProductId;
}

int SimulatedChip::BusGeneration() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_busGeneration;
}

void SimulatedChip::SetPath(const CStringX& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fixedPath = path;
}

void SimulatedChip::SetKey(WORD key, const std::vector<WORD>& words)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keys[key] = words;
}

void SimulatedChip::SetKeyBytes(WORD key, const std::string& bytes)
{
    SetKey(key, PackWords(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()));
}

bool SimulatedChip::HasKey(WORD key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_keys.count(key) != 0;
}

std::vector<WORD> SimulatedChip::Key(WORD key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_keys.find(key);
    return found == m_keys.end() ? std::vector<WORD>() : found->second;
}

std::vector<SimulatedChip::KeyWrite> SimulatedChip::Writes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}

Result SimulatedChip::Connect(int& generation) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_onBus)
        return Result(Result::NO_DEVICE, "The device is not on the bus");
    if (m_inDfuMode)
        return Result(Result::REFUSED, "A device in DFU mode has no persistent-store access");
    if (m_refuseConnect)
        return Result(Result::REFUSED, "The device refused the connection");
    generation = m_busGeneration;
    return Result();
}

Result SimulatedChip::ReadKey(int generation, WORD key, BYTE* buffer, UINT length, WORD& words)
{
    words = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_leaveBusAfterReads == static_cast<int>(m_reads.size()))
    {
        m_onBus = false;
        ++m_busGeneration;
    }
    m_reads.push_back(key);
    if (!m_onBus || generation != m_busGeneration)
        return Result(Result::NOT_CONNECTED, "The device has left the bus");
    auto found = m_keys.find(key);
    if (found == m_keys.end() || m_unreadableKeys.count(key))
        return Result(Result::KEY_UNREADABLE, "The key cannot be read");
    const std::vector<WORD>& value = found->second;
    const UINT stored = std::min<UINT>(length, static_cast<UINT>(value.size() * 2));
    for (UINT i = 0; i < stored; ++i)
        buffer[i] = static_cast<BYTE>(value[i / 2] >> (8 * (i % 2)));
    std::fill(buffer + stored, buffer + length, BYTE(0));
    words = static_cast<WORD>((stored + 1) / 2);
    return Result();
}

Result SimulatedChip::WriteKey(int generation, WORD key, const BYTE* buffer, UINT length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_leaveBusAfterWrites == m_writeRequests++)
    {
        m_onBus = false;
        ++m_busGeneration;
    }
    if (!m_onBus || generation != m_busGeneration)
        return Result(Result::NOT_CONNECTED, "The device has left the bus");
    const bool tooLong = length > MAX_KEY_BYTES;
    const bool accepted = !tooLong && !m_refuseWrites;
    const UINT logged = std::min(length, MAX_KEY_BYTES);
    m_writes.push_back(KeyWrite{key, std::vector<BYTE>(buffer, buffer + logged), accepted});
    if (tooLong)
        return Result(Result::BAD_ARGUMENT, "The value is longer than a key holds");
    if (!accepted)
        return Result(Result::REFUSED, "The device refused the write");
    std::vector<WORD> words((length + 1) / 2, 0);
    for (UINT i = 0; i < length; ++i)
        words[i / 2] |= static_cast<WORD>(buffer[i] << (8 * (i % 2)));
    m_keys[key] = words;
    return Result();
}

std::vector<WORD> SimulatedChip::Reads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reads;
}

void SimulatedChip::LeaveBusAfterReads(int reads)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_leaveBusAfterReads = reads;
}

void SimulatedChip::LeaveBusAfterWrites(int writes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_leaveBusAfterWrites = writes;
}

void SimulatedChip::RefuseConnect(bool refuse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseConnect = refuse;
}

void SimulatedChip::MakeKeyUnreadable(WORD key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unreadableKeys.insert(key);
}

void SimulatedChip::RefuseWrites(bool refuse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseWrites = refuse;
}

void SimulatedChip::RefuseStep(Step step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refusedSteps.insert(step);
}

void SimulatedChip::FailStep(Step step, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failedSteps[step] = code;
}

void SimulatedChip::StayQuiet(bool quiet)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_quiet = quiet;
}

Result SimulatedChip::CheckStart(const StartedStep& start) const
{
    if (m_refusedSteps.count(start.step))
        return Result(Result::REFUSED, "The device refused the step");
    if (!m_onBus)
        return Result(Result::NO_DEVICE, "The device is not on the bus");
    if (m_stepBegun)
        return Result(Result::BUSY, "Another step is running");
    if (start.step != Step::Reconfigure && !m_inDfuMode)
        return Result(Result::NOT_IN_DFU_MODE, "The device is not in DFU mode");
    if (start.step == Step::Manifest && !m_downloadComplete)
        return Result(Result::NOTHING_DOWNLOADED, "Nothing was downloaded");
    return Result();
}

Result SimulatedChip::BeginStep(const StartedStep& start)
{
    std::string identification;
    if (start.step != Step::Manifest && !DfuFile::Load(start.file, &identification))
        return Result(Result::BAD_FILE, "Not a valid DFU file");
    std::lock_guard<std::mutex> lock(m_mutex);
    Result result = CheckStart(start);
    if (!result)
        return result;
    if (start.step == Step::Download)
        m_pendingFirmware = identification;
    m_stepBegun = true;
    m_started.push_back(start);
    m_changed.notify_all();
    return result;
}

std::vector<Event> SimulatedChip::ReconfigureScript() const
{
    const bool switches = !m_inDfuMode || m_started.back().force;
    const int step = switches ? DFUEngine::STEP_RECONFIGURE : DFUEngine::STEP_ALREADY_IN_DFU_MODE;
    std::vector<Event> events{Report(Event::Notice, 0, step, DFUEngine::ACTIVITY_WAITING_FOR_DFU_MODE)};
    if (int code = FaultCode(Step::Reconfigure))
    {
        events.push_back(Report(Event::StepResult, 0, DFUEngine::STEP_RECONFIGURE, 0, FailureOf(code)));
        return events;
    }
    if (switches)
    {
        events.push_back(BusChange(Event::LeaveBus));
        events.push_back(BusChange(Event::ReturnBus));
    }
    events.push_back(Report(Event::StatusReport, 100, step, DFUEngine::ACTIVITY_IN_DFU_MODE));
    events.push_back(Report(Event::StepResult, 100, step, 0));
    return events;
}

std::vector<Event> SimulatedChip::DownloadScript() const
{
    const int code = FaultCode(Step::Download);
    std::vector<Event> events;
    for (int progress = 0; progress <= 100; progress += 25)
    {
        events.push_back(Report(Event::StatusReport, progress, DFUEngine::STEP_DOWNLOAD,
                                DFUEngine::ACTIVITY_TRANSFERRING));
        if (code && progress == 50)
        {
            events.push_back(
                Report(Event::StepResult, progress, DFUEngine::STEP_DOWNLOAD, 0, FailureOf(code)));
            return events;
        }
    }
    events.push_back(Report(Event::StepResult, 100, DFUEngine::STEP_DOWNLOAD, 0));
    return events;
}

std::vector<Event> SimulatedChip::ManifestScript() const
{
    std::vector<Event> events{
        Report(Event::Notice, 0, DFUEngine::STEP_MANIFEST, DFUEngine::ACTIVITY_WAITING_FOR_RESTART)};
    if (int code = FaultCode(Step::Manifest))
    {
        events.push_back(Report(Event::StepResult, 0, DFUEngine::STEP_MANIFEST, 0, FailureOf(code)));
        return events;
    }
    events.push_back(BusChange(Event::LeaveBus));
    events.push_back(
        Report(Event::StatusReport, 50, DFUEngine::STEP_MANIFEST, DFUEngine::ACTIVITY_RESTARTING));
    events.push_back(BusChange(Event::ReturnBus));
    events.push_back(Report(Event::StepResult, 100, DFUEngine::STEP_MANIFEST, 0));
    return events;
}

std::vector<Event> SimulatedChip::Script(Step step) const
{
    switch (step)
    {
    case Step::Reconfigure:
        return ReconfigureScript();
    case Step::Download:
        return DownloadScript();
    case Step::Manifest:
        return ManifestScript();
    }
    return {};
}

int SimulatedChip::FaultCode(Step step) const
{
    auto found = m_failedSteps.find(step);
    return found == m_failedSteps.end() ? 0 : found->second;
}

void SimulatedChip::PlayStep(Step step, const std::atomic<bool>& stop,
                             const std::function<void(const Event&)>& report)
{
    std::vector<Event> events;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_playing = true;
        if (m_quiet)
            WaitFor(lock, [&] { return stop.load(); });
        else
            events = Script(step);
    }
    bool ended = false;
    for (const Event& event : events)
    {
        if (!PassGate(event, stop))
            break;
        Apply(event, step);
        ended = event.kind == Event::StepResult;
        if (IsReport(event.kind))
            report(event);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_playing = false;
    // After its result the next step may already have begun; an abandoned step ends here.
    if (!ended)
        m_stepBegun = false;
    m_changed.notify_all();
}

bool SimulatedChip::PassGate(const Event& event, const std::atomic<bool>& stop)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_holding && m_releases == 0)
    {
        m_held = true;
        m_heldEvent = event;
        m_changed.notify_all();
        WaitFor(lock, [&] { return stop.load() || m_releases > 0 || !m_holding; });
        m_held = false;
    }
    if (stop.load())
        return false;
    if (m_releases > 0)
        --m_releases;
    return true;
}

void SimulatedChip::WaitFor(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done) const
{
    while (!done())
        m_changed.wait_for(lock, std::chrono::milliseconds(10));
}

void SimulatedChip::Apply(const Event& event, Step step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (event.kind)
    {
    case Event::LeaveBus:
        m_onBus = false;
        ++m_busGeneration;
        break;
    case Event::ReturnBus:
        Restart(step == Step::Reconfigure);
        break;
    case Event::StepResult:
        m_stepBegun = false;
        if (event.status.m_result && step == Step::Download)
        {
            m_downloadedFirmware = m_pendingFirmware;
            m_downloadComplete = true;
        }
        if (event.status.m_result && step == Step::Manifest)
        {
            m_installedFirmware = m_downloadedFirmware;
            m_downloadComplete = false;
        }
        break;
    default:
        break;
    }
    m_changed.notify_all();
}

WORD SimulatedChip::StoredWord(WORD key, WORD fallback) const
{
    auto found = m_keys.find(key);
    return found == m_keys.end() || found->second.empty() ? fallback : found->second[0];
}

void SimulatedChip::Restart(bool intoDfuMode)
{
    if (!intoDfuMode)
    {
        m_vendorId = StoredWord(KEY_USB_VENDOR, m_vendorId);
        m_runProductId = StoredWord(KEY_USB_RUN_PRODUCT, m_runProductId);
        m_dfuProductId = StoredWord(KEY_USB_DFU_PRODUCT, DfuModeId(m_runProductId));
    }
    m_inDfuMode = intoDfuMode;
    m_onBus = true;
}

void SimulatedChip::Wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed.notify_all();
}

void SimulatedChip::AbandonStep()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stepBegun = false;
    m_changed.notify_all();
}

std::vector<SimulatedChip::StartedStep> SimulatedChip::StartedSteps() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started;
}

std::string SimulatedChip::InstalledFirmware() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_installedFirmware;
}

SimulatedChip::Result SimulatedChip::LeaveDfuMode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_onBus)
        return Result(Result::NO_DEVICE, "The device is not on the bus");
    if (!m_inDfuMode)
        return Result(Result::NOT_IN_DFU_MODE, "The device is not in DFU mode");
    if (m_stepBegun || m_playing)
        return Result(Result::BUSY, "A step is going on");
    m_downloadComplete = false;
    ++m_busGeneration;
    Restart(false);
    m_changed.notify_all();
    return Result();
}

void SimulatedChip::RestartIntoDfuMode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_busGeneration;
    Restart(true);
    m_changed.notify_all();
}

bool SimulatedChip::IsBusy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stepBegun || m_playing;
}

bool SimulatedChip::WaitUntilIdle() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, WAIT_LIMIT, [&] { return !m_stepBegun && !m_playing; });
}

void SimulatedChip::HoldEvents(bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holding = hold;
    m_releases = 0;
    m_changed.notify_all();
}

bool SimulatedChip::WaitForHeldEvent(Event* event) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_changed.wait_for(lock, WAIT_LIMIT, [&] { return m_held; }))
        return false;
    if (event)
        *event = m_heldEvent;
    return true;
}

void SimulatedChip::ReleaseEvent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = false;
    ++m_releases;
    m_changed.notify_all();
}
