#include "tests/support/host/FirmwarePageHostFake.h"

#include "flashing/WorkerFamilyProducts.h"
#include "platform/core/WindowThread.h"
#include "platform/ui/Resources.h"
#include "res/ResourceIds.h"
#include "text/StatusTexts.h"

namespace
{
constexpr UINT IDD_FIRMWARE_PAGE_HOST_FAKE = 9102;

// The main window's frame size, and its page area, ACTION button and status
// line where the main window has them.
// clang-format off
const DialogControl kFirmwarePageHostControls[] = {
    {IDC_PAGE_AREA,   WC_STATIC, "", WS_VISIBLE | WS_BORDER, 0, 97,  49,  317, 155, 0},
    {IDC_ACTION,      WC_BUTTON, "", WS_VISIBLE,             0, 210, 189, 86,  14,  0},
    {IDC_STATUS_TEXT, WC_STATIC, "", WS_VISIBLE | SS_LEFT,   0, 102, 205, 311, 34,  0},
};
const DialogTemplate kFirmwarePageHost = {IDD_FIRMWARE_PAGE_HOST_FAKE, WS_POPUP | WS_BORDER, 0, 0, 0, 416, 242,
                                          "", "Arial", 10, kFirmwarePageHostControls, 3};
// clang-format on
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(FirmwarePageHostFake, CDialog)
    ON_BN_CLICKED(IDC_ACTION, &FirmwarePageHostFake::OnBnClickedAction)
END_MESSAGE_MAP()
// clang-format on

FirmwarePageHostFake::FirmwarePageHostFake()
    : FirmwarePageHost(IDD_FIRMWARE_PAGE_HOST_FAKE), m_updatePage(*this), m_restorePage(*this)
{
    m_updatePage.SetRestoreJob(m_restorePage.m_job);
    // The state the main window starts with (English, the firmware language too).
    ResetHostState();
}

FirmwarePageHostFake::~FirmwarePageHostFake()
{
    // A flashing run writes the pages' jobs and the device: it ends before they go.
    m_updatePage.EndFlashingRuns();
    WindowDevice().CloseHidHandles();
    DestroyWindow();
}

BOOL FirmwarePageHostFake::Create()
{
    RegisterDialogTemplate(&kFirmwarePageHost);
    return CDialog::Create(IDD_FIRMWARE_PAGE_HOST_FAKE);
}

void FirmwarePageHostFake::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_AREA, m_pageArea);
    DDX_Control(dx, IDC_ACTION, m_actionButton);
    DDX_Control(dx, IDC_STATUS_TEXT, m_statusText);
}

BOOL FirmwarePageHostFake::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_updatePage.Create(IDD_FIRMWARE_UPDATE, &m_pageArea);
    m_restorePage.Create(IDD_FIRMWARE_RESTORE, &m_pageArea);
    m_updatePage.ShowWindow(SW_HIDE);
    m_restorePage.ShowWindow(SW_HIDE);
    return TRUE;
}

void FirmwarePageHostFake::GoToPage(int page)
{
    if (page == PAGE_FIRMWARE_UPDATE || page == PAGE_FIRMWARE_RESTORE)
        return ShowFirmwarePage(page, TRUE);
    if (page >= PAGE_WELCOME && page <= PAGE_SPEED_DIAL)
        ShowOtherPage(page);
}

void FirmwarePageHostFake::ShowOtherPage(int page)
{
    PageShown(page);
    m_updatePage.ShowWindow(SW_HIDE);
    m_restorePage.ShowWindow(SW_HIDE);
}

void FirmwarePageHostFake::ShowRecognitionPage(BOOL, const DeviceSettings* recordToWrite, int returnPage)
{
    ShowOtherPage(PAGE_RECOGNITION);
    // The main window recognises at once when a page is to follow.
    if (returnPage != 0)
        m_recognitions.push_back({recordToWrite, returnPage});
}

void FirmwarePageHostFake::ShowFirmwareUpdatePage(BOOL refreshStatus)
{
    ShowFirmwarePage(PAGE_FIRMWARE_UPDATE, refreshStatus);
}

void FirmwarePageHostFake::ShowFirmwareRestorePage(BOOL refreshStatus)
{
    ShowFirmwarePage(PAGE_FIRMWARE_RESTORE, refreshStatus);
}

