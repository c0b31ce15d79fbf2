#include "tests/support/SimulatedUsbChip.h"

#include "platform/core/Clock.h"
#include "platform/dfu/DfuControl.h"
#include "platform/dfu/LittleEndianWords.h"

#include <algorithm>

namespace
{
constexpr BYTE REQUEST_TYPE_MASK = 0x7F; // all but the direction bit
constexpr BYTE DIRECTION_IN = 0x80;
constexpr BYTE CLASS_INTERFACE_REQUEST = 0x21;
constexpr BYTE HCI_REQUEST_TYPE = 0x20;
constexpr BYTE RUN_TIME_DFU_INTERFACE = 2;
constexpr BYTE DFU_DETACH = 0;
constexpr BYTE DFU_DNLOAD = 1;
constexpr BYTE DFU_UPLOAD = 2;
constexpr BYTE DFU_GETSTATUS = 3;
constexpr BYTE DFU_CLRSTATUS = 4;
constexpr BYTE DFU_GETSTATE = 5;
constexpr BYTE DFU_ABORT = 6;
constexpr BYTE ATTRIBUTE_CAN_DOWNLOAD = 0x01;
constexpr BYTE ATTRIBUTE_MANIFESTATION_TOLERANT = 0x04;
constexpr BYTE ATTRIBUTE_WILL_DETACH = 0x08;
constexpr BYTE ERR_WRITE = 0x03;
constexpr BYTE ERR_STALLED_PACKET = 0x0F;
constexpr WORD VARID_PS = 0x7003;
constexpr WORD VARID_PS_SIZE = 0x3006;
constexpr WORD STATUS_NO_VALUE = 3;
constexpr WORD STATUS_ERROR = 8;
constexpr size_t PACKET_SIZE = 16;
// A trickling chip sends one byte of its events in this time.
constexpr DWORD TRICKLE_BYTE_MS = 99;

// The direction a DFU request's data stage must have.
bool IsInRequest(BYTE request)
{
    return request == DFU_UPLOAD || request == DFU_GETSTATUS || request == DFU_GETSTATE;
}

bool Elapsed(DWORD since, DWORD milliseconds)
{
    return GetTickCount() - since >= milliseconds;
}

UsbInterfaceInfo Interface(BYTE number, BYTE cls, BYTE sub, BYTE protocol, BYTE endpoint = 0)
{
    UsbInterfaceInfo info;
    info.number = number;
    info.interfaceClass = cls;
    info.subClass = sub;
    info.protocol = protocol;
    info.interruptIn = endpoint;
    return info;
}

} // namespace

SimulatedUsbChip::SimulatedUsbChip(const std::string& location, WORD vendorId, WORD productId)
    : m_location(location), m_vendorId(vendorId), m_runProductId(productId)
{
}

void SimulatedUsbChip::SetFaults(const Faults& faults)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults = faults;
}

void SimulatedUsbChip::SetDfu(const Dfu& dfu)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dfu = dfu;
}

void SimulatedUsbChip::SetKey(WORD key, const std::vector<WORD>& words)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keys[key] = words;
}

void SimulatedUsbChip::SetKeyBytes(WORD key, const std::string& bytes)
{
    // c_str() ends with the zero byte that pads the text.
    SetKey(key, PackWords(reinterpret_cast<const BYTE*>(bytes.c_str()), bytes.size() + 1));
}

void SimulatedUsbChip::SetKeysAfterManifest(const std::map<WORD, std::vector<WORD>>& keys)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keysAfterManifest = keys;
}

std::vector<WORD> SimulatedUsbChip::Key(WORD key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_keys.find(key);
    return found == m_keys.end() ? std::vector<WORD>() : found->second;
}

std::string SimulatedUsbChip::InstalledImage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_installed;
}

void SimulatedUsbChip::Unplug()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Reenumerate(Mode::Gone);
    m_backIn = Mode::Gone;
    m_restartOwed = false;
    m_backAt.reset();
}

void SimulatedUsbChip::RestartIntoDfuMode(DWORD arrivalMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    LeaveBus(Mode::Dfu, arrivalMs);
}

void SimulatedUsbChip::PlugIn()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    if (m_mode != Mode::Gone)
        return;
    m_backIn = Mode::Gone;
    Reenumerate(m_imageValid ? Mode::Run : Mode::Dfu);
}

size_t SimulatedUsbChip::ReceivedBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received.size();
}

