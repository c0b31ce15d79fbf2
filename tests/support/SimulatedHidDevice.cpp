/*
 * Simulates one HID device that answers two request styles. With Write/Read, each command gets a
 * whole answer record, queued for later reads. With SetOutputReport/GetInputReport, the answer is
 * a payload of echo, status and data, split into input-report chunks. Connections carry the
 * generation they were opened under; Unplug bumps it and empties both queues, so old connections
 * fail with -1 even after Plug. Fault settings shape the answers, handlers can replace the
 * built-in ones, and after-actions run outside the lock once a command is handled.
 */
#include "tests/support/SimulatedHidDevice.h"

#include "platform/core/Clock.h"
#include "platform/usb/HidConnection.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <poll.h>

namespace
{
// Command answers are this long unless the request is a SHORT_RECORD_SIZE record, in which case
// the answer has that size.
constexpr int COMMAND_ANSWER_SIZE = 67;
constexpr int SHORT_RECORD_SIZE = 65;
// Output reports are padded to this size before being read, and input reads report at most this
// many bytes.
constexpr int REPORT_SIZE = 62;
// Default chunk size of a report payload per input report, used past the end of the split sizes.
constexpr int REPORT_PAYLOAD_MAX = 60;
constexpr BYTE INPUT_REPORT_ID = 2;
constexpr BYTE STATUS_DONE = 0;
constexpr BYTE STATUS_BUSY = 1;
constexpr BYTE STATUS_REFUSED = 2;
constexpr BYTE KEY_CONFIG_BLOCK = 4;

// The wait of hidraw's read with a time-out: poll() on the device node. A
// signal handler run on the calling thread cuts it short whatever the
// handler's flags (poll is never restarted), and the read then fails. The
// same wait here on a real clock, in slices of at most a sixteenth of the
// time left (a clock up to 16 times faster than real time does not
// overshoot); false when a signal cut it short. On a fake clock time only
// moves on.
bool WaitAsTheSystemsRead(DWORD milliseconds)
{
    Clock& clock = CurrentClock();
    if (clock.IsFake())
    {
        clock.SleepFor(milliseconds);
        return true;
    }
    const DWORD start = clock.TickCount();
    for (DWORD waited = 0; waited < milliseconds; waited = clock.TickCount() - start)
    {
        // Example: with 160 ms left the slice is 10 ms; with 10 ms left the division gives 0, so
        // the 1 ms floor applies. Elapsed time is read from the clock on each turn, not added up
        // from slices.
        const int slice = static_cast<int>(std::max<DWORD>((milliseconds - waited) / 16, 1));
        // poll with no descriptors just sleeps for the slice; only EINTR ends the wait early, and
        // any other failure simply loops again.
        if (poll(nullptr, 0, slice) < 0 && errno == EINTR)
            return false;
    }
    return true;
}

// The report commands' answer data lengths, as the device firmware knows them.
int ReportDataLength(BYTE command)
{
    // Any command not listed has no data, so its payload is only the echo and status bytes.
    switch (command)
    {
    case 1:
        return 5;
    case 2:
        return 6;
    case 3:
        return 58;
    case 6:
        return 2;
    case 10:
        return 1;
    default:
        return 0;
    }
}

// CRC-16/XMODEM, as the device acknowledges a data report.
WORD Crc16(const BYTE* data, size_t length)
{
    WORD crc = 0;
    for (size_t i = 0; i < length; ++i)
    {
        // Each byte enters the top of the register and is shifted out most significant bit first;
        // there is no final inversion, so an empty input gives 0.
        crc ^= static_cast<WORD>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<WORD>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

class SimulatedConnection : public HidConnection
{
public:
    // Holds a shared_ptr, so the device stays alive as long as any connection opened on it.
    SimulatedConnection(std::shared_ptr<SimulatedHidDevice> device, unsigned generation)
        : m_device(std::move(device)), m_generation(generation)
    {
    }
    int Write(const BYTE* data, size_t length) override
    {
        return m_device->Write(m_generation, data, length);
    }
    int Read(BYTE* data, size_t length, DWORD timeoutMs) override
    {
        return m_device->Read(m_generation, data, length, timeoutMs);
    }
    int SetOutputReport(const BYTE* data, size_t length) override
    {
        return m_device->SetOutputReport(m_generation, data, length);
    }
    int GetInputReport(BYTE* data, size_t length) override
    {
        return m_device->GetInputReport(m_generation, data, length);
    }

private:
    std::shared_ptr<SimulatedHidDevice> m_device;
    unsigned m_generation;
};

std::string MakeUpPath(WORD productId)
{
    // The counter is shared by all devices, so two devices with the same product id still get
    // different paths.
    static std::atomic<int> next{0};
    char text[64];
    snprintf(text, sizeof text, "/dev/hidraw-simulated-%04x-%d", productId, next++);
    return text;
}
} // namespace

SimulatedHidDevice::SimulatedHidDevice(std::shared_ptr<std::recursive_mutex> mutex,
                                       SimulatedDeviceSetup setup)
    : m_mutex(std::move(mutex)), m_setup(std::move(setup))
{
    // The path is fixed here; a later SetProductId does not change it.
    if (m_setup.path.empty())
        m_setup.path = MakeUpPath(m_setup.productId);
}

HidInterfaceInfo SimulatedHidDevice::Info() const
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    return {m_setup.path, m_setup.vendorId, m_setup.productId, m_setup.usagePage, m_setup.usage};
}

bool SimulatedHidDevice::IsPresent() const
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    return m_present;
}