void FirmwarePageHostFake::ShowFirmwarePage(int page, BOOL refreshStatus)
{
    // Without a product the main window falls back to page 1, without a
    // recognised device to page 2.
    if (Device().m_productId == 0)
        return GoToPage(PAGE_WELCOME);
    if (!Device().m_deviceRecognized)
        return ShowRecognitionPage(TRUE, nullptr, 0);
    PageShown(page);
    CDialog& shown = page == PAGE_FIRMWARE_UPDATE ? static_cast<CDialog&>(m_updatePage) : m_restorePage;
    CDialog& hidden = page == PAGE_FIRMWARE_UPDATE ? static_cast<CDialog&>(m_restorePage) : m_updatePage;
    hidden.ShowWindow(SW_HIDE);
    shown.EnableWindow(TRUE);
    shown.ShowWindow(SW_SHOW);
    if (page == PAGE_FIRMWARE_UPDATE)
        m_updatePage.EnterPage();
    else
        m_restorePage.EnterPage(refreshStatus);
    if (refreshStatus)
        RefreshStatus();
    UpdateControls();
}

void FirmwarePageHostFake::RefreshStatus()
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        SetStatusText(GetTextReadyForPage(Page(), Device().m_deviceStatusWord, language), language);
    ShowStatusText(GetStatusText(), FALSE);
}

void FirmwarePageHostFake::ShowDeviceSettingPage(BOOL)
{
    ShowOtherPage(PAGE_DEVICE_SETTING);
}

void FirmwarePageHostFake::ShowDeviceSettingSecondPage(BOOL)
{
    ShowOtherPage(PAGE_DEVICE_SETTING_SECOND);
}

void FirmwarePageHostFake::ShowSpeedDialPage(BOOL)
{
    ShowOtherPage(PAGE_SPEED_DIAL);
}

void FirmwarePageHostFake::SettingChangesDiscarded(int pendingPage)
{
    GoToPage(pendingPage > 100 ? pendingPage - 100 : pendingPage);
}

void FirmwarePageHostFake::ShowStatusText(CString text, BOOL isError)
{
    StatusJudged(!isError);
    m_statusText.SetWindowText(text);
}

void FirmwarePageHostFake::UpdateControls()
{
    // ACTION is offered while no run is under way, as in the main window.
    m_actionButton.EnableWindow(!IsBusy());
}

void FirmwarePageHostFake::RecognitionEnded(int, BOOL)
{
    // No recognition runs here: the recognition page is not hosted.
}

void FirmwarePageHostFake::DeviceFoundByRun(const ConnectedDevice& found, BOOL withHandles)
{
    m_foundByRun.push_back({found.m_productId, withHandles, OnWindowThread()});
    FirmwarePageHost::DeviceFoundByRun(found, withHandles);
}

void FirmwarePageHostFake::MessageBoxConfirmed()
{
    if (WorkerWaitsForOk() != 1)
        return;
    // Outside the worker families the OK also starts the DFU update (the
    // waiting run goes on into it); then the worker waiting for the OK goes on.
    if (!IsWorkerFamilyProduct(Device().m_productId))
        m_updatePage.StartDfuUpdate();
    WorkerOkGiven();
}

BOOL FirmwarePageHostFake::RecognitionRecordNotWritten() const
{
    return m_recordNotWritten;
}

void FirmwarePageHostFake::FlashDownloadedBackup(UpdateJob& job)
{
    m_updatePage.BeginFlashing(job);
    m_updatePage.SetTimer(UPDATE_TIMER_PROGRESS, 1000);
}

void FirmwarePageHostFake::UpdateRestorePageControls()
{
    m_restorePage.UpdateControls();
}

const DeviceSettings& FirmwarePageHostFake::ArchivedSettingsToWriteBack(const DeviceSettings& deviceSettings)
{
    return m_restorePage.GetSettingsToWriteBack(deviceSettings);
}

void FirmwarePageHostFake::ShowStatusLine()
{
    m_statusText.SetWindowText(GetStatusText());
}

void FirmwarePageHostFake::PostActionClick()
{
    PostMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED),
                reinterpret_cast<LPARAM>(m_actionButton.GetSafeHwnd()));
}

void FirmwarePageHostFake::FocusSubPageList()
{
    // The window has no sub-page list.
}

void FirmwarePageHostFake::OnBnClickedAction()
{
    if (IsBusy())
        return;
    if (Page() == PAGE_FIRMWARE_UPDATE)
        m_updatePage.StartUpdate();
    else if (Page() == PAGE_FIRMWARE_RESTORE)
        m_restorePage.StartRestore();
}