bool SimulatedUsbChip::InDfuMode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    return m_mode == Mode::Dfu;
}

bool SimulatedUsbChip::IsOnBus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    return m_mode != Mode::Gone;
}

const std::string& SimulatedUsbChip::Location() const
{
    return m_location;
}

WORD SimulatedUsbChip::VendorId() const
{
    return m_vendorId;
}

WORD SimulatedUsbChip::UsbProductId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    return ProductId();
}

std::vector<SimulatedUsbChip::ResetRecord> SimulatedUsbChip::Resets() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resets;
}

DWORD SimulatedUsbChip::ManifestationStart() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_manifestationStart;
}

int SimulatedUsbChip::DfuRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dfuRequests;
}

int SimulatedUsbChip::DetachRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_detachRequests;
}

std::vector<std::string> SimulatedUsbChip::Refused() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refused;
}

void SimulatedUsbChip::LeaveInState(BYTE state, const std::string& earlierImage, DWORD workMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (state == DFU_APP_DETACH)
    {
        Reenumerate(Mode::Run);
        m_appState = DFU_APP_DETACH;
        m_detachWindow = m_dfu.detachTimeoutMs;
        m_detachAt = GetTickCount() -
                     (m_detachWindow - std::min<DWORD>(workMs ? workMs : m_detachWindow, m_detachWindow));
        return;
    }
    Reenumerate(Mode::Dfu);
    m_received = earlierImage;
    m_imageValid = false; // the earlier run's first block erased the flash
    m_nextBlock = 1;
    m_blockWritten = state != DFU_DNLOAD_SYNC && state != DFU_DNBUSY;
    m_busyLeft = m_dfu.busyRounds;
    m_lastPollTimeout = m_dfu.blockMs;
    switch (state)
    {
    case DFU_IDLE:
        ClearDownload();
        break;
    case DFU_DNBUSY:
        BeginWork(DFU_DNBUSY, m_dfu.blockMs, workMs);
        break;
    case DFU_MANIFEST:
        BeginWork(DFU_MANIFEST, m_dfu.manifestMs, workMs);
        break;
    case DFU_MANIFEST_WAIT_RESET:
        m_manifested = true;
        m_imageValid = true;
        Install();
        m_dfuState = state;
        break;
    case DFU_ERROR:
        m_dfuState = state;
        m_dfuStatus = ERR_WRITE;
        break;
    default: // dfuDNLOAD-SYNC, dfuDNLOAD-IDLE, dfuMANIFEST-SYNC, dfuUPLOAD-IDLE
        m_dfuState = state;
        break;
    }
}

std::set<BYTE> SimulatedUsbChip::EverTakenFromDriver() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_everTaken;
}

std::set<BYTE> SimulatedUsbChip::TakenFromDriver() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_taken;
}

// ---- Bus and handles ----

bool SimulatedUsbChip::Describe(UsbDeviceDescription& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    if (m_mode == Mode::Gone)
        return false;
    device.location = m_location;
    device.vendorId = m_vendorId;
    device.productId = ProductId();
    if (m_mode == Mode::Dfu)
        device.interfaces = {DfuInterface(0, 2)};
    else
        device.interfaces = {Interface(0, 0xE0, 0x01, 0x01, EVENT_ENDPOINT), Interface(1, 0xE0, 0x01, 0x01),
                             DfuInterface(RUN_TIME_DFU_INTERFACE, 1)};
    return true;
}

// A DFU interface with its functional descriptor (DFU 1.1, 4.1.3).
UsbInterfaceInfo SimulatedUsbChip::DfuInterface(BYTE number, BYTE protocol) const
{
    UsbInterfaceInfo info = Interface(number, 0xFE, 0x01, protocol);
    const BYTE attributes = (m_dfu.canDownload ? ATTRIBUTE_CAN_DOWNLOAD : 0) |
                            (m_dfu.manifestationTolerant ? ATTRIBUTE_MANIFESTATION_TOLERANT : 0) |
                            (m_dfu.willDetach ? ATTRIBUTE_WILL_DETACH : 0);
    const WORD size = TRANSFER_SIZE;
    const WORD detach = m_dfu.detachTimeoutMs;
    std::vector<BYTE> functional = {
        9, 0x21, attributes, LOBYTE(detach), HIBYTE(detach), LOBYTE(size), HIBYTE(size), 0x10, 0x01};
    (m_dfu.descriptorInAlternate ? info.alternateExtra : info.extra) = std::move(functional);
    return info;
}

