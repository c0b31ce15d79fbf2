// A simulated headset on the USB bus as the DFU library's USB backend sees it:
// in run mode a Bluetooth HCI interface (0) whose vendor commands carry the
// chip's persistent-store requests, a second HCI interface (1) and a run-time
// DFU interface (2); in DFU mode one DFU interface (0) with the DFU 1.1 state
// machine. DFU_DETACH and a USB reset bring it back in DFU mode with its
// product id plus 0x8000; the zero-length block, manifestation and a reset
// install the downloaded image and bring it back in run mode, where the keys
// given with SetKeysAfterManifest replace the stored ones (the new firmware's
// values). Every re-enumeration breaks the open handles (USB_GONE).
//
// Answers to persistent-store requests come in 16-byte interrupt packets, as
// on a real HCI interrupt endpoint.
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/dfu/UsbBus.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class SimulatedUsbChip
{
public:
    struct Faults
    {
        bool noAccess = false;           // opening is refused: no permission
        bool psNoAnswer = false;         // persistent-store requests are taken and never answered
        bool psWrongSequence = false;    // answers carry another sequence number
        bool psErrorStatus = false;      // answers carry a status other than OK
        bool psStall = false;            // the HCI command is stalled
        bool psNoiseFirst = false;       // another event comes before every answer
        int psLengthDelta = 0;           // added to the length field of read answers
        int psCutBytes = 0;              // answers lose this many bytes at their end
        bool dfuStall = false;           // DFU_DNLOAD is stalled (the device goes to dfuERROR)
        int dfuErrorAtBlock = -1;        // DFU_GETSTATUS after this block reports a write error
        bool neverBackInDfuMode = false; // leaves the bus after DFU_DETACH and never comes back
        int unplugAtBlock = -1;          // leaves the bus when this block arrives
    };

    static constexpr WORD TRANSFER_SIZE = 256;
    static constexpr BYTE EVENT_ENDPOINT = 0x81;

    SimulatedUsbChip(const std::string& location, WORD vendorId, WORD productId);

    // --- Set-up ---
    void SetFaults(const Faults& faults);
    void SetKey(WORD key, const std::vector<WORD>& words);
    // 8-bit text, padded with a zero byte to whole words.
    void SetKeyBytes(WORD key, const std::string& bytes);
    void SetKeysAfterManifest(const std::map<WORD, std::vector<WORD>>& keys);

    // --- Observation ---
    std::vector<WORD> Key(WORD key) const;
    // The bytes installed by the last manifestation.
    std::string InstalledImage() const;
    bool InDfuMode() const;
    bool IsOnBus() const;
    const std::string& Location() const;
    WORD VendorId() const;
    WORD UsbProductId() const;
    // Interfaces that a kernel driver was asked to let go of, and those still let go.
    std::set<BYTE> EverTakenFromDriver() const;
    std::set<BYTE> TakenFromDriver() const;

    // --- The bus's and the handles' side ---
    bool Describe(UsbDeviceDescription& device) const;
    UsbStatus Open(int& generation) const;
    UsbStatus Claim(int generation, BYTE number, bool takeFromKernelDriver);
    void Release(BYTE number, bool givenBack);
    UsbStatus Control(int generation, BYTE requestType, BYTE request, WORD value, WORD index, BYTE* data,
                      WORD length, int& transferred);
    UsbStatus InterruptRead(int generation, BYTE endpoint, BYTE* data, int length, int& transferred);
    UsbStatus Reset(int generation);

private:
    enum class Mode
    {
        Run,
        Dfu,
        Gone,
    };

    // The product id it shows in its mode now.
    WORD ProductId() const;
    bool Reaches(int generation) const;
    void Reenumerate(Mode mode);
    UsbStatus HciCommand(const BYTE* data, WORD length);
    void AnswerPersistentStore(std::vector<BYTE> pdu);
    UsbStatus DfuRequest(BYTE request, WORD value, BYTE* data, WORD length, int& transferred);
    UsbStatus DfuDownload(WORD block, const BYTE* data, WORD length);
    void DfuStatusAnswer(BYTE* data);
    // Back to dfuIDLE with nothing received.
    void ClearDownload();
    UsbStatus Stall(BYTE status);

    const std::string m_location;
    mutable std::mutex m_mutex;
    Faults m_faults;
    WORD m_vendorId;
    WORD m_runProductId;
    Mode m_mode = Mode::Run;
    int m_generation = 0;

    std::map<WORD, std::vector<WORD>> m_keys;
    std::map<WORD, std::vector<WORD>> m_keysAfterManifest;
    std::deque<BYTE> m_eventBytes;
    std::set<BYTE> m_everTaken;
    std::set<BYTE> m_taken;

    BYTE m_dfuState = 0;
    BYTE m_dfuStatus = 0;
    bool m_detachRequested = false;
    WORD m_nextBlock = 0;
    std::string m_received;
    std::string m_installed;
};
