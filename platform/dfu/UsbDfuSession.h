// One DFU engine binding over USB: the three steps of an update run one at a
// time on a thread of the session's own, which makes the reports.
//
//   reconfigure  DFU_DETACH on the run-time DFU interface, a USB reset unless
//                the device detaches by itself, then the wait (up to 100 polls
//                100 ms apart) for the device to come back in DFU mode
//   download     the file without its suffix in DFU_DNLOAD blocks of the
//                device's wTransferSize, each followed by DFU_GETSTATUS until
//                the device is idle again (bwPollTimeout between polls, at
//                most 50 polls a block); dfuERROR is cleared with DFU_CLRSTATUS
//                and fails the step
//   manifest     the zero-length DFU_DNLOAD, DFU_GETSTATUS through
//                manifestation, a USB reset, then the wait (up to 300 polls
//                100 ms apart) for the device to come back in run mode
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
#include <string>
#include <thread>

class DfuControl;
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
    enum class Slot
    {
        Notice,
        Status,
        Result,
    };

    DFUEngine::Result Start(Job job);
    // Finds the device for the job's step, or says why the step cannot start.
    DFUEngine::Result CheckDevice(Job& job);
    void Run();
    void Play(const Job& job);
    void Reconfigure(const UsbDeviceDescription& device, bool force);
    void Download(const UsbDeviceDescription& device, const std::string& payload);
    void Manifest(const UsbDeviceDescription& device);

    // Opens the device, claims its DFU interface of the protocol and reads
    // its functional descriptor.
    DFUEngine::Result OpenDfu(const UsbDeviceDescription& device, BYTE protocol,
                              std::unique_ptr<UsbDeviceHandle>& handle, BYTE& number,
                              DfuFunctionalDescriptor& descriptor);
    DFUEngine::Result PrepareForDownload(DfuControl& control);
    DFUEngine::Result AwaitDownloadIdle(DfuControl& control);
    // Runs the device through manifestation until it waits for its reset.
    DFUEngine::Result AwaitManifestation(DfuControl& control, const DfuFunctionalDescriptor& descriptor);
    DFUEngine::Result DeviceError(DfuControl& control, const DfuStatus& status);
    bool WaitForDevice(bool dfuMode, int polls);
    // Sleeps on the platform clock in short slices; false once the session stops.
    bool Pause(DWORD milliseconds);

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

    std::mutex m_callbackMutex;
    DFUEngine::Callback* m_callback = nullptr;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
