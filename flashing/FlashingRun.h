// One firmware update or restore on a thread of its own, from the choice of
// the road to the end of its device steps: a family's worker, the restart into
// update mode before the ready-poll worker, the restart into DFU mode, and the
// chip vendor's DFU road with its wait for the DFU devices. The page that
// starts it gives it the job, the connected device and the run's context, and
// follows it through its job and its reports (FlashingReport.h); the run
// binds its thread to the job and the context, so the workers reach them
// without a global.
//
// A stop request (the program ends) is honoured only at safe points: before
// the device work starts and in the wait for the DFU devices (the run then
// ends as failed with the device untouched), and in a family's worker at its
// own safe points (WorkerFrame.h: before the transfer, and after the image's
// last write and the device's own end of the step). Inside a transfer the run
// goes on to the end of its device steps.
#pragma once

#include "flashing/DfuRoadChecks.h"
#include "flashing/FlashingReport.h"
#include "flashing/WorkerContext.h"
#include "platform/core/WorkerRun.h"
#include "platform/dfu/CStringListX.h"

#include <atomic>

class ConnectedDevice;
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
    // are the run's own: the connected device, and a post to page.
    FlashingRun(UpdateJob& job, ConnectedDevice& device, const WorkerContext& context, HWND page, Road road);
    ~FlashingRun() override;

    UpdateJob& Job() const { return m_job; }
    unsigned RunNumber() const { return m_runNumber; }
    // The run's context, for what the page does in the run's name on its own
    // thread (ending a stalled run).
    WorkerContext& Context() { return m_context; }
    const WorkerContext& Context() const { return m_context; }
    // The DFU devices listed, once FLASHING_REPORT_DFU_DEVICES_LISTED has come.
    const CStringListX& DfuDeviceNames() const { return m_dfuDeviceNames; }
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
    void RunDfuRoadOf(DfuRoadStart start);
    // The DFU devices listed after the engines' start pause, polled for the
    // products that restarted into DFU mode; a failure end when none shows.
    void ListDfuDevices();
    // A stop asked before the device work: the failure end, TRUE.
    BOOL EndsForStop();
    void Report(FlashingReport report);

    UpdateJob& m_job;
    WorkerContext m_context;
    const Road m_road;
    unsigned m_runNumber = 0;
    CStringListX m_dfuDeviceNames;
    BOOL m_dfuDevicesListed = FALSE;
    std::atomic<bool> m_dfuRoadAsked{false};
};
