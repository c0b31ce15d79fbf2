// A simulated headset on the USB bus as the DFU library's USB backend sees it:
// in run mode a Bluetooth HCI interface (0) whose vendor commands carry the
// chip's persistent-store requests, a second HCI interface (1) and a run-time
// DFU interface (2); in DFU mode one DFU interface (0). DFU_DETACH and a USB
// reset within the detach timeout (or, for a chip that detaches by itself,
// the chip on its own) bring it back in DFU mode with its product id plus
// 0x8000; a completed manifestation installs the downloaded image, and a reset
// after it brings the chip back in run mode, where the keys given with
// SetKeysAfterManifest replace the stored ones (the new firmware's values).
// A reset in DFU mode starts the image in its flash when that is whole (DFU
// 1.1 checks the firmware at a reset): the image it had while no download has
// begun (the first block erases it), the new one once manifested; in between
// it comes back in DFU mode. Every re-enumeration breaks the open handles
// (USB_GONE).
//
// The DFU function is as strict as USB DFU 1.1 allows: requests are checked
// for direction, interface and state (appendix A's state table; anything the
// table does not allow stalls and enters dfuERROR in DFU mode, appIDLE in run
// mode, and is recorded), a request before the bwPollTimeout it asked for has
// passed stalls, a chip that is not manifestation tolerant goes silent in
// dfuMANIFEST-WAIT-RESET, and a reset before manifestation is complete
// installs nothing. Variants do what real chips may: stall in
// dfuMANIFEST-WAIT-RESET instead of staying silent, go on working past the
// time they asked for (stalling every request meanwhile), take long to come
// back after a reset. Time is the platform clock's; a request the chip does
// not answer lets its timeout pass on it.
//
// Answers to persistent-store requests come in 16-byte interrupt packets, as
// on a real HCI interrupt endpoint. A key is read by asking its size first
// (variable 0x3006), then exactly that many words; a read of any other
// length is answered with an error status.
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/dfu/UsbBus.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

class SimulatedUsbChip
{
public:
    struct Faults
    {
        bool noAccess = false;            // opening is refused: no permission
        bool psNoAnswer = false;          // persistent-store requests are taken and never answered
        bool psWrongSequence = false;     // answers carry another sequence number
        bool psErrorStatus = false;       // answers carry a status other than OK
        bool psStall = false;             // the HCI command is stalled
        bool psNoiseFirst = false;        // another event comes before every answer
        int psLengthDelta = 0;            // added to the length field of read answers
        int psCutBytes = 0;               // answers lose this many bytes at their end
        bool dfuStall = false;            // DFU_DNLOAD is stalled (the device goes to dfuERROR)
        int dfuErrorAtBlock = -1;         // DFU_GETSTATUS after this block reports a write error
        bool neverBackInDfuMode = false;  // leaves the bus after DFU_DETACH and never comes back
        int unplugAtBlock = -1;           // leaves the bus when this block arrives
        bool psTrickle = false;           // its events come one byte every 99 ms
        bool dfuSilentInManifest = false; // answers nothing from dfuMANIFEST on, even when tolerant
        bool keepsEarlierImage = false; // its manifestation fails inside: after the reset it runs what it had
        DWORD unpluggedInManifestMs = 0; // pulled out at the zero-length block, back this much later in
                                         // run mode with what it had
        bool staysInRunMode = false;     // takes DFU_DETACH but never enters DFU mode: a reset finds
                                         // it in appIDLE, and it comes back in run mode
        int restartsAfterBackMs = -1;    // back in run mode after its manifestation, it restarts once
                                         // more this long after (0: at the first persistent-store
                                         // request), off the bus for RESTART_MS
    };
    // The DFU function: its functional descriptor and how long its work takes.
    struct Dfu
    {
        bool canDownload = true;
        bool manifestationTolerant = false;
        bool willDetach = false;            // re-enumerates in DFU mode by itself after DFU_DETACH
        bool staysAttached = false;         // says so (bitWillDetach) but does not: it waits for a reset
                                            // until its detach timeout runs out
        bool descriptorInAlternate = false; // the functional descriptor follows alternate setting 1 only
        bool silentAfterLastBlock = false;  // answers nothing after the zero-length block
        WORD detachTimeoutMs = 1000;
        DWORD blockMs = 20;              // bwPollTimeout of writing a block
        DWORD eraseMs = 20;              // of the first block, which erases the flash
        DWORD manifestMs = 20;           // of manifestation (a silent chip takes its last bwPollTimeout)
        int busyRounds = 1;              // dfuDNBUSY answers, each of blockMs, before a block is written
        DWORD reenumerateMs = 200;       // a self-detaching chip's time from DFU_DETACH to DFU mode
        DWORD busyOverrunMs = 0;         // dfuDNBUSY and a tolerant dfuMANIFEST last this much longer than
                                         // asked; requests past the time asked are stalled, the work goes on
        bool stallInWaitReset = false;   // dfuMANIFEST-WAIT-RESET stalls requests instead of staying silent
        DWORD restartMs = 0;             // from a reset in DFU mode until the chip is back on the bus
        DWORD appStatusMs = 0;           // a DFU_GETSTATUS in run mode takes this long to answer; the
                                         // answer tells the state the request found
        DWORD appSilentAfterResetMs = 0; // back in run mode after a reset, its run-time DFU interface
                                         // answers nothing this long (its firmware starts up)
        bool stallsAppStatus = false;    // its run-time DFU interface stalls DFU_GETSTATUS, a detach
                                         // going on; DFU_GETSTATE tells the state
        WORD dfuProductId = 0;           // the product id it shows in DFU mode (0: its run id + 0x8000)
    };
    // A USB reset as the chip saw it.
    struct ResetRecord
    {
        DWORD at;     // tick count of the platform clock
        bool dfuMode; // the mode it was in
        BYTE state;   // its DFU state then (appIDLE or appDETACH in run mode)
    };

