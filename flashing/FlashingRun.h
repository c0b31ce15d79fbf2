// One firmware update or restore on a thread of its own, from the choice of
// the road to the end of its device steps: a family's worker, the restart into
// update mode before the ready-poll worker, the restart into DFU mode, and the
// chip vendor's DFU road with its wait for the DFU devices. The page that
// starts it gives it the job, a copy of the connected device and the run's
// context, and follows it through its job and its reports (FlashingReport.h);
// the run binds its thread to the job and the context, so the workers reach
// them without a global.
//
// The run works on its own copy of the device, HID handles included (the
// window gives them up at the start). What it finds (the id the device shows
// after a restart, its status word, the version key it holds) the page reads
// with each report (FoundDevice: the device as the run had it when it made
// the report); the handles the run holds at its end it hands back once its
// thread has ended (HandHandlesBack), or closes them.
//
// A stop request (the program ends) is honoured at safe points: before the
// device work starts, in the restart's waits and in the wait for the DFU
// devices (the run then ends as failed), and in a family's worker at its own
// safe points and in its waits outside a transfer (WorkerFrame.h). Inside a
// transfer the run goes on to the end of its device steps. A headset that has
// restarted into DFU mode is not left there: a stop during its waits asks it
// to restart into its run mode with the image it has.
#pragma once

#include "flashing/DfuRoadChecks.h"
#include "flashing/FlashingReport.h"
#include "flashing/WorkerContext.h"
#include "model/ConnectedDevice.h"
#include "platform/core/WorkerRun.h"
#include "platform/dfu/CStringListX.h"

#include <atomic>
#include <mutex>

class UpdateJob;

class FlashingRun : public WorkerRun
{
public:
    enum Road
    {
        ROAD_OF_FAMILY, // the road of the device's product: a worker, a restart first, or the DFU road
        ROAD_DFU_ALONE, // the DFU road alone, untagged and without an archive
    };

    // The job's run number is taken now: once the page ends that run, the
    // run's writes and reports reach nothing. The context's device and report
    // are the run's own: its copy of device (whose handles it now owns), and
    // a post to page.
    FlashingRun(UpdateJob& job, const ConnectedDevice& device, const WorkerContext& context, HWND page,
                Road road);
    // Waits for the thread; closes the handles not handed back.
    ~FlashingRun() override;

    UpdateJob& Job() const { return m_job; }
    unsigned RunNumber() const { return m_runNumber; }
    // The run's context, for what the page does in the run's name on its own
    // thread (ending a stalled run).
    WorkerContext& Context() { return m_context; }
    const WorkerContext& Context() const { return m_context; }
    // The DFU devices listed, once FLASHING_REPORT_DFU_DEVICES_LISTED has come.
    const CStringListX& DfuDeviceNames() const { return m_dfuDeviceNames; }
    // The device as the run had it when it made its latest report, without
    // its handles (the run still owns them).
    ConnectedDevice FoundDevice() const;
    // After FLASHING_REPORT_RUN_ENDED (the run's thread touches the device no
    // more): the device with the handles the run held at its end, which the
    // caller owns from now on.
    ConnectedDevice HandHandlesBack();
    BOOL HandedBack() const { return m_handedBack; }
    // OK in the archive notice of a product whose OK also starts the DFU
    // update (FlashingFamilyRow::okStartsDfu): the worker waiting for that OK
    // leaves its road before its transfer, and the run goes on into the DFU
    // road alone. The page asks before the OK lets the worker go on.
    void GoOnIntoDfuRoad() { m_dfuRoadAsked = true; }

protected:
    void Run() override;

private:
    void RunRoadOfFamily();
    // The device restarts into its update mode and is found again under its
    // update id; FALSE after the failure end.
    BOOL RestartIntoUpdateMode();
    // The device restarts from its run mode into DFU mode (or is in it
    // already); FALSE after the failure end.
    BOOL RestartIntoDfuMode();
    BOOL RefindRestartedDevice();
    // A stop during the restart into DFU mode: the headset, in DFU mode or on
    // its way there, is asked back into its run mode; the failure end.
    void ReturnToRunModeAtStop();
    void RunDfuRoadOf(DfuRoadStart start);
    // The DFU devices listed after the engines' start pause, polled for the
    // products that restarted into DFU mode; a failure end when none shows.
    void ListDfuDevices();
    // A stop asked before the device work: the failure end, TRUE.
    BOOL EndsForStop();
    // A wait of the run itself: FALSE once a stop is asked.
    BOOL Wait(DWORD milliseconds);
    void Report(FlashingReport report);
    // Before each report: the device as it is now, for FoundDevice.
    void NoteFoundDevice();

    UpdateJob& m_job;
    ConnectedDevice m_device;
    mutable std::mutex m_foundLock;
    ConnectedDevice m_found;
    WorkerContext m_context;
    const Road m_road;
    unsigned m_runNumber = 0;
    CStringListX m_dfuDeviceNames;
    BOOL m_dfuDevicesListed = FALSE;
    BOOL m_handedBack = FALSE;
    // When the restart into DFU mode was asked (the time it takes counts from then).
    DWORD m_restartSentAt = 0;
    std::atomic<bool> m_dfuRoadAsked{false};
};
