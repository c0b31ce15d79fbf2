// The main window: a captionless skinned frame that owns the seven pages and
// everything that lives as long as the program runs. The pages and workers
// reach it through FirmwarePageHost and MainWindowHost, which hold the state
// they read and write.
#pragma once

#include "app/CDialogDeviceSelection.h"
#include "app/CLanguageFlag.h"
#include "app/CMyStatic.h"
#include "device/CDialogDeviceRecognition.h"
#include "firmware/CDialogFirmwareRestore.h"
#include "firmware/CDialogFirmwareUpdate.h"
#include "firmware/FirmwarePageHost.h"
#include "model/DeviceSettings.h"
#include "model/WizardPage.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CToolTipCtrl.h"
#include "settings/CDialogDeviceSetting.h"
#include "settings/CDialogDeviceSettingSecond.h"
#include "settings/CDialogDeviceSettingSpeedDial.h"
#include "text/UiLanguage.h"

#include <chrono>
#include <memory>

class CDialogLanguageManager;

class CUpdaterDlg : public FirmwarePageHost, public DFUEngine::Callback
{
public:
    CUpdaterDlg();
    ~CUpdaterDlg() override;

    // The manager version the configuration names.
    CString m_managerVersionText;

    // Skin
    CBitmap m_skinBitmaps[51];
    CBitmap m_languageBitmaps[UI_LANG_COUNT];
    CBrush m_pageButtonBrush;
    CBrush m_accentBrush;
    CBrush m_statusBrush;

    // Controls, in template order
    CStatic m_backgroundPicture;
    CButton m_aboutButton;
    CLanguageFlag m_languageFlag;
    CButton m_closeButton;
    CStatic m_deviceNameText;
    CStatic m_deviceVersionText;
    CMyStatic m_devicePicture;
    CButton m_pageButtons[5];
    CStatic m_pageArea;
    CStatic m_subPageStrip;
    CButton m_subPageButtonFirst;
    CButton m_subPageButtonSecond;
    CListBox m_subPageList;
    CStatic m_statusBox;
    CButton m_detailsButton;
    CButton m_backButton;
    CButton m_actionButton;
    CButton m_nextButton;
    CButton m_updatePageLink;
    CButton m_restorePageLink;
    CProgressCtrl m_progressBar;
    CStatic m_percentValue;
    CStatic m_percentSign;
    CStatic m_statusText;

    // The pages
    CDialogDeviceSelection m_selectionPage;
    CDialogDeviceRecognition m_recognitionPage;
    CDialogFirmwareUpdate m_updatePage;
    CDialogFirmwareRestore m_restorePage;
    CDialogDeviceSetting m_settingPage;
    CDialogDeviceSettingSecond m_settingSecondPage;
    CDialogDeviceSettingSpeedDial m_speedDialPage;

    CToolTipCtrl m_toolTip;
    HICON m_hIcon = nullptr;

    // 0 while busy or while the sub-page list is open; otherwise closes the
    // HID handles and keeps the configuration.
    int SaveConfiguration();
    // TRUE when the program's end waited its bound (ProgramExitEnd.h) and a run
    // still worked: it will not reach a safe point, and the process ends
    // without destroying what the run may still use.
    BOOL RunsGivenUp() const { return m_runsGivenUp; }
    // Closes the HID handles and keeps the configuration, busy or not.
    void WriteConfiguration();
    // Writes the configuration file, the devices untouched: at the end, and
    // as soon as the user makes a choice it keeps, so that no end the user
    // did not ask for (a lost display, a killed process) loses the choice.
    void KeepConfiguration();
    // The state reset, the progress bar's range, then the configuration.
    void LoadConfiguration();

    // Page flow. GoToPage takes 1..7 and ignores any other value; the
    // Show...Page family first asks about unsaved changes of the setting page
    // being left, and falls back to page 1 without a target product and to
    // page 2 without a recognised device. refreshStatus TRUE fills the status
    // line with the page's ready text.
    void GoToPage(int page) override;
    void ShowWelcomePage();
    // returnPage: 0 waits for NEXT; 3..7 recognises at once and shows that
    // page on success; 100 + n shows page n. recordToWrite (or NULL) is
    // written to the device by the recognition.
    void ShowRecognitionPage(BOOL refreshStatus, const DeviceSettings* recordToWrite,
                             int returnPage) override;
    void ShowFirmwareUpdatePage(BOOL refreshStatus) override;
    void ShowFirmwareRestorePage(BOOL refreshStatus) override;
    void ShowDeviceSettingPage(BOOL refreshStatus) override;
    void ShowDeviceSettingSecondPage(BOOL refreshStatus) override;
    void ShowSpeedDialPage(BOOL refreshStatus) override;
    void SettingChangesDiscarded(int pendingPage) override;
    void ShowCurrentPage();
    // Puts a picture of the current page into the page area, so its look
    // stays while the page hides behind the open sub-page list.
    void FreezePageArea();
    void ResetSubPages();