void SimulatedHidDevice::Unplug()
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    m_present = false;
    // Connections opened before this keep the old generation and stay dead even after Plug, so the
    // device must be opened again.
    ++m_generation;
    // Pending answers are dropped so a replugged device starts with empty queues; the last busy
    // copies are kept.
    m_commandAnswers.clear();
    m_inputReports.clear();
}

void SimulatedHidDevice::Plug()
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    // Only presence comes back; the generation stays bumped.
    m_present = true;
}

void SimulatedHidDevice::SetProductId(WORD productId)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    m_setup.productId = productId;
}

std::vector<WORD> SimulatedHidDevice::SettingWords(BYTE key) const
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    auto it = m_setup.settings.find(key);
    return it == m_setup.settings.end() ? std::vector<WORD>() : it->second;
}

std::array<BYTE, 64> SimulatedHidDevice::ConfigBlock() const
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    return m_setup.configBlock.value_or(std::array<BYTE, 64>{});
}

void SimulatedHidDevice::OnCommand(BYTE command, CommandHandler handler)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    // A later handler for the same command replaces the earlier one.
    m_commandHandlers[command] = std::move(handler);
}

void SimulatedHidDevice::OnReport(BYTE command, ReportHandler handler)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    m_reportHandlers[command] = std::move(handler);
}

void SimulatedHidDevice::AfterCommand(BYTE command, std::function<void()> action)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    // Actions add up: every action for a command runs, in the order added, after each time that
    // command is handled.
    m_afterActions.emplace(command, std::move(action));
}

void SimulatedHidDevice::AnswerBusy(BYTE command, int times)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    // Sets, rather than adds to, the number of busy copies queued before every real answer to this
    // command; Write never counts it down.
    m_busyAnswers[command] = times;
}

void SimulatedHidDevice::AnswerReportBusy(BYTE command, int times)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    m_reportBusyAnswers[command] = times;
}

void SimulatedHidDevice::SplitReportAnswers(std::vector<int> sizes, int emptyPolls)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    m_chunkSizes = std::move(sizes);
    m_emptyPolls = emptyPolls;
}

std::vector<SimulatedTransfer> SimulatedHidDevice::Received() const
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    return m_received;
}

std::vector<std::vector<BYTE>> SimulatedHidDevice::ReceivedCommands(BYTE command) const
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    std::vector<std::vector<BYTE>> requests;
    for (const SimulatedTransfer& transfer : m_received)
    {
        // The command byte sits at index 1 of a written record and at index 2 of an output report,
        // matching where Write and SetOutputReport read it.
        size_t at = transfer.kind == SimulatedTransfer::WRITE ? 1 : 2;
        if (transfer.bytes.size() > at && transfer.bytes[at] == command)
            requests.push_back(transfer.bytes);
    }
    return requests;
}

int SimulatedHidDevice::OpenCount() const
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    return m_openCount;
}

std::unique_ptr<HidConnection> SimulatedHidDevice::Open(HidOpenStatus& status)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    // Counts every attempt, failed ones included.
    ++m_openCount;
    // Absence is checked before any fault, so an open of an unplugged device never uses up a
    // failFirstOpens count.
    if (!m_present)
        status = HID_OPEN_NOT_FOUND;
    else if (m_faults.openFault == SIM_OPEN_NO_PERMISSION)
        status = HID_OPEN_NO_PERMISSION;
    else if (m_faults.openFault == SIM_OPEN_FAILS || m_faults.failFirstOpens > 0)
    {
        // Example: a failFirstOpens of 2 makes the first two opens of a present device fail and
        // the third succeed, unless openFault forces failure.
        m_faults.failFirstOpens = std::max(0, m_faults.failFirstOpens - 1);
        status = HID_OPEN_FAILED;
    }
    else
        status = HID_OPEN_OK;
    if (status != HID_OPEN_OK)
        return nullptr;
    return std::make_unique<SimulatedConnection>(shared_from_this(), m_generation);
}

