// Page 5, DEVICE SETTING: edits a working copy of the connected device's
// settings, either in classic rows (Enable/Disable radio pairs, the gain
// radios, the timeout box, two notes) or in the settings grid, by product and
// firmware version; DEFAULT and CANCEL restore the model's defaults or the
// device's values, and WriteSettings sends the working copy to the device.
#pragma once

#include "grid/CConfigListCtrl.h"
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

#include <memory>

class MainWindowHost;

struct GridBuildInputs;

constexpr int SETTING_PAGE_STATIC_COUNT = 19;
constexpr int SETTING_PAGE_HELP_BUTTON_COUNT = 14;
constexpr int SETTING_PAGE_RADIO_COUNT = 27;

class CDialogDeviceSetting : public CDialog
{
public:
    // host: the main window the page is shown in, for the page's life.
    explicit CDialogDeviceSetting(MainWindowHost& host);

    // The record the page edits, copied from the main window's on entry.
    DeviceSettings m_workingSettings;
    // The model's defaults for the connected product and firmware, rebuilt on
    // every entry; DEFAULT adjusts them in place before copying them.
    DeviceSettings m_defaultSettings;
    // The page the user asked for while this page was shown; 0 none.
    int m_pendingPage = 0;
    CConfigListCtrl m_settingsGrid;

    // The controls of the classic rows and the frame, bound by DoDataExchange.
    CButton m_moreButton;
    CButton m_defaultButton;
    CButton m_cancelButton;
    CStatic m_statics[SETTING_PAGE_STATIC_COUNT];
    CBitmapButton m_helpButtons[SETTING_PAGE_HELP_BUTTON_COUNT];
    CButton m_radios[SETTING_PAGE_RADIO_COUNT];
    CEdit m_timeoutEdit;
    CSpinButtonCtrl m_timeoutSpin;
    CButton m_moreInfoButton;
    CComboBox m_motionSensorList;
    CComboBox m_overlaySensitivityList;

    // 1 when the save of the working values would send the device anything
    // other than the save of the main window's device record.
    int HasPendingChanges() const;
    int IsModified() const;
    // Starts the save of the working values to the device; the page goes on
    // when the save's run reports.
    void WriteSettings();
    // Called on every entry.
    void EnterPage();
    // Texts in the current language, the product's rows or the grid, and the
    // enabled states (only greyed out while the main window is busy).
    void UpdateControls();
    void SetBoldFonts();
    // The classic controls' values and row positions, then the grid's rows.
    void ShowSettings();
    // Every classic row control as one block: shown and enabled with on, hidden
    // and disabled without; without alsoVisibility only enabled or disabled.
    void ShowClassicControls(BOOL on, BOOL alsoVisibility);
    void SetGridColumnWidths();
    // TRUE while a grid cell's pop-up list is open (the grid's cells report it).
    BOOL IsCellListOpen() const { return m_cellListOpen; }
    // Clears the grid and fills it with the connected product's setting rows.
    void BuildSettingsGrid();
    // The builder's and the rules' inputs: the main window's connected device
    // and UI language as they are now.
    GridBuildInputs GridInputs() const;
    void InstallGridRules();

