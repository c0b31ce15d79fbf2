#include "app/CUpdaterDlg.h"

#include "appservices/PageBusyCursor.h"
#include "flashing/WorkerFamilyProducts.h"
#include "grid/CPopUpScrollList.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/ProgramExitEnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/Resources.h"
#include "platform/usb/HidHandle.h"
#include "res/ResourceIds.h"
#include "text/StatusTexts.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <chrono>
#include <clocale>
#include <cstdlib>

namespace
{
constexpr UINT_PTR kStartTimer = 1;
// While the program ends: looks whether every run has reached its safe point.
constexpr UINT_PTR kRunsEndedTimer = 2;
constexpr UINT kRunsEndedLookMs = 20;
constexpr UINT kAboutMenuCommand = 16;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CUpdaterDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_WM_ENDSESSION()
    ON_BN_CLICKED(IDC_ABOUT, &CUpdaterDlg::OnBnClickedAbout)
    ON_COMMAND(ID_MENU_ABOUT, &CUpdaterDlg::OnAboutMenu)
    ON_BN_CLICKED(IDC_LANGUAGE_FLAG, &CUpdaterDlg::OnManagerLanguage)
    ON_COMMAND(ID_MENU_MANAGER_LANGUAGE, &CUpdaterDlg::OnManagerLanguage)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_MENU_DIAGNOSTIC_LOG, &CUpdaterDlg::OnDiagnosticLog)
    ON_COMMAND(ID_MENU_CLOSE, &CUpdaterDlg::OnCloseMenu)
    ON_BN_CLICKED(IDC_NEXT, &CUpdaterDlg::OnBnClickedNext)
    ON_BN_CLICKED(IDC_BACK, &CUpdaterDlg::OnBnClickedBack)
    ON_BN_CLICKED(IDC_PAGE_WELCOME, &CUpdaterDlg::OnBnClickedPageWelcome)
    ON_BN_CLICKED(IDC_PAGE_RECOGNITION, &CUpdaterDlg::OnBnClickedPageRecognition)
    ON_BN_CLICKED(IDC_PAGE_UPDATE, &CUpdaterDlg::OnBnClickedPageUpdate)
    ON_BN_CLICKED(IDC_UPDATE_LINK, &CUpdaterDlg::OnBnClickedPageUpdate)
    ON_BN_CLICKED(IDC_PAGE_RESTORE, &CUpdaterDlg::OnBnClickedPageRestore)
    ON_BN_CLICKED(IDC_RESTORE_LINK, &CUpdaterDlg::OnBnClickedPageRestore)
    ON_BN_CLICKED(IDC_PAGE_SETTING, &CUpdaterDlg::OnBnClickedPageSetting)
    ON_BN_CLICKED(IDC_ACTION, &CUpdaterDlg::OnBnClickedAction)
    ON_BN_CLICKED(IDC_SUBPAGE_FIRST, &CUpdaterDlg::OnBnClickedSubPageFirst)
    ON_BN_CLICKED(IDC_SUBPAGE_SECOND, &CUpdaterDlg::OnBnClickedSubPageSecond)
    ON_LBN_SELCHANGE(IDC_SUBPAGE_LIST, &CUpdaterDlg::OnLbnSelchangeSubPageList)
    ON_BN_CLICKED(IDC_DETAILS, &CUpdaterDlg::OnBnClickedDetails)
END_MESSAGE_MAP()
// clang-format on

CUpdaterDlg::CUpdaterDlg()
    : FirmwarePageHost(IDD_UPDATER_DIALOG), m_selectionPage(*this), m_recognitionPage(*this),
      m_updatePage(*this), m_restorePage(*this), m_settingPage(*this), m_settingSecondPage(*this),
      m_speedDialPage(*this)
{
    m_updatePage.SetRestoreJob(m_restorePage.m_job);
    for (int i = 0; i < 51; ++i)
        m_skinBitmaps[i].LoadBitmap(g_skinBitmapIds[i]);
    for (int i = 0; i < UI_LANG_COUNT; ++i)
        m_languageBitmaps[i].LoadBitmap(g_languageFlagIds[i]);
    m_skinBackground.LoadBitmap(IDB_BACKGROUND);
    m_pageButtonBrush.CreateSolidBrush(RGB(255, 255, 255));
    m_accentBrush.CreateSolidBrush(RGB(243, 122, 31));
    m_statusBrush.CreateSolidBrush(RGB(255, 255, 255));
    m_hIcon = LoadIcon(IDR_MAINFRAME);
}

