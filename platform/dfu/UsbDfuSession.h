// One DFU engine binding over USB: the three steps of an update run one at a
// time on the session's thread (it is a WorkerRun), which makes the reports.
//
//   reconfigure  a device already in DFU mode is brought back to dfuIDLE from
//                whatever state an earlier run left it in (reset where only a
//                reset can, and detached again when it comes back in run
//                mode); otherwise
//                DFU_DETACH on the run-time DFU interface (none for a device
//                still in appDETACH: its state is asked with DFU_GETSTATUS,
//                or DFU_GETSTATE where that stalls), a USB reset unless the
//                device detaches by itself, then the wait for the device to
//                come back in DFU mode: one detach, from its first request on, lasts at most
//                10 s (100 polls 100 ms apart) plus the detach timeout on the
//                clock, the questions asked meanwhile counted;
//                a device found back in appIDLE meanwhile (its detach timeout
//                ran out before the reset, or it did not detach by itself) is
//                detached again and reset, up to three times
//   download     the file without its suffix in DFU_DNLOAD blocks of the
//                device's wTransferSize, each followed by DFU_GETSTATUS until
//                the device is idle again (at least bwPollTimeout between
//                polls, at most 60 s a block counting the asked waits and the
//                time of the polls);
//                dfuERROR is cleared with DFU_CLRSTATUS and fails the step
//   manifest     the zero-length DFU_DNLOAD, DFU_GETSTATUS through
//                manifestation (at most 120 s, counted the same way), a USB reset
//                once the device asked for no more time, then the wait (up to
//                30 s, polled every 100 ms) for the device to answer in run mode
//
// A device still at its work past the time it asked for may stall
// DFU_GETSTATUS: the poll is repeated after a short back-off (100 ms,
// doubling up to 1 s), within the bounds. A device reset to leave a state
// left by an earlier run is waited for as long as after manifestation.
//
// A device is never reset before the wait it asked for has passed; one that
// asks for more than the bounds fails the step and is left as it is. A device
// whose functional descriptor is missing or says it cannot download is refused
// before anything is sent.
//
// A stop (Stop, the owner's or the program's stop, or the session's
// destruction) leaves the device running firmware. Before the first block of the new image every wait
// ends at the stop, nothing more is sent to a device in run mode, and a device
// this session detached is reset back to run mode with the image it has
// (DFU_ABORT or DFU_CLRSTATUS where its state needs it; one still on its way
// into DFU mode is looked for there 1.5 s). Once the first block is sent,
// nothing is cut: the rest of the image, the zero-length block, the waits of
// manifestation and the reset follow even when the manifest step is never
// asked for; only the wait for run mode afterwards is cut. A device an
// earlier run left at work in DFU mode is left to the next start. No report
// is made from the stop on.
//
// Every wait goes through the platform clock. A device that leaves during a
// transfer ends the step with a failure. The wait argument of
// StartReconfigure is not needed: the step always ends once the device is
// back.
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/dfu/DfuEngineSession.h"
#include "platform/dfu/UsbBus.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class DfuControl;
class TerminationDeferral;
class UsbDfuBackend;
struct DfuFunctionalDescriptor;
struct DfuStatus;

class UsbDfuSession : public DfuEngineSession
{
public:
    UsbDfuSession(UsbDfuBackend& backend, const std::string& location);
    ~UsbDfuSession() override;
    UsbDfuSession(const UsbDfuSession&) = delete;
    UsbDfuSession& operator=(const UsbDfuSession&) = delete;

    void SetCallback(DFUEngine::Callback* callback) override;
    DFUEngine::Result StartReconfigure(bool force, bool wait, const CStringX& file) override;
    DFUEngine::Result StartDownload(const CStringX& file) override;
    DFUEngine::Result StartManifest() override;
    void Stop() override;
    bool HasDeviceWorkLeft() override;

private:
    enum class Step
    {
        Reconfigure,
        Download,
        Manifest,
    };
    struct Job
    {
        Step step = Step::Reconfigure;
        bool force = false;
        std::string payload;
        // The device as the start found it; the step opens it from there.
        UsbDeviceDescription device;
    };
    // The time one wait of polls may take: the waits the device asks for, the
    // pauses after stalled polls and the time of the polls, up to a bound.
    class BusyWait
    {
    public:
        explicit BusyWait(DWORD bound);
        // Counts an answered poll; false when waiting pollTimeout more would
        // pass the bound.
        bool Allows(DWORD pollTimeout);
        // Counts a stalled poll; pause gets the wait before the next one: what
        // is left of the wait asked (leftOfAsked), else a back-off that doubles
        // with each stall in a row. False when it would pass the bound.
        bool AllowsAfterStall(DWORD leftOfAsked, DWORD& pause);

    private:
        DWORD Spent() const;
        bool Counts(DWORD wait);

        DWORD m_bound;
        DWORD m_start;
        DWORD m_asked = 0;
        DWORD m_polls = 0;
        DWORD m_backOff;
    };
    // What the session left the device in that its end must put right.
    enum class Held
    {
        Nothing,    // running firmware, or as a failure or an earlier run left it
        Detaching,  // detached or reset, on its way into DFU mode
        InDfuMode,  // in dfuIDLE, no block of the new image sent
        Downloaded, // every block written, not manifested
    };
    enum class Slot
    {
        Notice,
        Status,
        Result,
    };

