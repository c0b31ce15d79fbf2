#include "tests/support/SimulatedUsbChip.h"

#include "platform/dfu/DfuControl.h"
#include "platform/dfu/LittleEndianWords.h"

#include <algorithm>

namespace
{
constexpr BYTE DFU_REQUEST_OUT = 0x21;
constexpr BYTE DFU_REQUEST_IN = 0xA1;
constexpr BYTE HCI_REQUEST_TYPE = 0x20;
constexpr BYTE RUN_TIME_DFU_INTERFACE = 2;
constexpr BYTE ERR_WRITE = 0x03;
constexpr BYTE ERR_STALLED_PACKET = 0x0F;
constexpr WORD STATUS_NO_VALUE = 3;
constexpr WORD STATUS_ERROR = 8;
constexpr DWORD POLL_TIMEOUT_MS = 20;
constexpr size_t PACKET_SIZE = 16;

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

// A DFU interface with its functional descriptor: download capable, neither
// detaching by itself nor manifestation tolerant.
UsbInterfaceInfo DfuInterface(BYTE number, BYTE protocol)
{
    UsbInterfaceInfo info = Interface(number, 0xFE, 0x01, protocol);
    const WORD size = SimulatedUsbChip::TRANSFER_SIZE;
    info.extra = {9, 0x21, 0x01, 0xE8, 0x03, LOBYTE(size), HIBYTE(size), 0x10, 0x01};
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

bool SimulatedUsbChip::InDfuMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mode == Mode::Dfu;
}

bool SimulatedUsbChip::IsOnBus() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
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

WORD SimulatedUsbChip::UsbProductId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return ProductId();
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

bool SimulatedUsbChip::Describe(UsbDeviceDescription& device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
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

WORD SimulatedUsbChip::ProductId() const
{
    return m_mode == Mode::Dfu ? static_cast<WORD>(m_runProductId | 0x8000) : m_runProductId;
}

bool SimulatedUsbChip::Reaches(int generation) const
{
    return m_mode != Mode::Gone && generation == m_generation;
}

UsbStatus SimulatedUsbChip::Open(int& generation) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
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
}

UsbStatus SimulatedUsbChip::Reset(int generation)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!Reaches(generation))
        return USB_GONE;
    if (m_mode == Mode::Run && m_detachRequested)
    {
        m_detachRequested = false;
        ClearDownload();
        Reenumerate(m_faults.neverBackInDfuMode ? Mode::Gone : Mode::Dfu);
    }
    else if (m_mode == Mode::Dfu && (m_dfuState == DFU_MANIFEST || m_dfuState == DFU_MANIFEST_WAIT_RESET))
    {
        m_installed = m_received;
        for (const auto& [key, words] : m_keysAfterManifest)
            m_keys[key] = words;
        Reenumerate(Mode::Run);
    }
    else
        Reenumerate(m_mode);
    return USB_OK;
}

UsbStatus SimulatedUsbChip::InterruptRead(int generation, BYTE endpoint, BYTE* data, int length,
                                          int& transferred)
{
    transferred = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!Reaches(generation))
        return USB_GONE;
    if (m_mode != Mode::Run || endpoint != EVENT_ENDPOINT || m_eventBytes.empty())
        return USB_TIMEOUT;
    const size_t count =
        std::min({PACKET_SIZE, m_eventBytes.size(), static_cast<size_t>(std::max(length, 0))});
    std::copy(m_eventBytes.begin(), m_eventBytes.begin() + count, data);
    m_eventBytes.erase(m_eventBytes.begin(), m_eventBytes.begin() + count);
    transferred = static_cast<int>(count);
    return USB_OK;
}

UsbStatus SimulatedUsbChip::Control(int generation, BYTE requestType, BYTE request, WORD value, WORD index,
                                    BYTE* data, WORD length, int& transferred)
{
    transferred = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!Reaches(generation))
        return USB_GONE;
    if (requestType == HCI_REQUEST_TYPE && request == 0)
    {
        UsbStatus status = HciCommand(data, length);
        transferred = status == USB_OK ? length : 0;
        return status;
    }
    const BYTE dfuInterface = m_mode == Mode::Dfu ? 0 : RUN_TIME_DFU_INTERFACE;
    if ((requestType == DFU_REQUEST_OUT || requestType == DFU_REQUEST_IN) && index == dfuInterface)
        return DfuRequest(request, value, data, length, transferred);
    return USB_STALL;
}

// ---- Persistent store over HCI ----