    // Status line, kept in every UI language.
    void ShowStatusText(CString text, BOOL isError) override;
    CString SetReadyStatusTexts();
    void RefreshStatus();
    void RedisplayStatusText();

    // The frame around the page.
    void UpdateControls() override;
    // A silent re-recognition that failed for want of the device or its
    // interfaces is run again, announced, as if NEXT were pressed. After a
    // restore whose archived settings the device did not take, the restore
    // is reported as failed.
    void RecognitionEnded(int result, BOOL announce) override;
    void UpdatePageButtons();
    void UpdateHeader();
    void SetToolTipTexts();
    void SetBoldFonts();
    // Where an owner-drawn button of the frame (item rectangle given) draws its
    // caption: inside the button's shape and clear of its focus mark.
    static CRect GetButtonCaptionRect(int id, const CRect& item);
    // Whether the caption, in the font, fits the owner-drawn button's caption room.
    static BOOL CaptionFits(CWnd& button, const CString& caption, CFont& font);
    // Gives NEXT or ACTION the largest of the bold fonts in which its present
    // caption fits (the smallest where none does): a long translation is
    // drawn a little smaller rather than cut.
    void FitCaptionFont(CButton& button);
    CString GetNextCaption() const;
    CString GetBackCaption() const;
    CString GetNewDeviceCaption() const;
    CString GetUpdateLinkCaption() const;
    CString GetRestoreLinkCaption() const;
    CString GetUpdateActionCaption() const;
    CString GetRestoreActionCaption() const;
    // The language dialog's choice, accepted with OK: the frame, the status
    // line and the page shown are given again in the new language.
    void ApplyLanguageChoice(const CDialogLanguageManager& dialog);

    // The main window's own texts in the current UI language.
    CString GetTextSave() const;
    CString GetTextSaveChangesQuestion() const;
    CString GetTextAboutMenu() const;
    CString GetTextOnlineHelp() const;
    CString GetTextDiagnosticLog() const;
    CString GetTextClose() const;

    // TRUE when a recognised id counts as the selected product.
    BOOL IsTargetProductId(int id) const;

    // OK in a message box of this window: a flashing worker waiting for it
    // goes on, and for a product outside the worker families the update page
    // starts its DFU update.
    void MessageBoxConfirmed() override;
    // A close that waits for a download's end goes on once the window is idle.
    void RunEnded() override;

    // What the firmware pages reach of the pages and the frame.
    BOOL RecognitionRecordNotWritten() const override;
    void FlashDownloadedBackup(UpdateJob& job) override;
    void UpdateRestorePageControls() override;
    const DeviceSettings& ArchivedSettingsToWriteBack(const DeviceSettings& deviceSettings) override;
    void ShowStatusLine() override;
    void PostActionClick() override;
    void FocusSubPageList() override;
    // The bitmap resource of the recognised device's header picture.
    int GetDevicePictureId();

    BOOL PreTranslateMessage(MSG* msg) override;

    // The About box and the manager-language dialog (CUpdaterDlgDialogs.cpp);
    // each is ignored while busy or while the sub-page list is open.
    void OnBnClickedAbout();
    // Posts the "?" button's command, so the menu item takes the button's road.
    void OnAboutMenu();
    void OnManagerLanguage();

