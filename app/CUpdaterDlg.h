// The main window: a captionless skinned frame that owns the seven pages and
// everything that lives as long as the program runs. Every page and worker
// reaches it and reads or writes its fields directly.
#pragma once

#include "app/CDialogDeviceSelection.h"
#include "app/CMyStatic.h"
#include "app/WizardPage.h"
#include "device/CDialogDeviceRecognition.h"
#include "firmware/CDialogFirmwareRestore.h"
#include "firmware/CDialogFirmwareUpdate.h"
#include "firmware/WorkerContext.h"
#include "model/DeviceSettings.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CToolTipCtrl.h"
#include "settings/CDialogDeviceSetting.h"
#include "settings/CDialogDeviceSettingSecond.h"
#include "settings/CDialogDeviceSettingSpeedDial.h"
#include "text/UiLanguage.h"

#include <atomic>
#include <memory>
#include <vector>

class CUpdaterDlg : public CDialog, public DFUEngine::Callback
{
public:
    CUpdaterDlg();
    ~CUpdaterDlg() override;

    // State (defaults are those of the state reset at start-up)
    int m_page = PAGE_NONE;
    BOOL m_deviceRecognized = FALSE;
    HANDLE m_hidHandle = nullptr;
    HANDLE m_hidHandle2 = nullptr;
    int m_subPageCount = 0;
    int m_subPageKinds[3] = {0, 0, 0};
    int m_subPageIndex = 0;
    BOOL m_subPageListOpen = FALSE;
    int m_productId = 0;
    int m_deviceVariantA = 0;
    int m_deviceVariantB = 0;
    int m_deviceVariantLevel = 0;
    int m_deviceMode = 0;
    BOOL m_holdNextConfirm = FALSE;
    std::atomic<BOOL> m_workerWaitsForOk{FALSE}; // set by flashing workers, cleared by the message box
    CString m_managerVersionText;
    int m_uiLanguage = UI_LANG_ENGLISH;
    BOOL m_applyToFirmwareLanguage = TRUE;
    CString m_firmwareLanguage;
    CString m_statusTexts[UI_LANG_COUNT];
    CString m_currentPath;
    int m_deviceStatusWord = 0;
    BOOL m_busy = FALSE;
    BOOL m_statusIsNormal = TRUE;
    int m_progressPercent = -1;
    DeviceSettings m_deviceSettings;

    // Skin
    CBrush m_backgroundBrush;
    CBrush m_pageButtonBrush;
    CBrush m_accentBrush;
    CBrush m_statusBrush;
    CBrush m_alertBrush;
    CBitmap m_skinBitmaps[51];
    CBitmap m_languageBitmaps[UI_LANG_COUNT];

    // Controls, in template order
    CStatic m_backgroundPicture;
    CButton m_aboutButton;
    CStatic m_languageFlag;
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

    // What a flashing worker reads of this window and the update page; filled
    // by CDialogFirmwareUpdate::BeginFlashing before each run.
    WorkerContext m_workerContext;

    CToolTipCtrl m_toolTip;
    HICON m_hIcon = nullptr;

    void CloseHidHandles();
    void ResetHidHandles();
    // 0 while busy or while the sub-page list is open; otherwise closes the
    // HID handles and keeps the configuration.
    int SaveConfiguration();
    // The state reset, the progress bar's range, then the configuration.
    void LoadConfiguration();
    void SetToolTipTexts();
    void SetBoldFonts();

    // Pages
    void GoToPage(int page);
    void ShowWelcomePage();
    void ShowCurrentPage();
    void UpdateControls();
    void UpdatePageButtons();
    CString GetNextCaption() const;
    CString GetBackCaption() const;

    BOOL PreTranslateMessage(MSG* msg) override;

    // The About box and the manager-language dialog (CUpdaterDlgDialogs.cpp);
    // each is ignored while busy or while the sub-page list is open.
    void OnBnClickedAbout();
    // Posts the "?" button's command, so the menu item takes the button's road.
    void OnAboutMenu();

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
    void OnClose();

private:
    CDialog* PageObject(int page);
    void ResetState();
    // The pattern brush of a header control, made from the skin behind it at its first request.
    HBRUSH HeaderBrush(CDC* dc, CWnd* wnd);
    void DrawDetailsButton(const DRAWITEMSTRUCT& item, const CString& text);
    void DrawPageButton(const DRAWITEMSTRUCT& item, const CString& text);
    void DrawCapsuleButton(const DRAWITEMSTRUCT& item, const CString& text);
    void DrawSubPageTab(const DRAWITEMSTRUCT& item, const CString& text);

    CBitmap m_skinBackground;                        // bitmap 439, the frame's picture for the whole run
    std::vector<std::unique_ptr<CFont>> m_boldFonts; // every call of SetBoldFonts adds its fonts

    DECLARE_MESSAGE_MAP()
};