UsbStatus SimulatedUsbChip::HciCommand(const BYTE* data, WORD length)
{
    if (m_mode != Mode::Run || m_faults.psStall || length < 4 || data[0] != 0x00 || data[1] != 0xFC ||
        data[2] != length - 3 || data[3] != 0xC2)
        return USB_STALL;
    std::vector<BYTE> pdu(data + 4, data + length);
    if (pdu.size() < 16 || WordAt(pdu, 2) * 2u != pdu.size() || WordAt(pdu, 6) != 0x7003)
        return USB_STALL;
    if (!m_faults.psNoAnswer)
        AnswerPersistentStore(std::move(pdu));
    return USB_OK;
}

void SimulatedUsbChip::AnswerPersistentStore(std::vector<BYTE> pdu)
{
    const WORD type = WordAt(pdu, 0);
    const WORD key = WordAt(pdu, 10);
    const WORD words = WordAt(pdu, 12);
    WORD status = 0;
    if (type == 0x0002)
    {
        std::vector<WORD> value(words);
        for (WORD i = 0; i < words && 16u + 2 * i + 1 < pdu.size(); ++i)
            value[i] = WordAt(pdu, 16 + 2 * i);
        if (!m_faults.psErrorStatus)
            m_keys[key] = value;
    }
    else if (m_keys.count(key))
    {
        const std::vector<WORD>& stored = m_keys[key];
        const WORD carried = static_cast<WORD>(std::min<size_t>(stored.size(), words));
        for (WORD i = 0; i < carried; ++i)
            PutWordAt(pdu, 16 + 2 * i, stored[i]);
        PutWordAt(pdu, 12, static_cast<WORD>(carried + m_faults.psLengthDelta));
    }
    else
        status = STATUS_NO_VALUE;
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
}

UsbStatus SimulatedUsbChip::Stall(BYTE status)
{
    m_dfuState = DFU_ERROR;
    m_dfuStatus = status;
    return USB_STALL;
}

UsbStatus SimulatedUsbChip::DfuRequest(BYTE request, WORD value, BYTE* data, WORD length, int& transferred)
{
    if (m_mode == Mode::Run)
    {
        if (request != 0) // only DFU_DETACH in run mode
            return USB_STALL;
        m_detachRequested = true;
        return USB_OK;
    }
    switch (request)
    {
    case 1:
        return DfuDownload(value, data, length);
    case 3:
        if (length < 6)
            return USB_STALL;
        DfuStatusAnswer(data);
        transferred = 6;
        return USB_OK;
    case 4:
    case 6:
        ClearDownload();
        return USB_OK;
    default:
        return Stall(ERR_STALLED_PACKET);
    }
}

UsbStatus SimulatedUsbChip::DfuDownload(WORD block, const BYTE* data, WORD length)
{
    if (m_faults.unplugAtBlock == block && length > 0)
    {
        Reenumerate(Mode::Gone);
        return USB_GONE;
    }
    if (m_faults.dfuStall || block != m_nextBlock)
        return Stall(ERR_STALLED_PACKET);
    if (length == 0)
    {
        if (m_dfuState != DFU_DNLOAD_IDLE)
            return Stall(ERR_STALLED_PACKET);
        m_dfuState = DFU_MANIFEST_SYNC;
        return USB_OK;
    }
    if ((m_dfuState != DFU_IDLE && m_dfuState != DFU_DNLOAD_IDLE) || length > TRANSFER_SIZE)
        return Stall(ERR_STALLED_PACKET);
    m_received.append(reinterpret_cast<const char*>(data), length);
    m_dfuState = DFU_DNLOAD_SYNC;
    ++m_nextBlock;
    return USB_OK;
}

void SimulatedUsbChip::DfuStatusAnswer(BYTE* data)
{
    DWORD poll = 0;
    switch (m_dfuState)
    {
    case DFU_DNLOAD_SYNC:
        if (m_faults.dfuErrorAtBlock == m_nextBlock - 1)
        {
            m_dfuState = DFU_ERROR;
            m_dfuStatus = ERR_WRITE;
        }
        else
        {
            m_dfuState = DFU_DNBUSY;
            poll = POLL_TIMEOUT_MS;
        }
        break;
    case DFU_DNBUSY:
        m_dfuState = DFU_DNLOAD_IDLE;
        break;
    case DFU_MANIFEST_SYNC:
        m_dfuState = DFU_MANIFEST;
        poll = POLL_TIMEOUT_MS;
        break;
    case DFU_MANIFEST:
        m_dfuState = DFU_MANIFEST_WAIT_RESET;
        break;
    default:
        break;
    }
    data[0] = m_dfuStatus;
    data[1] = LOBYTE(poll);
    data[2] = HIBYTE(poll);
    data[3] = LOBYTE(poll >> 16);
    data[4] = m_dfuState;
    data[5] = 0;
}