WORD SimulatedUsbChip::ProductId() const
{
    if (m_mode != Mode::Dfu)
        return m_runProductId;
    return m_dfu.dfuProductId ? m_dfu.dfuProductId : static_cast<WORD>(m_runProductId | 0x8000);
}

bool SimulatedUsbChip::Reaches(int generation) const
{
    return m_mode != Mode::Gone && generation == m_generation;
}

UsbStatus SimulatedUsbChip::Open(int& generation)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    if (m_mode == Mode::Gone)
        return USB_GONE;
    if (m_faults.noAccess)
        return USB_NO_ACCESS;
    generation = m_generation;
    return USB_OK;
}

UsbStatus SimulatedUsbChip::Claim(int generation, BYTE number, bool takeFromKernelDriver)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    if (!Reaches(generation))
        return USB_GONE;
    const BYTE count = m_mode == Mode::Dfu ? 1 : 3;
    if (number >= count)
        return USB_FAILED;
    // The kernel's Bluetooth driver holds the HCI interfaces in run mode.
    const bool driverBound = m_mode == Mode::Run && number < 2;
    if (driverBound && !takeFromKernelDriver)
        return USB_BUSY;
    if (driverBound)
    {
        m_everTaken.insert(number);
        m_taken.insert(number);
    }
    return USB_OK;
}

void SimulatedUsbChip::Release(BYTE number, bool givenBack)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (givenBack)
        m_taken.erase(number);
}

void SimulatedUsbChip::Reenumerate(Mode mode)
{
    m_mode = mode;
    ++m_generation;
    m_eventBytes.clear();
    m_taken.clear();
    m_appState = DFU_APP_IDLE;
    m_runResetAt.reset();
    ClearDownload();
}

void SimulatedUsbChip::LeaveBus(Mode comesBackIn, DWORD milliseconds)
{
    Reenumerate(Mode::Gone);
    m_backIn = comesBackIn;
    m_goneAt = GetTickCount();
    m_goneMs = milliseconds;
}

void SimulatedUsbChip::CatchUp()
{
    ComeBackWhenDue();
    // A restart that was due while no one asked may be over already.
    RestartWhenDue(false);
    ComeBackWhenDue();
    if (m_mode == Mode::Run && m_appState == DFU_APP_DETACH)
    {
        const bool detachesItself = m_dfu.willDetach && !m_dfu.staysAttached;
        if (detachesItself && Elapsed(m_detachAt, m_dfu.reenumerateMs))
            Reenumerate(m_faults.neverBackInDfuMode ? Mode::Gone : Mode::Dfu);
        else if (!detachesItself && Elapsed(m_detachAt, m_detachWindow + 1))
            m_appState = DFU_APP_IDLE; // no reset in time: back to normal operation
    }
    if (m_mode != Mode::Dfu || !Elapsed(m_workAt, m_workMs))
        return;
    if (m_dfuState == DFU_DNBUSY)
    {
        m_dfuState = DFU_DNLOAD_SYNC;
        m_blockWritten = --m_busyLeft <= 0;
    }
    else if (m_dfuState == DFU_MANIFEST)
    {
        // Whole again: the new image, or the one it had when its manifestation fails inside.
        m_manifested = true;
        m_imageValid = true;
        if (!m_faults.keepsEarlierImage)
            Install();
        m_dfuState = m_dfu.manifestationTolerant ? DFU_MANIFEST_SYNC : DFU_MANIFEST_WAIT_RESET;
    }
}

void SimulatedUsbChip::ComeBackWhenDue()
{
    if (m_mode != Mode::Gone || m_backIn == Mode::Gone || !Elapsed(m_goneAt, m_goneMs))
        return;
    Reenumerate(m_backIn);
    if (m_backIn == Mode::Run && m_restartOwed)
        m_backAt = m_goneAt + m_goneMs;
    m_restartOwed = false;
    m_backIn = Mode::Gone;
}

void SimulatedUsbChip::RestartWhenDue(bool persistentStoreRequest)
{
    if (!m_backAt || m_mode != Mode::Run)
        return;
    const int after = m_faults.restartsAfterBackMs;
    if (after == 0 ? !persistentStoreRequest : !Elapsed(*m_backAt, static_cast<DWORD>(after)))
        return;
    const DWORD leftAt = after == 0 ? GetTickCount() : *m_backAt + after;
    m_backAt.reset();
    LeaveBus(Mode::Run, RESTART_MS);
    m_goneAt = leftAt;
}

