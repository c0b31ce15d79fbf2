// The runs that no owner (Runs.h) keeps: worker runs started on their own
// (a DFU engine given no owner, a test's run). A run is
// listed from its start until its thread ends. The program's end asks them
// to stop at their next safe point together with the window's own runs, and
// waits, with the window answering, until none is left before it destroys
// anything the runs use. Once every such thread is a run of an owner, this
// list goes.
#pragma once

class DeviceRunStop
{
public:
    // Asks the run to end at its next safe point (after the image's last write
    // and the device's own end of the step); returns at once.
    virtual void RequestStopAtSafePoint() = 0;

protected:
    ~DeviceRunStop() = default;
};

// A run lists itself before its thread starts and leaves the list once its
// thread has ended.
void ListDeviceRun(DeviceRunStop* run);
void UnlistDeviceRun(DeviceRunStop* run);

// How many runs are listed now.
int DeviceRunsInProgress();
// Asks every listed run to stop at its safe point, and every run listed later
// to stop as soon as it starts.
void StopDeviceRunsAtSafePoints();
// True once StopDeviceRunsAtSafePoints has been called: the program is ending.
bool DeviceRunsStopping();
// The window whose end asked the runs to stop has gone: runs listed from now
// on (a later window's, in a test program) are not stopped at once.
void ForgetDeviceRunsStop();
// Tests only: forgets an earlier end so that the next test starts clean.
void ResetDeviceRunsForTest();