bool SimulatedHidDevice::IsAlive(unsigned generation) const
{
    // Takes no lock itself; every caller holds the mutex.
    return m_present && generation == m_generation;
}

bool SimulatedHidDevice::Receive(SimulatedTransfer::Kind kind, const BYTE* data, size_t length)
{
    // Every request is recorded, even the one that unplugs the device.
    m_received.push_back({kind, std::vector<BYTE>(data, data + length)});
    ++m_requestCount;
    // Example: with unplugAfterRequests of 3, the third request is recorded and then unplugs the
    // device; the caller reports it as sent, with no answer queued.
    if (m_requestCount != m_faults.unplugAfterRequests)
        return false;
    Unplug();
    return true;
}

int SimulatedHidDevice::Write(unsigned generation, const BYTE* data, size_t length)
{
    BYTE command = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(*m_mutex);
        if (!IsAlive(generation))
            return -1;
        // Refused writes are neither recorded nor counted, so the count stays at the limit and
        // every later write is refused too.
        if (m_faults.refuseWritesAfterRequests >= 0 && m_requestCount >= m_faults.refuseWritesAfterRequests)
            return -1;
        if (Receive(SimulatedTransfer::WRITE, data, length))
            return static_cast<int>(length);
        std::vector<BYTE> request(data, data + length);
        // A one-byte write has no command byte and is handled as command 0.
        command = length > 1 ? request[1] : 0;
        BYTE status = STATUS_DONE;
        std::vector<BYTE> answer = AnswerCommand(request, status);
        // The busy copy is the same answer with byte 2 forced to busy; under busyForever, Read
        // returns it on every call.
        m_lastCommandAnswer = answer;
        m_lastCommandAnswer[2] = STATUS_BUSY;
        // With noAnswer nothing is queued, so the next Read waits out its time-out and returns 0.
        if (!m_faults.noAnswer)
        {
            auto busy = m_busyAnswers.find(command);
            // Example: AnswerBusy(c, 2) queues two busy copies before the real answer, so the
            // reader sees busy twice before the result.
            for (int i = 0; busy != m_busyAnswers.end() && i < busy->second; ++i)
                m_commandAnswers.push_back(m_lastCommandAnswer);
            answer[2] = status;
            m_commandAnswers.push_back(answer);
        }
    }
    // Outside the lock, so an action may block on other threads that use this device.
    RunAfterActions(command);
    return static_cast<int>(length);
}

std::vector<BYTE> SimulatedHidDevice::AnswerCommand(const std::vector<BYTE>& request, BYTE& status)
{
    std::vector<BYTE> answer(request.size() == SHORT_RECORD_SIZE ? SHORT_RECORD_SIZE : COMMAND_ANSWER_SIZE,
                             0);
    answer[0] = INPUT_REPORT_ID;
    BYTE command = request.size() > 1 ? request[1] : 0;
    auto handler = m_commandHandlers.find(command);
    if (handler != m_commandHandlers.end())
    {
        // A handler fills the answer and returns the status, and the built-in answers are skipped;
        // Write later overwrites byte 2 with that status.
        status = handler->second(*this, request, answer);
        return answer;
    }
    // Built-in requests carry a key at byte 2 and a word count at byte 3.
    BYTE key = request.size() > 2 ? request[2] : 0;
    BYTE count = request.size() > 3 ? request[3] : 0;
    status = STATUS_DONE;
    switch (command)
    {
    case 1:
        std::copy(m_setup.version.begin(), m_setup.version.end(), answer.begin() + 3);
        break;
    case 2:
        std::copy(m_setup.address.begin(), m_setup.address.end(), answer.begin() + 3);
        break;
    case 3:
        // The config block is read whole only for KEY_CONFIG_BLOCK with a zero count; any other
        // read goes to the word settings.
        if (key == KEY_CONFIG_BLOCK && count == 0 && m_setup.configBlock)
        {
            std::copy_n(m_setup.configBlock->begin(), std::min<size_t>(64, answer.size() - 3),
                        answer.begin() + 3);
        }
        else if (auto words = m_setup.settings.find(key); words != m_setup.settings.end())
        {
            // Example: words {0x1234, 0x0005} give answer[4]=2, then bytes 12 34 00 05 from byte
            // 5, high byte first. A 67-byte answer holds at most 31 words, though the count byte
            // states the full number, up to 255.
            answer[4] = static_cast<BYTE>(std::min<size_t>(words->second.size(), 255));
            for (size_t i = 0; i < words->second.size() && 6 + 2 * i < answer.size(); ++i)
            {
                answer[5 + 2 * i] = static_cast<BYTE>(words->second[i] >> 8);
                answer[6 + 2 * i] = static_cast<BYTE>(words->second[i]);
            }
        }
        else
        {
            // An unknown key is refused, and the data bytes stay zero.
            status = STATUS_REFUSED;
        }
        break;
    case 13:
        // Ready poll: ready.
        answer[3] = 1;
        break;
    case 4:
        // Whenever the device has a config block, every write goes into it whatever the key,
        // copied from byte 2 of the request (key byte included).
        if (m_setup.configBlock)
        {
            std::copy_n(request.begin() + 2, std::min<size_t>(64, request.size() - 2),
                        m_setup.configBlock->begin());
        }
        else
        {
            std::vector<WORD>& words = m_setup.settings[key];
            // The list grows to the write's count but never shrinks; words that a short request
            // does not reach keep their old value, or zero if new.
            words.resize(std::max<size_t>(words.size(), count));
            for (size_t i = 0; i < count && 5 + 2 * i < request.size(); ++i)
                words[i] = static_cast<WORD>(request[4 + 2 * i] << 8 | request[5 + 2 * i]);
        }
        break;
    default:
        break;
    }
    return answer;
}

