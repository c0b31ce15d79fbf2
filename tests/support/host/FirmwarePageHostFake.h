// A stand-in for the main window as the firmware update and restore pages see
// it (FirmwarePageHost): a top-level dialog with the main window's page area,
// ACTION button and status line, holding the two pages in its page area as
// the main window does. It does what the pages rely on of their host: it
// shows and enters page 3 or 4, shows the status line, hands the restore
// page's backup to the update page's flashing start, presses ACTION for the
// page. The window's state, the count of runs holding it among it, is the
// base's. Any other page is only noted as the current one (both firmware
// pages hidden); a recognition asked for is recorded and none runs, so the
// update page shows a run's outcome at once.
#pragma once

#include "firmware/CDialogFirmwareRestore.h"
#include "firmware/CDialogFirmwareUpdate.h"
#include "firmware/FirmwarePageHost.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CStatic.h"

#include <vector>

class FirmwarePageHostFake : public FirmwarePageHost
{
public:
    FirmwarePageHostFake();
    ~FirmwarePageHostFake() override;

    // Creates the window with its controls and both pages, page 3 and 4
    // hidden until shown.
    BOOL Create();

    CStatic m_pageArea;
    CButton m_actionButton;
    CStatic m_statusText;
    CDialogFirmwareUpdate m_updatePage;
    CDialogFirmwareRestore m_restorePage;

    // The recognitions the pages asked for, each with the page to follow it.
    struct Recognition
    {
        const DeviceSettings* recordToWrite;
        int returnPage;
    };
    std::vector<Recognition> m_recognitions;
    // The answer RecognitionRecordNotWritten gives.
    BOOL m_recordNotWritten = FALSE;
    // What flashing runs told of the device, each with the thread it came on.
    struct FoundByRun
    {
        int productId;
        BOOL withHandles;
        bool onWindowThread;
    };
    std::vector<FoundByRun> m_foundByRun;

    void GoToPage(int page) override;
    void ShowRecognitionPage(BOOL refreshStatus, const DeviceSettings* recordToWrite,
                             int returnPage) override;
    void ShowFirmwareUpdatePage(BOOL refreshStatus) override;
    void ShowFirmwareRestorePage(BOOL refreshStatus) override;
    void ShowDeviceSettingPage(BOOL refreshStatus) override;
    void ShowDeviceSettingSecondPage(BOOL refreshStatus) override;
    void ShowSpeedDialPage(BOOL refreshStatus) override;
    void SettingChangesDiscarded(int pendingPage) override;
    void ShowStatusText(CString text, BOOL isError) override;
    void UpdateControls() override;
    void RecognitionEnded(int result, BOOL announce) override;
    void MessageBoxConfirmed() override;
    void DeviceFoundByRun(const ConnectedDevice& found, BOOL withHandles) override;

    BOOL RecognitionRecordNotWritten() const override;
    void FlashDownloadedBackup(UpdateJob& job) override;
    void UpdateRestorePageControls() override;
    const DeviceSettings& ArchivedSettingsToWriteBack(const DeviceSettings& deviceSettings) override;
    void ShowStatusLine() override;
    void PostActionClick() override;
    void FocusSubPageList() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    // ACTION on page 3 or 4, ignored while busy.
    void OnBnClickedAction();

private:
    // Notes page (1..7, not 3 or 4) as the current one, the firmware pages hidden.
    void ShowOtherPage(int page);
    // Shows page 3 or 4 alone in the page area and enters it, as the main
    // window does for a recognised device.
    void ShowFirmwarePage(int page, BOOL refreshStatus);
    // The page's ready text in every language, shown.
    void RefreshStatus();

    DECLARE_MESSAGE_MAP()
};
