// The persistent store of a device in run mode, reached with the chip's
// BCCMD requests tunnelled through the HCI interface: each request is a
// vendor-specific HCI command (opcode 0xFC00) sent as a class control request
// to the device, each answer a vendor-specific HCI event (code 0xFF) read
// from the interface's interrupt endpoint and matched by its sequence number.
// platform/dfu/README.md gives the wire format.
//
// A request that is not answered fails after 20 reads of 100 ms each (two
// seconds), or after 64 events that are not its answer.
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
    HciPersistentStore(std::unique_ptr<UsbDeviceHandle> handle, BYTE hciInterface, BYTE eventEndpoint);

    // Asks for at most MAX_VALUE_WORDS words; a longer value is read up to that.
    DFUEngine::Result ReadKey(WORD key, BYTE* buffer, UINT length, WORD& words) override;
    DFUEngine::Result WriteKey(WORD key, const BYTE* buffer, UINT length) override;

private:
    // Sends a request PDU (type, key, value words) and leaves the answer's
    // PDU in answer.
    DFUEngine::Result Exchange(WORD type, WORD key, const std::vector<WORD>& value,
                               std::vector<BYTE>& answer);
    DFUEngine::Result SendCommand(std::vector<BYTE> command);
    // Reads events until the answer to the request with this sequence number
    // and key arrives; other events are skipped.
    DFUEngine::Result AwaitAnswer(WORD sequence, WORD key, std::vector<BYTE>& answer);
    // Takes the next whole HCI event out of the bytes read so far.
    bool NextEvent(std::vector<BYTE>& event);

    std::mutex m_mutex;
    std::unique_ptr<UsbDeviceHandle> m_handle;
    BYTE m_interface;
    BYTE m_endpoint;
    WORD m_sequence = 1;
    std::vector<BYTE> m_received;
};
