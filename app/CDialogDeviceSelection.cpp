/*
 * Runs page 1 of the main window. Each entry highlights a model and refreshes the page. On the
 * first entries with the check enabled, it takes a hold on the main window and arms timer 101.
 * That timer starts the list's run, which takes over the hold. The run's report is judged, then
 * leads to the offer box, the save dialog and the installer run. Timer 102 polls that run until
 * FinishDownload. Any refusal or failure goes through EndCheck, which gives back the hold and
 * refreshes the page.
 */
#include "app/CDialogDeviceSelection.h"

#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "appservices/FileDialogFolder.h"
#include "appservices/ListDownloadRun.h"
#include "appservices/PageBusyCursor.h"
#include "appservices/ServerVersionList.h"
#include "model/ProductTables.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFileDialog.h"
#include "res/ResourceIds.h"
#include "text/TextFunctions.h"

#include <memory>
#include <utility>

namespace
{
// This build's target product; 0x4010 is shown as it.
constexpr int kTargetProduct = 0x4D10;
// RefreshPage turns a highlight of this id into kTargetProduct, so the tile at index 15 is never
// drawn highlighted.
constexpr int kTargetTwin = 0x4010;
// Height in pixels of the caption band at the bottom of each tile; the picture is centred in the
// space above it.
constexpr int kModelCaptionHeight = 20;

// clang-format off
// The model buttons in template order and the product family each stands for.
const int kModelButtonIds[WELCOME_MODEL_BUTTON_COUNT] = {
    1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023,
    1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, IDC_WELCOME_MODEL_EXTRA,
};
// Parallel to kModelButtonIds: the button at index i stands for the product at index i. For
// example, IDC_WELCOME_MODEL_EXTRA, the last button, maps to 0x4D10. Both tables must keep the
// same order and length.
const int kModelProducts[WELCOME_MODEL_BUTTON_COUNT] = {
    0x2010, 0x2110, 0x2210, 0x2310, 0x3010, 0x3020, 0x3060, 0x3110, 0x3210,
    0x3232, 0x3300, 0x3400, 0x3420, 0x3430, 0x3500, 0x4010, 0x4210, 0x4D10,
};
// clang-format on

BOOL g_updateCheckEnabled = FALSE;

// Linear search that returns a table position, for example 1017 gives 2. Any other id gives -1,
// which callers use to fall back on CDialog or to ignore the click.
int ModelButtonIndex(int id)
{
    for (int i = 0; i < WELCOME_MODEL_BUTTON_COUNT; ++i)
        if (kModelButtonIds[i] == id)
            return i;
    return -1;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CDialogDeviceSelection, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_CONTROL_RANGE(BN_CLICKED, IDC_WELCOME_MODEL_FIRST, IDC_WELCOME_MODEL_LAST, &CDialogDeviceSelection::OnModelButton)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_WELCOME_MODEL_EXTRA, IDC_WELCOME_MODEL_EXTRA, &CDialogDeviceSelection::OnModelButton)
    ON_BN_CLICKED(IDC_WELCOME_START, &CDialogDeviceSelection::OnBnClickedStart)
    ON_MESSAGE(WM_APP_LIST_DOWNLOAD, &CDialogDeviceSelection::OnSoftwareListDownloaded)
END_MESSAGE_MAP()
// clang-format on

CDialogDeviceSelection::CDialogDeviceSelection(CUpdaterDlg& main)
    : CDialog(IDD_DEVICE_SELECTION), m_main(main)
{
}

CDialogDeviceSelection::~CDialogDeviceSelection() = default;

void CDialogDeviceSelection::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_WELCOME_START, m_startButton);
    // Each model button is bound through its table id, so the order of m_modelButtons follows
    // kModelButtonIds.
    for (int i = 0; i < WELCOME_MODEL_BUTTON_COUNT; ++i)
        DDX_Control(dx, kModelButtonIds[i], m_modelButtons[i]);
}

BOOL CDialogDeviceSelection::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Reset so that each creation of the page starts without a loaded list.
    m_softwareListLoaded = FALSE;
    // The same bitmap serves all four button states, and SizeToContent resizes the button to that
    // bitmap.
    m_startButton.LoadBitmaps(IDB_WELCOME, IDB_WELCOME, IDB_WELCOME, IDB_WELCOME);
    m_startButton.SizeToContent();
    return TRUE;
}

