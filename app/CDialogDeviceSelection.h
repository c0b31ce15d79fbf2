// Page 1, WELCOME: the start button that leads to the device road and, once
// per run, the check on the server for a newer release of the manager, with
// the download of its installer when the user accepts it. The list's
// download and the installer's are runs of the main window's runs, each
// holding the window until the page has handled its end.
#pragma once

#include "app/ManagerUpdateCheck.h"
#include "app/ManagerUpdateDownload.h"
#include "platform/core/RunHold.h"
#include "platform/ui/CBitmapButton.h"
#include "platform/ui/CDialog.h"

class CUpdaterDlg;
class ListDownloadRun;
struct SoftwareRelease;

// The page's timers.
constexpr UINT_PTR WELCOME_TIMER_UPDATE_CHECK = 101; // once, 100 ms after the first entry
constexpr UINT_PTR WELCOME_TIMER_DOWNLOAD = 102;     // every second while the installer downloads

// The model buttons: ids 1015..1031 and 1170.
constexpr int WELCOME_MODEL_BUTTON_COUNT = 18;

class CDialogDeviceSelection : public CDialog
{
public:
    // main: the main window the page is shown in and whose buttons it drives.
    explicit CDialogDeviceSelection(CUpdaterDlg& main);
    ~CDialogDeviceSelection() override;

    // Whether entering page 1 checks the server for a newer manager: on in
    // the program (CUpdaterApp), off by default so that windows made by other
    // code stay off the network.
    static void SetUpdateCheckEnabled(BOOL enabled);

    // Called on every entry to page 1.
    void OnShowPage();
    // Re-labels the page in the current language.
    void RefreshPage();
    void OnBnClickedStart();

    // Texts in the main window's language.
    CString GetTextDownloadingUpdateFile() const;
    CString GetTextManagerUpdateFilter() const;
    CString GetTextNewerManagerAvailable(int major, int minor, int build) const;

    int m_highlightedModel = 0;
    // The "Software" list arrived in this run: no further check.
    BOOL m_softwareListLoaded = FALSE;
    // The file field of the manager's release line, and the local path
    // chosen for its installer.
    CString m_updateFileName;
    CString m_updateFilePath;
    // The installer's download while it goes (the main window's runs keep it).
    const ManagerUpdateDownload* InstallerDownload() const { return m_download; }

    CBitmapButton m_startButton;
    CButton m_modelButtons[WELCOME_MODEL_BUTTON_COUNT];

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnTimer(UINT_PTR id);
    void OnModelButton(UINT id);
    // WM_APP_LIST_DOWNLOAD: the "Software" list has arrived or failed.
    LRESULT OnSoftwareListDownloaded(WPARAM code, LPARAM number);

private:
    // Timer 101: the "Software" list asked for on a worker; its report
    // brings the check, the offer and the save dialog.
    void CheckForUpdate();
    void EndListCheck(const ManagerUpdateCheck& check);
    BOOL OfferUpdate(const SoftwareRelease& release);
    BOOL ChooseUpdateFilePath();
    void BeginDownload();
    // Leaves the check without a download: the main window is idle again.
    void EndCheck();
    // The page's own hold, from the page's entry until the list's run holds the window.
    void GiveBackCheckHold();
    // Timer 102: the bar, and at the end the status line, the folder and the close.
    void ShowDownloadProgress();
    void FinishDownload(ManagerDownloadState state);
    void DrawModelButton(const DRAWITEMSTRUCT& item);

    CUpdaterDlg& m_main;
    // The runs going on, kept by the main window's runs until the page ends them.
    ListDownloadRun* m_listDownload = nullptr;
    ManagerUpdateDownload* m_download = nullptr;
    RunHold m_checkHold;

    DECLARE_MESSAGE_MAP()
};
