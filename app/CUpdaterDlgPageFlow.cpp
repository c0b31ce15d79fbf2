// The main window's page flow: which page is shown, the Show...Page family
// with its leave prompt and fall-backs, and what every navigation control does.
#include "app/CUpdaterDlg.h"

#include "appservices/CDialogMessageBox.h"
#include "device/RecognitionResult.h"
#include "model/ProductTables.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WindowImage.h"
#include "res/ResourceIds.h"
#include "text/SettingSubPageNames.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

namespace
{
constexpr int kPageAreaBitmap = 46;           // index of bitmap 218 among the skin bitmaps
// Chosen as the product on every Next from the welcome page.
constexpr int kTargetProduct = 0x4D10;        // this build's target product
constexpr int kManagementModeStatus = 0x8000; // status words from here on: firmware-management mode

// The recognition results after which a silent re-recognition is repeated
// once with announcing on, so the user sees why it failed.
bool RetriesAnnounced(int result)
{
    switch (result)
    {
    case RECOGNITION_NOTHING_FOUND:
    case RECOGNITION_FEWER_OBTAINED:
    case RECOGNITION_MORE_OBTAINED:
    case RECOGNITION_FEWER_FOUND:
    case RECOGNITION_MORE_FOUND:
    case RECOGNITION_ODD_INTERFACES:
        return true;
    default:
        return false;
    }
}

// The setting page of a sub-page kind: 1 page 5, 2 page 7, 3 page 6.
int PageOfKind(int kind)
{
    switch (kind)
    {
    case SUBPAGE_BASIC:
        return PAGE_DEVICE_SETTING;
    case SUBPAGE_SPEED_DIAL:
        return PAGE_SPEED_DIAL;
    case SUBPAGE_SECOND:
        return PAGE_DEVICE_SETTING_SECOND;
    default:
        return PAGE_NONE;
    }
}

// Writes the target into the setting page being left and asks about its
// unsaved changes; YES writes them, NO discards them, and either way the page
// finishes the navigation. TRUE when it asked.
template <class Page> BOOL AskToLeave(CUpdaterDlg& main, Page& page, int target)
{
    // The target is stored before asking, so WriteSettings or DiscardChangesAndLeave know where to
    // go. Without a prompt, which happens unless HasPendingChanges returns exactly 1, the function
    // returns FALSE and the caller navigates itself.
    page.m_pendingPage = target;
    if (page.HasPendingChanges() != 1)
        return FALSE;
    CString no = GetTextNo(main.UiLanguage());
    CString yes = GetTextYes(main.UiLanguage());
    SIZE size = {400, 130};
    CDialogMessageBox question(&main);
    question.Setup(main.GetTextSaveChangesQuestion(), 0, no, yes, &size);
    // IDOK here comes from the yes button, which writes the settings.
    if (question.DoModal() == IDOK)
        page.WriteSettings();
    else
        CDialogDeviceSettingSpeedDial::DiscardChangesAndLeave(main, page.m_workingSettings,
                                                              page.m_pendingPage);
    return TRUE;
}
} // namespace

// Maps a page number to its child dialog; any other number gives nullptr.
CDialog* CUpdaterDlg::PageObject(int page)
{
    switch (page)
    {
    case PAGE_WELCOME:
        return &m_selectionPage;
    case PAGE_RECOGNITION:
        return &m_recognitionPage;
    case PAGE_FIRMWARE_UPDATE:
        return &m_updatePage;
    case PAGE_FIRMWARE_RESTORE:
        return &m_restorePage;
    case PAGE_DEVICE_SETTING:
        return &m_settingPage;
    case PAGE_DEVICE_SETTING_SECOND:
        return &m_settingSecondPage;
    case PAGE_SPEED_DIAL:
        return &m_speedDialPage;
    default:
        return nullptr;
    }
}

// Non-null only on the three setting pages; callers mostly use it as a yes/no test.
CDialog* CUpdaterDlg::CurrentSettingPage() const
{
    switch (Page())
    {
    case PAGE_DEVICE_SETTING:
        return const_cast<CDialogDeviceSetting*>(&m_settingPage);
    case PAGE_DEVICE_SETTING_SECOND:
        return const_cast<CDialogDeviceSettingSecond*>(&m_settingSecondPage);
    case PAGE_SPEED_DIAL:
        return const_cast<CDialogDeviceSettingSpeedDial*>(&m_speedDialPage);
    default:
        return nullptr;
    }
}