    // The page's notes, its seconds label and the help texts of its settings,
    // in the main window's current language.
    // A help text is a format: its callers fill the "%s" it may hold (see
    // text/HelpTexts.h for the values); the Video Mode text follows the device's
    // firmware version.
    CString GetTextSecondsRangeLabel() const;
    CString GetHelpTextOnboardAudioNote() const;
    CString GetHelpTextChangesAfterRestartNote() const;
    CString GetHelpTextPacketLossConcealment() const;
    CString GetHelpTextHighQualityA2dp() const;
    CString GetHelpTextMicrophoneBoosting() const;
    CString GetHelpTextSidetone() const;
    CString GetHelpTextAdaptiveLight() const;
    CString GetHelpTextZarerozo() const;
    CString GetHelpTextWhiteLedAlwaysOn() const;
    CString GetHelpTextAutoGainControl() const;
    CString GetHelpTextRadioTransmitGain() const;
    CString GetHelpTextEnhancedDataRate() const;
    CString GetHelpTextAudioChannelTimeout() const;
    CString GetHelpTextMotionSensorSensitivity() const;
    CString GetHelpTextNavigationAppSupport() const;
    CString GetHelpTextRirurivuBackgroundAudio() const;
    CString GetHelpTextRirurivuSimultaneousSources() const;
    CString GetHelpTextIntercomOverlaySensitivityTenLevels() const;
    CString GetHelpTextRevuReachOut() const;
    CString GetHelpTextIntercomOverlaySensitivityMusicRadioGps() const;
    CString GetHelpTextIntercomOverlaySensitivityMusicOnly() const;
    CString GetHelpTextVoiceAssistant() const;
    CString GetHelpTextFmRadioFeature() const;
    CString GetHelpTextSmartphoneConnection() const;
    CString GetHelpTextMicrophoneSensitivity() const;
    CString GetHelpTextAdvancedFeatures() const;
    CString GetHelpTextHeadsetLanguageWithVoiceCommand() const;
    CString GetHelpTextLanguage() const;
    CString GetHelpTextUnitLanguage() const;
    CString GetHelpTextHeadsetLanguage() const;
    CString GetHelpTextChannelSetting() const;
    CString GetHelpTextAutoStartRecording() const;
    CString GetHelpTextAudioBoostMaximumLevels() const;
    CString GetHelpTextAudioBoostShort() const;
    CString GetHelpTextAudioBoostWithEqualizer() const;
    CString GetHelpTextHdSpeakerAccessory() const;
    CString GetHelpTextMicrophoneSelection() const;
    CString GetHelpTextSpeakerSelection() const;
    CString GetHelpTextAudioEqualizerBasic() const;
    CString GetHelpTextAudioEqualizerMusicPresets() const;
    CString GetHelpTextAudioEqualizerMusicPresetsNoRanges() const;
    CString GetHelpTextVoxSensitivityPhoneIntercom() const;
    CString GetHelpTextRevuIntercomVoxSensitivity() const;
    CString GetHelpTextVoxSensitivityPhone() const;
    CString GetHelpTextVoxSensitivityFiveToOne() const;
    CString GetHelpTextVoxSensitivityHighMediumLow() const;
    CString GetHelpTextVoxPhone() const;
    CString GetHelpTextHdIntercom() const;
    CString GetHelpTextEightWayIntercom() const;
    CString GetHelpTextVoicePrompt() const;
    CString GetHelpTextVoxIntercom() const;
    CString GetHelpTextPhotoMode() const;
    CString GetHelpTextVideoMode() const;
    CString GetHelpTextVideoResolution() const;
    CString GetHelpTextTimelapseInterval() const;
    CString GetHelpTextVideoTaggingInterval() const;
    CString GetHelpTextLoopRecordingInterval() const;
    CString GetHelpTextVideoMicrophoneGain() const;
    CString GetHelpTextDateCaption() const;
    CString GetHelpTextSpeakerSoundRecording() const;
    CString GetHelpTextAutoCameraSleep() const;
    CString GetHelpTextSmartVolumeControl() const;
    CString GetHelpTextFmStationGuide() const;
    CString GetHelpTextHdVoice() const;
    CString GetHelpTextAudioSourcePriority() const;
    CString GetHelpTextRirurivuMusicRadioGps() const;
    CString GetHelpTextRirurivuMusicOnly() const;
    CString GetHelpTextBackgroundVolume() const;
    CString GetHelpTextVaroduvMusicRadioGps() const;
    CString GetHelpTextVaroduvMusicGps() const;
    CString GetHelpTextBluetoothIntercomRirurivu() const;
    CString GetHelpTextSmartNaviSystem() const;
    CString GetHelpTextAutoOnOff() const;
    CString GetHelpTextAutoOff() const;
    CString GetHelpTextAutomaticPowerOff() const;
    CString GetHelpTextSimpleMode() const;
    CString GetHelpTextGuestMode() const;
    CString GetHelpTextVaroduvVolumeManagementMusicRadioGps() const;
    CString GetHelpTextRirurivuVolumeManagement() const;
    CString GetHelpTextVaroduvVolumeManagementMusicOnly() const;
    CString GetHelpTextVoiceCommand() const;
    CString GetHelpTextEssConfiguration() const;
    CString GetHelpTextEssSensitivity() const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter and Esc neither close nor change the page.
    void OnOK() override {}
    void OnCancel() override {}
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

    void OnDefaultButton();
    void OnCancelButton();
    void OnRadioClicked(UINT id);
    void OnHelpClicked(UINT id);
    void OnMoreInfoButton();
    void OnMoreSettingsButton() {}
    void OnMotionSensorChanged();
    void OnOverlaySensitivityChanged();
    void OnAudioChannelTimeoutChanged();
    // WM_APP_CELL_LIST from a cell of the grid: its list opened (wParam TRUE) or closed.
    LRESULT OnCellListOpen(WPARAM open, LPARAM);
    // WM_APP_SETTINGS_SAVE: the save's run has ended.
    LRESULT OnSettingsSaveReport(WPARAM report, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    MainWindowHost& m_host;
    // The main window when a handler may act: not busy and no sub-page list open.
    MainWindowHost* IdleMainDlg() const;
    void SetClassicTexts(int language);
    void ApplyProductRows();
    void ShowRow(int row, BOOL show);
    void SetRadioPair(UINT enableId, BOOL enable);

    std::unique_ptr<CFont> m_boldFont;
    std::unique_ptr<CFont> m_noteFont;
    BOOL m_cellListOpen = FALSE;
    SettingsSave m_save;
};