    DFUEngine::Result Start(Job job);
    // Finds the device for the job's step, or says why the step cannot start.
    DFUEngine::Result CheckDevice(Job& job);
    void Run() override;
    // Waits for the next step; false once the session stops.
    bool NextJob(Job& job);
    // The steps counted in the backend's RunningSteps leave the count.
    void Uncount(int steps);
    void Play(const Job& job);
    void Reconfigure(const UsbDeviceDescription& device, bool force);
    // A device in run mode: detached (again while it comes back in appIDLE)
    // until it is in DFU mode.
    DFUEngine::Result EnterDfuMode(const UsbDeviceDescription& device);
    // One detach: DFU_DETACH unless the device is still in appDETACH, and a
    // USB reset unless it detaches by itself (always when resetAlways or when
    // it is found in appDETACH). backInAppIdle tells a device that went back
    // to normal operation instead of DFU mode.
    DFUEngine::Result DetachOnce(const UsbDeviceDescription& device, bool resetAlways, bool& backInAppIdle);
    // A device in DFU mode, forced: reset, then waited for in DFU mode (and
    // detached when it comes back in run mode).
    DFUEngine::Result ResetIntoDfuMode(const UsbDeviceDescription& device);
    // Polls the bus for the device in DFU mode until bound has passed since
    // the tick count since; a device seen in run mode in appIDLE ends the
    // wait with backInAppIdle.
    DFUEngine::Result AwaitDfuMode(DWORD since, DWORD bound, bool& backInAppIdle);
    void Download(const UsbDeviceDescription& device, const std::string& payload);
    void Manifest(const UsbDeviceDescription& device);
    // The zero-length block, manifestation and the reset, whatever stops meanwhile.
    DFUEngine::Result ManifestAndReset(const UsbDeviceDescription& device);

    // After a stop, once the step under way has ended: leaves the device
    // running firmware where the session put it elsewhere (see m_held).
    void EndSafely();
    // Looks a short while for a device on its way into DFU mode; true once it is there.
    bool CatchDetachingDevice(UsbDeviceDescription& device);
    // A device in DFU mode with nothing of a new image: back to dfuIDLE, then reset.
    void ReturnToRunMode(const UsbDeviceDescription& device);

    // Opens the device, claims its DFU interface of the protocol and reads
    // its functional descriptor.
    DFUEngine::Result OpenDfu(const UsbDeviceDescription& device, BYTE protocol,
                              std::unique_ptr<UsbDeviceHandle>& handle, BYTE& number,
                              DfuFunctionalDescriptor& descriptor);
    // A device found in DFU mode: brought to dfuIDLE, or reset where its state
    // calls for it; device and inDfuMode then say how it came back.
    DFUEngine::Result SettleLeftOver(UsbDeviceDescription& device, bool& inDfuMode);
    DFUEngine::Result BringToIdle(DfuControl& control, bool& resetNeeded);
    DFUEngine::Result PrepareForDownload(DfuControl& control);
    // Polls until the block is written; lastPollTimeout gets the last wait asked.
    DFUEngine::Result AwaitDownloadIdle(DfuControl& control, DWORD& lastPollTimeout);
    // Runs the device through manifestation until it may be reset, starting
    // with the wait it asked for last (pollTimeout); left tells a device that
    // left the bus by itself.
    DFUEngine::Result AwaitManifestation(DfuControl& control, const DfuFunctionalDescriptor& descriptor,
                                         DWORD pollTimeout, bool& left);
    DFUEngine::Result DeviceError(DfuControl& control, const DfuStatus& status);
    // Polls the bus for the device in the mode, for at most bound; in run mode it must also open.
    bool WaitForDevice(bool dfuMode, DWORD bound);
    // The same in the mode given, or in either mode (nullopt); device gets its description.
    bool WaitForDeviceIn(DWORD bound, UsbDeviceDescription& device, std::optional<bool> dfuMode);
    bool Answers();
    // The run-time DFU state the device tells (DFU_GETSTATUS) within the
    // time left (and at most a request's timeout), or nullopt.
    std::optional<BYTE> AppState(DfuControl& control, DWORD left);
    // The run-time DFU state of a device in run mode, asked within the time
    // left; nullopt when it does not open or does not tell (opened says which).
    std::optional<BYTE> RunTimeState(const UsbDeviceDescription& device, DWORD left, bool* opened = nullptr);
    DFUEngine::Result WaitAfterStall(BusyWait& wait, DWORD leftOfAsked = 0, bool stoppable = true);
    // Sleeps on the platform clock in short slices until the time has passed
    // (since the tick count since); false once the session stops, unless the
    // pause is not stoppable.
    bool Pause(DWORD milliseconds, bool stoppable = true);
    bool PauseUntil(DWORD since, DWORD milliseconds, bool stoppable = true);

    void Report(Slot slot, int progress, int step, int activity, const DFUEngine::Result& result = {});
    // The step's last report; the next step may start from then on.
    void Finish(int progress, int step, const DFUEngine::Result& result);

    UsbDfuBackend& m_backend;
    const std::string m_location;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stepBusy = false;
    bool m_downloadComplete = false;
    int m_countedSteps = 0; // steps counted in the backend's RunningSteps and not yet ended
    WORD m_nextBlock = 0;
    DWORD m_lastPollTimeout = 0;             // the last bwPollTimeout of the download
    std::atomic<Held> m_held{Held::Nothing}; // written by the session's thread alone
    // Held from the first block to the reset after manifestation (or a failed block).
    std::unique_ptr<TerminationDeferral> m_deferral;

    std::mutex m_callbackMutex;
    DFUEngine::Callback* m_callback = nullptr;
};
