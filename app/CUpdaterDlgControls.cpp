// The frame around the current page: the status line in every UI language,
// the captions, the header with the device picture, name and version, the
// bold fonts and tool tips, UpdateControls and the change of UI language.
#include "app/CUpdaterDlg.h"

#include "app/CDialogLanguageManager.h"
#include "app/UiLanguageLocale.h"
#include "appservices/CDialogMessageBox.h"

#include "model/ProductTables.h"
#include "res/ResourceIds.h"
#include "text/SettingSubPageNames.h"
#include "text/StatusTexts.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace
{
// UpdateHeader and NextOpensSettingPage both test with >=, so a status word of exactly 0x8000
// already counts as management mode.
constexpr int kManagementModeStatus = 0x8000; // status words from here on: firmware-management mode
constexpr int kQuarvelleProduct = 0x4112;     // shows a fixed model name
// Timer id started on the restore page after a language change, 10 ms later, once its revision
// list has been emptied.
constexpr UINT_PTR kRestoreListTimer = 202;

// A plain linear search; an empty list gives false.
bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// clang-format off
// The products whose header shows the version of unit 01; the first ten
// also show unit 02 when it differs.
constexpr int kUnitVersionProducts[] = {
    0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410,
    0x3116, 0x3118, 0x3800, 0x3136, 0x3130, 0x3142, 0x3143, 0x3124, 0x3126, 0x3144,
    0x3152, 0x3128, 0x3127, 0x5552, 0x6510, 0x5553, 0x5600, 0x5630, 0x5632, 0x6500,
    0x3150, 0x3170, 0x321D, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210,
    0x321C, 0x3218, 0x3223, 0x3221, 0x3214, 0x3217, 0x3212, 0x3216, 0x321A, 0x3219,
    0x3211, 0x3215, 0x3232, 0x3233, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154, 0x3320,
    0x3110, 0x3146, 0x3140, 0x3500, 0x3550, 0x3560, 0x3570, 0x3540, 0x3112, 0x3114,
};
// HeaderListOf counts positions in the table, so moving a product into or out of the first ten
// changes whether its unit 02 version can appear.
constexpr int kTwoUnitProductCount = 10;
// clang-format on

enum class HeaderList
{
    None,
    UnitVersion,
    TwoUnit,
    ThreePart,
};

// Picks how UpdateHeader builds the version text. The two ids tested first take the three-part
// form; otherwise the position in kUnitVersionProducts decides. For example, 0x4430 at index 4
// gives TwoUnit, 0x3116 at index 10 gives UnitVersion, and an unlisted id gives None.
HeaderList HeaderListOf(int productId)
{
    if (productId == 0x5345 || productId == 0x5346)
        return HeaderList::ThreePart;
    int index = 0;
    for (int id : kUnitVersionProducts)
    {
        if (id == productId)
            return index < kTwoUnitProductCount ? HeaderList::TwoUnit : HeaderList::UnitVersion;
        ++index;
    }
    return HeaderList::None;
}

// The header's version text; threePart: the number of a maintenance release
// is shown even when it is 0.
CString FormatHeaderVersion(int productId, const FirmwareVersion& v, bool threePart)
{
    // The four-part product prints all four fields in stored order, release type first.
    if (productId == PRODUCT_FOUR_PART_VERSION)
        return CString::Formatted("v%d.%d.%d.%d", v.m_releaseType, v.m_number, v.m_major, v.m_minor);
    // A release candidate shows its number after rc only when it is non-zero: 2.1 with number 3
    // gives v2.1rc3, and with number 0 gives v2.1rc.
    if (v.m_releaseType == RELEASE_TYPE_CANDIDATE)
        return v.m_number ? CString::Formatted("v%d.%drc%d", v.m_major, v.m_minor, v.m_number)
                          : CString::Formatted("v%d.%drc", v.m_major, v.m_minor);
    // A maintenance release 2.1 with number 0 gives v2.1, unless threePart is set, which gives
    // v2.1.0. Every other release type falls through to the two-number form.
    if (v.m_releaseType == RELEASE_TYPE_MAINTENANCE && (v.m_number || threePart))
        return CString::Formatted("v%d.%d.%d", v.m_major, v.m_minor, v.m_number);
    return CString::Formatted("v%d.%d", v.m_major, v.m_minor);
}

// The model name without a trailing version word ("Name 2.1" shows "Name").
CString HeaderModelName(const CString& name)
{
    // The cut happens only when the name holds a dot anywhere and a space; the part before the
    // last space is kept, so "Name 2.1" keeps "Name" and a name without a space comes back whole.
    int space = name.ReverseFind(' ');
    if (name.Find('.') < 0 || space < 0)
        return name;
    return name.Left(space);
}

// Visibility and enabled state are set independently, so a hidden control can also be left
// disabled.
void ShowAndEnable(CWnd& wnd, BOOL show, BOOL enable)
{
    wnd.ShowWindow(show ? SW_SHOW : SW_HIDE);
    wnd.EnableWindow(enable);
}
} // namespace

