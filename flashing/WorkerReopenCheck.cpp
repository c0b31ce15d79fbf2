/*
 * Thread entry that hands the whole run to RunStagedHidWorker(FALSE).
 */
#include "flashing/WorkerReopenCheck.h"

#include "flashing/WorkerStaged.h"

UINT HidReopenCheckUpdateThreadProc(LPVOID)
{
    return RunStagedHidWorker(FALSE);
}