    static constexpr WORD TRANSFER_SIZE = 256;
    // How long the restart of restartsAfterBackMs keeps the chip off the bus.
    static constexpr DWORD RESTART_MS = 400;
    static constexpr BYTE EVENT_ENDPOINT = 0x81;

    SimulatedUsbChip(const std::string& location, WORD vendorId, WORD productId);

    // --- Set-up ---
    void SetFaults(const Faults& faults);
    void SetDfu(const Dfu& dfu);
    void SetKey(WORD key, const std::vector<WORD>& words);
    // 8-bit text, padded with a zero byte to whole words.
    void SetKeyBytes(WORD key, const std::string& bytes);
    void SetKeysAfterManifest(const std::map<WORD, std::vector<WORD>>& keys);
    // The chip as an earlier run left it: in DFU mode, in the DFU state given,
    // with an earlier image partly received (and, from dfuMANIFEST on,
    // manifested once its time has passed). dfuDNBUSY and dfuMANIFEST have
    // their work begun now, asking the earlier run for blockMs or manifestMs,
    // and go on for workMs (0: the time asked); dfuMANIFEST-WAIT-RESET is
    // silent. appDETACH: in run mode, detached with workMs of its detach
    // timeout left (0: the whole timeout).
    void LeaveInState(BYTE state, const std::string& earlierImage, DWORD workMs = 0);
    // Its firmware restarts it into DFU mode on a command of its own (not
    // DFU_DETACH): off the bus now, back in DFU mode arrivalMs later with the
    // image it holds, which a reset in DFU mode starts again.
    void RestartIntoDfuMode(DWORD arrivalMs);
    // The cable pulled out: off the bus, whatever it was doing, until PlugIn.
    void Unplug();
    // The cable put back in: the chip starts afresh, in run mode with the
    // image it holds, or in DFU mode when a download had begun to write its
    // flash and no manifestation followed.
    void PlugIn();

    // --- Observation ---
    std::vector<WORD> Key(WORD key) const;
    // The bytes installed by the last manifestation.
    std::string InstalledImage() const;
    // The bytes of the download under way received so far.
    size_t ReceivedBytes() const;
    // The mode now: a chip that detaches by itself moves on with the clock.
    bool InDfuMode();
    bool IsOnBus();
    const std::string& Location() const;
    WORD VendorId() const;
    WORD UsbProductId();
    std::vector<ResetRecord> Resets() const;
    // The tick count at which the zero-length block started manifestation.
    DWORD ManifestationStart() const;
    // How many DFU class requests reached the chip, and how many of them were DFU_DETACH.
    int DfuRequests() const;
    int DetachRequests() const;
    // The DFU requests that the state table does not accept in the state the
    // chip was in, and those sent before the time it asked for had passed,
    // as "<request> in state <state>" (appIDLE 0 and appDETACH 1 in run mode).
    std::vector<std::string> Refused() const;
    // Interfaces that a kernel driver was asked to let go of, and those still let go.
    std::set<BYTE> EverTakenFromDriver() const;
    std::set<BYTE> TakenFromDriver() const;