// Status line

void CUpdaterDlg::ShowStatusText(CString text, BOOL isError)
{
    // The judged state is set before the repaint below, so the box is drawn in the colour of this
    // call's state.
    StatusJudged(!isError);
    // Emptying the box repaints it in the colour of the new state.
    m_statusBox.SetWindowText("");
    m_statusBox.Invalidate();
    m_statusText.SetWindowText(text);
    m_statusText.Invalidate();
}

// Stores the ready text for the current page and status word once per UI language, then returns
// GetStatusText() for the caller to show.
CString CUpdaterDlg::SetReadyStatusTexts()
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        SetStatusText(GetTextReadyForPage(Page(), Device().m_deviceStatusWord, language), language);
    return GetStatusText();
}

void CUpdaterDlg::RefreshStatus()
{
    // Shows the freshly stored ready text as a normal, non-error status.
    ShowStatusText(SetReadyStatusTexts(), FALSE);
}

// Repaints the stored status text without calling StatusJudged, so an error state set earlier
// keeps its colour; ApplyLanguageChoice calls this after a language change.
void CUpdaterDlg::RedisplayStatusText()
{
    m_statusBox.SetWindowText("");
    m_statusBox.Invalidate();
    m_statusText.SetWindowText(GetStatusText());
    m_statusText.Invalidate();
}

// Captions: the spaces put the arrows at the edges of the left- and right-aligned buttons.

CString CUpdaterDlg::GetNextCaption() const
{
    return CString::Formatted("%s        >  ", GetTextNext(UiLanguage()));
}

CString CUpdaterDlg::GetBackCaption() const
{
    return CString::Formatted("  <       %s", GetTextBack(UiLanguage()));
}

CString CUpdaterDlg::GetNewDeviceCaption() const
{
    return CString::Formatted("%s  >  ", GetTextNewDevice(UiLanguage()));
}

CString CUpdaterDlg::GetUpdateLinkCaption() const
{
    return CString::Formatted("  <  %s", GetTextPageTitle(PAGE_FIRMWARE_UPDATE, UiLanguage()));
}

CString CUpdaterDlg::GetRestoreLinkCaption() const
{
    return CString::Formatted("%s  >  ", GetTextPageTitle(PAGE_FIRMWARE_RESTORE, UiLanguage()));
}

CString CUpdaterDlg::GetUpdateActionCaption() const
{
    return GetTextUpdate(UiLanguage());
}

CString CUpdaterDlg::GetRestoreActionCaption() const
{
    return GetTextRestore(UiLanguage());
}

// The main window's own texts

CString CUpdaterDlg::GetTextSave() const
{
    return ::GetTextSave(UiLanguage());
}

CString CUpdaterDlg::GetTextSaveChangesQuestion() const
{
    return ::GetTextSaveChangesQuestion(UiLanguage());
}

CString CUpdaterDlg::GetTextAboutMenu() const
{
    return ::GetTextAboutMenu(UiLanguage());
}

CString CUpdaterDlg::GetTextOnlineHelp() const
{
    return ::GetTextOnlineHelp(UiLanguage());
}

CString CUpdaterDlg::GetTextDiagnosticLog() const
{
    return ::GetTextDiagnosticLog(UiLanguage());
}

