// Every message a run, a worker or a control posts to a window to report to
// it, handed out in this one place: each id is named here once, so no two
// reports share one, and all lie above WM_APP, clear of the messages of the
// windows and controls themselves. What each carries in wParam and lParam
// is said where its report is made.
#pragma once

#include "platform/ui/WinUser.h"

enum ReportMessage : UINT
{
    // A grid cell's pop-up list to the grid: a pick or a close (grid/GridTypes.h).
    WM_APP_CELL_POPUP = WM_APP + 0x100,
    // A drop-down cell to the grid's parent: its list opened or closed (grid/GridTypes.h).
    WM_APP_CELL_LIST,
    // The recognition run to its page (device/RecognitionRun.h).
    WM_APP_RECOGNITION_REPORT,
    // A server list's download to its page (appservices/ListDownloadRun.h).
    WM_APP_LIST_DOWNLOAD,
    // A setting page's save to the page (settings/SettingsSaveRun.h).
    WM_APP_SETTINGS_SAVE,
    // A flashing run to its page (flashing/FlashingReport.h).
    WM_APP_FLASHING_REPORT,
    // The device check after a run to its page (flashing/DeviceBackRun.h).
    WM_APP_DEVICE_BACK_RUN,
    // The DFU build read to its page (flashing/DfuBuildReadRun.h).
    WM_APP_DFU_BUILD_READ,
    // A queued DFU callback to the update page (firmware/CDialogFirmwareUpdate.h).
    WM_APP_DFU_CALLBACK,
    // The chosen firmware file's download to the update page (firmware/CDialogFirmwareUpdate.h).
    WM_APP_FIRMWARE_DOWNLOAD_DONE,
    // A backup's download to the restore page (firmware/CDialogFirmwareRestore.h).
    WM_APP_RESTORE_DOWNLOAD_DONE,
};