// Keeps the chosen product id but drops everything learned from the recognised device; the -1
// variant code reads as 0 in GetDevicePictureId.
void CUpdaterDlg::ForgetDevice()
{
    WindowDevice().m_deviceRecognized = FALSE;
    WindowDevice().ResetHidHandles();
    ResetSubPages();
    WindowDevice().m_deviceStatusWord = 0;
    WindowDevice().m_deviceSettings.ApplyModelDefaults(0, 0, 0);
    WindowDevice().m_variantCode = -1;
}

void CUpdaterDlg::RunRecognition(const DeviceSettings* recordToWrite, BOOL announce)
{
    m_recognitionPage.RecognizeDevice(recordToWrite, announce);
}

void CUpdaterDlg::RecognitionEnded(int result, BOOL announce)
{
    // A failed silent run posts a Next click, which on the recognition page runs RunRecognition
    // with announcing on; posting lets this call return before the retry starts.
    if (!announce && RetriesAnnounced(result))
        PostMessage(WM_COMMAND, MAKEWPARAM(IDC_NEXT, BN_CLICKED),
                    reinterpret_cast<LPARAM>(m_nextButton.m_hWnd));
    // A firmware run is over once the recognition after it has reported.
    m_updatePage.RecognitionReported(m_recognitionPage.m_recordNotWritten);
}

void CUpdaterDlg::GoToPage(int page)
{
    // Every page is shown with a status refresh and no record to write; unknown numbers do
    // nothing.
    switch (page)
    {
    case PAGE_WELCOME:
        return ShowWelcomePage();
    case PAGE_RECOGNITION:
        return ShowRecognitionPage(TRUE, nullptr, 0);
    case PAGE_FIRMWARE_UPDATE:
        return ShowFirmwareUpdatePage(TRUE);
    case PAGE_FIRMWARE_RESTORE:
        return ShowFirmwareRestorePage(TRUE);
    case PAGE_DEVICE_SETTING:
        return ShowDeviceSettingPage(TRUE);
    case PAGE_DEVICE_SETTING_SECOND:
        return ShowDeviceSettingSecondPage(TRUE);
    case PAGE_SPEED_DIAL:
        return ShowSpeedDialPage(TRUE);
    default:
        return;
    }
}

// Only the setting page being left is asked about: the working record of a
// setting page that is not shown is stale and never offered for saving.
BOOL CUpdaterDlg::AskToLeaveSettingPage(int target)
{
    // Showing the page that is already shown never asks.
    if (Page() == target)
        return FALSE;
    switch (Page())
    {
    case PAGE_DEVICE_SETTING:
        return AskToLeave(*this, m_settingPage, target);
    case PAGE_DEVICE_SETTING_SECOND:
        return AskToLeave(*this, m_settingSecondPage, target);
    case PAGE_SPEED_DIAL:
        return AskToLeave(*this, m_speedDialPage, target);
    default:
        return FALSE;
    }
}

void CUpdaterDlg::ShowWelcomePage()
{
    // After a prompt, the setting page finishes the navigation itself, so nothing more is done
    // here; every Show...Page follows this rule.
    if (AskToLeaveSettingPage(PAGE_WELCOME))
        return;
    PageShown(PAGE_WELCOME);
    // Going to the welcome page drops the recognised device.
    ForgetDevice();
    ShowCurrentPage();
    m_selectionPage.OnShowPage();
    RefreshStatus();
    UpdateControls();
}

void CUpdaterDlg::ShowRecognitionPage(BOOL refreshStatus, const DeviceSettings* recordToWrite, int returnPage)
{
    if (AskToLeaveSettingPage(PAGE_RECOGNITION))
        return;
    PageShown(PAGE_RECOGNITION);
    ForgetDevice();
    // With no product chosen yet, the flow falls back to the welcome page.
    if (Device().m_productId == 0)
        return ShowWelcomePage();
    ShowCurrentPage();
    m_recognitionPage.m_returnPage = returnPage;
    m_recognitionPage.ResetPage(0);
    if (refreshStatus)
        RefreshStatus();
    UpdateControls();
    // A non-zero return page starts a silent recognition right away, writing recordToWrite when
    // one is given.
    if (returnPage != 0)
        RunRecognition(recordToWrite, FALSE);
}