CString CUpdaterDlg::GetTextClose() const
{
    return ::GetTextClose(UiLanguage());
}

// Products

BOOL CUpdaterDlg::IsTargetProductId(int id) const
{
    return IsTargetProduct(Device().m_productId, id);
}

// The variant code came with the recognised device (asked on the recognition's
// worker, once per recognised device); a code never asked reads as a failed query.
int CUpdaterDlg::GetDevicePictureId()
{
    // std::max turns the -1 that ForgetDevice stores into 0 before it reaches GetProductPictureId.
    // The picture is chosen by the product id in the device settings, not by m_productId.
    return GetProductPictureId(Device().m_deviceSettings.m_productId,
                               [this] { return std::max(Device().m_variantCode, 0); });
}

void CUpdaterDlg::ShowDevicePicture(UINT id)
{
    // m_devicePictureId caches the loaded resource id; asking for the same id skips the load, but
    // the bitmap is still set again and repainted.
    if (id != m_devicePictureId)
    {
        // The new picture goes up before the former one is freed.
        CBitmap picture;
        picture.LoadBitmap(id);
        m_devicePicture.SetBitmap(picture);
        m_devicePictureBitmap.DeleteObject();
        m_devicePictureBitmap.Attach(picture.Detach());
        m_devicePictureId = id;
    }
    m_devicePicture.SetBitmap(m_devicePictureBitmap);
    m_devicePicture.Invalidate();
}

// The frame

void CUpdaterDlg::UpdateHeader()
{
    // For a device that is not recognised, or a recognised one whose status word is in management
    // mode, the header shows the no-device picture with fixed texts instead of a name and version.
    if (!Device().m_deviceRecognized || Device().m_deviceStatusWord >= kManagementModeStatus)
    {
        // Inside this branch, recognised can only mean management mode, which picks the firmware
        // and management texts; otherwise the no-device and recognition texts are used.
        bool management = Device().m_deviceRecognized;
        ShowDevicePicture(IDB_NO_DEVICE);
        m_deviceNameText.SetWindowText(management ? g_textHeaderFirmware[UiLanguage()]
                                                  : g_textHeaderNoDevice[UiLanguage()]);
        m_deviceVersionText.SetWindowText(management ? g_textHeaderManagement[UiLanguage()]
                                                     : g_textHeaderRecognized[UiLanguage()]);
        return;
    }
    ShowDevicePicture(static_cast<UINT>(GetDevicePictureId()));
    int productId = Device().m_deviceSettings.m_productId;
    HeaderList list = HeaderListOf(productId);
    // Listed products show unit 01's version; all others show the firmware version.
    FirmwareVersion shown = list == HeaderList::None ? Device().m_deviceSettings.m_firmwareVersion
                                                     : Device().m_deviceSettings.m_deviceVersion01;
    // Forcing the maintenance type makes FormatHeaderVersion take the three-number branch, so unit
    // 01 at 2.1 with number 0 shows v2.1.0 whatever its stored release type.
    if (list == HeaderList::ThreePart)
        shown.m_releaseType = RELEASE_TYPE_MAINTENANCE;
    m_deviceNameText.SetWindowText(productId == kQuarvelleProduct
                                       ? CString("Quarvelle")
                                       : HeaderModelName(Device().m_deviceSettings.m_modelName));
    CString version = FormatHeaderVersion(productId, shown, list == HeaderList::ThreePart);
    const FirmwareVersion& unit2 = Device().m_deviceSettings.m_deviceVersion02;
    // Two-unit products add unit 02's version only when it differs, release type included, giving
    // for example "v1.2 / v1.3".
    if (list == HeaderList::TwoUnit &&
        CompareFirmwareVersions(shown.m_major, shown.m_minor, shown.m_releaseType, shown.m_number,
                                unit2.m_major, unit2.m_minor, unit2.m_releaseType, unit2.m_number,
                                FALSE) != 0)
        version += " / " + FormatHeaderVersion(0, unit2, false);
    // Both release types are forced to maintenance here, so only major, minor and number decide
    // whether unit 02 is appended.
    if (list == HeaderList::ThreePart &&
        CompareFirmwareVersions(shown.m_major, shown.m_minor, RELEASE_TYPE_MAINTENANCE, shown.m_number,
                                unit2.m_major, unit2.m_minor, RELEASE_TYPE_MAINTENANCE, unit2.m_number,
                                FALSE) != 0)
        version += CString::Formatted(" / v%d.%d.%d", unit2.m_major, unit2.m_minor, unit2.m_number);
    m_deviceVersionText.SetWindowText(version);
}

