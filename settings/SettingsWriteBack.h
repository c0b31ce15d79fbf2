// What the three setting pages' saves share: the page writer's shape, what
// the save asks of the main window and the page (SettingsWriteHost), the
// return page of the re-recognition and the failure texts. The save itself,
// with its run on a worker, is SettingsSave (settings/SettingsSave.h).
#pragma once

#include "model/ConnectedDevice.h"
#include "model/DeviceSettings.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "text/UiLanguage.h"

// A page writer: sends the page's share of working to the device through its
// product id, HID handles and record. TRUE only when every request the device
// was meant to take was taken. It leaves the device record alone, except where
// a product keeps part of it only on the device (then it updates that part
// once the device took it). It runs on the save's worker (SettingsSaveRun),
// on the run's own copy of the connected device.
using SettingsWriter = BOOL (*)(ConnectedDevice& device, const DeviceSettings& working);

// What the frame asks of the main window and of the page being saved.
class SettingsWriteHost
{
public:
    virtual ~SettingsWriteHost() = default;
    // The save's run has started and holds the main window busy: the busy
    // status texts of the page shown as a normal text, the main window's and
    // the page's controls redrawn.
    virtual void BeginWrite() = 0;
    // The save's run has ended and the main window is no longer busy: both redrawn.
    virtual void EndBusy() = 0;
    // The main window keeps record as the connected device's record.
    virtual void KeepDeviceRecord(const DeviceSettings& record) = 0;
    // CUpdaterDlg::ShowRecognitionPage(0, NULL, returnPage).
    virtual void RecognizeAgain(int returnPage) = 0;
    // The page's own CANCEL command, sent to the page and handled at once.
    virtual void PressPageCancel() = 0;
    // The status line of every UI language set to texts, the current one
    // shown as an error.
    virtual void ShowFailureStatus(const CString (&texts)[UI_LANG_COUNT]) = 0;
    // The modal alert box owned by the main window: text, an OK button only,
    // SETTINGS_WRITE_FAILURE_BOX_WIDTH x SETTINGS_WRITE_FAILURE_BOX_HEIGHT.
    virtual void ShowFailureBox(const CString& text, const CString& okCaption) = 0;
    virtual void ShowWelcomePage() = 0;
    // The UI language of the box.
    virtual int UiLanguage() const = 0;
};

constexpr int SETTINGS_WRITE_FAILURE_BOX_WIDTH = 400;
constexpr int SETTINGS_WRITE_FAILURE_BOX_HEIGHT = 165;
// A return page above this value means the page value minus it.
constexpr int SETTINGS_WRITE_PENDING_PAGE_OFFSET = 100;

// The page that the re-recognition shows after a successful write:
// pendingPage + 100 when a page is pending, else the current page.
int GetSettingsWriteReturnPage(int pendingPage, int currentPage);

// "%s. %s" of the page's failure headline and "Not the recognized device" in
// the language ("Failed to save device setting. Not the recognized device").
CString FormatSettingsWriteFailure(int page, int statusWord, int language);