void CUpdaterDlg::ShowFirmwareUpdatePage(BOOL refreshStatus)
{
    if (AskToLeaveSettingPage(PAGE_FIRMWARE_UPDATE))
        return;
    PageShown(PAGE_FIRMWARE_UPDATE);
    if (Device().m_productId == 0)
        return ShowWelcomePage();
    // Without a recognised device, the recognition page comes first; the restore and setting pages
    // use the same fall-backs.
    if (!Device().m_deviceRecognized)
        return ShowRecognitionPage(TRUE, nullptr, 0);
    ShowCurrentPage();
    m_updatePage.EnterPage();
    if (refreshStatus)
        RefreshStatus();
    UpdateControls();
}

void CUpdaterDlg::ShowFirmwareRestorePage(BOOL refreshStatus)
{
    if (AskToLeaveSettingPage(PAGE_FIRMWARE_RESTORE))
        return;
    PageShown(PAGE_FIRMWARE_RESTORE);
    if (Device().m_productId == 0)
        return ShowWelcomePage();
    if (!Device().m_deviceRecognized)
        return ShowRecognitionPage(TRUE, nullptr, 0);
    ShowCurrentPage();
    m_restorePage.EnterPage(refreshStatus);
    if (refreshStatus)
        RefreshStatus();
    UpdateControls();
}

void CUpdaterDlg::ShowDeviceSettingPage(BOOL refreshStatus)
{
    ShowSettingPage(PAGE_DEVICE_SETTING, refreshStatus);
}

void CUpdaterDlg::ShowDeviceSettingSecondPage(BOOL refreshStatus)
{
    ShowSettingPage(PAGE_DEVICE_SETTING_SECOND, refreshStatus);
}

void CUpdaterDlg::ShowSpeedDialPage(BOOL refreshStatus)
{
    ShowSettingPage(PAGE_SPEED_DIAL, refreshStatus);
}

void CUpdaterDlg::SettingChangesDiscarded(int pendingPage)
{
    // The pending page as the current one keeps the page switch from asking again.
    PageShown(pendingPage);
    // A pending page above 100 goes to that page less 100, so 105 shows page 5. Because PageShown
    // got the raw value, AskToLeaveSettingPage finds either no setting page or the target itself.
    GoToPage(pendingPage > 100 ? pendingPage - 100 : pendingPage);
}

void CUpdaterDlg::ShowSettingPage(int page, BOOL refreshStatus)
{
    if (AskToLeaveSettingPage(page))
        return;
    PageShown(page);
    // The pending page is cleared only after the leave check has passed.
    if (page == PAGE_DEVICE_SETTING)
        m_settingPage.m_pendingPage = 0;
    else if (page == PAGE_DEVICE_SETTING_SECOND)
        m_settingSecondPage.m_pendingPage = 0;
    else
        m_speedDialPage.m_pendingPage = 0;
    if (Device().m_productId == 0)
        return ShowWelcomePage();
    if (!Device().m_deviceRecognized)
        return ShowRecognitionPage(TRUE, nullptr, 0);
    ShowCurrentPage();
    if (page == PAGE_DEVICE_SETTING)
        m_settingPage.EnterPage();
    else if (page == PAGE_DEVICE_SETTING_SECOND)
        m_settingSecondPage.EnterPage();
    else
        m_speedDialPage.EnterPage();
    if (refreshStatus)
        RefreshStatus();
    UpdateControls();
}

void CUpdaterDlg::ShowCurrentPage()
{
    // All seven pages are hidden and then only the current one is shown; the skin bitmap replaces
    // any frozen picture left from the sub-page list.
    for (int page = PAGE_WELCOME; page <= PAGE_SPEED_DIAL; ++page)
        PageObject(page)->ShowWindow(SW_HIDE);
    m_pageArea.SetBitmap(m_skinBitmaps[kPageAreaBitmap]);
    if (CDialog* shown = PageObject(Page()))
    {
        shown->EnableWindow(TRUE);
        shown->ShowWindow(SW_SHOW);
    }
}