void SimulatedUsbChip::Install()
{
    m_installed = m_received;
    for (const auto& [key, words] : m_keysAfterManifest)
        m_keys[key] = words;
}

UsbStatus SimulatedUsbChip::Reset(int generation)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    if (!Reaches(generation))
        return USB_GONE;
    const bool dfuMode = m_mode == Mode::Dfu;
    m_resets.push_back({GetTickCount(), dfuMode, dfuMode ? m_dfuState : m_appState});
    if (!dfuMode)
    {
        Reenumerate(m_appState != DFU_APP_DETACH  ? Mode::Run
                    : m_faults.neverBackInDfuMode ? Mode::Gone
                                                  : Mode::Dfu);
        if (m_mode == Mode::Run)
            m_runResetAt = GetTickCount();
    }
    else // a whole image starts: the one it had, or the one it manifested
    {
        LeaveBus(m_imageValid ? Mode::Run : Mode::Dfu, m_dfu.restartMs);
        m_restartOwed = m_manifested && m_faults.restartsAfterBackMs >= 0;
    }
    return USB_OK;
}

UsbStatus SimulatedUsbChip::InterruptRead(int generation, BYTE endpoint, BYTE* data, int length,
                                          int& transferred, unsigned timeoutMs, DWORD& waited)
{
    transferred = 0;
    waited = timeoutMs;
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    if (!Reaches(generation))
        return USB_GONE;
    if (m_mode != Mode::Run || endpoint != EVENT_ENDPOINT || m_eventBytes.empty())
        return USB_TIMEOUT;
    waited = 0;
    if (m_faults.psTrickle)
    {
        // The next byte comes at the chip's own pace, whatever the read's timeout.
        const DWORD now = GetTickCount();
        if (!m_trickleDue)
            m_trickleDue = now + TRICKLE_BYTE_MS;
        const DWORD until = static_cast<int32_t>(*m_trickleDue - now) > 0 ? *m_trickleDue - now : 0;
        if (until > timeoutMs)
        {
            waited = timeoutMs;
            return USB_TIMEOUT;
        }
        waited = until;
        m_trickleDue = now + until + TRICKLE_BYTE_MS;
    }
    const size_t packet = m_faults.psTrickle ? 1 : PACKET_SIZE;
    const size_t count = std::min({packet, m_eventBytes.size(), static_cast<size_t>(std::max(length, 0))});
    std::copy(m_eventBytes.begin(), m_eventBytes.begin() + count, data);
    m_eventBytes.erase(m_eventBytes.begin(), m_eventBytes.begin() + count);
    transferred = static_cast<int>(count);
    return USB_OK;
}

UsbStatus SimulatedUsbChip::Control(int generation, BYTE requestType, BYTE request, WORD value, WORD index,
                                    BYTE* data, WORD length, int& transferred, unsigned timeoutMs,
                                    DWORD& waited)
{
    transferred = 0;
    waited = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    CatchUp();
    if (!Reaches(generation))
        return USB_GONE;
    // The Bluetooth USB transport: HCI commands go to wIndex 0.
    if (requestType == HCI_REQUEST_TYPE && request == 0 && index == 0)
    {
        UsbStatus status = HciCommand(data, length);
        transferred = status == USB_OK ? length : 0;
        return status;
    }
    const BYTE dfuInterface = m_mode == Mode::Dfu ? 0 : RUN_TIME_DFU_INTERFACE;
    if ((requestType & REQUEST_TYPE_MASK) != CLASS_INTERFACE_REQUEST || index != dfuInterface)
        return USB_STALL;
    ++m_dfuRequests;
    if (request == DFU_DETACH)
        ++m_detachRequests;
    if (IsSilent())
    {
        waited = timeoutMs;
        return USB_TIMEOUT;
    }
    if (((requestType & DIRECTION_IN) != 0) != IsInRequest(request))
        return Refuse(request);
    if (m_mode == Mode::Run)
    {
        if (request == DFU_GETSTATUS && m_dfu.appStatusMs > timeoutMs)
        {
            waited = timeoutMs;
            return USB_TIMEOUT;
        }
        if (request == DFU_GETSTATUS)
            waited = m_dfu.appStatusMs;
        return RunTimeRequest(request, value, data, length, transferred);
    }
    return DfuRequest(request, value, data, length, transferred);
}

