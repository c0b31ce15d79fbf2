// Which road a firmware update or restore takes, by the product id of the
// connected device: one of the worker families, a restart step followed by a
// worker or by the chip vendor's DFU road, or the DFU road itself.
#pragma once

#include "platform/core/Thread.h"

// In the order in which the product id is looked for; the first family that
// names it wins.
enum FlashingFamily
{
    FAMILY_MINIMUM_VERSION_HID = 1,
    FAMILY_TWO_INTERFACE_HID,
    FAMILY_SERIAL_CONTROLLER,
    FAMILY_PREPARED_HID,
    FAMILY_REOPEN_CHECK_HID,
    FAMILY_STAGED_HID,
    FAMILY_DUAL_PROCESSOR_HID,
    FAMILY_LOADER_TWO_IMAGE_HID,
    FAMILY_LOADER_HID,
    FAMILY_REPORT_HID,
    FAMILY_TABLE_REPORT_HID,
    FAMILY_CAMERA_TWO_STAGE,
    FAMILY_LOADER_WAIT_HID,
    FAMILY_VOICE_PROMPT_HID,
    FAMILY_CAMERA_DRIVE,
    FAMILY_READY_POLL_HID,    // restart into update mode, then the ready-poll worker
    FAMILY_DFU_AFTER_RESTART, // restart into DFU mode, then the DFU road
    FAMILY_DFU_ROAD,          // every other id
};

FlashingFamily GetFlashingFamily(int productId);
// TRUE for the families that flash on a worker thread (all but the DFU road's two).
BOOL IsWorkerFamily(FlashingFamily family);
// The family's worker thread routine; nullptr for the DFU road's families and
// for a family whose worker is not part of this build.
AFX_THREADPROC GetWorkerThreadProc(FlashingFamily family);