int SimulatedHidDevice::Read(unsigned generation, BYTE* data, size_t length, DWORD timeoutMs)
{
    DWORD delay = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(*m_mutex);
        if (!IsAlive(generation))
            return -1;
        // The delay is read under the lock but waited out without it, so other threads can use the
        // device in the meantime.
        delay = m_faults.answerDelayMs;
    }
    // The device's time passes inside the system's read, where the calling
    // thread handles nothing else.
    if (delay && !WaitAsTheSystemsRead(delay))
        return -1;
    // Checked again because an Unplug may have happened during the wait.
    std::unique_lock<std::recursive_mutex> lock(*m_mutex);
    if (!IsAlive(generation))
        return -1;
    std::vector<BYTE> answer;
    // Under busyForever the busy copy comes back on every read, and nothing is taken from the
    // queue.
    if (m_faults.busyForever && !m_lastCommandAnswer.empty())
    {
        answer = m_lastCommandAnswer;
    }
    else if (!m_commandAnswers.empty())
    {
        answer = m_commandAnswers.front();
        m_commandAnswers.erase(m_commandAnswers.begin());
    }
    else
    {
        // Nothing to deliver: the read waits out its time.
        lock.unlock();
        // An answer queued during this wait is not returned by this read. The read gives 0 after a
        // full wait, and -1 if a signal cut it short or the device went away.
        const bool waited = WaitAsTheSystemsRead(timeoutMs);
        lock.lock();
        return waited && IsAlive(generation) ? 0 : -1;
    }
    // shortAnswerBytes drops bytes from the end: a 67-byte answer with 3 short bytes reads as 64,
    // then is capped at the caller's length.
    size_t count =
        std::min(length, answer.size() - std::min<size_t>(answer.size(), m_faults.shortAnswerBytes));
    std::copy_n(answer.begin(), count, data);
    return static_cast<int>(count);
}

int SimulatedHidDevice::SetOutputReport(unsigned generation, const BYTE* data, size_t length)
{
    BYTE command = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(*m_mutex);
        if (!IsAlive(generation))
            return -1;
        if (Receive(SimulatedTransfer::OUTPUT_REPORT, data, length))
            return static_cast<int>(length);
        std::vector<BYTE> report(data, data + length);
        // Padding makes indexes 2 and 3, and the CRC range, safe to read even for short reports.
        report.resize(REPORT_SIZE, 0);
        command = report[2];
        std::vector<BYTE> payload = AnswerReport(report);
        m_lastReportPayload = payload;
        m_lastReportPayload[1] = STATUS_BUSY;
        if (!m_faults.noAnswer)
        {
            auto busy = m_reportBusyAnswers.find(command);
            for (int i = 0; busy != m_reportBusyAnswers.end() && i < busy->second; ++i)
                QueueReportPayload(m_lastReportPayload);
            // Under busyForever the real payload is never queued, and GetInputReport queues the
            // busy one again whenever the queue runs dry.
            QueueReportPayload(m_faults.busyForever ? m_lastReportPayload : payload);
        }
    }
    RunAfterActions(command);
    return static_cast<int>(length);
}