void CDialogDeviceSelection::SetUpdateCheckEnabled(BOOL enabled)
{
    g_updateCheckEnabled = enabled;
}

void CDialogDeviceSelection::OnShowPage()
{
    m_main.ProgressCleared();
    // Highlights the connected device's product, or kTargetProduct when no product id is known
    // (the id is 0).
    m_highlightedModel = m_main.Device().m_productId ? m_main.Device().m_productId : kTargetProduct;
    RefreshPage();
    m_main.m_nextButton.SetFocus();
    // The check runs only once per list. It is skipped when the list has already arrived, when
    // checks are off, or when a list or installer run is going. For example, an entry after a
    // successful list returns here.
    if (m_softwareListLoaded || !g_updateCheckEnabled || m_listDownload || m_download)
        return;
    // A re-entry while the hold is still kept (timer 101 pending) reuses that hold rather than
    // taking a second one.
    if (!m_checkHold.IsHeld())
        m_checkHold = m_main.TakeHold();
    m_main.UpdateControls();
    RefreshPage();
    // A one-shot timer: OnTimer kills it before starting the check.
    SetTimer(WELCOME_TIMER_UPDATE_CHECK, 100);
}

void CDialogDeviceSelection::RefreshPage()
{
    // Redraw stays off while the controls change, then one full redraw with erase and all children
    // repaints the tiles together.
    SetRedraw(FALSE);
    if (m_highlightedModel == kTargetTwin)
        m_highlightedModel = kTargetProduct;
    // The start button is hidden only while the main window is busy and reports a percent of 0 or
    // more; a negative percent keeps it shown.
    BOOL downloading = m_main.IsBusy() && m_main.ProgressPercent() >= 0;
    m_startButton.ShowWindow(downloading ? SW_HIDE : SW_SHOW);
    // Every model button is hidden on each refresh, whatever is highlighted.
    for (CButton& button : m_modelButtons)
        button.ShowWindow(SW_HIDE);
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CDialogDeviceSelection::OnBnClickedStart()
{
    // Start always chooses kTargetProduct, whichever tile is highlighted.
    m_main.ProductChosen(kTargetProduct);
    m_main.ShowRecognitionPage(TRUE, nullptr, 0);
    m_main.m_nextButton.SetFocus();
}

void CDialogDeviceSelection::OnModelButton(UINT id)
{
    // Clicks arrive from two id ranges in the message map. An id in a range but not in the table
    // gives -1 and is ignored.
    int index = ModelButtonIndex(static_cast<int>(id));
    if (index < 0)
        return;
    m_highlightedModel = kModelProducts[index];
    RefreshPage();
}

CString CDialogDeviceSelection::GetTextDownloadingUpdateFile() const
{
    // The :: qualifier calls the global text function with the main window's language instead of
    // recursing into this member of the same name.
    return ::GetTextDownloadingUpdateFile(m_main.UiLanguage());
}

CString CDialogDeviceSelection::GetTextManagerUpdateFilter() const
{
    return ::GetTextManagerUpdateFilter(m_main.UiLanguage());
}

CString CDialogDeviceSelection::GetTextNewerManagerAvailable(int major, int minor, int build) const
{
    return ::GetTextNewerManagerAvailable(major, minor, build, m_main.UiLanguage());
}

void CDialogDeviceSelection::OnTimer(UINT_PTR id)
{
    if (id == WELCOME_TIMER_UPDATE_CHECK)
    {
        // Killed first so the check runs once even if another tick is already queued.
        KillTimer(id);
        CheckForUpdate();
    }
    else if (id == WELCOME_TIMER_DOWNLOAD)
        ShowDownloadProgress();
    else
        CDialog::OnTimer(id);
}

void CDialogDeviceSelection::CheckForUpdate()
{
    // The list's run takes over the page's hold on the window; refused (the
    // window is ending, no thread), the check ends as after a failed download.
    m_listDownload = m_main.WindowRuns().Start(
        std::make_unique<ListDownloadRun>(ServerVersionList::GetSoftwareListUrl(), GetSafeHwnd()),
        RunClaim{false, this}, true);
    if (!m_listDownload)
        return EndCheck();
    // The page's hold is given back only after Start has taken the run, so the window is never
    // left unheld in between. On refusal, EndCheck gives the hold back instead.
    GiveBackCheckHold();
}

LRESULT CDialogDeviceSelection::OnSoftwareListDownloaded(WPARAM code, LPARAM number)
{
    // A report is ignored when no list run is going or when it belongs to another run, for example
    // a late report from an earlier run.
    if (!m_listDownload || !m_listDownload->IsReportOf(code, number))
        return 0;
    // Clearing the member first makes a second report for the same run find null and return.
    ListDownloadRun* ended = std::exchange(m_listDownload, nullptr);
    // The list is read before the run goes; its end gives the window back.
    const ManagerUpdateCheck check = JudgeManagerUpdate(ended->Result(), ended->Body());
    m_main.WindowRuns().Ended(ended);
    EndListCheck(check);
    return 0;
}

void CDialogDeviceSelection::EndListCheck(const ManagerUpdateCheck& check)
{
    // A loaded list sets the flag even when nothing is offered, so later entries skip the check. A
    // failed list leaves it FALSE, so the next entry to page 1 tries again.
    if (check.listLoaded)
        m_softwareListLoaded = TRUE;
    // No release to offer and a declined offer both end the check without a download.
    if (!check.offerUpdate || !OfferUpdate(check.release))
        return EndCheck();
    // The release's file name serves as the save dialog's default name and as the download's name.
    m_updateFileName = check.release.file;
    if (!ChooseUpdateFilePath())
        return EndCheck();
    BeginDownload();
}

BOOL CDialogDeviceSelection::OfferUpdate(const SoftwareRelease& release)
{
    CString text = GetTextNewerManagerAvailable(release.major, release.minor, release.build);
    CString yes = GetTextYes(m_main.UiLanguage());
    CString no = GetTextNo(m_main.UiLanguage());
    // Fixed size of the offer box in pixels.
    SIZE size{530, 230};
    // The window is no longer busy: the list's run has ended.
    CDialogMessageBox box(&m_main);
    // The update counts as accepted only when the box returns IDOK.
    return box.Setup(text, 0, no, yes, &size)->DoModal() == IDOK;
}

BOOL CDialogDeviceSelection::ChooseUpdateFilePath()
{
    // A save dialog (FALSE) with the release's file name as default. It asks before overwriting
    // and requires an existing folder.
    CFileDialog dialog(FALSE, nullptr, m_updateFileName,
                       OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES,
                       GetTextManagerUpdateFilter(), &m_main);
    // lpstrInitialDir points into folder, which lives until this function returns and so covers
    // DoModal.
    CString folder = GetFileDialogFolder(m_main.CurrentPath());
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    m_updateFilePath = dialog.GetPathName();
    // The chosen folder is handed to the main window with FolderUsed.
    m_main.FolderUsed(GetFolderOfPath(m_updateFilePath));
    return TRUE;
}

void CDialogDeviceSelection::BeginDownload()
{
    m_download =
        m_main.WindowRuns().Start(std::make_unique<ManagerUpdateDownload>(m_updateFileName, m_updateFilePath),
                                  RunClaim{false, this}, true);
    // By now the page's hold has been given back, so a refused run only needs EndCheck to refresh.
    if (!m_download)
        return EndCheck();
    // The progress starts at 0. The status text is set for every language so a language switch
    // during the download keeps it.
    m_main.ProgressMade(0);
    CString downloading = GetTextDownloadingUpdateFile();
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        m_main.SetStatusText(downloading, language);
    m_main.ShowStatusText(downloading, FALSE);
    m_main.UpdateControls();
    RefreshPage();
    // Polls the download once a second through ShowDownloadProgress.
    SetTimer(WELCOME_TIMER_DOWNLOAD, 1000);
}

void CDialogDeviceSelection::EndCheck()
{
    // The hold may still be kept here, for example when the list's run was refused before
    // GiveBackCheckHold ran.
    GiveBackCheckHold();
    m_main.UpdateControls();
    RefreshPage();
}

void CDialogDeviceSelection::GiveBackCheckHold()
{
    // The test makes a second give-back harmless.
    if (m_checkHold.IsHeld())
        m_checkHold.GiveBack();
}

void CDialogDeviceSelection::ShowDownloadProgress()
{
    // A tick after the run has ended finds null and does nothing.
    if (!m_download)
        return;
    ManagerDownloadProgress progress = m_download->CheckDownload();
    m_main.ProgressMade(progress.percent);
    m_main.UpdateControls();
    RefreshPage();
    // Any state other than running ends the download: success or one of the error states.
    if (progress.state != MANAGER_DOWNLOAD_RUNNING)
        FinishDownload(progress.state);
}

void CDialogDeviceSelection::FinishDownload(ManagerDownloadState state)
{
    // The timer stops first so no tick polls a run that is about to be handed back.
    KillTimer(WELCOME_TIMER_DOWNLOAD);
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        m_main.SetStatusText(GetManagerDownloadStatusText(state, language), language);
    // The status line is marked as an error when IsManagerDownloadError says the state is one.
    m_main.ShowStatusText(m_main.GetStatusText(), IsManagerDownloadError(state));
    // The installer is left for the user to start from its folder.
    BOOL succeeded = state == MANAGER_DOWNLOAD_SUCCEEDED;
    // The folder is opened while m_download is still valid; the exchange below nulls it as the run
    // is handed back.
    if (succeeded)
        m_download->OpenUpdateFolder();
    m_main.WindowRuns().Ended(std::exchange(m_download, nullptr));
    m_main.ProgressCleared();
    m_main.UpdateControls();
    RefreshPage();
    // On success it simulates a click on the main window's close button. CUpdaterDlg::OnOK refuses
    // that click while the window is busy or its sub-page list is open.
    if (succeeded)
        m_main.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                           reinterpret_cast<LPARAM>(m_main.m_closeButton.m_hWnd));
}