// Captures what the page area shows into one bitmap, so the area keeps that picture while
// OpenSubPageList hides the page window.
void CUpdaterDlg::FreezePageArea()
{
    CRect area;
    m_pageArea.GetClientRect(&area);
    auto frozen = std::make_unique<CBitmap>();
    // If the bitmap cannot be made, the area keeps its current picture.
    if (!frozen->CreateBitmap(area.Width(), area.Height()))
        return;
    CDC target;
    target.CreateCompatibleDC(nullptr);
    CBitmap* previous = target.SelectObject(frozen.get());
    // The area's pixels inside its border, then the current page's client area at the origin.
    CBitmap areaPixels;
    if (GrabWindow(&m_pageArea, areaPixels))
    {
        CDC source;
        source.CreateCompatibleDC(nullptr);
        CBitmap* old = source.SelectObject(&areaPixels);
        // Half the extra grabbed width is taken as the border on each side, so a 404-pixel grab of
        // a 400-wide area gives an offset of 2.
        int border = (areaPixels.GetSize().cx - area.Width()) / 2;
        target.BitBlt(0, 0, area.Width(), area.Height(), &source, border, border, SRCCOPY);
        source.SelectObject(old);
    }
    CBitmap pagePixels;
    CDialog* page = PageObject(Page());
    if (page && GrabWindow(page, pagePixels))
    {
        CDC source;
        source.CreateCompatibleDC(nullptr);
        CBitmap* old = source.SelectObject(&pagePixels);
        CSize size = pagePixels.GetSize();
        target.BitBlt(0, 0, size.cx, size.cy, &source, 0, 0, SRCCOPY);
        source.SelectObject(old);
    }
    // The bitmap is deselected from the memory DC before the static control gets it, because a GDI
    // bitmap can be selected into only one DC at a time.
    target.SelectObject(previous);
    m_pageArea.SetBitmap(*frozen);
    // The former picture is freed once the area shows the new one.
    m_frozenPageArea = std::move(frozen);
}

void CUpdaterDlg::ResetSubPages()
{
    ConnectedDevice& device = WindowDevice();
    ClearSettingSubPages(&device.m_subPageCount, device.m_subPageKinds, &device.m_subPageIndex);
    SubPageListClosed();
}

int CUpdaterDlg::SettingRoadPage() const
{
    // olderThan compares the device firmware with major.minor; for example, firmware 1.0 is older
    // than 1.1, so 0x3560 then gets no setting page.
    auto olderThan = [this](int major, int minor)
    { return Device().m_deviceSettings.CompareFirmwareVersion(major, minor) < 0; };
    switch (Device().m_productId)
    {
    // Without setting pages
    case 0x5310:
    case 0x5320:
    case 0x5330:
    case 0x3550:
    case 0x3010:
    case 0x3020:
    case 0x5345:
        return PAGE_NONE;
    // Setting pages from firmware 1.1, and from 2.2
    case 0x3560:
    case 0x3570:
        return olderThan(1, 1) ? PAGE_NONE : PAGE_DEVICE_SETTING;
    case 0x3500:
        return olderThan(2, 2) ? PAGE_NONE : PAGE_DEVICE_SETTING;
    // The speed-dial page first
    case 0x4111:
    case 0x4112:
    case 0x6700:
    case 0x6600:
    case 0x6610:
        return PAGE_SPEED_DIAL;
    // The speed-dial page until firmware 1.1, and until 2.1
    case 0x6481:
    case 0x6491:
    case 0x6620:
    case 0x6480:
    case 0x6490:
        return olderThan(1, 1) ? PAGE_SPEED_DIAL : PAGE_DEVICE_SETTING;
    case 0x6460:
    case 0x6461:
        return olderThan(2, 1) ? PAGE_SPEED_DIAL : PAGE_DEVICE_SETTING;
    default:
        // Any product not listed opens the first setting page whatever its firmware.
        return PAGE_DEVICE_SETTING;
    }
}

// Every command below is ignored while busy or while the sub-page list is open.