void CUpdaterDlg::UpdatePageButtons()
{
    // Buttons 0 to 4 take the titles of pages 1 to 5.
    for (int i = 0; i < 5; ++i)
        m_pageButtons[i].SetWindowText(GetTextPageTitle(i + 1, UiLanguage()));
    // The left column shows four buttons: DEVICE SETTING takes the place of FIRMWARE RESTORE.
    CRect restore;
    m_pageButtons[3].GetWindowRect(&restore);
    ScreenToClient(&restore);
    m_pageButtons[3].ShowWindow(SW_HIDE);
    m_pageButtons[4].MoveWindow(&restore);
    m_pageButtons[4].ShowWindow(SW_SHOW);
}

BOOL CUpdaterDlg::NextOpensSettingPage() const
{
    // False in management mode, or when the product has no setting page for its firmware; this
    // matches the test OnBnClickedNext uses on the firmware pages.
    return Device().m_deviceStatusWord < kManagementModeStatus && SettingRoadPage() != PAGE_NONE;
}

void CUpdaterDlg::UpdateSubPageCaptions()
{
    bool restore = Page() == PAGE_FIRMWARE_RESTORE;
    // Only the restore page and the three setting pages have sub-pages; elsewhere the captions are
    // left as they are.
    if (!restore && !CurrentSettingPage())
        return;
    // The restore page keeps its own sub-page list, while the setting pages share the device's
    // list.
    const int count = restore ? m_restorePage.m_subPageCount : Device().m_subPageCount;
    const int* kinds = restore ? m_restorePage.m_subPageKinds : Device().m_subPageKinds;
    const int index = restore ? m_restorePage.m_subPageIndex : Device().m_subPageIndex;
    CString name;
    // With 0 or 1 sub-pages, neither caption is changed.
    if (count == 2)
    {
        m_subPageButtonFirst.SetWindowText(GetSettingSubPageName(name, kinds[0], UiLanguage()));
        m_subPageButtonSecond.SetWindowText(GetSettingSubPageName(name, kinds[1], UiLanguage()));
    }
    else if (count >= 3)
    {
        // An index outside 0 to MAX_SETTING_SUBPAGES-1 names kind 0 rather than reading past the
        // array.
        int shown = index >= 0 && index < MAX_SETTING_SUBPAGES ? kinds[index] : 0;
        m_subPageButtonFirst.SetWindowText(GetSettingSubPageName(name, shown, UiLanguage()));
        m_subPageButtonSecond.SetWindowText(g_textMoreCaption[UiLanguage()]);
    }
}

// Two sub-pages: the tab of the sub-page not shown is usable; three: "More..." opens the list.
void CUpdaterDlg::ShowSubPageTabs(int count, int index)
{
    // With fewer than two sub-pages, both tabs stay as UpdateControls left them: hidden and
    // disabled.
    if (count == 2)
    {
        ShowAndEnable(m_subPageButtonFirst, TRUE, index != 0);
        ShowAndEnable(m_subPageButtonSecond, TRUE, index == 0);
    }
    else if (count >= 3)
    {
        // With three or more, the first tab only names the current sub-page and stays disabled,
        // while the second toggles the list.
        ShowAndEnable(m_subPageButtonFirst, TRUE, FALSE);
        ShowAndEnable(m_subPageButtonSecond, TRUE, TRUE);
        if (SubPageListOpen())
            ShowAndEnable(m_subPageList, TRUE, TRUE);
    }
}