HBRUSH CDialogDeviceSelection::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    // The page and its model buttons use the main window's brush. A null wnd is tested as id 0,
    // which matches no button.
    BOOL ownBackground = wnd == this || ModelButtonIndex(wnd ? wnd->GetDlgCtrlID() : 0) >= 0;
    if (!ownBackground)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    return m_main.BackgroundBrush();
}

void CDialogDeviceSelection::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    // Only the model buttons are owner-drawn here; any other item goes to CDialog.
    if (ModelButtonIndex(id) >= 0)
        DrawModelButton(*drawItem);
    else
        CDialog::OnDrawItem(id, drawItem);
}

// A framed tile: the product's picture centred above a caption band.
void CDialogDeviceSelection::DrawModelButton(const DRAWITEMSTRUCT& item)
{
    CDC* dc = CDC::FromHandle(item.hDC);
    CRect tile(item.rcItem);
    // The index is valid because OnDrawItem calls this only for model button ids.
    int productId = kModelProducts[ModelButtonIndex(static_cast<int>(item.CtlID))];
    // The highlighted tile gets an orange frame; every other tile gets a grey one.
    BOOL highlighted = productId == m_highlightedModel;
    dc->FillSolidRect(&tile, RGB(255, 255, 255));
    dc->Draw3dRect(&tile, highlighted ? RGB(243, 122, 31) : RGB(160, 160, 160),
                   highlighted ? RGB(243, 122, 31) : RGB(160, 160, 160));

    CBitmap picture;
    BITMAP size{};
    // The fallback lambda supplies 0 when the product has no picture. If loading or GetBitmap
    // fails, the tile shows only its frame and caption.
    if (picture.LoadBitmap(static_cast<UINT>(GetProductPictureId(productId, [] { return 0; }))) &&
        picture.GetBitmap(&size))
    {
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap* old = memory.SelectObject(&picture);
        // Centring example with a 100x90 tile and a 64x48 bitmap: x = left + 18 and y = top + (90
        // - 20 - 48) / 2 = top + 11.
        int x = tile.left + (tile.Width() - size.bmWidth) / 2;
        int y = tile.top + (tile.Height() - kModelCaptionHeight - size.bmHeight) / 2;
        dc->BitBlt(x, y, size.bmWidth, size.bmHeight, &memory, 0, 0, SRCCOPY);
        // The old bitmap is selected back before the memory DC is destroyed, so the picture is not
        // left selected.
        memory.SelectObject(old);
    }

    CString caption;
    // The caption is the button's own window text, drawn on one line in the bottom band.
    CWnd::FromHandle(item.hwndItem)->GetWindowText(caption);
    CRect band(tile.left, tile.bottom - kModelCaptionHeight, tile.right, tile.bottom);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(caption, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

BOOL CDialogDeviceSelection::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // The busy cursor wins whenever SetPageBusyCursor sets it; otherwise the dialog's default
    // handling runs.
    return SetPageBusyCursor(m_main) || CDialog::OnSetCursor(wnd, hitTest, message);
}