CUpdaterDlg::~CUpdaterDlg()
{
    SetProgramExitEnd(nullptr);
    // The runs report to the pages and the pages take back what they found
    // (a flashing run writes the job of the page that started it, the
    // connected device and the OK flag): every run is asked to stop and
    // waited for, the window answering, before any page goes.
    AskRunsToStop();
    PumpMessagesWhileWorkersEnd([this] { return RunsEnded(); }, ProgramEndRunsWaitMs());
    m_updatePage.EndFlashingRuns();
    // This window's end is over: a later window's runs start afresh.
    ForgetDeviceRunsStop();
    DestroyWindow();
}

void CUpdaterDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BACKGROUND_PICTURE, m_backgroundPicture);
    DDX_Control(dx, IDC_DEVICE_PICTURE, m_devicePicture);
    DDX_Control(dx, IDC_DEVICE_NAME, m_deviceNameText);
    DDX_Control(dx, IDC_DEVICE_VERSION, m_deviceVersionText);
    DDX_Control(dx, IDC_ABOUT, m_aboutButton);
    DDX_Control(dx, IDOK, m_closeButton);
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, IDC_PAGE_WELCOME + i, m_pageButtons[i]);
    DDX_Control(dx, IDC_SUBPAGE_STRIP, m_subPageStrip);
    DDX_Control(dx, IDC_STATUS_BOX, m_statusBox);
    DDX_Control(dx, IDC_STATUS_TEXT, m_statusText);
    DDX_Control(dx, IDC_PAGE_AREA, m_pageArea);
    DDX_Control(dx, IDC_BACK, m_backButton);
    DDX_Control(dx, IDC_UPDATE_LINK, m_updatePageLink);
    DDX_Control(dx, IDC_NEXT, m_nextButton);
    DDX_Control(dx, IDC_RESTORE_LINK, m_restorePageLink);
    DDX_Control(dx, IDC_PROGRESS, m_progressBar);
    DDX_Control(dx, IDC_PERCENT_SIGN, m_percentSign);
    DDX_Control(dx, IDC_PERCENT_VALUE, m_percentValue);
    DDX_Control(dx, IDC_ACTION, m_actionButton);
    DDX_Control(dx, IDC_SUBPAGE_FIRST, m_subPageButtonFirst);
    DDX_Control(dx, IDC_SUBPAGE_SECOND, m_subPageButtonSecond);
    DDX_Control(dx, IDC_LANGUAGE_FLAG, m_languageFlag);
    DDX_Control(dx, IDC_DETAILS, m_detailsButton);
    DDX_Control(dx, IDC_SUBPAGE_LIST, m_subPageList);
}

BOOL CUpdaterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_toolTip.Create(this);
    if (CMenu* systemMenu = GetSystemMenu(FALSE))
    {
        CString about;
        LoadStringResource(about, IDS_ABOUTBOX);
        if (!about.IsEmpty())
        {
            systemMenu->AppendMenu(MF_SEPARATOR);
            systemMenu->AppendMenu(MF_STRING, kAboutMenuCommand, about);
        }
    }
    SetWindowText(GetTextProductTitle(UiLanguage()));
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    std::setlocale(LC_ALL, "");
    m_backgroundPicture.SetBitmap(m_skinBackground);
    m_selectionPage.Create(IDD_DEVICE_SELECTION, &m_pageArea);
    m_recognitionPage.Create(IDD_DEVICE_RECOGNITION, &m_pageArea);
    m_updatePage.Create(IDD_FIRMWARE_UPDATE, &m_pageArea);
    m_restorePage.Create(IDD_FIRMWARE_RESTORE, &m_pageArea);
    m_settingPage.Create(IDD_DEVICE_SETTING, &m_pageArea);
    m_settingSecondPage.Create(IDD_DEVICE_SETTING_SECOND, &m_pageArea);
    m_speedDialPage.Create(IDD_DEVICE_SETTING_SPEEDDIAL, &m_pageArea);
    LoadConfiguration();
    // An exit the program does not choose (the display lost) still waits for
    // the runs and keeps the configuration.
    SetProgramExitEnd([this] { EndAtExit(); });
    SetToolTipTexts();
    SetTimer(kStartTimer, 100);
    return TRUE;
}