// Runs only from UpdateControls when not busy, after every control was enabled, and takes back
// what the current page does not allow.
void CUpdaterDlg::UpdateControlsForPage()
{
    switch (Page())
    {
    case PAGE_WELCOME:
        // On the welcome page only the welcome button stays usable among the page buttons, and
        // Next stays enabled.
        for (int i = 1; i < 5; ++i)
            m_pageButtons[i].EnableWindow(FALSE);
        m_backButton.EnableWindow(FALSE);
        for (CWnd* wnd : {&m_actionButton, &m_updatePageLink, &m_restorePageLink})
            ShowAndEnable(*wnd, FALSE, FALSE);
        return;
    case PAGE_RECOGNITION:
        // On the recognition page the welcome and recognition buttons stay usable; the other three
        // follow whether a device is recognised.
        for (int i = 2; i < 5; ++i)
            m_pageButtons[i].EnableWindow(Device().m_deviceRecognized);
        for (CWnd* wnd : {&m_actionButton, &m_updatePageLink, &m_restorePageLink})
            ShowAndEnable(*wnd, FALSE, FALSE);
        return;
    case PAGE_FIRMWARE_UPDATE:
    case PAGE_FIRMWARE_RESTORE:
        return UpdateControlsForFirmwarePage();
    case PAGE_DEVICE_SETTING:
    case PAGE_DEVICE_SETTING_SECOND:
    case PAGE_SPEED_DIAL:
    {
        m_actionButton.SetWindowText(GetTextSave());
        FitCaptionFont(m_actionButton);
        ShowAndEnable(m_updatePageLink, FALSE, FALSE);
        ShowAndEnable(m_restorePageLink, FALSE, FALSE);
        // The IsModified result of the setting page being shown decides whether Save is enabled.
        int modified = Page() == PAGE_DEVICE_SETTING          ? m_settingPage.IsModified()
                       : Page() == PAGE_DEVICE_SETTING_SECOND ? m_settingSecondPage.IsModified()
                                                              : m_speedDialPage.IsModified();
        m_actionButton.EnableWindow(modified != 0);
        ShowSubPageTabs(Device().m_subPageCount, Device().m_subPageIndex);
        return;
    }
    default:
        return;
    }
}

void CUpdaterDlg::UpdateControlsForFirmwarePage()
{
    // Button 4 carries the device-setting title and sits in button 3's place, where
    // UpdatePageButtons moved it.
    CButton& settingButton = m_pageButtons[4];
    if (!NextOpensSettingPage())
        settingButton.EnableWindow(FALSE);
    if (Page() == PAGE_FIRMWARE_UPDATE)
    {
        m_actionButton.SetWindowText(GetUpdateActionCaption());
        FitCaptionFont(m_actionButton);
        ShowAndEnable(m_updatePageLink, FALSE, FALSE);
        m_restorePageLink.ShowWindow(SW_HIDE);
        // With no firmware file chosen, Update is disabled; otherwise the enabling done by
        // UpdateControls holds.
        if (m_updatePage.m_firmwareFileEdit.GetWindowTextLength() == 0)
            m_actionButton.EnableWindow(FALSE);
    }
    else
    {
        m_actionButton.SetWindowText(GetRestoreActionCaption());
        FitCaptionFont(m_actionButton);
        ShowAndEnable(m_updatePageLink, TRUE, TRUE);
        ShowAndEnable(m_restorePageLink, FALSE, FALSE);
        // Without a backup, Restore is disabled and the sub-page tabs stay hidden.
        BOOL available = m_restorePage.m_job.m_backupAvailable;
        m_actionButton.EnableWindow(available);
        if (available)
            ShowSubPageTabs(m_restorePage.m_subPageCount, m_restorePage.m_subPageIndex);
    }
    // Products whose settings this manager does not edit.
    if (IsOneOf(Device().m_productId, {0x6A02, 0x6831, 0x6839, 0x6840, 0x6816, 0x6A04, 0x6A01}))
        settingButton.EnableWindow(FALSE);
}

