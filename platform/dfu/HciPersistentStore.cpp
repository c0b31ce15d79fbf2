#include "platform/dfu/HciPersistentStore.h"

#include "platform/core/BlockingWaits.h"
#include "platform/core/Clock.h"
#include "platform/dfu/LittleEndianWords.h"

#include <algorithm>
#include <utility>

namespace
{
using Result = DFUEngine::Result;

constexpr BYTE HCI_REQUEST_TYPE = 0x20; // class request, host to device
constexpr BYTE HCI_REQUEST = 0x00;
constexpr WORD VENDOR_OPCODE = 0xFC00; // OGF 0x3F, OCF 0
constexpr BYTE VENDOR_EVENT = 0xFF;
constexpr BYTE BCCMD_CHANNEL = 0xC2; // first and last fragment, channel 2
constexpr WORD BCCMD_GETREQ = 0x0000;
constexpr WORD BCCMD_GETRESP = 0x0001;
constexpr WORD BCCMD_SETREQ = 0x0002;
constexpr WORD VARID_PS = 0x7003;
constexpr WORD VARID_PS_SIZE = 0x3006;
constexpr WORD STORES_DEFAULT = 0x0000;
constexpr size_t PDU_HEADER_WORDS = 5; // type, pdulen, seqno, varid, status
constexpr size_t STATUS_OFFSET = 8;
constexpr size_t KEY_OFFSET = 10;    // the first word after the header
constexpr size_t LENGTH_OFFSET = 12; // the size answer's length, or a key's value length
constexpr size_t VALUE_OFFSET = 16;  // a key's value, after key, length and stores

constexpr unsigned COMMAND_TIMEOUT_MS = 1000;
constexpr unsigned READ_TIMEOUT_MS = 100;
constexpr DWORD ANSWER_WAIT_MS = 2000;
constexpr int READS_BEFORE_GIVING_UP = 20; // empty reads, for a device whose reads take no time
constexpr int EVENTS_BEFORE_GIVING_UP = 64;
constexpr int EVENT_BUFFER_SIZE = 2 + 255;

// Answer statuses about the key itself (none stored, not readable or not
// writable); any other status is an error of the device's.
bool IsKeyStatus(WORD status)
{
    switch (status)
    {
    case 3: // no value
    case 5: // no access
    case 6: // read only
    case 7: // write only
    case 9: // permission denied
        return true;
    default:
        return false;
    }
}

Result StatusFailure(WORD status, int keyCode, const char* text)
{
    if (IsKeyStatus(status))
        return Result(keyCode, text);
    return Result(Result::DEVICE_ERROR, "The device answered with an error");
}

Result TransferFailure(UsbStatus status)
{
    switch (status)
    {
    case USB_OK:
        return Result();
    case USB_GONE:
        return Result(Result::NOT_CONNECTED, "The device has left the bus");
    case USB_TIMEOUT:
        return Result(Result::NO_ANSWER, "The device did not take the command");
    case USB_STALL:
        return Result(Result::DEVICE_ERROR, "The device does not take the command");
    case USB_NO_ACCESS:
    case USB_BUSY:
    case USB_FAILED:
        break;
    }
    return Result(Result::REFUSED, "The command could not be sent");
}

// The PDU of an answer event to the request with this sequence number,
// variable and key, or an empty vector for any other event.
std::vector<BYTE> AnswerIn(const std::vector<BYTE>& event, WORD sequence, WORD variable, WORD key)
{
    const size_t pduStart = 3; // event code, parameter length, channel
    const size_t shortest = variable == VARID_PS ? VALUE_OFFSET : LENGTH_OFFSET + 2;
    if (event.size() < pduStart + shortest || event[0] != VENDOR_EVENT || event[2] != BCCMD_CHANNEL)
        return {};
    std::vector<BYTE> pdu(event.begin() + pduStart, event.end());
    if (WordAt(pdu, 0) != BCCMD_GETRESP || WordAt(pdu, 4) != sequence || WordAt(pdu, 6) != variable ||
        WordAt(pdu, KEY_OFFSET) != key)
        return {};
    return pdu;
}
} // namespace

HciPersistentStore::HciPersistentStore(std::unique_ptr<UsbDeviceHandle> handle, BYTE eventEndpoint)
    : m_handle(std::move(handle)), m_endpoint(eventEndpoint)
{
}

Result HciPersistentStore::StoredLength(WORD key, WORD& words)
{
    std::vector<BYTE> answer;
    Result result = Exchange(BCCMD_GETREQ, VARID_PS_SIZE, {key, STORES_DEFAULT, 0, 0}, answer);
    if (!result)
        return result;
    if (const WORD status = WordAt(answer, STATUS_OFFSET))
        return StatusFailure(status, Result::KEY_UNREADABLE, "The device cannot give the key");
    words = WordAt(answer, LENGTH_OFFSET);
    if (words > MAX_VALUE_WORDS)
        return Result(Result::KEY_UNREADABLE, "The key's value is longer than one request carries");
    return Result();
}