    // The context menu and its last two commands (CUpdaterDlgContextMenu.cpp);
    // each is ignored while busy or while the sub-page list is open.
    // A point of (-1, -1) is the keyboard's request (the Menu key, Shift+F10):
    // the menu opens at the focused control.
    void OnContextMenu(CWnd* wnd, CPoint point);
    // Saves the diagnostic report where the user chooses.
    void OnDiagnosticLog();
    // Posts the close button's command.
    void OnCloseMenu();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem);
    void OnLButtonDown(UINT flags, CPoint point);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnTimer(UINT_PTR id);
    // The window manager's close, Alt+F4: the X button's road.
    void OnClose();
    // The session ends (a logout, or a signal that ends the program): a close
    // that the busy rule does not refuse.
    void OnEndSession(BOOL ending);

    // Shows the page title and the status line in the program's message box.
    void OnBnClickedDetails();

    // Page flow commands.
    void OnBnClickedNext();
    void OnBnClickedBack();
    void OnBnClickedPageWelcome();
    void OnBnClickedPageRecognition();
    void OnBnClickedPageUpdate();
    void OnBnClickedPageRestore();
    void OnBnClickedPageSetting();
    void OnBnClickedAction();
    void OnBnClickedSubPageFirst();
    void OnBnClickedSubPageSecond();
    void OnLbnSelchangeSubPageList();

    // Starts the recognition of page 2 (CDialogDeviceRecognition::RecognizeDevice),
    // which reports through RecognitionEnded; tests replace it to script its results.
    virtual void RunRecognition(const DeviceSettings* recordToWrite, BOOL announce);

private:
    CDialog* PageObject(int page);
    // Where a menu asked for from the keyboard opens, in screen coordinates.
    CPoint KeyboardMenuPoint() const;
    // Asks whether to save the setting page being left for target; TRUE when
    // it asked, and the setting page finishes the navigation.
    BOOL AskToLeaveSettingPage(int target);
    // The setting page NEXT and button 1011 lead to: 5, 7, or 0 for none.
    int SettingRoadPage() const;
    // Enters setting page 5, 6 or 7 (the leave prompt comes first).
    void ShowSettingPage(int page, BOOL refreshStatus);
    void ShowSubPageKind(int kind, BOOL fromList);
    void OpenSubPageList();
    void CloseSubPageList();
    // The current page when it is a setting page (5, 6 or 7), else null.
    CDialog* CurrentSettingPage() const;
    // Entering pages 1 and 2 forgets the device.
    void ForgetDevice();
    // Frame refresh steps.
    BOOL NextOpensSettingPage() const;
    void UpdateSubPageCaptions();
    void ShowSubPageTabs(int count, int index);
    void UpdateControlsForPage();
    void UpdateControlsForFirmwarePage();
    // Shows the bitmap resource in the header, loading it only when it changes.
    void ShowDevicePicture(UINT id);
    void ResetState();
    // Every accepted end of the program (a close, a signal) takes this one
    // road: every run is asked to stop at its safe point (after the block
    // being written and the device's own end of the step, after the reset of
    // a manifesting chip); while any works, the window answers, the status
    // line says the headset is finishing and a timer looks for their end, at
    // most the end's bound (ProgramExitEnd.h); then EndSession.
    void EndProgram();
    // The window's runs and the runs no owner keeps yet (DeviceRuns.h).
    void AskRunsToStop();
    BOOL RunsEnded();
    void LookAtRunsEnding();
    // Keeps the configuration, ends the modal dialogs and the program.
    void EndSession();
    // The display lost: the window's end with a plain wait (ProgramExitEnd.h).
    void EndAtExit();
    // The status line says, in every language, that the headset is finishing.
    void ShowFinishing();
    // The pattern brush of a header control, made from the skin behind it at its first request.
    HBRUSH HeaderBrush(CDC* dc, CWnd* wnd);
    void DrawDetailsButton(const DRAWITEMSTRUCT& item, const CString& text);
    void DrawPageButton(const DRAWITEMSTRUCT& item, const CString& text);
    void DrawCapsuleButton(const DRAWITEMSTRUCT& item, const CString& text);
    void DrawSubPageTab(const DRAWITEMSTRUCT& item, const CString& text);

    CBitmap m_skinBackground;                           // bitmap 439, the frame's picture for the whole run
    CFont m_boldFont;                                   // made once, reused by every SetBoldFonts
    CFont m_smallBoldFont;                              // one step smaller, for long French and German titles
    CFont m_smallerBoldFonts[2];                        // two and three steps smaller, for long NEXT captions
    std::unique_ptr<CBitmap> m_frozenPageArea;          // the page's picture while the sub-page list is open
    CBitmap m_devicePictureBitmap;                      // the header's device picture
    UINT m_devicePictureId = 0;                         // its resource id, 0 while none is loaded
    BOOL m_ending = FALSE;                              // an end was accepted; the program ends
    std::chrono::steady_clock::time_point m_endAskedAt; // when the runs were asked to stop
    BOOL m_runsGivenUp = FALSE;                         // the end's wait ran out with a run still working
    BOOL m_closeWhenIdle = FALSE;                       // a close waits for a download's end

    DECLARE_MESSAGE_MAP()
};