// Repaints the whole frame from the current state, so call it after any change of page, busy
// state, progress, sub-page or language.
void CUpdaterDlg::UpdateControls()
{
    m_languageFlag.SetBitmap(m_languageBitmaps[UiLanguage()]);
    UpdatePageButtons();
    UpdateHeader();
    m_backButton.SetWindowText(GetBackCaption());
    m_updatePageLink.SetWindowText(GetUpdateLinkCaption());
    m_restorePageLink.SetWindowText(GetRestoreLinkCaption());
    UpdateSubPageCaptions();
    // All sub-page controls are hidden first. Only the not-busy branch, through
    // UpdateControlsForPage, shows those that apply, so they stay hidden while busy.
    for (CWnd* wnd : {static_cast<CWnd*>(&m_subPageButtonFirst), static_cast<CWnd*>(&m_subPageButtonSecond),
                      static_cast<CWnd*>(&m_subPageList)})
        ShowAndEnable(*wnd, FALSE, FALSE);

    // From the setting pages, and from a firmware page with no setting page to go to, Next leads
    // back to the welcome page, so its caption becomes New device there.
    bool newDevice =
        Page() >= PAGE_DEVICE_SETTING ||
        ((Page() == PAGE_FIRMWARE_UPDATE || Page() == PAGE_FIRMWARE_RESTORE) && !NextOpensSettingPage());
    m_nextButton.SetWindowText(newDevice ? GetNewDeviceCaption() : GetNextCaption());
    FitCaptionFont(m_nextButton);
    if (Page() == PAGE_WELCOME || Page() == PAGE_RECOGNITION)
        m_nextButton.ShowWindow(SW_SHOW);
    // Indexed by page number: pages 1 to 5 press buttons 0 to 4, pages 6 and 7 also press button
    // 4, and index 0 presses none.
    static const int pageButtonOfPage[] = {-1, 0, 1, 2, 3, 4, 4, 4};
    int pressed = Page() >= PAGE_NONE && Page() <= PAGE_SPEED_DIAL ? pageButtonOfPage[Page()] : -1;
    for (int i = 0; i < 5; ++i)
        m_pageButtons[i].SetState(i == pressed);

    // While busy, every navigation control is disabled; the other branch enables them all and then
    // lets UpdateControlsForPage narrow them down.
    if (IsBusy())
    {
        for (CWnd* wnd : {static_cast<CWnd*>(&m_aboutButton), static_cast<CWnd*>(&m_closeButton),
                          static_cast<CWnd*>(&m_detailsButton), static_cast<CWnd*>(&m_backButton),
                          static_cast<CWnd*>(&m_updatePageLink), static_cast<CWnd*>(&m_actionButton),
                          static_cast<CWnd*>(&m_nextButton), static_cast<CWnd*>(&m_restorePageLink)})
            wnd->EnableWindow(FALSE);
        for (CButton& button : m_pageButtons)
            button.EnableWindow(FALSE);
    }
    else
    {
        m_aboutButton.EnableWindow(TRUE);
        m_closeButton.EnableWindow(TRUE);
        ShowAndEnable(m_detailsButton, FALSE, FALSE);
        for (CButton& button : m_pageButtons)
            button.EnableWindow(TRUE);
        m_backButton.EnableWindow(TRUE);
        m_updatePageLink.EnableWindow(TRUE);
        ShowAndEnable(m_actionButton, TRUE, TRUE);
        m_nextButton.EnableWindow(TRUE);
        m_restorePageLink.EnableWindow(TRUE);
        for (CWnd* wnd : {static_cast<CWnd*>(&m_progressBar), static_cast<CWnd*>(&m_percentSign),
                          static_cast<CWnd*>(&m_percentValue)})
            wnd->ShowWindow(SW_HIDE);
        m_updatePage.m_voicePromptNote.ShowWindow(SW_SHOW);
        UpdateControlsForPage();
    }

    // Checked after both branches, so a progress value of 0 or more shows the bar and percentage
    // even when not busy, and hides the voice-prompt note shown just above.
    if (ProgressPercent() >= 0)
    {
        m_progressBar.SetPos(ProgressPercent());
        m_progressBar.ShowWindow(SW_SHOW);
        m_percentSign.ShowWindow(SW_SHOW);
        m_percentValue.SetWindowText(CString::Formatted("%d", ProgressPercent()));
        m_percentValue.ShowWindow(SW_SHOW);
        m_updatePage.m_voicePromptNote.ShowWindow(SW_HIDE);
    }
}