Result HciPersistentStore::ReadKey(WORD key, BYTE* buffer, UINT length, WORD& words)
{
    words = 0;
    std::fill(buffer, buffer + length, BYTE(0));
    WORD asked = 0;
    Result result = StoredLength(key, asked);
    if (!result || asked == 0)
        return result;
    std::vector<WORD> request = {key, asked, STORES_DEFAULT};
    request.resize(request.size() + asked, 0);
    std::vector<BYTE> answer;
    result = Exchange(BCCMD_GETREQ, VARID_PS, request, answer);
    if (!result)
        return result;
    if (const WORD status = WordAt(answer, STATUS_OFFSET))
        return StatusFailure(status, Result::KEY_UNREADABLE, "The device cannot give the key");
    // The answer's length field says how many of its words hold the value.
    const size_t carried = (answer.size() - VALUE_OFFSET) / 2;
    const size_t stored = std::min<size_t>({WordAt(answer, LENGTH_OFFSET), carried, asked});
    const size_t bytes = std::min<size_t>(stored * 2, length);
    std::copy(answer.begin() + VALUE_OFFSET, answer.begin() + VALUE_OFFSET + bytes, buffer);
    words = static_cast<WORD>((bytes + 1) / 2);
    return Result();
}

Result HciPersistentStore::WriteKey(WORD key, const BYTE* buffer, UINT length)
{
    const UINT count = (length + 1) / 2;
    if (count > MAX_VALUE_WORDS)
        return Result(Result::BAD_ARGUMENT, "The value is longer than one request carries");
    std::vector<WORD> request = {key, static_cast<WORD>(count), STORES_DEFAULT};
    const std::vector<WORD> value = PackWords(buffer, length);
    request.insert(request.end(), value.begin(), value.end());
    std::vector<BYTE> answer;
    Result result = Exchange(BCCMD_SETREQ, VARID_PS, request, answer);
    if (!result)
        return result;
    if (const WORD status = WordAt(answer, STATUS_OFFSET))
        return StatusFailure(status, Result::REFUSED, "The device refused the write");
    return Result();
}

Result HciPersistentStore::Exchange(WORD type, WORD variable, const std::vector<WORD>& words,
                                    std::vector<BYTE>& answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const WORD sequence = m_sequence++;
    const size_t pduWords = PDU_HEADER_WORDS + words.size();
    std::vector<BYTE> command;
    AppendWord(command, VENDOR_OPCODE);
    command.push_back(static_cast<BYTE>(1 + 2 * pduWords)); // the channel byte and the PDU
    command.push_back(BCCMD_CHANNEL);
    for (WORD word : {type, static_cast<WORD>(pduWords), sequence, variable, WORD(0)})
        AppendWord(command, word);
    for (WORD word : words)
        AppendWord(command, word);
    Result result = SendCommand(std::move(command));
    if (!result)
        return result;
    return AwaitAnswer(sequence, variable, words.front(), answer);
}

Result HciPersistentStore::SendCommand(std::vector<BYTE> command)
{
    int transferred = 0;
    NoteBlockingWait("persistent store command");
    UsbStatus status =
        m_handle->ControlTransfer(HCI_REQUEST_TYPE, HCI_REQUEST, 0, 0, command.data(),
                                  static_cast<WORD>(command.size()), transferred, COMMAND_TIMEOUT_MS);
    if (status == USB_OK && transferred != static_cast<int>(command.size()))
        return Result(Result::REFUSED, "The device took part of the command");
    return TransferFailure(status);
}

Result HciPersistentStore::AwaitAnswer(WORD sequence, WORD variable, WORD key, std::vector<BYTE>& answer)
{
    const DWORD start = GetTickCount();
    int timeouts = 0;
    int events = 0;
    while (events < EVENTS_BEFORE_GIVING_UP)
    {
        // An answer completed by the last read counts, even when it ended after the time.
        std::vector<BYTE> event;
        if (NextEvent(event))
        {
            ++events;
            answer = AnswerIn(event, sequence, variable, key);
            if (!answer.empty())
                return Result();
            continue;
        }
        if (GetTickCount() - start >= ANSWER_WAIT_MS || timeouts >= READS_BEFORE_GIVING_UP)
            break;
        BYTE buffer[EVENT_BUFFER_SIZE];
        int transferred = 0;
        UsbStatus status =
            m_handle->InterruptRead(m_endpoint, buffer, sizeof buffer, transferred, READ_TIMEOUT_MS);
        m_received.insert(m_received.end(), buffer, buffer + std::clamp(transferred, 0, EVENT_BUFFER_SIZE));
        if (status != USB_OK && status != USB_TIMEOUT)
            return TransferFailure(status);
        if (transferred <= 0)
            ++timeouts;
    }
    return Result(Result::NO_ANSWER, "The device did not answer");
}

bool HciPersistentStore::NextEvent(std::vector<BYTE>& event)
{
    if (m_received.size() < 2 || m_received.size() < 2u + m_received[1])
        return false;
    const size_t size = 2u + m_received[1];
    event.assign(m_received.begin(), m_received.begin() + size);
    m_received.erase(m_received.begin(), m_received.begin() + size);
    return true;
}
