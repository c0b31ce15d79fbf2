// Page 4, FIRMWARE RESTORE: reads the settings archive written before the
// last update of the connected product, shows its summary and its list of
// archived settings, and looks up on the server the backup firmware of the
// archived version, one file per voice-prompt language. ACTION downloads the
// chosen backup on a run of its own and hands it to the update page's
// flashing start; the update page's progress timer follows the flashing run.
// The list's and the backup's runs start through the window's runs owner
// (Runs.h) and hold the window until the page has handled their reports.
#pragma once

#include "appservices/FileDownloadWorker.h"
#include "appservices/ListDownloadRun.h"
#include "appservices/PageRuns.h"
#include "flashing/SettingsArchiveKeys.h"
#include "flashing/UpdateJob.h"
#include "grid/CConfigListCtrl.h"
#include "model/DeviceSettings.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/ReportMessages.h"

class FirmwarePageHost;

// WM_APP_RESTORE_DOWNLOAD_DONE ends a backup download: wParam
// FILE_DOWNLOAD_ENDED; lParam the download's number.

// The restore page's timer: once, loads the archive and the server's list.
constexpr UINT_PTR RESTORE_TIMER_LIST = 202;

// How a backup download ended.
enum RestoreDownloadResult : int
{
    RESTORE_DOWNLOAD_ARRIVED = 0,
    RESTORE_DOWNLOAD_FILE_NOT_CREATED = 1,
    RESTORE_DOWNLOAD_FAILED = 2,
};

// What the product rules leave visible of the archive: summary rows (bit n
// for row n) or the list.
struct RestoreArchiveView
{
    int rowMask = 0;
    BOOL showList = FALSE;
};

// The product rules of the page: what the archive view of productId shows
// for the archived record's version and the kind of the selected sub-page.
RestoreArchiveView GetRestoreArchiveView(int productId, const DeviceSettings& archived, int subPageKind);

// The reason a restore failed when the device did not take the archived
// settings written back after the firmware: "The device did not take the
// backed-up settings".
CString GetTextArchivedSettingsNotWritten(int language);

class CDialogFirmwareRestore : public CDialog
{
public:
    // host: the main window the page is shown in, for the page's life.
    explicit CDialogFirmwareRestore(FirmwarePageHost& host);

    // Called by the main window each time it shows page 4: forgets the last
    // run, marks the window busy, freezes the page and arms timer 202.
    void EnterPage(BOOL refreshStatus);
    // ACTION on page 4: downloads the chosen backup, then flashes it.
    void StartRestore();
    // The program closes while the backup downloads: the download is asked
    // to end; once it has reported (its partial file gone, the earlier file
    // kept), the window is no longer busy. FALSE when no download was running.
    BOOL EndBackupDownload();
    // Recomputes what the page shows for the archive, the backup list and the
    // chosen archived sub-page.
    void UpdateControls();
    // The title, version, date and the six summary rows' texts.
    void ShowArchiveSummary();
    // Summary rows 0..2: the archived speed-dial numbers.
    void ShowSpeedDialRows();
    // Clears the list and fills it with the archived settings.
    void FillArchivedSettingsList();
    // Reads the settings archive of the connected product into m_archivedSettings:
    // 1 when it may be restored, 0 when it is missing, damaged, unreadable or too old.
    int ReadSettingsArchive();
    // The record a finished restore writes back to the device: the archived
    // values, and for every setting the archive does not hold the device's
    // own value (deviceSettings, as read from the device). Lives until the
    // next call.
    const DeviceSettings& GetSettingsToWriteBack(const DeviceSettings& deviceSettings);
    // The page title in the main window's UI language.
    CString& GetTitleText(CString& out) const;

    // The sub-pages of the archived settings view (SettingSubPageKind).
    int m_subPageCount = 0;
    int m_subPageKinds[3] = {0, 0, 0};
    int m_subPageIndex = 0;
    BOOL m_archiveRead = FALSE;   // the archive reader has run
    BOOL m_refreshStatus = FALSE; // argument of the last EnterPage
    UpdateJob m_job;
    // The backup's download, a run of its own.
    PageRuns<FileDownloadWorker> m_backupDownloads;
    DeviceSettings m_archivedSettings;
    SettingsArchiveKeys m_archivedKeys; // the keys the archive held

    CStatic m_titleStatic;          // 1012
    CStatic m_versionLabel;         // 1013
    CStatic m_versionValue;         // 1014
    CComboBox m_revisionCombo;      // 1034: the backup's voice-prompt languages, in revision order
    CStatic m_languageLabel;        // 1167
    CStatic m_dateLabel;            // 1015
    CStatic m_dateValue;            // 1016
    CStatic m_rowLabels[6];         // 1017, 1019, ... 1027
    CStatic m_rowValues[6];         // 1018, 1020, ... 1028
    CConfigListCtrl m_settingsList; // 1202

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter and Esc do nothing on the page.
    void OnOK() override {}
    void OnCancel() override {}

    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnTimer(UINT_PTR id);
    LRESULT OnDownloadDone(WPARAM code, LPARAM number);
    // WM_APP_LIST_DOWNLOAD: the "Revisions" list has arrived or failed.
    LRESULT OnRevisionsDownloaded(WPARAM code, LPARAM number);

private:
    FirmwarePageHost& m_host;
    FirmwarePageHost& Main() const;
    // The kind of the archived sub-page shown. A product without archived
    // sub-pages shows its basic view, for the summary, the list and the
    // product rules alike.
    int SelectedSubPageKind() const;
    // The archived sub-pages of the archived product and version.
    void FillArchivedSubPages();
    // Hides the summary rows that no drawing of this refresh wrote.
    void HideUnwrittenRows();
    void SetListColumnWidths();
    void ShowSettingRows(BOOL show);
    void ShowArchivedSettingsList();
    void ResetSubPages();
    void HideArchiveControls();
    void ShowLanguageChoice();
    void ShowBackupDownloadResult(RestoreDownloadResult result);
    void ApplyProductRules();
    // Timer 202: the archive, then the "Revisions" list asked for on a worker.
    void LoadArchiveAndBackupList();
    BOOL ReadBackupList(int received, const char* body);
    // What the archive and the list gave, shown.
    void ShowBackupList();
    // The page is idle again after its list: shown and refreshed.
    void ShowPageAfterList();
    void PreselectUiLanguage();

    CFont m_boldFont;
    DeviceSettings m_writeBackSettings;
    // Bit n: summary row n was written by a drawing of the current refresh.
    int m_writtenRows = 0;
    // Entering the page holds the window (a hold of the page's timer 202, no
    // thread's) until the list's run holds it in turn (or the page is shown
    // without one); a list loaded again for a new UI language holds nothing.
    BOOL m_entryHoldsWindow = FALSE;
    PageRuns<ListDownloadRun> m_listRuns;
    // The backup download was asked to end as the program closes.
    BOOL m_backupDownloadEnding = FALSE;

    DECLARE_MESSAGE_MAP()
};