void CUpdaterDlg::OnBnClickedDetails()
{
    // The details box repeats the page title in brackets, followed by the stored status text.
    CString text = CString::Formatted("[%s]\n%s", GetTextPageTitle(Page(), UiLanguage()), GetStatusText());
    CString ok = GetTextOk(UiLanguage());
    SIZE size = {510, 160};
    CDialogMessageBox details(this);
    details.Setup(text, StatusIsNormal() ? 0 : 1, nullptr, ok, &size);
    details.DoModal();
}

// The bold fonts are made once and reused: this runs on every language change.
void CUpdaterDlg::SetBoldFonts()
{
    static const int boldControls[] = {
        IDC_DEVICE_NAME,
        IDC_DEVICE_VERSION,
        IDC_ABOUT,
        IDOK,
        IDC_DETAILS,
        IDC_PAGE_WELCOME,
        IDC_PAGE_RECOGNITION,
        IDC_PAGE_UPDATE,
        IDC_PAGE_RESTORE,
        IDC_PAGE_SETTING,
        IDC_SUBPAGE_STRIP,
        IDC_STATUS_BOX,
        IDC_STATUS_TEXT,
        IDC_PERCENT_VALUE,
        IDC_PERCENT_SIGN,
        IDC_BACK,
        IDC_UPDATE_LINK,
        IDC_NEXT,
        IDC_RESTORE_LINK,
        IDC_ACTION,
        IDC_SUBPAGE_FIRST,
        IDC_SUBPAGE_SECOND,
        IDC_SUBPAGE_LIST,
    };
    // The fonts are built only on the first call. If the dialog has no font, nothing becomes bold,
    // and FitCaptionFont then does nothing.
    if (!m_boldFont.m_hObject)
    {
        LOGFONT logFont;
        CFont* dialogFont = GetFont();
        if (!dialogFont || !dialogFont->GetLogFont(&logFont))
            return;
        logFont.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&logFont);
        // One step smaller for the usual negative height.
        logFont.lfHeight += 1;
        m_smallBoldFont.CreateFontIndirect(&logFont);
        // Each further font is one step smaller again: a height of -12 gives -11 for
        // m_smallBoldFont, then -10 and -9 for m_smallerBoldFonts[0] and [1].
        for (CFont& font : m_smallerBoldFonts)
        {
            logFont.lfHeight += 1;
            font.CreateFontIndirect(&logFont);
        }
    }
    // Every listed control gets the normal bold font first, which also undoes a smaller font left
    // from the previous language.
    for (int id : boldControls)
        if (CWnd* control = GetDlgItem(id))
            control->SetFont(&m_boldFont, TRUE);
    // The longer French and German page titles get the smaller font, and so
    // does any other title too long for its button in the bold one.
    std::vector<int> smaller;
    if (UiLanguage() == UI_LANG_FRENCH)
        smaller = {IDC_PAGE_RECOGNITION, IDC_PAGE_RESTORE};
    else if (UiLanguage() == UI_LANG_GERMAN)
        smaller = {IDC_PAGE_SETTING};
    // The ids of the five page buttons are taken as IDC_PAGE_WELCOME plus the button index.
    for (int i = 0; i < 5; ++i)
        if (!CaptionFits(m_pageButtons[i], GetTextPageTitle(i + 1, UiLanguage()), m_boldFont))
            smaller.push_back(IDC_PAGE_WELCOME + i);
    for (int id : smaller)
        if (CWnd* control = GetDlgItem(id))
            control->SetFont(&m_smallBoldFont, TRUE);
    // Next and the action button were just reset to the bold font by the loop above; here they get
    // the largest font their caption fits.
    FitCaptionFont(m_nextButton);
    FitCaptionFont(m_actionButton);
}

void CUpdaterDlg::FitCaptionFont(CButton& button)
{
    // Needs the fonts SetBoldFonts makes; before they exist, the button keeps its font.
    if (!m_boldFont.m_hObject)
        return;
    CString caption;
    button.GetWindowText(caption);
    CFont* fonts[] = {&m_boldFont, &m_smallBoldFont, &m_smallerBoldFonts[0], &m_smallerBoldFonts[1]};
    // If no font fits, the smallest one is used anyway.
    CFont* fitting = fonts[3];
    // Tries the fonts from largest to smallest and keeps the first whose caption width fits.
    for (CFont* font : fonts)
    {
        if (CaptionFits(button, caption, *font))
        {
            fitting = font;
            break;
        }
    }
    button.SetFont(fitting, TRUE);
}