// ---- Persistent store over HCI ----

UsbStatus SimulatedUsbChip::HciCommand(const BYTE* data, WORD length)
{
    RestartWhenDue(true);
    if (m_mode == Mode::Gone)
        return USB_GONE;
    if (m_mode != Mode::Run || m_faults.psStall || length < 4 || data[0] != 0x00 || data[1] != 0xFC ||
        data[2] != length - 3 || data[3] != 0xC2)
        return USB_STALL;
    std::vector<BYTE> pdu(data + 4, data + length);
    if (pdu.size() < 16 || WordAt(pdu, 2) * 2u != pdu.size() ||
        (WordAt(pdu, 6) != VARID_PS && WordAt(pdu, 6) != VARID_PS_SIZE))
        return USB_STALL;
    if (!m_faults.psNoAnswer)
        AnswerPersistentStore(std::move(pdu));
    return USB_OK;
}

// The size of a key (varid PS size): the key, then its length in words.
void SimulatedUsbChip::AnswerSize(std::vector<BYTE>& pdu)
{
    auto found = m_keys.find(WordAt(pdu, 10));
    if (found != m_keys.end())
        PutWordAt(pdu, 12, static_cast<WORD>(found->second.size()));
}

// A read (varid PS): key, length, stores, then as many value words as asked.
void SimulatedUsbChip::AnswerRead(std::vector<BYTE>& pdu, WORD& status)
{
    const WORD key = WordAt(pdu, 10);
    if (!m_keys.count(key))
    {
        status = STATUS_NO_VALUE;
        return;
    }
    const std::vector<WORD>& stored = m_keys[key];
    const WORD words = WordAt(pdu, 12);
    // How a read of another length than the stored one is answered is not
    // publicly described: this chip refuses it.
    if (words != stored.size())
    {
        status = STATUS_ERROR;
        return;
    }
    for (WORD i = 0; i < words && 16u + 2 * i + 1 < pdu.size(); ++i)
        PutWordAt(pdu, 16 + 2 * i, stored[i]);
    PutWordAt(pdu, 12, static_cast<WORD>(words + m_faults.psLengthDelta));
}

void SimulatedUsbChip::AnswerPersistentStore(std::vector<BYTE> pdu)
{
    const WORD type = WordAt(pdu, 0);
    const WORD key = WordAt(pdu, 10);
    const WORD words = WordAt(pdu, 12);
    WORD status = 0;
    if (WordAt(pdu, 6) == VARID_PS_SIZE)
    {
        if (!m_keys.count(key))
            status = STATUS_NO_VALUE;
        AnswerSize(pdu);
    }
    else if (type == 0x0002)
    {
        std::vector<WORD> value(words);
        for (WORD i = 0; i < words && 16u + 2 * i + 1 < pdu.size(); ++i)
            value[i] = WordAt(pdu, 16 + 2 * i);
        if (!m_faults.psErrorStatus)
            m_keys[key] = value;
    }
    else
        AnswerRead(pdu, status);
    PutWordAt(pdu, 0, 0x0001);
    PutWordAt(pdu, 8, m_faults.psErrorStatus ? STATUS_ERROR : status);
    if (m_faults.psWrongSequence)
        PutWordAt(pdu, 4, static_cast<WORD>(WordAt(pdu, 4) + 1));
    pdu.resize(pdu.size() - std::min<size_t>(pdu.size(), std::max(m_faults.psCutBytes, 0)));

    if (m_faults.psNoiseFirst)
        m_eventBytes.insert(m_eventBytes.end(), {0x0F, 0x04, 0x00, 0x01, 0x00, 0xFC}); // a command status
    m_eventBytes.push_back(0xFF);
    m_eventBytes.push_back(static_cast<BYTE>(1 + pdu.size()));
    m_eventBytes.push_back(0xC2);
    m_eventBytes.insert(m_eventBytes.end(), pdu.begin(), pdu.end());
}

// ---- DFU ----

void SimulatedUsbChip::ClearDownload()
{
    m_dfuState = DFU_IDLE;
    m_dfuStatus = 0;
    m_received.clear();
    m_nextBlock = 0;
    m_blockWritten = false;
    m_manifested = false;
    m_workMs = 0;
}

