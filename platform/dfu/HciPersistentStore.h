// The persistent store of a device in run mode, reached with the chip's
// BCCMD requests tunnelled through the HCI interface: each request is a
// vendor-specific HCI command (opcode 0xFC00) sent as a class control request
// to the device, each answer a vendor-specific HCI event (code 0xFF) read
// from the interface's interrupt endpoint and matched by its sequence number.
// platform/dfu/README.md gives the wire format.
//
// A read first asks for the key's stored length, then for exactly that many
// words. A request that is not answered fails once two seconds have passed on
// the platform clock (its last read of 100 ms may end after them), after 20
// reads that bring nothing, or after 64 events that are not its answer.
// Commands go to wIndex 0, as the Bluetooth USB transport sends them.
#pragma once

#include "platform/dfu/DfuDeviceLink.h"
#include "platform/dfu/UsbDeviceHandle.h"

#include <memory>
#include <mutex>
#include <vector>

class HciPersistentStore : public DfuDeviceLink
{
public:
    // The longest value one request carries, in 16-bit words: an HCI command
    // has at most 255 parameter bytes.
    static constexpr UINT MAX_VALUE_WORDS = 119;

    // handle has the HCI interface claimed; eventEndpoint is its interrupt IN endpoint.
    HciPersistentStore(std::unique_ptr<UsbDeviceHandle> handle, BYTE eventEndpoint);

    // The buffer gets the smaller of the stored and the asked length, the
    // rest zero; a value longer than MAX_VALUE_WORDS cannot be read.
    DFUEngine::Result ReadKey(WORD key, BYTE* buffer, UINT length, WORD& words) override;
    DFUEngine::Result WriteKey(WORD key, const BYTE* buffer, UINT length) override;

private:
    // The length of the key's value in words, asked with the size variable.
    DFUEngine::Result StoredLength(WORD key, WORD& words);
    // Sends a request PDU (type, variable, then the words after the header,
    // the key first) and leaves the answer's PDU in answer.
    DFUEngine::Result Exchange(WORD type, WORD variable, const std::vector<WORD>& words,
                               std::vector<BYTE>& answer);
    DFUEngine::Result SendCommand(std::vector<BYTE> command);
    // Reads events until the answer to the request with this sequence number,
    // variable and key arrives; other events are skipped.
    DFUEngine::Result AwaitAnswer(WORD sequence, WORD variable, WORD key, std::vector<BYTE>& answer);
    // Takes the next whole HCI event out of the bytes read so far.
    bool NextEvent(std::vector<BYTE>& event);

    std::mutex m_mutex;
    std::unique_ptr<UsbDeviceHandle> m_handle;
    BYTE m_endpoint;
    WORD m_sequence = 1;
    std::vector<BYTE> m_received;
};