void CUpdaterDlg::ResetState()
{
    ResetHostState();
    ResetSubPages();
    WorkerOkGiven();
    m_managerVersionText = "v0.0";
}

namespace
{
// The pop-up list of a grid cell, or its scroll bar.
bool IsCellPopupWindow(HWND hwnd)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (dynamic_cast<CPopUpScrollList*>(wnd))
        return true;
    CWnd* parent = wnd ? wnd->GetParent() : nullptr;
    return dynamic_cast<CPopUpScrollList*>(parent) != nullptr;
}
} // namespace

BOOL CUpdaterDlg::PreTranslateMessage(MSG* msg)
{
    m_toolTip.RelayEvent(msg);
    if (SubPageListOpen() && msg->message == WM_LBUTTONDOWN && msg->hwnd != m_subPageButtonSecond.m_hWnd &&
        msg->hwnd != m_subPageList.m_hWnd)
    {
        // The click closes the list and reaches nothing else.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SUBPAGE_SECOND, BN_CLICKED),
                    reinterpret_cast<LPARAM>(m_subPageButtonSecond.m_hWnd));
        m_aboutButton.SendMessage(WM_KILLFOCUS);
        m_closeButton.SendMessage(WM_KILLFOCUS);
        return TRUE;
    }
    if (m_settingPage.IsCellListOpen() && msg->message == WM_LBUTTONDOWN && !IsCellPopupWindow(msg->hwnd))
    {
        // A click beside a grid cell's open list closes the list and reaches nothing else.
        m_settingPage.m_settingsGrid.EndCellEdit();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CUpdaterDlg::OnOK()
{
    // The X button and the context menu's Close: refused while busy or while
    // the sub-page list is open.
    if (IsBusy() || SubPageListOpen())
        return;
    EndProgram();
}

void CUpdaterDlg::OnCancel()
{
    // Esc never closes the program.
}

void CUpdaterDlg::OnClose()
{
    // A firmware file or backup still downloading does not hold the program:
    // the download is asked to end (the earlier file stays), and the close
    // goes on once its report has given the window back.
    m_closeWhenIdle = m_updatePage.EndFileDownload() | m_restorePage.EndBackupDownload();
    if (!m_closeWhenIdle)
        OnOK();
}

void CUpdaterDlg::RunEnded()
{
    FirmwarePageHost::RunEnded();
    if (m_closeWhenIdle && !IsBusy())
    {
        m_closeWhenIdle = FALSE;
        PostMessage(WM_CLOSE);
    }
}

void CUpdaterDlg::OnEndSession(BOOL ending)
{
    if (!ending)
        return;
    m_updatePage.EndFileDownload();
    m_restorePage.EndBackupDownload();
    EndProgram();
}

void CUpdaterDlg::EndProgram()
{
    if (m_ending)
        return;
    m_ending = TRUE;
    m_endAskedAt = std::chrono::steady_clock::now();
    AskRunsToStop();
    if (RunsEnded())
        return EndSession();
    // The window goes on answering; its timer looks for the runs' end.
    ShowFinishing();
    SetTimer(kRunsEndedTimer, kRunsEndedLookMs);
}

void CUpdaterDlg::AskRunsToStop()
{
    WindowRuns().StopAll();
    // Runs started on their own, without the window's owner.
    StopDeviceRunsAtSafePoints();
}

BOOL CUpdaterDlg::RunsEnded()
{
    return WindowRuns().Idle() && DeviceRunsInProgress() == 0;
}

void CUpdaterDlg::LookAtRunsEnding()
{
    const bool ranOut =
        std::chrono::steady_clock::now() - m_endAskedAt >= std::chrono::milliseconds(ProgramEndRunsWaitMs());
    if (RunsEnded() || ranOut)
    {
        KillTimer(kRunsEndedTimer);
        m_runsGivenUp = !RunsEnded();
        return EndSession();
    }
    // A page's timer may have written its own text meanwhile.
    if (GetStatusText(0) != GetTextHeadsetFinishingUpdate(0))
        ShowFinishing();
}

void CUpdaterDlg::ShowFinishing()
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        SetStatusText(GetTextHeadsetFinishingUpdate(language), language);
    ShowStatusText(GetStatusText(), FALSE);
}

