/*
 * Thread entry that ignores its argument and returns whatever RunStagedHidWorker(FALSE) returns.
 */
#include "firmware/WorkerReopenCheck.h"

#include "firmware/WorkerStaged.h"

UINT HidReopenCheckUpdateThreadProc(LPVOID)
{
    return RunStagedHidWorker(FALSE);
}