    // --- The bus's and the handles' side ---
    // A transfer's waited receives the time it took on the chip's side, which
    // the handle lets pass on the clock.
    bool Describe(UsbDeviceDescription& device);
    UsbStatus Open(int& generation);
    UsbStatus Claim(int generation, BYTE number, bool takeFromKernelDriver);
    void Release(BYTE number, bool givenBack);
    UsbStatus Control(int generation, BYTE requestType, BYTE request, WORD value, WORD index, BYTE* data,
                      WORD length, int& transferred, unsigned timeoutMs, DWORD& waited);
    UsbStatus InterruptRead(int generation, BYTE endpoint, BYTE* data, int length, int& transferred,
                            unsigned timeoutMs, DWORD& waited);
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
    UsbInterfaceInfo DfuInterface(BYTE number, BYTE protocol) const;
    bool Reaches(int generation) const;
    void Reenumerate(Mode mode);
    // Moves the chip on to what the time passed since its last request made of it.
    void CatchUp();
    UsbStatus HciCommand(const BYTE* data, WORD length);
    void AnswerPersistentStore(std::vector<BYTE> pdu);
    void AnswerSize(std::vector<BYTE>& pdu);
    void AnswerRead(std::vector<BYTE>& pdu, WORD& status);
    UsbStatus RunTimeRequest(BYTE request, WORD value, BYTE* data, WORD length, int& transferred);
    UsbStatus DfuRequest(BYTE request, WORD value, BYTE* data, WORD length, int& transferred);
    UsbStatus DfuDownload(WORD block, const BYTE* data, WORD length);
    UsbStatus DfuGetStatus(BYTE* data, WORD length, int& transferred);
    // The state a DFU_GETSTATUS moves to, with the bwPollTimeout it asks for.
    DWORD NextStatusState();
    // Starts work that keeps the chip busy (dfuDNBUSY, dfuMANIFEST): it asks
    // for milliseconds and takes them, or workMs when given.
    void BeginWork(BYTE state, DWORD milliseconds, DWORD workMs = 0);
    // A request while busy: refused before the time asked, stalled after it.
    UsbStatus BusyRequest(BYTE request);
    // Off the bus now, back in the mode after milliseconds.
    void LeaveBus(Mode comesBackIn, DWORD milliseconds);
    bool IsSilent() const;
    // Back on the bus once its time off it has passed.
    void ComeBackWhenDue();
    // The restart of restartsAfterBackMs, once it is due.
    void RestartWhenDue(bool persistentStoreRequest);
    void Install();
    // Back to dfuIDLE with nothing received.
    void ClearDownload();
    UsbStatus Stall(BYTE status);
    // A request the chip's state does not accept: recorded, then stalled.
    UsbStatus Refuse(BYTE request);
    void Record(BYTE request);

    const std::string m_location;
    mutable std::mutex m_mutex;
    Faults m_faults;
    Dfu m_dfu;
    WORD m_vendorId;
    WORD m_runProductId;
    Mode m_mode = Mode::Run;
    int m_generation = 0;

    std::map<WORD, std::vector<WORD>> m_keys;
    std::map<WORD, std::vector<WORD>> m_keysAfterManifest;
    std::deque<BYTE> m_eventBytes;
    std::optional<DWORD> m_trickleDue; // when a trickling chip's next event byte comes
    std::set<BYTE> m_everTaken;
    std::set<BYTE> m_taken;

    BYTE m_appState = 0; // appIDLE or appDETACH
    DWORD m_detachAt = 0;
    DWORD m_detachWindow = 0; // the detach timeout the host and the chip agree on
    BYTE m_dfuState = 0;
    BYTE m_dfuStatus = 0;
    DWORD m_workAt = 0; // when the work of dfuDNBUSY or dfuMANIFEST began
    DWORD m_workMs = 0;
    DWORD m_lastPollTimeout = 0;   // the bwPollTimeout asked last, from m_workAt
    Mode m_backIn = Mode::Gone;    // off the bus: the mode it comes back in (Gone: never)
    bool m_restartOwed = false;    // reset after its manifestation: restartsAfterBackMs applies once back
    std::optional<DWORD> m_backAt; // when it came back in run mode owing that restart
    DWORD m_goneAt = 0;
    DWORD m_goneMs = 0;
    bool m_blockWritten = false;
    bool m_manifested = false;
    bool m_imageValid = true; // the flash holds a whole image, which a reset in DFU mode starts
    WORD m_nextBlock = 0;
    std::string m_received;
    std::string m_installed;
    std::vector<ResetRecord> m_resets;
    DWORD m_manifestationStart = 0;
    int m_dfuRequests = 0;
    int m_detachRequests = 0;
    std::optional<DWORD> m_runResetAt; // when a reset left it in run mode
    int m_busyLeft = 0;                // dfuDNBUSY rounds still to come for the block
    std::vector<std::string> m_refused;
};