void SimulatedUsbChip::Record(BYTE request)
{
    static const char* const requests[] = {"DETACH",    "DNLOAD",   "UPLOAD", "GETSTATUS",
                                           "CLRSTATUS", "GETSTATE", "ABORT"};
    m_refused.push_back(std::string(request < 7 ? requests[request] : "request") + " in state " +
                        std::to_string(m_mode == Mode::Dfu ? m_dfuState : m_appState));
}

// In run mode a refused request also ends a detach (DFU 1.1, A.1.2).
UsbStatus SimulatedUsbChip::Refuse(BYTE request)
{
    Record(request);
    if (m_mode == Mode::Run)
        m_appState = DFU_APP_IDLE;
    // Only a reset ends dfuMANIFEST-WAIT-RESET.
    if (m_mode == Mode::Run || m_dfuState == DFU_MANIFEST_WAIT_RESET)
        return USB_STALL;
    return Stall(ERR_STALLED_PACKET);
}

// A host that asks before the time the chip asked for breaks the protocol;
// after it, a chip still at its work stalls the request and goes on.
UsbStatus SimulatedUsbChip::BusyRequest(BYTE request)
{
    if (!Elapsed(m_workAt, m_lastPollTimeout))
        return Refuse(request);
    return USB_STALL;
}

UsbStatus SimulatedUsbChip::Stall(BYTE status)
{
    m_dfuState = DFU_ERROR;
    m_dfuStatus = status;
    return USB_STALL;
}

bool SimulatedUsbChip::IsSilent() const
{
    if (m_mode == Mode::Run)
        return m_runResetAt && !Elapsed(*m_runResetAt, m_dfu.appSilentAfterResetMs);
    return (m_dfuState == DFU_MANIFEST_WAIT_RESET && !m_dfu.stallInWaitReset) ||
           (m_dfuState == DFU_MANIFEST && m_dfu.silentAfterLastBlock) ||
           (m_faults.dfuSilentInManifest && (m_dfuState == DFU_MANIFEST || m_manifested));
}

void SimulatedUsbChip::BeginWork(BYTE state, DWORD milliseconds, DWORD workMs)
{
    const bool mayOverrun = state == DFU_DNBUSY || m_dfu.manifestationTolerant;
    m_dfuState = state;
    m_workAt = GetTickCount();
    m_lastPollTimeout = milliseconds;
    m_workMs = workMs ? workMs : milliseconds + (mayOverrun ? m_dfu.busyOverrunMs : 0);
}

// The run-time DFU interface: DFU_DETACH starts the detach timeout (the
// shorter of the host's and the chip's); DFU_GETSTATUS and DFU_GETSTATE answer
// (a chip that stalls DFU_GETSTATUS stays in its state: the stall is its own).
// DFU_DETACH in appDETACH is refused.
UsbStatus SimulatedUsbChip::RunTimeRequest(BYTE request, WORD value, BYTE* data, WORD length,
                                           int& transferred)
{
    switch (request)
    {
    case DFU_DETACH:
        if (m_appState == DFU_APP_DETACH) // only GETSTATUS and GETSTATE while detaching
            return Refuse(request);
        if (m_faults.staysInRunMode)
            return USB_OK;
        m_appState = DFU_APP_DETACH;
        m_detachAt = GetTickCount();
        m_detachWindow = std::min(value, m_dfu.detachTimeoutMs);
        return USB_OK;
    case DFU_GETSTATUS:
        if (length < 6 || m_dfu.stallsAppStatus)
            return USB_STALL;
        std::fill(data, data + 6, BYTE(0));
        data[4] = m_appState;
        transferred = 6;
        return USB_OK;
    case DFU_GETSTATE:
        if (length < 1)
            return USB_STALL;
        data[0] = m_appState;
        transferred = 1;
        return USB_OK;
    default:
        return Refuse(request);
    }
}

