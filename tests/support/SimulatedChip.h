// A simulated Bluetooth chip behind the DFU library: a USB device with a name
// and a path "usb#vid_xxxx&pid_xxxx#<name>", a persistent store of keys
// holding 16-bit words, and the three DFU steps, which an engine's thread
// plays through SimulatedChip::PlayStep.
//
// The chip starts in run mode (USB product id as given) or, for an id with
// bit 15 set other than 0xFFFF, in DFU mode. In DFU mode it shows the run id
// plus 0x8000 and refuses persistent-store connections. Reconfigure takes it
// off the bus and back in DFU mode; manifest takes it off the bus and back in
// run mode, under the USB ids stored in keys 0x02BE (vendor), 0x02BF (run
// product) and 0x02CB (DFU product) when they are set. Leaving the bus breaks
// every open persistent-store connection.
//
// Faults: connections refused, a key unreadable, writes refused, a step
// refused at its start or failing with a result code, and steps that never
// report at all. A test can hold the chip before each event of a step
// (HoldEvents) and let the events through one by one.
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/dfu/CStringX.h"
#include "platform/dfu/DFUEngine.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class SimulatedChip
{
public:
    using Result = DFUEngine::Result;
    using Status = DFUEngine::Status;

    enum class Step
    {
        Reconfigure,
        Download,
        Manifest,
    };

    // One thing that happens during a step: a report in one of the three
    // callback slots, or the chip leaving or rejoining the bus.
    struct Event
    {
        enum Kind
        {
            Notice,
            StatusReport,
            StepResult,
            LeaveBus,
            ReturnBus,
        };
        Kind kind = Notice;
        int progress = 0;
        Status status;
    };

    struct KeyWrite
    {
        WORD key;
        std::vector<BYTE> bytes;
        bool accepted;
    };

    struct StartedStep
    {
        Step step;
        CStringX file;
        bool force;
        bool wait;
    };

    // The longest value a key holds, in bytes.
    static constexpr UINT MAX_KEY_BYTES = 512;

    SimulatedChip(const CStringX& name, WORD vendorId, WORD productId);

    // --- The device as the USB bus and the library see it ---
    CStringX Name() const { return m_name; }
    CStringX Path() const;
    bool IsOnBus() const;
    bool InDfuMode() const;
    WORD VendorId() const;
    // The product id shown on the bus now; 0 while the chip is off the bus.
    WORD UsbProductId() const;
    // Counts the times the chip has left the bus; a connection made before
    // the latest departure no longer reaches the chip.
    int BusGeneration() const;
    // Replaces the path built from the ids with a fixed text.
    void SetPath(const CStringX& path);

    // --- Persistent store ---
    void SetKey(WORD key, const std::vector<WORD>& words);
    // 8-bit text or raw bytes, padded with a zero byte to whole words.
    void SetKeyBytes(WORD key, const std::string& bytes);
    bool HasKey(WORD key) const;
    std::vector<WORD> Key(WORD key) const;
    // Every write request in order, refused ones included.
    std::vector<KeyWrite> Writes() const;
    // The key of every read request in order, failed ones included.
    std::vector<WORD> Reads() const;

    // On success generation receives the bus generation the connection belongs to.
    Result Connect(int& generation) const;
    Result ReadKey(int generation, WORD key, BYTE* buffer, UINT length, WORD& words);
    Result WriteKey(int generation, WORD key, const BYTE* buffer, UINT length);

    // --- Faults ---
    void RefuseConnect(bool refuse);
    void MakeKeyUnreadable(WORD key);
    void RefuseWrites(bool refuse);
    // The chip leaves the bus (as if unplugged) when it is asked for a key
    // after this many reads; -1 never.
    void LeaveBusAfterReads(int reads);
    // The same when it is asked to write a key after this many write requests.
    void LeaveBusAfterWrites(int writes);
    void RefuseStep(Step step);
    // The step runs and then reports code in its result slot.
    void FailStep(Step step, int code);
    // Steps start but never report; the engine's thread waits until it is destroyed.
    void StayQuiet(bool quiet);

    // --- Steps (called by an engine) ---
    // Checks that the step can start and marks it running.
    Result BeginStep(const StartedStep& start);
    // Plays the events of a begun step, handing reports to report; returns
    // early, without reporting, once stop is set.
    void PlayStep(Step step, const std::atomic<bool>& stop, const std::function<void(const Event&)>& report);
    // Wakes a PlayStep that waits, so that it sees its stop flag.
    void Wake();
    // Frees the chip from a begun step that will never be played.
    void AbandonStep();
    // An abort and a USB reset (DFU 1.1): a chip in DFU mode with no step
    // going restarts into its run mode with what it had manifested (a
    // download not manifested is dropped); BUSY while a step goes on,
    // NOT_IN_DFU_MODE in run mode, NO_DEVICE off the bus.
    Result LeaveDfuMode();

    // The device's own restart into DFU mode (a headset's answer to its
    // vendor command): it leaves the bus and comes back in DFU mode.
    void RestartIntoDfuMode();

    // --- Observation and pacing for tests ---
    std::vector<StartedStep> StartedSteps() const;
    // The identification text of the last manifested DFU file.
    std::string InstalledFirmware() const;
    // True while a step is begun or its events are being played.
    bool IsBusy() const;
    // Waits (at most a few seconds) until no step is busy.
    bool WaitUntilIdle() const;
    void HoldEvents(bool hold);
    // Waits (at most a few seconds) until the chip holds before an event;
    // event receives that event.
    bool WaitForHeldEvent(Event* event = nullptr) const;
    // Lets the held event (or the next one) happen.
    void ReleaseEvent();

private:
    std::vector<Event> Script(Step step) const;
    std::vector<Event> ReconfigureScript() const;
    std::vector<Event> DownloadScript() const;
    std::vector<Event> ManifestScript() const;
    bool PassGate(const Event& event, const std::atomic<bool>& stop);
    // Waits under lock until done says so. A step's stop flag may be set
    // without a wake-up (an owner's stop), so the wait looks again every few
    // milliseconds.
    void WaitFor(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done) const;
    void Apply(const Event& event, Step step);
    void Restart(bool intoDfuMode);
    WORD StoredWord(WORD key, WORD fallback) const;
    int FaultCode(Step step) const;
    Result CheckStart(const StartedStep& start) const;

    const CStringX m_name;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;

    WORD m_vendorId;
    WORD m_runProductId;
    WORD m_dfuProductId;
    bool m_inDfuMode;
    bool m_onBus = true;
    int m_busGeneration = 0;
    CStringX m_fixedPath;

    std::map<WORD, std::vector<WORD>> m_keys;
    std::vector<KeyWrite> m_writes;
    std::vector<WORD> m_reads;
    int m_leaveBusAfterReads = -1;
    int m_leaveBusAfterWrites = -1;
    int m_writeRequests = 0;

    bool m_refuseConnect = false;
    std::set<WORD> m_unreadableKeys;
    bool m_refuseWrites = false;
    std::set<Step> m_refusedSteps;
    std::map<Step, int> m_failedSteps;
    bool m_quiet = false;

    bool m_stepBegun = false;
    bool m_playing = false;
    std::string m_pendingFirmware;
    std::string m_downloadedFirmware;
    bool m_downloadComplete = false;
    std::string m_installedFirmware;
    std::vector<StartedStep> m_started;

    bool m_holding = false;
    bool m_held = false;
    Event m_heldEvent;
    int m_releases = 0;
};
