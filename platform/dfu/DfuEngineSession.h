// A backend's side of one DFUEngine binding: a run (WorkerRun) whose thread
// plays the steps one at a time and makes the reports. It is started once
// bound, by the engine's run owner or by the engine itself. A stop (Stop, its
// owner's stop, the program's end) ends it where the device runs firmware;
// no report is made from then on. The object goes only once its thread has
// returned.
//
// While a session lives it is known to the exit handler, which stops every
// session and waits (within the manifestation's bound) until each thread
// has returned, however the process ends, before the static objects its
// steps use (the backend, its bus, the clock) are destroyed.
#pragma once

#include "platform/core/WorkerRun.h"
#include "platform/dfu/DFUEngine.h"

class DfuEngineSession : public WorkerRun
{
public:
    DfuEngineSession();
    ~DfuEngineSession() override;

    // The callback may change at any time; a report already being made
    // finishes first, with the old one.
    virtual void SetCallback(DFUEngine::Callback* callback) = 0;
    virtual DFUEngine::Result StartReconfigure(bool force, bool wait, const CStringX& file) = 0;
    virtual DFUEngine::Result StartDownload(const CStringX& file) = 0;
    virtual DFUEngine::Result StartManifest() = 0;
    // Asks the running step to end where the device is safe (see
    // DFUEngine::Stop) and returns at once; a backend wakes its waits here.
    virtual void Stop() { RequestStop(); }
    // True once a stop was asked and the thread has returned: nothing of the
    // session works on the device any more.
    bool IsStopped() const { return StopRequested() && !IsRunning(); }
    // True while a step runs, or while the device waits for the session's end
    // to put it right (in DFU mode, or downloaded and not manifested): a stop
    // now still leaves work on the device to the session's thread.
    virtual bool HasDeviceWorkLeft() { return false; }

protected:
    // A wait of the session's thread for its next step or its stop looks at
    // the stop at least this often: the owner's stop only sets a flag.
    static constexpr int STOP_LOOK_MS = 20;
};
