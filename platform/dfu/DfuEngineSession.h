// A backend's side of one DFUEngine binding. Its destructor ends every
// activity of the session: once it returns, no report is made and no thread
// of the session is left running.
#pragma once

#include "platform/dfu/DFUEngine.h"

class DfuEngineSession
{
public:
    virtual ~DfuEngineSession() = default;
    // The callback may change at any time; a report already being made
    // finishes with the old one.
    virtual void SetCallback(DFUEngine::Callback* callback) = 0;
    virtual DFUEngine::Result StartReconfigure(bool force, bool wait, const CStringX& file) = 0;
    virtual DFUEngine::Result StartDownload(const CStringX& file) = 0;
    virtual DFUEngine::Result StartManifest() = 0;
    // Asks the running step to end where the device is safe (see
    // DFUEngine::Stop) and returns at once; no report is made from then on.
    virtual void Stop() = 0;
    // True once a stopped session's thread has ended: nothing of it works on
    // the device any more, and the destructor returns at once.
    virtual bool IsStopped() const = 0;
};
