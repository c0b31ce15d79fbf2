// Page 6, DEVICE SETTING (FM radio presets): edits the FM block of a working
// copy of the device's settings: the radio region, ten preset frequencies
// (each on or off, typed in MHz or stepped with its spin) and the RDS AF
// switch. Presets that the region does not allow are cleared; a typed one is
// refused with a message.
#pragma once

#include "model/DeviceSettings.h"
#include "platform/ui/CBitmapButton.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CStatic.h"
#include "settings/SettingsSave.h"

class MainWindowHost;

constexpr int FM_PAGE_PRESET_COUNT = 10;

class CDialogDeviceSettingSecond : public CDialog
{
public:
    // host: the main window the page is shown in, for the page's life.
    explicit CDialogDeviceSettingSecond(MainWindowHost& host);

    // The record the page edits, copied from the main window's on entry.
    DeviceSettings m_workingSettings;
    // What DEFAULT restores: the working record with the FM defaults.
    DeviceSettings m_defaultSettings;
    // The page the user asked for while this page was shown; 0 none.
    int m_pendingPage = 0;
    // Per preset i: [i] check box, [10 + i] MHz edit, [20 + i] hidden buddy,
    // [30 + i] spin, [40 + i] "MHz" label.
    CWnd* m_presetControls[5 * FM_PAGE_PRESET_COUNT] = {};

    CButton m_defaultButton;
    CButton m_cancelButton;
    CStatic m_regionCaption;
    CComboBox m_regionList;
    CStatic m_title;
    CButton m_presetChecks[FM_PAGE_PRESET_COUNT];
    CEdit m_presetEdits[FM_PAGE_PRESET_COUNT];
    CEdit m_presetBuddies[FM_PAGE_PRESET_COUNT];
    CSpinButtonCtrl m_presetSpins[FM_PAGE_PRESET_COUNT];
    CStatic m_presetUnits[FM_PAGE_PRESET_COUNT];
    CStatic m_rdsCaption;
    CBitmapButton m_rdsHelpButton;
    CButton m_rdsEnable;
    CButton m_rdsDisable;
    CStatic m_note;

    int HasPendingChanges() const;
    // Non-zero when the save of the working values would send the device
    // anything other than the save of the main window's device record.
    int IsModified() const;
    // Starts the save of the FM block; the page goes on when its run reports.
    void WriteSettings();
    void EnterPage();
    void UpdateControls();
    void ShowSettings();

    // The working preset i (0..9) in units of 10 kHz, 0 when empty.
    int GetPreset(int index) const;
    // The typed frequency of preset index checked against the region; TRUE
    // when it is taken, FALSE after the refusal message.
    BOOL CommitPresetText(int index);

    // Colours shared with the speed-dial page: note 1140 in red on the hollow
    // brush, the main window's background brush for the rest.
    static HBRUSH PageCtlColor(const MainWindowHost& host, CDC* dc, CWnd* wnd, UINT ctlColor);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

    void OnPresetCheckClicked(UINT id);
    void OnPresetBuddyChanged(UINT id);
    void OnPresetEditSetFocus(UINT id);
    void OnPresetEditChanged(UINT id);
    void OnPresetEditKillFocus(UINT id);
    void OnDefaultButton();
    void OnCancelButton();
    void OnEnableRds();
    void OnDisableRds();
    void OnRdsHelp();
    void OnRegionChanged();
    // WM_APP_SETTINGS_SAVE: the save's run has ended.
    LRESULT OnSettingsSaveReport(WPARAM report, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    MainWindowHost& m_host;
    void HideUnusedPresetRows();
    void OnPresetToggled(int index);
    void OnPresetSpinChanged(int index);
    void SelectPresetText(int index);
    void SetPresetRowEnabled(int index, BOOL enabled);
    int Region() const;
    // The region's minimum, maximum and step (units of 10 kHz).
    int RegionMinimum() const;
    int RegionMaximum() const;
    int RegionStep() const;
    void SetBuddyText(int index, int value);

    CFont m_boldFont;
    SettingsSave m_save;
};
