// Chips an earlier run left in each DFU state, with the variants real chips
// may show there: stalling while waiting for their reset, still writing past
// the time they asked for, detached with a long detach timeout (also one that
// says it detaches by itself but does not), slow to come back after a reset. The engine's and the main
// window's tests run the same rows.
#pragma once

#include "platform/dfu/DfuControl.h"
#include "tests/support/SimulatedUsbChip.h"

#include <vector>

struct LeftOverChip
{
    const char* name;
    BYTE state;
    SimulatedUsbChip::Dfu dfu;
    DWORD workMs = 0; // dfuDNBUSY and dfuMANIFEST: still at work this long from the earlier run
};

// clang-format off
inline const std::vector<LeftOverChip>& LeftOverChips()
{
    static const std::vector<LeftOverChip> rows = {
        {"Idle",                         DFU_IDLE,                {}},
        {"DownloadBusy",                 DFU_DNBUSY,              {.blockMs = 2000}},
        {"DownloadSync",                 DFU_DNLOAD_SYNC,         {.blockMs = 2000}},
        {"DownloadIdle",                 DFU_DNLOAD_IDLE,         {}},
        {"ManifestSyncTolerant",         DFU_MANIFEST_SYNC,       {.manifestationTolerant = true, .manifestMs = 2000}},
        {"ManifestSync",                 DFU_MANIFEST_SYNC,       {.manifestMs = 2000}},
        {"Manifest",                     DFU_MANIFEST,            {.manifestMs = 2000}},
        {"ManifestWaitResetSilent",      DFU_MANIFEST_WAIT_RESET, {}},
        {"UploadIdle",                   DFU_UPLOAD_IDLE,         {}},
        {"Error",                        DFU_ERROR,               {}},
        {"ManifestWaitResetStalls",      DFU_MANIFEST_WAIT_RESET, {.stallInWaitReset = true}},
        {"DownloadSyncOverruns",         DFU_DNLOAD_SYNC,         {.blockMs = 200, .busyOverrunMs = 300}},
        {"DownloadBusyOverruns",         DFU_DNBUSY,              {.blockMs = 200, .busyOverrunMs = 300}, 60000},
        {"ManifestSyncTolerantOverruns", DFU_MANIFEST_SYNC,       {.manifestationTolerant = true, .manifestMs = 200, .busyOverrunMs = 300}},
        {"ManifestTolerantOverruns",     DFU_MANIFEST,            {.manifestationTolerant = true, .manifestMs = 200, .busyOverrunMs = 300}, 60000},
        {"AppDetachLongTimeout",         DFU_APP_DETACH,          {.detachTimeoutMs = 60000}},
        {"BackOnlyAfter25s",             DFU_MANIFEST_WAIT_RESET, {.restartMs = 25000}},
        // Says 60 s are left, then stalls every poll while it waits for its reset.
        {"ManifestSays60sThenStalls",    DFU_MANIFEST_SYNC,       {.manifestMs = 60000, .stallInWaitReset = true}},
        {"ManifestTolerantSays60sThenOverruns", DFU_MANIFEST_SYNC, {.manifestationTolerant = true, .manifestMs = 60000, .busyOverrunMs = 1000}},
        {"AppDetachSelfDetachingDoesNot", DFU_APP_DETACH,         {.willDetach = true, .staysAttached = true, .detachTimeoutMs = 60000}},
    };
    return rows;
}
// clang-format on