void CUpdaterDlg::OnBnClickedNext()
{
    if (IsBusy() || SubPageListOpen())
        return;
    switch (Page())
    {
    case PAGE_WELCOME:
        ProductChosen(kTargetProduct);
        return ShowRecognitionPage(TRUE, nullptr, 0);
    case PAGE_RECOGNITION:
        RunRecognition(nullptr, TRUE);
        return;
    case PAGE_FIRMWARE_UPDATE:
    case PAGE_FIRMWARE_RESTORE:
    {
        // Management mode never leads to a setting page, so Next then returns to the welcome page.
        int road = Device().m_deviceStatusWord >= kManagementModeStatus ? PAGE_NONE : SettingRoadPage();
        if (road == PAGE_NONE)
            return ShowWelcomePage();
        return GoToPage(road);
    }
    case PAGE_DEVICE_SETTING:
    case PAGE_DEVICE_SETTING_SECOND:
    case PAGE_SPEED_DIAL:
        return ShowWelcomePage();
    default:
        return;
    }
}

void CUpdaterDlg::OnBnClickedBack()
{
    if (IsBusy() || SubPageListOpen())
        return;
    switch (Page())
    {
    case PAGE_RECOGNITION:
        return ShowWelcomePage();
    case PAGE_FIRMWARE_UPDATE:
    case PAGE_FIRMWARE_RESTORE:
        return ShowRecognitionPage(TRUE, nullptr, 0);
    case PAGE_DEVICE_SETTING:
    case PAGE_DEVICE_SETTING_SECOND:
    case PAGE_SPEED_DIAL:
        return ShowFirmwareUpdatePage(TRUE);
    default:
        return;
    }
}

void CUpdaterDlg::OnBnClickedPageWelcome()
{
    if (IsBusy() || SubPageListOpen())
        return;
    ShowWelcomePage();
}

void CUpdaterDlg::OnBnClickedPageRecognition()
{
    if (IsBusy() || SubPageListOpen())
        return;
    ShowRecognitionPage(TRUE, nullptr, 0);
}

void CUpdaterDlg::OnBnClickedPageUpdate()
{
    if (IsBusy() || SubPageListOpen())
        return;
    ShowFirmwareUpdatePage(TRUE);
}

void CUpdaterDlg::OnBnClickedPageRestore()
{
    if (IsBusy() || SubPageListOpen())
        return;
    ShowFirmwareRestorePage(TRUE);
}

// The setting road without the firmware-management test.
void CUpdaterDlg::OnBnClickedPageSetting()
{
    if (IsBusy() || SubPageListOpen())
        return;
    int road = SettingRoadPage();
    // When this product and firmware have no setting page, the button does nothing.
    if (road == PAGE_NONE)
        return;
    GoToPage(road);
    if (Device().m_subPageCount > 1)
        m_subPageButtonSecond.SetFocus();
    m_settingPage.m_settingsGrid.SetFocus();
}

void CUpdaterDlg::OnBnClickedAction()
{
    if (IsBusy() || SubPageListOpen())
        return;
    switch (Page())
    {
    case PAGE_FIRMWARE_UPDATE:
        return m_updatePage.StartUpdate();
    case PAGE_FIRMWARE_RESTORE:
        return m_restorePage.StartRestore();
    case PAGE_DEVICE_SETTING:
        return m_settingPage.WriteSettings();
    case PAGE_DEVICE_SETTING_SECOND:
        return m_settingSecondPage.WriteSettings();
    case PAGE_SPEED_DIAL:
        return m_speedDialPage.WriteSettings();
    default:
        return;
    }
}

// The sub-page tabs and the list close the list, so they are ignored only while busy.

// A tab shows page 6 for any kind but 1 and 2; the list only refreshes the frame.
void CUpdaterDlg::ShowSubPageKind(int kind, BOOL fromList)
{
    int page = PageOfKind(kind);
    if (page != PAGE_NONE)
        return GoToPage(page);
    if (fromList)
        return UpdateControls();
    ShowDeviceSettingSecondPage(TRUE);
}