UsbStatus SimulatedUsbChip::DfuRequest(BYTE request, WORD value, BYTE* data, WORD length, int& transferred)
{
    // Busy with its work, the chip takes no request (DFU 1.1, A.2.5 and A.2.7).
    if (m_dfuState == DFU_DNBUSY || m_dfuState == DFU_MANIFEST)
        return BusyRequest(request);
    // Waiting for its reset (A.2.8), the chip tells nothing, not even its
    // state; a host may ask for it, anything else is refused.
    if (m_dfuState == DFU_MANIFEST_WAIT_RESET)
        return request == DFU_GETSTATUS || request == DFU_GETSTATE ? USB_STALL : Refuse(request);
    switch (request)
    {
    case DFU_DNLOAD:
        return DfuDownload(value, data, length);
    case DFU_GETSTATUS:
        return DfuGetStatus(data, length, transferred);
    case DFU_GETSTATE:
        if (length < 1)
            return Stall(ERR_STALLED_PACKET);
        data[0] = m_dfuState;
        transferred = 1;
        return USB_OK;
    case DFU_CLRSTATUS:
        if (m_dfuState != DFU_ERROR)
            return Refuse(request);
        ClearDownload();
        return USB_OK;
    case DFU_ABORT:
        if (m_dfuState != DFU_IDLE && m_dfuState != DFU_DNLOAD_IDLE && m_dfuState != DFU_UPLOAD_IDLE)
            return Refuse(request);
        ClearDownload();
        return USB_OK;
    default: // DFU_DETACH in DFU mode, DFU_UPLOAD (not offered) and unknown requests
        return Refuse(request);
    }
}

UsbStatus SimulatedUsbChip::DfuDownload(WORD block, const BYTE* data, WORD length)
{
    if (m_faults.unplugAtBlock == block && length > 0)
    {
        Reenumerate(Mode::Gone);
        return USB_GONE;
    }
    if (m_faults.dfuStall || !m_dfu.canDownload)
        return Stall(ERR_STALLED_PACKET);
    if (block != m_nextBlock)
        return Refuse(DFU_DNLOAD);
    if (length == 0)
    {
        if (m_dfuState != DFU_DNLOAD_IDLE)
            return Refuse(DFU_DNLOAD);
        m_manifestationStart = GetTickCount();
        if (m_faults.unpluggedInManifestMs)
            LeaveBus(Mode::Run, m_faults.unpluggedInManifestMs);
        else if (m_dfu.silentAfterLastBlock)
            BeginWork(DFU_MANIFEST, m_lastPollTimeout);
        else
            m_dfuState = DFU_MANIFEST_SYNC;
        return USB_OK;
    }
    if ((m_dfuState != DFU_IDLE && m_dfuState != DFU_DNLOAD_IDLE) || length > TRANSFER_SIZE)
        return Refuse(DFU_DNLOAD);
    if (m_dfuState == DFU_IDLE) // a new download erases the flash and replaces what was manifested
    {
        m_manifested = false;
        m_imageValid = false;
    }
    m_received.append(reinterpret_cast<const char*>(data), length);
    m_dfuState = DFU_DNLOAD_SYNC;
    m_blockWritten = false;
    m_busyLeft = m_dfu.busyRounds;
    ++m_nextBlock;
    return USB_OK;
}

DWORD SimulatedUsbChip::NextStatusState()
{
    switch (m_dfuState)
    {
    case DFU_DNLOAD_SYNC:
        if (m_blockWritten)
            m_dfuState = DFU_DNLOAD_IDLE;
        else if (m_faults.dfuErrorAtBlock == m_nextBlock - 1)
        {
            m_dfuState = DFU_ERROR;
            m_dfuStatus = ERR_WRITE;
        }
        else
        {
            BeginWork(DFU_DNBUSY, m_nextBlock == 1 ? m_dfu.eraseMs : m_dfu.blockMs);
            return m_lastPollTimeout;
        }
        return 0;
    case DFU_MANIFEST_SYNC:
        if (m_manifested) // tolerant, and done: ready for another download
        {
            m_dfuState = DFU_IDLE;
            m_received.clear();
            m_nextBlock = 0;
        }
        else
        {
            BeginWork(DFU_MANIFEST, m_dfu.manifestMs);
            return m_dfu.manifestMs;
        }
        return 0;
    default:
        return 0;
    }
}

UsbStatus SimulatedUsbChip::DfuGetStatus(BYTE* data, WORD length, int& transferred)
{
    if (length < 6)
        return Stall(ERR_STALLED_PACKET);
    const DWORD poll = NextStatusState();
    data[0] = m_dfuStatus;
    data[1] = LOBYTE(poll);
    data[2] = HIBYTE(poll);
    data[3] = LOBYTE(poll >> 16);
    data[4] = m_dfuState;
    data[5] = 0;
    transferred = 6;
    return USB_OK;
}