BOOL CUpdaterDlg::CaptionFits(CWnd& button, const CString& caption, CFont& font)
{
    CRect client;
    button.GetClientRect(&client);
    CClientDC dc(&button);
    // The font is selected only for measuring, and the old one is restored before the DC is
    // released.
    CFont* oldFont = dc.SelectObject(&font);
    int width = dc.GetTextExtent(caption).cx;
    dc.SelectObject(oldFont);
    // The width is compared with the caption area that GetButtonCaptionRect derives from the
    // button id and client rectangle, not with the whole client width.
    return width <= GetButtonCaptionRect(button.GetDlgCtrlID(), client).Width();
}

void CUpdaterDlg::SetToolTipTexts()
{
    // Added again after each language change, so the tips follow the UI language.
    m_toolTip.AddTool(&m_languageFlag, GetTextManagerSoftwareLanguage(UiLanguage()));
    m_toolTip.AddTool(&m_closeButton, GetTextClose());
    m_toolTip.AddTool(&m_aboutButton, GetTextAboutMenu());
}

void CUpdaterDlg::ApplyLanguageChoice(const CDialogLanguageManager& dialog)
{
    // Nothing changes when both the language and the firmware-language choice are as before.
    if (dialog.m_language == UiLanguage() && dialog.m_applyToFirmwareLanguage == AppliesToFirmwareLanguage())
        return;
    UiLanguageChosen(dialog.m_language);
    ApplyToFirmwareLanguageChosen(dialog.m_applyToFirmwareLanguage);
    ApplyUiLanguageLocale(UiLanguage());
    // SetBoldFonts measures the page titles in the new language, so it must follow
    // UiLanguageChosen.
    SetBoldFonts();
    UpdateControls();
    RedisplayStatusText();
    switch (Page())
    {
    case PAGE_WELCOME:
        return m_selectionPage.RefreshPage();
    case PAGE_RECOGNITION:
        return m_recognitionPage.ResetView();
    case PAGE_FIRMWARE_UPDATE:
        // If no list is loaded yet, or the firmware language is not tied to the UI language, the
        // page only relabels its controls.
        if (m_updatePage.m_voicePromptLanguageCombo.GetCount() <= 0 || !AppliesToFirmwareLanguage())
            return m_updatePage.UpdateControls();
        // The firmware list is loaded again for the new language, offering nothing.
        g_offerNewerFirmware = 0;
        m_updatePage.m_job.Reset(UPDATE_JOB_KIND_UPDATE);
        m_updatePage.m_voicePromptLanguageCombo.ResetContent();
        m_updatePage.SetTimer(UPDATE_TIMER_LIST, 10);
        return;
    case PAGE_FIRMWARE_RESTORE:
        if (m_restorePage.m_revisionCombo.GetCount() <= 0 || !AppliesToFirmwareLanguage())
            return m_restorePage.UpdateControls();
        // Works as on the update page, but the job is reset for restoring and m_backupAvailable is
        // set back to TRUE, so Restore stays enabled while the list is reloaded.
        m_restorePage.m_job.Reset(UPDATE_JOB_KIND_RESTORE);
        m_restorePage.m_job.m_backupAvailable = TRUE;
        m_restorePage.m_revisionCombo.ResetContent();
        m_restorePage.SetTimer(kRestoreListTimer, 10);
        return;
    case PAGE_DEVICE_SETTING:
        // The first setting page also rebuilds its own fonts and shows its settings again.
        m_settingPage.SetBoldFonts();
        m_settingPage.UpdateControls();
        m_settingPage.ShowSettings();
        return;
    case PAGE_DEVICE_SETTING_SECOND:
        return m_settingSecondPage.UpdateControls();
    case PAGE_SPEED_DIAL:
        return m_speedDialPage.UpdateControls();
    default:
        return;
    }
}