void CUpdaterDlg::OnBnClickedSubPageFirst()
{
    if (IsBusy())
        return;
    if (Page() == PAGE_FIRMWARE_RESTORE)
    {
        // Acts only with exactly two sub-pages while the second is shown; on the restore page it
        // only swaps the archive summary, and the page itself stays.
        if (m_restorePage.m_subPageCount != 2 || m_restorePage.m_subPageIndex != 1)
            return;
        m_restorePage.m_subPageIndex = 0;
        UpdateControls();
        m_restorePage.ShowArchiveSummary();
        m_restorePage.UpdateControls();
        return;
    }
    if (!CurrentSettingPage() || Device().m_subPageCount != 2 || Device().m_subPageIndex != 1)
        return;
    // The index is stored before the page switch, so the tabs it draws mark the new sub-page.
    WindowDevice().m_subPageIndex = 0;
    ShowSubPageKind(Device().m_subPageKinds[0], FALSE);
}

void CUpdaterDlg::OnBnClickedSubPageSecond()
{
    if (IsBusy())
        return;
    if (Page() == PAGE_FIRMWARE_RESTORE)
    {
        if (m_restorePage.m_subPageCount == 2)
        {
            m_restorePage.m_subPageIndex = 1;
            UpdateControls();
            m_restorePage.ShowArchiveSummary();
            m_restorePage.UpdateControls();
        }
        else if (m_restorePage.m_subPageCount >= 3)
            SubPageListOpen() ? CloseSubPageList() : OpenSubPageList();
        return;
    }
    if (!CurrentSettingPage())
        return;
    if (Device().m_subPageCount == 2)
    {
        WindowDevice().m_subPageIndex = 1;
        ShowSubPageKind(Device().m_subPageKinds[1], FALSE);
    }
    else if (Device().m_subPageCount >= 3)
        SubPageListOpen() ? CloseSubPageList() : OpenSubPageList();
}

void CUpdaterDlg::OpenSubPageList()
{
    bool restore = Page() == PAGE_FIRMWARE_RESTORE;
    const int count = restore ? m_restorePage.m_subPageCount : Device().m_subPageCount;
    const int* kinds = restore ? m_restorePage.m_subPageKinds : Device().m_subPageKinds;
    // The snapshot is taken while the page is still shown, so the list sits on its picture once
    // the page window is hidden below.
    SubPageListOpened();
    FreezePageArea();
    m_subPageList.ResetContent();
    CString name;
    for (int i = 0; i < count && i < MAX_SETTING_SUBPAGES; ++i)
        m_subPageList.AddString(GetSettingSubPageName(name, kinds[i], UiLanguage()));
    // Marks the sub-page currently shown.
    m_subPageList.SetCurSel(restore ? m_restorePage.m_subPageIndex : Device().m_subPageIndex);
    CDialog* page = PageObject(Page());
    page->EnableWindow(FALSE);
    page->ShowWindow(SW_HIDE);
    // UpdateControls now finds the list open and shows it through ShowSubPageTabs.
    UpdateControls();
}

void CUpdaterDlg::CloseSubPageList()
{
    SubPageListClosed();
    // Puts the skin bitmap back over the frozen picture before the page is shown again.
    m_pageArea.SetBitmap(m_skinBitmaps[kPageAreaBitmap]);
    if (CDialog* page = PageObject(Page()))
    {
        page->EnableWindow(TRUE);
        page->ShowWindow(SW_SHOW);
    }
    UpdateControls();
}

void CUpdaterDlg::OnLbnSelchangeSubPageList()
{
    if (IsBusy())
        return;
    int chosen = m_subPageList.GetCurSel();
    // The list is marked closed first, so the UpdateControls calls below hide it.
    SubPageListClosed();
    if (Page() == PAGE_FIRMWARE_RESTORE)
    {
        if (chosen < 0 || chosen >= m_restorePage.m_subPageCount || chosen == m_restorePage.m_subPageIndex)
            return CloseSubPageList();
        m_restorePage.m_subPageIndex = chosen;
        m_restorePage.EnableWindow(TRUE);
        m_restorePage.ShowWindow(SW_SHOW);
        UpdateControls();
        m_restorePage.ShowArchiveSummary();
        m_restorePage.UpdateControls();
        return;
    }
    if (!CurrentSettingPage())
        return UpdateControls();
    if (chosen < 0 || chosen >= Device().m_subPageCount || chosen == Device().m_subPageIndex)
        return CloseSubPageList();
    // The chosen index becomes the device's current sub-page before its page is shown.
    WindowDevice().m_subPageIndex = chosen;
    ShowSubPageKind(Device().m_subPageKinds[chosen], TRUE);
}