void CUpdaterDlg::EndSession()
{
    // A run given up may still hold the headset's handles: they stay open.
    if (m_runsGivenUp)
        KeepConfiguration();
    else
        WriteConfiguration();
    EndModalDialogs();
    EndDialog(IDOK);
}

void CUpdaterDlg::EndAtExit()
{
    AskRunsToStop();
    // No window answers any more: a plain wait.
    m_runsGivenUp = !AwaitRunsWithoutWindow([this] { return RunsEnded(); });
    if (!m_runsGivenUp)
        return WriteConfiguration();
    // A run that never reaches its safe point would use what the exit destroys.
    KeepConfiguration();
    std::_Exit(EXIT_FAILURE);
}

void CUpdaterDlg::OnLButtonDown(UINT flags, CPoint point)
{
    CDialog::OnLButtonDown(flags, point);
    // A press on any free point of the captionless window moves the window.
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

BOOL CUpdaterDlg::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    return SetPageBusyCursor(*this) || CDialog::OnSetCursor(wnd, hitTest, message);
}

void CUpdaterDlg::OnTimer(UINT_PTR id)
{
    if (id == kStartTimer)
    {
        KillTimer(kStartTimer);
        SetBoldFonts();
        ShowWelcomePage();
    }
    if (id == kRunsEndedTimer)
        LookAtRunsEnding();
    CDialog::OnTimer(id);
}

void CUpdaterDlg::MessageBoxConfirmed()
{
    if (WorkerWaitsForOk() != 1)
        return;
    // Outside the worker families the OK also starts the DFU update: the run
    // that waits for this OK is sent on into the DFU road before the flag
    // lets it go on, so that it never starts its own transfer.
    if (!IsWorkerFamilyProduct(Device().m_productId))
        m_updatePage.StartDfuUpdate();
    // The worker thread polling the flag continues.
    WorkerOkGiven();
}

BOOL CUpdaterDlg::RecognitionRecordNotWritten() const
{
    return m_recognitionPage.m_recordNotWritten;
}

void CUpdaterDlg::FlashDownloadedBackup(UpdateJob& job)
{
    m_updatePage.BeginFlashing(job);
    m_updatePage.SetTimer(UPDATE_TIMER_PROGRESS, 1000);
}

void CUpdaterDlg::UpdateRestorePageControls()
{
    m_restorePage.UpdateControls();
}

const DeviceSettings& CUpdaterDlg::ArchivedSettingsToWriteBack(const DeviceSettings& deviceSettings)
{
    return m_restorePage.GetSettingsToWriteBack(deviceSettings);
}

void CUpdaterDlg::ShowStatusLine()
{
    m_statusText.SetWindowText(GetStatusText(SelectTextLanguage(UiLanguage())));
    m_statusText.Invalidate();
}

void CUpdaterDlg::PostActionClick()
{
    PostMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED),
                reinterpret_cast<LPARAM>(m_actionButton.GetSafeHwnd()));
}

void CUpdaterDlg::FocusSubPageList()
{
    m_subPageList.SetFocus();
}
