// Page 7, DEVICE SETTING (speed dial): edits the three speed-dial numbers of a
// working copy of the device's settings. Only "0123456789#*+" are kept, and a
// number holds at most 20 characters. Its discard routine serves all three
// setting pages.
#pragma once

#include "model/DeviceSettings.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "settings/SettingsSave.h"

class MainWindowHost;

// The most characters a speed-dial number holds.
constexpr int SPEED_DIAL_NUMBER_MAX_LENGTH = 20;

class CDialogDeviceSettingSpeedDial : public CDialog
{
public:
    // host: the main window the page is shown in, for the page's life.
    explicit CDialogDeviceSettingSpeedDial(MainWindowHost& host);

    // The record the page edits, copied from the main window's on entry.
    DeviceSettings m_workingSettings;
    // What DEFAULT restores: the working record with three empty numbers.
    DeviceSettings m_defaultSettings;
    // The page the user asked for while this page was shown; 0 none.
    int m_pendingPage = 0;

    CButton m_defaultButton;
    CButton m_cancelButton;
    CStatic m_labels[SPEED_DIAL_COUNT];
    CEdit m_numberEdits[SPEED_DIAL_COUNT];
    CStatic m_note;

    int HasPendingChanges() const;
    // 1 when a working number differs from the device record's (case-sensitive).
    int IsModified() const;
    // Starts the save of the numbers; the page goes on when its run reports.
    void WriteSettings();
    void EnterPage();
    void UpdateControls();
    void ShowSettings();
    // For NO of the leave prompt: goes on to the pending page without writing.
    void DiscardChangesAndLeave();
    // The same for whichever setting page is being left: its working record
    // takes the device's values again, and the main window goes on to the
    // pending page without asking again (a value above 100 means the page
    // value - 100).
    static void DiscardChangesAndLeave(MainWindowHost& main, DeviceSettings& workingSettings,
                                       int pendingTargetPage);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    void OnDefaultButton();
    void OnCancelButton();
    void OnNumberEditChanged(UINT id);
    // WM_APP_SETTINGS_SAVE: the save's run has ended.
    LRESULT OnSettingsSaveReport(WPARAM report, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    MainWindowHost& m_host;
    CFont m_boldFont;
    SettingsSave m_save;
};