std::vector<BYTE> SimulatedHidDevice::AnswerReport(const std::vector<BYTE>& report)
{
    BYTE command = report[2];
    // The data size is set by the command, so a handler fills a buffer of fixed size.
    std::vector<BYTE> data(ReportDataLength(command), 0);
    BYTE status = STATUS_DONE;
    auto handler = m_reportHandlers.find(command);
    if (handler != m_reportHandlers.end())
    {
        status = handler->second(*this, report, data);
    }
    else if (command == 1)
    {
        std::copy_n(m_setup.version.begin(), data.size(), data.begin());
    }
    else if (command == 6)
    {
        // The CRC covers report[3] bytes from byte 4, capped at 58 to stay inside the padded
        // report, and is stored low byte first.
        WORD crc = Crc16(&report[4], std::min<size_t>(report[3], REPORT_SIZE - 4));
        data[0] = static_cast<BYTE>(crc);
        data[1] = static_cast<BYTE>(crc >> 8);
    }
    // wrongEcho flips the top bit of the echoed command: 0x06 comes back as 0x86.
    std::vector<BYTE> payload{static_cast<BYTE>(m_faults.wrongEcho ? command ^ 0x80 : command), status};
    payload.insert(payload.end(), data.begin(), data.end());
    // Short answers are cut before chunking, so only the last chunk gets shorter.
    payload.resize(payload.size() - std::min<size_t>(payload.size(), m_faults.shortAnswerBytes));
    return payload;
}

void SimulatedHidDevice::QueueReportPayload(std::vector<BYTE> payload)
{
    size_t chunk = 0;
    // Example: an 8-byte payload with sizes {3} becomes [id, 3, three bytes] then [id, 5, five
    // bytes]; with emptyPolls 1, an [id, 0] report goes before each. An empty payload queues
    // nothing.
    for (size_t at = 0; at < payload.size(); ++chunk)
    {
        for (int i = 0; i < m_emptyPolls; ++i)
            m_inputReports.push_back(std::vector<BYTE>{INPUT_REPORT_ID, 0});
        size_t size = chunk < m_chunkSizes.size() ? m_chunkSizes[chunk] : REPORT_PAYLOAD_MAX;
        size = std::min(size, payload.size() - at);
        std::vector<BYTE> report{INPUT_REPORT_ID, static_cast<BYTE>(size)};
        report.insert(report.end(), payload.begin() + at, payload.begin() + at + size);
        m_inputReports.push_back(report);
        at += size;
    }
}

int SimulatedHidDevice::GetInputReport(unsigned generation, BYTE* data, size_t length)
{
    DWORD delay = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(*m_mutex);
        if (!IsAlive(generation))
            return -1;
        delay = m_faults.answerDelayMs;
    }
    // The device's time passes inside the system's read, where the calling
    // thread handles nothing else, so a plain wait of the clock.
    if (delay)
        CurrentClock().SleepFor(delay);
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    // A buffer shorter than two bytes fails; otherwise it is zeroed and starts with the report id.
    if (!IsAlive(generation) || length < 2)
        return -1;
    // Under busyForever an empty queue is refilled with the busy payload, so polling never reaches
    // a real answer.
    if (m_inputReports.empty() && m_faults.busyForever && !m_lastReportPayload.empty())
        QueueReportPayload(m_lastReportPayload);
    std::fill_n(data, length, 0);
    data[0] = INPUT_REPORT_ID;
    // With nothing queued the read still succeeds, with a zero length byte, the same as an empty
    // poll.
    if (m_inputReports.empty())
        return static_cast<int>(std::min<size_t>(length, REPORT_SIZE));
    std::vector<BYTE> report = m_inputReports.front();
    m_inputReports.erase(m_inputReports.begin());
    std::copy_n(report.begin(), std::min(length, report.size()), data);
    // The size returned is the full report size (or the caller's length), not the size of the
    // queued chunk.
    return static_cast<int>(std::min<size_t>(length, REPORT_SIZE));
}

void SimulatedHidDevice::RunAfterActions(BYTE command)
{
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard<std::recursive_mutex> lock(*m_mutex);
        // Actions are copied under the lock and run after it is released, so an action may
        // register more actions or wait on other threads without disturbing this loop.
        auto range = m_afterActions.equal_range(command);
        for (auto it = range.first; it != range.second; ++it)
            actions.push_back(it->second);
    }
    for (const std::function<void()>& action : actions)
        action();
}
